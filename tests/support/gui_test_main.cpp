#include "CTestDirs.h"

#include <QApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class CTestDirsListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { m_pDirs = std::make_unique<CTestDirs>(); }
  void OnTestEnd(const ::testing::TestInfo&) override { m_pDirs.reset(); }
  std::unique_ptr<CTestDirs> m_pDirs;
};

} // namespace

// Widget tests run on the offscreen platform unless the environment names another one
// (the x11 tests run under Xvfb with QT_QPA_PLATFORM=xcb).
int main(int argc, char** argv)
{
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleMock(&argc, argv);
  QApplication app(argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new CTestDirsListener);
  return RUN_ALL_TESTS();
}
