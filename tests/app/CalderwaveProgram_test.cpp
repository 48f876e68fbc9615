// The real program under Xvfb with the private sound server: real clicks and keys (xdotool), a real
// tone played into the default output, the MP3 found on disk, the user's output device back at exit.

#include "CTestDirs.h"
#include "SoundServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

std::string Trim(std::string str)
{
  while (!str.empty() && (str.back() == '\n' || str.back() == ' '))
    str.pop_back();
  return str;
}

std::string Display()
{
  const char* pDisplay = std::getenv("CALDERWAVE_TEST_DISPLAY");
  return pDisplay ? pDisplay : "";
}

// Runs an X client on the test display.
int RunX(const std::string& strCommand, std::string* pOutput = nullptr)
{
  return RunCommand("DISPLAY=" + ShellQuote(Display()) + " " + strCommand, pOutput);
}

std::string DefaultSink()
{
  std::string strOut;
  RunCommand("pactl get-default-sink", &strOut);
  return Trim(strOut);
}

bool Eventually(const std::function<bool()>& condition, int nTimeoutMs = 10000)
{
  for (int nWaitedMs = 0; nWaitedMs < nTimeoutMs; nWaitedMs += 100) {
    if (condition())
      return true;
    QThread::msleep(100);
  }
  return condition();
}

QString SettingsFile()
{
  return QString::fromStdString(CurrentTestDirs().ConfigDir()) + QStringLiteral("/Calderwave/Settings.conf");
}

QString OutputFolder()
{
  return QString::fromStdString(CurrentTestDirs().MusicDir()) + QStringLiteral("/Calderwave");
}

class CalderwaveProgramTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    REQUIRE_SOUND_SERVER();
    if (Display().empty())
      GTEST_SKIP() << "no test display; run through scripts/test-servers.sh";
    if (RunCommand("command -v xdotool >/dev/null") != 0)
      GTEST_SKIP() << "xdotool is not installed (scripts/setup.sh)";
    ASSERT_EQ(DefaultSink(), "speakers");
    // No update question over the network, and the short test track is kept.
    QDir().mkpath(QFileInfo(SettingsFile()).path());
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\nIsCheckUpdate=0\nIsAutoNoSave=0\n");
  }

  void TearDown() override
  {
    if (m_process.state() != QProcess::NotRunning) {
      m_process.kill();
      m_process.waitForFinished(5000);
    }
    RunCommand("pactl set-default-sink speakers");
  }

  // Starts the program and waits for its window; returns the X window id.
  std::string StartProgram()
  {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(Display()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(QStringLiteral(CALDERWAVE_BINARY_DIR "/app/calderwave"), {});
    if (!m_process.waitForStarted(5000))
      return {};
    std::string strWindow;
    Eventually([&] {
      std::string strOut;
      if (RunX("xdotool search --onlyvisible --name '^Calderwave$' 2>/dev/null", &strOut) != 0)
        return false;
      strWindow = Trim(strOut.substr(0, strOut.find('\n')));
      return !strWindow.empty();
    });
    return strWindow;
  }

  int WaitForExit()
  {
    if (!m_process.waitForFinished(15000))
      return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
  }

  QProcess m_process;
};

TEST_F(CalderwaveProgramTest, RecordsAPlayedToneWithRealClicksAndEscapeRestoresTheOutput)
{
  const std::string strWindow = StartProgram();
  ASSERT_FALSE(strWindow.empty()) << "the window did not appear";
  EXPECT_TRUE(Eventually([] { return DefaultSink() == "brindlecast_recorder"; }));

  // The window as the user sees it, kept beside the test.
  std::string strGeometry;
  ASSERT_EQ(RunX("xdotool getwindowgeometry --shell " + strWindow, &strGeometry), 0);
  const auto value = [&](const std::string& strKey) {
    const size_t nPos = strGeometry.find(strKey + "=");
    return nPos == std::string::npos ? -1 : std::atoi(strGeometry.c_str() + nPos + strKey.size() + 1);
  };
  EXPECT_EQ(value("WIDTH"), 550);
  EXPECT_EQ(value("HEIGHT"), 403);
  const std::string strShot = CALDERWAVE_BINARY_DIR "/tests/app/window-x11.png";
  EXPECT_EQ(RunCommand("ffmpeg -loglevel error -y -f x11grab -video_size " + std::to_string(value("WIDTH")) +
                       "x" + std::to_string(value("HEIGHT")) + " -i " + ShellQuote(Display()) + "+" +
                       std::to_string(value("X")) + "," + std::to_string(value("Y")) + " -frames:v 1 " +
                       ShellQuote(strShot)),
            0);

  // Dragging by the title strip moves the window; a left edge brought within 20 pixels of the
  // screen's left edge snaps onto it.
  const int nStartX = value("X");
  const int nStartY = value("Y");
  ASSERT_GT(nStartX, 40);
  ASSERT_EQ(RunX("xdotool mousemove --window " + strWindow + " 300 20 mousedown 1"), 0);
  for (const int nLeft : {nStartX * 2 / 3, nStartX / 3, 12}) {
    const int nX = nLeft + 300;
    ASSERT_EQ(RunX("xdotool mousemove " + std::to_string(nX) + " " + std::to_string(nStartY + 20)), 0);
    QThread::msleep(50);
  }
  ASSERT_EQ(RunX("xdotool mouseup 1"), 0);
  EXPECT_TRUE(Eventually(
      [&] {
        strGeometry.clear();
        RunX("xdotool getwindowgeometry --shell " + strWindow, &strGeometry);
        return value("X") == 0 && value("Y") == nStartY;
      },
      3000))
      << strGeometry;

  // Record (the centre of the round record button), play, record again.
  ASSERT_EQ(RunX("xdotool mousemove --window " + strWindow + " 70 257 click 1"), 0);
  const std::string strTone = CurrentTestDirs().Home() + "/tone.wav";
  ASSERT_EQ(RunCommand("sox -n -r 44100 -c 2 -b 16 " + ShellQuote(strTone) + " synth 2.5 sine 440"), 0);
  ASSERT_EQ(RunCommand("paplay " + ShellQuote(strTone)), 0);
  QThread::msleep(400);
  ASSERT_EQ(RunX("xdotool mousemove --window " + strWindow + " 70 257 click 1"), 0);

  QString strTrack;
  EXPECT_TRUE(Eventually([&] {
    const QStringList list = QDir(OutputFolder()).entryList({QStringLiteral("Recorded_*.mp3")}, QDir::Files);
    if (list.size() != 1)
      return false;
    strTrack = OutputFolder() + QLatin1Char('/') + list.first();
    return QFileInfo(strTrack).size() > 10000;
  }));
  ASSERT_FALSE(strTrack.isEmpty());
  std::string strDuration;
  ASSERT_EQ(RunCommand("ffprobe -v error -show_entries format=duration -of csv=p=0 " +
                           ShellQuote(strTrack.toStdString()),
                       &strDuration),
            0);
  EXPECT_GT(std::atof(strDuration.c_str()), 1.5);
  EXPECT_LT(std::atof(strDuration.c_str()), 4.0);

  // Escape closes the window and the program.
  ASSERT_EQ(RunX("xdotool windowfocus --sync " + strWindow + " key Escape"), 0);
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(DefaultSink(), "speakers");
  QFile settings(SettingsFile());
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  const QByteArray saved = settings.readAll();
  EXPECT_TRUE(saved.contains("BitRateStr=128kbps")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("SavedFold=")) << saved.toStdString();
}

TEST_F(CalderwaveProgramTest, TerminationSignalClosesTheWindowNormally)
{
  const std::string strWindow = StartProgram();
  ASSERT_FALSE(strWindow.empty()) << "the window did not appear";
  ASSERT_TRUE(Eventually([] { return DefaultSink() == "brindlecast_recorder"; }));
  ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(DefaultSink(), "speakers");
  EXPECT_TRUE(QFile::exists(SettingsFile()));
}

} // namespace
