#include "CDynamicLibrary.h"

#include <gtest/gtest.h>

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
