// Run-time loaded shared libraries (dlopen).
#include "CDynamicLibrary.h"

#include <dlfcn.h>

CDynamicLibrary::CDynamicLibrary(void* hLibrary, std::string strFile)
    : m_hLibrary(hLibrary), m_strFile(std::move(strFile))
{
}

CDynamicLibrary::~CDynamicLibrary()
{
  // Skipping dlclose keeps the library's code mapped for threads still running it.
  if (!m_bKeepLoaded)
    dlclose(m_hLibrary);
}

std::unique_ptr<CDynamicLibrary> CDynamicLibrary::Open(std::initializer_list<const char*> names,
                                                       std::string* pError)
{
  // Names are tried in order; each failure overwrites *pError, so the last reason remains.
  for (const char* szName : names)
    if (auto pLibrary = Open(std::string(szName), pError))
      return pLibrary;
  return nullptr;
}

std::unique_ptr<CDynamicLibrary> CDynamicLibrary::Open(const std::string& strFile, std::string* pError)
{
  // RTLD_NOW resolves every symbol at load time, so an incomplete library fails here rather than
  // at a later call; RTLD_LOCAL keeps its symbols from serving later loads.
  void* hLibrary = dlopen(strFile.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!hLibrary) {
    if (pError) {
      const char* szWhy = dlerror();
      *pError = szWhy ? szWhy : "unknown error";
    }
    return nullptr;
  }
  // The constructor is private, so the object is made with new rather than make_unique.
  return std::unique_ptr<CDynamicLibrary>(new CDynamicLibrary(hLibrary, strFile));
}

void* CDynamicLibrary::Symbol(const char* szName) const
{
  return dlsym(m_hLibrary, szName);
}
