// The run-time library loader: first name that loads, symbols, reasons, and unloading.
#include "CDynamicLibrary.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

TEST(DynamicLibrary, LoadsTheFirstNameThatLoadsAndResolvesSymbols)
{
  std::string strError;
  auto pLibrary = CDynamicLibrary::Open({"libcalderwave-none.so.0", "libm.so.6"}, &strError);
  ASSERT_NE(pLibrary, nullptr) << strError;
  EXPECT_EQ(pLibrary->FileName(), "libm.so.6");
  double (*pCos)(double) = nullptr;
  ASSERT_TRUE(pLibrary->Resolve("cos", pCos));
  EXPECT_DOUBLE_EQ(pCos(0.0), 1.0);
  EXPECT_FALSE(pLibrary->Resolve("calderwave_no_such_symbol", pCos));
}

TEST(DynamicLibrary, MissingLibraryGivesTheLoadersReason)
{
  std::string strError;
  EXPECT_EQ(CDynamicLibrary::Open("libcalderwave-none.so.0", &strError), nullptr);
  EXPECT_NE(strError.find("libcalderwave-none.so.0"), std::string::npos) << strError;
}

// A library the test program does not link: whether it is still loaded shows what the object did.
TEST(DynamicLibrary, ClosesWhenItGoesUnlessKeptLoaded)
{
  const auto isLoaded = [] {
    void* hLibrary = dlopen("libmp3lame.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (hLibrary)
      dlclose(hLibrary);
    return hLibrary != nullptr;
  };
  ASSERT_FALSE(isLoaded());
  for (const bool bKeep : {false, true}) {
    auto pLibrary = CDynamicLibrary::Open("libmp3lame.so.0");
    ASSERT_NE(pLibrary, nullptr);
    if (bKeep)
      pLibrary->KeepLoaded();
    pLibrary.reset();
    EXPECT_EQ(isLoaded(), bKeep);
  }
}
