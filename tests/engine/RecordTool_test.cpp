// The headless recorder's command line, run as the real program.
#include "CTestDirs.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

#include <QFile>

#include <string>

namespace {

const std::string kTool = std::string(CALDERWAVE_BINARY_DIR) + "/tools/calderwave-record";

TEST(RecordTool, HelpExplainsTheOptions)
{
  std::string strOut;
  EXPECT_EQ(RunCommand(ShellQuote(kTool) + " --help 2>&1", &strOut), 0);
  EXPECT_NE(strOut.find("--seconds N"), std::string::npos) << strOut;
  EXPECT_NE(strOut.find("Ctrl-C"), std::string::npos);
}

TEST(RecordTool, VersionIsTheProjectVersion)
{
  std::string strOut;
  EXPECT_EQ(RunCommand(ShellQuote(kTool) + " --version 2>&1", &strOut), 0);
  EXPECT_EQ(strOut, "calderwave-record " CALDERWAVE_VERSION_STRING "\n");
}

TEST(RecordTool, BadCommandLinesGetAClearErrorAndStatus2)
{
  const char* badLines[] = {"--bogus", "--seconds", "--seconds 0", "--seconds abc", "--seconds=5x", "extra"};
  for (const char* szLine : badLines) {
    SCOPED_TRACE(szLine);
    std::string strOut;
    EXPECT_EQ(RunCommand(ShellQuote(kTool) + " " + szLine + " 2>&1", &strOut), 2);
    EXPECT_EQ(strOut.rfind("calderwave-record: ", 0), 0u) << strOut;
    EXPECT_NE(strOut.find("Try 'calderwave-record --help'"), std::string::npos);
  }
}

// Without a sound server there is no virtual input to record from: the recorder says so and ends
// with status 1 before any recording starts, leaving no track and no PlayDev.ini behind.
TEST(RecordTool, WithoutASoundServerEndsWithStatusOne)
{
  std::string strOut;
  const int nStatus = RunCommand(
      "PULSE_SERVER=unix:/nonexistent/calderwave " + ShellQuote(kTool) + " --seconds 1 2>&1", &strOut);
  EXPECT_EQ(nStatus, 1) << strOut;
  EXPECT_NE(strOut.find("has no input to record from"), std::string::npos) << strOut;
  EXPECT_FALSE(QFile::exists(QString::fromStdString(CurrentTestDirs().MusicDir() + "/Calderwave")));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(CurrentTestDirs().DataDir() + "/Temp/PlayDev.ini")));
}

} // namespace
