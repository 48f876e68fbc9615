#pragma once

// Shared libraries loaded at run time.

#include <initializer_list>
#include <memory>
#include <string>

// A shared library loaded at run time (dlopen with RTLD_NOW | RTLD_LOCAL), closed when the object
// goes. Used for the libraries the program can start without (the MP3 encoder, libcurl).
class CDynamicLibrary {
public:
  // Loads the first of the file names that loads. Null when none does; *pError (if given) then
  // holds the loader's reason for the last name tried.
  static std::unique_ptr<CDynamicLibrary> Open(std::initializer_list<const char*> names,
                                               std::string* pError = nullptr);
  static std::unique_ptr<CDynamicLibrary> Open(const std::string& strFile, std::string* pError = nullptr);

  ~CDynamicLibrary();
  CDynamicLibrary(const CDynamicLibrary&) = delete;
  CDynamicLibrary& operator=(const CDynamicLibrary&) = delete;

  // The address of a symbol, or null.
  void* Symbol(const char* szName) const;

  // Sets fn to the symbol of that name, cast to fn's type; false when the library lacks it.
  template <class F> bool Resolve(const char* szName, F& fn) const
  {
    fn = reinterpret_cast<F>(Symbol(szName));
    return fn != nullptr;
  }

  // Leaves the library loaded when this object goes: for a library whose functions may still be
  // running in other threads while the process ends.
  void KeepLoaded() { m_bKeepLoaded = true; }

  // The file name the library was loaded by.
  const std::string& FileName() const { return m_strFile; }

private:
  CDynamicLibrary(void* hLibrary, std::string strFile);

  void* m_hLibrary;
  std::string m_strFile;
  bool m_bKeepLoaded = false;
};
