# Where `cmake --install` (and the Debian package) put Calderwave's files, relative to the prefix.
# The programs find the capture driver library and the help page relative to their own folder, so an
# installed tree works under any prefix.
include(GNUInstallDirs)

# The capture driver library is the programs' own, not a library for others: a folder of its own,
# outside the linker's search path (lib/<multiarch triplet>/calderwave on Debian, so that no
# ldconfig run is needed when it is installed or removed).
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(CALDERWAVE_DEFAULT_PRIVATE_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}/calderwave")
else()
  set(CALDERWAVE_DEFAULT_PRIVATE_LIBDIR "lib/calderwave")
endif()
set(CALDERWAVE_INSTALL_PRIVATE_LIBDIR "${CALDERWAVE_DEFAULT_PRIVATE_LIBDIR}" CACHE STRING
    "Folder of the capture driver library, relative to the install prefix")
set(CALDERWAVE_INSTALL_HELPDIR "${CMAKE_INSTALL_DATADIR}/calderwave/help" CACHE STRING
    "Folder of the help page, relative to the install prefix")
set(CALDERWAVE_INSTALL_DOCDIR "${CMAKE_INSTALL_DATADIR}/doc/calderwave")

# The same folders as seen from the programs' folder (bin), e.g. "../lib/calderwave".
file(RELATIVE_PATH CALDERWAVE_PRIVATE_LIBDIR_FROM_BINDIR "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${CALDERWAVE_INSTALL_PRIVATE_LIBDIR}")
file(RELATIVE_PATH CALDERWAVE_HELPDIR_FROM_BINDIR "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${CALDERWAVE_INSTALL_HELPDIR}")
