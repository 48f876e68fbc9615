#include "CTestDirs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives every test its own folders, made before the test and removed after it.
class CTestDirsListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { m_pDirs = std::make_unique<CTestDirs>(); }
  void OnTestEnd(const ::testing::TestInfo&) override { m_pDirs.reset(); }
  std::unique_ptr<CTestDirs> m_pDirs;
};

} // namespace

int main(int argc, char** argv)
{
  ::testing::InitGoogleMock(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new CTestDirsListener);
  return RUN_ALL_TESTS();
}
