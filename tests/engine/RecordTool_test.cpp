// The headless recorder's command line, run as the real program.
#include "CTestDirs.h"
#include "RecorderSettings.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <string>

namespace {

const std::string kTool = std::string(CALDERWAVE_BINARY_DIR) + "/tools/calderwave-record";

// The environment of a run without a sound server. The run has a runtime folder of its own: other
// tests may run a recorder on the shared server at the same time, and one Calderwave per session
// would make this one wait for it and then say it is already running.
std::string NoServer()
{
  const std::string strRuntime = CurrentTestDirs().Home() + "/runtime";
  RunCommand("mkdir -p -m 700 " + ShellQuote(strRuntime));
  return "PULSE_SERVER=unix:/nonexistent/calderwave XDG_RUNTIME_DIR=" + ShellQuote(strRuntime) + " ";
}

TEST(RecordTool, HelpExplainsTheOptions)
{
  std::string strOut;
  EXPECT_EQ(RunCommand(ShellQuote(kTool) + " --help 2>&1", &strOut), 0);
  EXPECT_NE(strOut.find("--seconds N"), std::string::npos) << strOut;
  EXPECT_NE(strOut.find("Ctrl-C"), std::string::npos);
  for (const char* szPart :
       {"--output DIR", "--format FORMAT", "--bitrate KBPS", "--flac-level N", "--rate HZ",
        "--split-silence MS", "--no-split", "--min-seconds N", "--keep-short", "--no-monitor", "-q, --quiet",
        "--version", "-h, --help", "\nExit status:\n  0  ", "\n  1  ", "\n  2  "})
    EXPECT_NE(strOut.find(szPart), std::string::npos) << szPart;
}

TEST(RecordTool, VersionIsTheProjectVersion)
{
  std::string strOut;
  EXPECT_EQ(RunCommand(ShellQuote(kTool) + " --version 2>&1", &strOut), 0);
  EXPECT_EQ(strOut, "calderwave-record " CALDERWAVE_VERSION_STRING "\n");
}

TEST(RecordTool, BadCommandLinesGetAClearErrorAndStatus2)
{
  const struct {
    const char* szLine;
    const char* szMessage; // what the first line says after the program's name
  } badLines[] = {
      {"--bogus", "unknown option '--bogus'"},
      {"--seconds", "--seconds needs a value (N)"},
      {"--seconds 0", "--seconds wants a whole number of seconds from 1 to "},
      {"--seconds abc", "--seconds wants a whole number of seconds from 1 to "},
      {"--seconds=5x", "--seconds wants a whole number of seconds from 1 to "},
      {"--seconds 99999999999999999999", "--seconds wants a whole number of seconds from 1 to "},
      {"extra", "unexpected argument 'extra'"},
      {"--bitrate 100",
       "--bitrate wants one of 16, 32, 40, 48, 64, 96, 128, 160, 192, 256 or 320 (kbit/s), not '100'"},
      {"--bitrate=128k", "--bitrate wants one of "},
      {"--bitrate -128", "--bitrate wants one of "},
      {"--format wav", "--format wants mp3, flac or opus, not 'wav'"},
      {"--format flac --bitrate 320", "--bitrate does not apply to FLAC (lossless)"},
      {"--bitrate 300 --format=opus",
       "--bitrate for Opus wants a whole number of kbit/s from 32 to 256, not '300'"},
      {"--format opus --rate 44100", "--rate applies to MP3 only"},
      {"--flac-level 9", "--flac-level wants a whole number from 0 to 8, not '9'"},
      {"--flac-level=5 --format opus", "--flac-level applies to FLAC only"},
      {"--rate 44", "--rate wants one of 22050, 32000, 44100, 48000 or 96000 (Hz), not '44'"},
      {"--split-silence 0", "--split-silence wants a whole number of milliseconds from 1 to 100000, not '0'"},
      {"--split-silence 100001", "--split-silence wants a whole number of milliseconds from 1 to 100000"},
      {"--min-seconds 4", "--min-seconds wants a whole number of seconds from 5 to 3600, not '4'"},
      {"--min-seconds=3601", "--min-seconds wants a whole number of seconds from 5 to 3600"},
      {"--no-split --split-silence 300", "--no-split and --split-silence contradict each other"},
      {"--keep-short --min-seconds=10", "--keep-short and --min-seconds contradict each other"},
      {"--quiet=yes", "--quiet takes no value"},
      {"--output", "--output needs a value (DIR)"},
      {"--output ''", "--output wants a folder, not an empty text"},
      {"--app firefox --except mpv", "--app and --except contradict each other"},
      {"--except=mpv --app=firefox", "--except and --app contradict each other"},
      {"--app ''", "--app wants a program's name (see --list-apps), not an empty text"},
      {"--list-apps=yes", "--list-apps takes no value"},
  };
  for (const auto& bad : badLines) {
    SCOPED_TRACE(bad.szLine);
    std::string strOut;
    EXPECT_EQ(RunCommand(ShellQuote(kTool) + " " + bad.szLine + " 2>&1 >/dev/null", &strOut), 2);
    EXPECT_EQ(strOut.rfind("calderwave-record: ", 0), 0u) << strOut;
    EXPECT_EQ(strOut.find(bad.szMessage), std::string("calderwave-record: ").size()) << strOut;
    EXPECT_NE(strOut.find("Try 'calderwave-record --help'"), std::string::npos);
  }
}

// An output folder that cannot be made or written is a bad value too: said before anything starts.
TEST(RecordTool, UnusableOutputFolderIsABadValue)
{
  const std::string strFile = CurrentTestDirs().Home() + "/plain-file";
  ASSERT_EQ(RunCommand("touch " + ShellQuote(strFile)), 0);
  for (const std::string& strFolder : {strFile, strFile + "/sub"}) {
    SCOPED_TRACE(strFolder);
    std::string strOut;
    EXPECT_EQ(
        RunCommand(ShellQuote(kTool) + " --output " + ShellQuote(strFolder) + " 2>&1 >/dev/null", &strOut),
        2);
    EXPECT_EQ(strOut.rfind("calderwave-record: cannot write into the output folder '" + strFolder + "': ", 0),
              0u)
        << strOut;
  }
}

// Accepted command lines get as far as the sound server (none here): the recorder says so on standard
// error, also with --quiet, and ends with status 1. A folder given with --output is made first.
TEST(RecordTool, AcceptedCommandLinesReachTheSoundServer)
{
  const std::string strOutput = CurrentTestDirs().Home() + "/made/by/output";
  const std::string goodLines[] = {
      "--seconds 5",
      "--seconds=5 --bitrate 320 --rate 48000",
      "--bitrate 192kbps --rate 22050Hz --bitrate 64",
      "--split-silence 1 --min-seconds 3600",
      "--no-split --keep-short --no-monitor",
      "-q --no-monitor",
      "--output " + ShellQuote(strOutput),
  };
  for (const std::string& strLine : goodLines) {
    SCOPED_TRACE(strLine);
    std::string strOut;
    std::string strErr;
    const std::string strRun = NoServer() + ShellQuote(kTool) + " " + strLine + " 2>&1 >/dev/null";
    EXPECT_EQ(RunCommand(strRun, &strErr), 1) << strErr;
    EXPECT_NE(strErr.find("has no input to record from"), std::string::npos) << strErr;
    EXPECT_EQ(RunCommand(NoServer() + ShellQuote(kTool) + " " + strLine + " 2>/dev/null", &strOut), 1);
    EXPECT_EQ(strOut, "") << "errors only on standard error";
  }
  EXPECT_TRUE(QFileInfo(QString::fromStdString(strOutput)).isDir());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(SettingsFilePath())));
}

// Without a sound server there is no virtual input to record from: the recorder says so and ends
// with status 1 before any recording starts, leaving no track and no PlayDev.ini behind.
TEST(RecordTool, WithoutASoundServerEndsWithStatusOne)
{
  std::string strOut;
  const int nStatus = RunCommand(NoServer() + ShellQuote(kTool) + " --seconds 1 2>&1", &strOut);
  EXPECT_EQ(nStatus, 1) << strOut;
  EXPECT_NE(strOut.find("has no input to record from"), std::string::npos) << strOut;
  EXPECT_FALSE(QFile::exists(QString::fromStdString(CurrentTestDirs().MusicDir() + "/Calderwave")));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(CurrentTestDirs().DataDir() + "/Temp/PlayDev.ini")));
}

} // namespace
