# Compiler flags shared by every target of the project, and the sanitizer builds.

set(CALDERWAVE_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Woverloaded-virtual)
if(CALDERWAVE_WERROR)
  list(APPEND CALDERWAVE_WARNINGS -Werror)
endif()

if(CALDERWAVE_ASAN AND CALDERWAVE_TSAN)
  message(FATAL_ERROR "CALDERWAVE_ASAN and CALDERWAVE_TSAN cannot be combined")
endif()
if(CALDERWAVE_ASAN)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(CALDERWAVE_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Hardening of every binary, as Debian builds its packages (lintian checks the installed programs):
# checked string and memory functions (they need optimisation, so not in Debug builds), stack
# protector, and relocations read-only after start with every symbol bound at load (full RELRO).
# The sanitizer builds go without: their run-time library replaces the same functions.
if(CALDERWAVE_HARDENING AND NOT CALDERWAVE_ASAN AND NOT CALDERWAVE_TSAN)
  add_compile_options(-fstack-protector-strong
    "$<$<AND:$<NOT:$<CONFIG:Debug>>,$<COMPILE_LANGUAGE:C,CXX>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# Applies the project's warnings and Qt's strict defines to a target of ours.
function(calderwave_target target)
  target_compile_options(${target} PRIVATE ${CALDERWAVE_WARNINGS})
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_KEYWORDS
    CALDERWAVE_VERSION_STRING="${PROJECT_VERSION}"
    CALDERWAVE_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
    CALDERWAVE_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    CALDERWAVE_VERSION_PATCH=${PROJECT_VERSION_PATCH}
    CALDERWAVE_VERSION_TWEAK=${PROJECT_VERSION_TWEAK})
endfunction()
