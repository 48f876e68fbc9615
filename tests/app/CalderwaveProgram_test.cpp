// The real program under Xvfb with the private sound server: real clicks and keys (xdotool), a real
// tone played into the default output, the MP3 found on disk, the user's output device back at exit.

#include "CTestDirs.h"
#include "MainWindowLayout.h"
#include "SoundServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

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

// How long a track sounds: its 10 ms stretches whose peak passes a twentieth of full scale, decoded
// at 8000 Hz mono, so the encoder's silent lead-in and padding do not count. -1 when it cannot be decoded.
double SoundingSeconds(const QString& strTrack)
{
  std::string strPcm;
  if (RunCommand("ffmpeg -loglevel error -i " + ShellQuote(strTrack.toStdString()) +
                     " -f s16le -ac 1 -ar 8000 -",
                 &strPcm) != 0)
    return -1;
  constexpr size_t kWindowSamples = 80;
  const size_t nSamples = strPcm.size() / sizeof(int16_t);
  int nSounding = 0;
  for (size_t nStart = 0; nStart + kWindowSamples <= nSamples; nStart += kWindowSamples) {
    int nPeak = 0;
    for (size_t i = nStart; i < nStart + kWindowSamples; ++i) {
      int16_t nSample = 0;
      std::memcpy(&nSample, strPcm.data() + i * sizeof(int16_t), sizeof nSample);
      nPeak = std::max(nPeak, std::abs(static_cast<int>(nSample)));
    }
    if (nPeak > 32768 / 20)
      ++nSounding;
  }
  return nSounding * 0.01;
}

// The power of one frequency in the decoded tracks (Goertzel over 8000 Hz mono), per sample.
double TonePower(const QStringList& tracks, double dHz)
{
  double dPower = 0;
  size_t nTotal = 0;
  for (const QString& strTrack : tracks) {
    std::string strPcm;
    if (RunCommand("ffmpeg -loglevel error -i " + ShellQuote(strTrack.toStdString()) +
                       " -f s16le -ac 1 -ar 8000 -",
                   &strPcm) != 0)
      continue;
    const size_t nSamples = strPcm.size() / sizeof(int16_t);
    const double dCoeff = 2 * std::cos(2 * M_PI * dHz / 8000);
    double s1 = 0;
    double s2 = 0;
    for (size_t i = 0; i < nSamples; ++i) {
      int16_t nSample = 0;
      std::memcpy(&nSample, strPcm.data() + i * sizeof(int16_t), sizeof nSample);
      const double s0 = nSample / 32768.0 + dCoeff * s1 - s2;
      s2 = s1;
      s1 = s0;
    }
    dPower += (s1 * s1 + s2 * s2 - dCoeff * s1 * s2) / std::max<size_t>(nSamples, 1);
    nTotal += nSamples;
  }
  return nTotal == 0 ? -1 : dPower;
}

double SecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
  return std::chrono::duration<double>(to - from).count();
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
    if (m_tone.state() != QProcess::NotRunning) {
      m_tone.kill();
      m_tone.waitForFinished(5000);
    }
    if (m_process.state() != QProcess::NotRunning) {
      m_process.kill();
      m_process.waitForFinished(5000);
    }
    RunCommand("pactl set-default-sink speakers");
  }

  // Starts the program and waits for its window; returns the X window id. With nFileSizeLimitKb, no
  // file the program writes can grow beyond that (writes past it fail with EFBIG).
  std::string StartProgram(int nFileSizeLimitKb = 0, const QStringList& arguments = {})
  {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(Display()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The display's shared memory would be a file under the limit too.
    if (nFileSizeLimitKb > 0)
      env.insert(QStringLiteral("QT_XCB_NO_MITSHM"), QStringLiteral("1"));
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    const QString strProgram = QStringLiteral(CALDERWAVE_BINARY_DIR "/app/calderwave");
    if (nFileSizeLimitKb > 0)
      m_process.start(QStringLiteral("bash"),
                      {QStringLiteral("-c"),
                       QStringLiteral("trap '' XFSZ; ulimit -f %1; exec \"$0\"").arg(nFileSizeLimitKb),
                       strProgram});
    else
      m_process.start(strProgram, arguments);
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

  // Visible windows of the program: the main window, and any dialog or box open over it.
  int VisibleWindows()
  {
    std::string strOut;
    RunX("xdotool search --onlyvisible --pid " + std::to_string(m_process.processId()) + " 2>/dev/null",
         &strOut);
    return static_cast<int>(std::count(strOut.begin(), strOut.end(), '\n'));
  }

  // The pixels of a rectangle of the window as the screen shows them (24-bit RGB rows).
  std::string Pixels(const std::string& strWindow, int nX, int nY, int nWidth, int nHeight)
  {
    std::string strGeometry;
    RunX("xdotool getwindowgeometry --shell " + strWindow, &strGeometry);
    const auto value = [&](const std::string& strKey) {
      const size_t nPos = strGeometry.find(strKey + "=");
      return nPos == std::string::npos ? 0 : std::atoi(strGeometry.c_str() + nPos + strKey.size() + 1);
    };
    std::string strPixels;
    RunCommand("ffmpeg -loglevel error -f x11grab -video_size " + std::to_string(nWidth) + "x" +
                   std::to_string(nHeight) + " -i " + ShellQuote(Display()) + "+" +
                   std::to_string(value("X") + nX) + "," + std::to_string(value("Y") + nY) +
                   " -frames:v 1 -f rawvideo -pix_fmt rgb24 -",
               &strPixels);
    return strPixels;
  }

  // Clicks the centre of one of the window's buttons; returns when the click was sent.
  std::chrono::steady_clock::time_point Click(const std::string& strWindow, const QRect& button)
  {
    const QPoint centre = button.center();
    EXPECT_EQ(RunX("xdotool mousemove --window " + strWindow + " " + std::to_string(centre.x()) + " " +
                   std::to_string(centre.y()) + " click 1"),
              0);
    return std::chrono::steady_clock::now();
  }

  // A button as the screen shows it, with the pointer away from it so that it shows no hover look.
  std::string ButtonLook(const std::string& strWindow, const QRect& button)
  {
    RunX("xdotool mousemove --window " + strWindow + " 300 100");
    QThread::msleep(200);
    return Pixels(strWindow, button.x(), button.y(), button.width(), button.height());
  }

  int WaitForExit()
  {
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(15000))
      return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
  }

  QProcess m_process;
  QProcess m_tone; // a player started by the test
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

// Audio played while the recording is paused, or between Stop and the next Record, never enters a
// track: a tone plays into the virtual device throughout, and each track sounds only for the time
// the recording ran (measured between the clicks), not for the pause or the gap before it.
TEST_F(CalderwaveProgramTest, AudioPlayedWhilePausedOrBetweenStopAndRecordNeverEntersATrack)
{
  namespace L = MainWindowLayout;
  using namespace std::chrono_literals;
  const std::string strWindow = StartProgram();
  ASSERT_FALSE(strWindow.empty()) << "the window did not appear";
  ASSERT_TRUE(Eventually([] { return DefaultSink() == "brindlecast_recorder"; }));

  const std::string strTone = CurrentTestDirs().Home() + "/tone.wav";
  ASSERT_EQ(RunCommand("sox -n -r 44100 -c 2 -b 16 " + ShellQuote(strTone) + " synth 40 sine 440 vol 0.5"),
            0);
  m_tone.start(QStringLiteral("paplay"), {QString::fromStdString(strTone)});
  ASSERT_TRUE(m_tone.waitForStarted(5000));
  ASSERT_TRUE(Eventually([] {
    std::string strInputs;
    RunCommand("pactl list sink-inputs 2>/dev/null", &strInputs);
    return strInputs.find("paplay") != std::string::npos;
  })) << "the tone does not play";

  const std::string strRecordIdle = ButtonLook(strWindow, L::kRecordButton);
  const std::string strPauseIdle = ButtonLook(strWindow, L::kPauseButton);
  ASSERT_EQ(strRecordIdle.size(), 44u * 44u * 3u);
  ASSERT_EQ(strPauseIdle.size(), 44u * 44u * 3u);
  const auto recording = [&] { return ButtonLook(strWindow, L::kRecordButton) != strRecordIdle; };
  const auto paused = [&] { return ButtonLook(strWindow, L::kPauseButton) != strPauseIdle; };

  // Record 2 s, pause 2 s, resume for 2 s, stop.
  const auto tRecord = Click(strWindow, L::kRecordButton);
  ASSERT_TRUE(Eventually(recording, 5000)) << "Record did not start a recording";
  std::this_thread::sleep_until(tRecord + 2s);
  const auto tPause = Click(strWindow, L::kPauseButton);
  ASSERT_TRUE(Eventually(paused, 5000)) << "Pause did not show";
  std::this_thread::sleep_until(tPause + 2s);
  const auto tResume = Click(strWindow, L::kPauseButton);
  ASSERT_TRUE(Eventually([&] { return !paused(); }, 5000)) << "the second Pause did not resume";
  std::this_thread::sleep_until(tResume + 2s);
  const auto tStop = Click(strWindow, L::kRecordButton);
  ASSERT_TRUE(Eventually([&] { return !recording(); }, 5000)) << "Stop did not end the recording";

  // Record again 1 s after the stop, for 2 s.
  std::this_thread::sleep_until(tStop + 1s);
  const auto tRecordAgain = Click(strWindow, L::kRecordButton);
  ASSERT_TRUE(Eventually(recording, 5000)) << "Record did not start the second recording";
  std::this_thread::sleep_until(tRecordAgain + 2s);
  const auto tStopAgain = Click(strWindow, L::kRecordButton);
  ASSERT_EQ(m_tone.state(), QProcess::Running) << "the tone ended before the last Stop";
  ASSERT_TRUE(Eventually([&] { return !recording(); }, 5000)) << "Stop did not end the second recording";
  ASSERT_EQ(RunX("xdotool windowfocus --sync " + strWindow + " key Escape"), 0);
  EXPECT_EQ(WaitForExit(), 0);

  const QStringList tracks =
      QDir(OutputFolder()).entryList({QStringLiteral("Recorded_*.mp3")}, QDir::Files, QDir::Name);
  ASSERT_EQ(tracks.size(), 2) << tracks.join(QLatin1Char(' ')).toStdString();
  // Before audio played while paused or stopped was dropped, the first track held about 6 s and the
  // second about 3 s.
  const double dFirstRan = SecondsBetween(tRecord, tPause) + SecondsBetween(tResume, tStop);
  const double dSecondRan = SecondsBetween(tRecordAgain, tStopAgain);
  const double dFirst = SoundingSeconds(OutputFolder() + QLatin1Char('/') + tracks[0]);
  const double dSecond = SoundingSeconds(OutputFolder() + QLatin1Char('/') + tracks[1]);
  std::printf("paused track: %.2f s sounding, recorded for %.2f s; track after a 1 s gap: %.2f s sounding, "
              "recorded for %.2f s\n",
              dFirst, dFirstRan, dSecond, dSecondRan);
  EXPECT_NEAR(dFirst, dFirstRan, 0.3) << "audio played while paused entered the track";
  EXPECT_NEAR(dSecond, dSecondRan, 0.3) << "audio played between Stop and Record entered the track";
}

// A termination signal while a dialog is open over the window (opened by a real click) closes it
// and the window and runs the whole exit: the process ends within 2 s, the user's output is back.
TEST_F(CalderwaveProgramTest, TerminationSignalWithADialogOpenEndsTheProgramWithinTwoSeconds)
{
  struct Case {
    const char* pName;
    const char* pClickAt; // in the window
    int nSignal;
  };
  const Case cases[] = {
      {"options", "56 385", SIGTERM},
      {"schedule", "146 384", SIGINT},
      {"folder chooser", "266 307", SIGHUP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    const std::string strWindow = StartProgram();
    ASSERT_FALSE(strWindow.empty()) << "the window did not appear";
    ASSERT_TRUE(Eventually([] { return DefaultSink() == "brindlecast_recorder"; }));
    ASSERT_EQ(RunX("xdotool mousemove --window " + strWindow + " " + c.pClickAt + " click 1"), 0);
    ASSERT_TRUE(Eventually([&] { return VisibleWindows() >= 2; }, 5000)) << "no dialog opened";
    const auto signalled = std::chrono::steady_clock::now();
    ::kill(static_cast<pid_t>(m_process.processId()), c.nSignal);
    EXPECT_TRUE(m_process.waitForFinished(2000)) << "still running 2 s after the signal";
    const auto nExitMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - signalled)
            .count();
    EXPECT_EQ(WaitForExit(), 0);
    EXPECT_EQ(DefaultSink(), "speakers");
    std::printf("%s: ended %lld ms after the signal\n", c.pName, static_cast<long long>(nExitMs));
    TearDown();
  }
}

// The record button shows "stop" only while a recording runs: a session that ends on an error
// (the track file can grow no further) gives it back its record look. The error's box is still open
// when the program is told to end.
TEST_F(CalderwaveProgramTest, RecordButtonShowsRecordAgainAfterTheSessionEndsOnAnError)
{
  const std::string strWindow = StartProgram(48);
  ASSERT_FALSE(strWindow.empty()) << "the window did not appear";
  ASSERT_TRUE(Eventually([] { return DefaultSink() == "brindlecast_recorder"; }));
  const auto recordButton = [&] {
    // away from the button, so that it shows no hover look
    RunX("xdotool mousemove --window " + strWindow + " 300 100");
    QThread::msleep(200);
    return Pixels(strWindow, 48, 235, 44, 44);
  };
  const std::string strIdle = recordButton();
  ASSERT_EQ(strIdle.size(), 44u * 44u * 3u);

  ASSERT_EQ(RunX("xdotool mousemove --window " + strWindow + " 70 257 click 1"), 0);
  const std::string strRecording = recordButton();
  EXPECT_NE(strRecording, strIdle) << "the button does not show stop while recording";

  // 48 KB hold 3 s at 128 kbit/s: the session ends on a failed write and says so in a box.
  const std::string strTone = CurrentTestDirs().Home() + "/tone.wav";
  ASSERT_EQ(RunCommand("sox -n -r 44100 -c 2 -b 16 " + ShellQuote(strTone) + " synth 6 sine 440"), 0);
  ASSERT_EQ(RunCommand("paplay " + ShellQuote(strTone)), 0);
  ASSERT_TRUE(Eventually([&] { return VisibleWindows() >= 2; }, 5000)) << "no error box";
  EXPECT_EQ(recordButton(), strIdle) << "the button still shows stop";

  ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
  EXPECT_TRUE(m_process.waitForFinished(2000)) << "still running 2 s after the signal";
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(DefaultSink(), "speakers");
}

// A second start while the window runs: the second program exits with 0 at once, changes neither
// the default output nor PlayDev.ini, and the first one's window comes to the front (raised above
// another program's window that has the focus).
TEST_F(CalderwaveProgramTest, SecondStartBringsTheFirstWindowToTheFrontAndTouchesNothing)
{
  const std::string strWindow = StartProgram();
  ASSERT_FALSE(strWindow.empty()) << "the window did not appear";
  ASSERT_TRUE(Eventually([] { return DefaultSink() == "brindlecast_recorder"; }));
  const QString strPlayDev =
      QString::fromStdString(CurrentTestDirs().DataDir()) + QStringLiteral("/Temp/PlayDev.ini");
  ASSERT_TRUE(QFile::exists(strPlayDev));
  const QDateTime modified = QFileInfo(strPlayDev).fileTime(QFile::FileModificationTime);

  // Another program's window over the whole screen, with the focus.
  QProcess cover;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(Display()));
  cover.setProcessEnvironment(env);
  cover.start(QStringLiteral("xmessage"), {QStringLiteral("-geometry"), QStringLiteral("1280x1024+0+0"),
                                           QStringLiteral("covering window")});
  ASSERT_TRUE(cover.waitForStarted(5000));
  std::string strCover;
  ASSERT_TRUE(Eventually([&] {
    std::string strOut;
    RunX("xdotool search --onlyvisible --classname '^xmessage$' 2>/dev/null", &strOut);
    strCover = Trim(strOut.substr(0, strOut.find('\n')));
    return !strCover.empty();
  }));
  RunX("xdotool windowfocus --sync " + strCover);
  const auto focused = [&] {
    std::string strOut;
    RunX("xdotool getwindowfocus 2>/dev/null", &strOut);
    return Trim(strOut);
  };
  // Whether the first window is stacked above the cover (xwininfo lists the top-level windows from
  // the top down).
  const auto aboveCover = [&] {
    std::string strOut;
    RunX("xwininfo -root -children 2>/dev/null | awk '/^ +0x/ { print $1 }'", &strOut);
    const auto position = [&](const std::string& strDecimal) {
      char szHex[32];
      std::snprintf(szHex, sizeof szHex, "0x%lx", std::stoul(strDecimal));
      return strOut.find(std::string(szHex) + "\n");
    };
    return position(strWindow) != std::string::npos && position(strCover) != std::string::npos &&
           position(strWindow) < position(strCover);
  };
  ASSERT_EQ(focused(), strCover);
  ASSERT_FALSE(aboveCover());

  QProcess second;
  second.setProcessEnvironment(m_process.processEnvironment());
  second.start(QStringLiteral(CALDERWAVE_BINARY_DIR "/app/calderwave"), {});
  ASSERT_TRUE(second.waitForFinished(10000)) << "the second start still runs";
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(second.readAllStandardError().contains("already running"));
  // Raised (the focus is the window manager's to give: without one, the X server keeps it where
  // the cover's newer focus change put it).
  EXPECT_TRUE(Eventually([&] { return aboveCover(); }, 3000)) << "the first window was not raised";
  EXPECT_EQ(DefaultSink(), "brindlecast_recorder");
  EXPECT_EQ(QFileInfo(strPlayDev).fileTime(QFile::FileModificationTime), modified);
  EXPECT_EQ(m_process.state(), QProcess::Running);

  cover.kill();
  cover.waitForFinished(5000);
  ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(DefaultSink(), "speakers");
}

// The user's output device (a headset) unplugged and plugged in again while the window runs: each
// change is told in the notice line, and no box opens over the window.
TEST_F(CalderwaveProgramTest, RoutingNoticesShowInTheNoticeLineNotInABox)
{
  std::string strModule;
  ASSERT_EQ(RunCommand("pactl load-module module-null-sink sink_name=headset "
                       "sink_properties=device.description=Headset",
                       &strModule),
            0);
  strModule = Trim(strModule);
  ASSERT_EQ(RunCommand("pactl set-default-sink headset"), 0);
  const std::string strWindow = StartProgram();
  ASSERT_FALSE(strWindow.empty()) << "the window did not appear";
  ASSERT_TRUE(Eventually([] { return DefaultSink() == "brindlecast_recorder"; }));
  constexpr QRect kStatus = MainWindowLayout::kNoticeLabel;
  const auto status = [&] {
    return Pixels(strWindow, kStatus.x(), kStatus.y(), kStatus.width(), kStatus.height());
  };
  QThread::msleep(300);
  const std::string strReady = status();
  ASSERT_EQ(strReady.size(), static_cast<size_t>(kStatus.width() * kStatus.height() * 3));

  ASSERT_EQ(RunCommand("pactl unload-module " + strModule), 0);
  std::string strGone;
  EXPECT_TRUE(Eventually([&] { return (strGone = status()) != strReady; }, 3000)) << "no notice";
  EXPECT_EQ(VisibleWindows(), 1) << "a box opened";

  // Plugged in again: the pipe goes back to it (told in the notice line too; both notices begin
  // alike, so the line is only checked for showing no box).
  strModule.clear();
  ASSERT_EQ(RunCommand("pactl load-module module-null-sink sink_name=headset "
                       "sink_properties=device.description=Headset",
                       &strModule),
            0);
  strModule = Trim(strModule);
  QThread::msleep(1000);
  EXPECT_NE(status(), strReady);
  EXPECT_EQ(VisibleWindows(), 1) << "a box opened";

  ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(DefaultSink(), "headset");
  RunCommand("pactl unload-module " + strModule);
}

// The virtual device unloaded by someone while the window runs: it is made again, the default output
// switched to it again, without a box; at exit the user's output is back.
TEST_F(CalderwaveProgramTest, VirtualDeviceUnloadedWhileRunningIsMadeAgain)
{
  const std::string strWindow = StartProgram();
  ASSERT_FALSE(strWindow.empty()) << "the window did not appear";
  ASSERT_TRUE(Eventually([] { return DefaultSink() == "brindlecast_recorder"; }));
  std::string strModule;
  RunCommand("pactl list short modules | awk '/sink_name=brindlecast_recorder/ { print $1 }'", &strModule);
  ASSERT_EQ(RunCommand("pactl unload-module " + Trim(strModule)), 0);
  const auto remade = [] {
    std::string strSinks;
    RunCommand("pactl list short sinks", &strSinks);
    return strSinks.find("brindlecast_recorder") != std::string::npos &&
           DefaultSink() == "brindlecast_recorder";
  };
  EXPECT_TRUE(Eventually(remade, 5000)) << "the virtual device was not made again";
  EXPECT_EQ(VisibleWindows(), 1) << "a box opened";
  ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(DefaultSink(), "speakers");
}

// The command line: --help and --version print and end without a display or touching the output;
// --record, --pause and --stop act on the running window through the window link and end at once.
TEST_F(CalderwaveProgramTest, CommandLineDrivesTheRunningWindow)
{
  const QString strProgram = QStringLiteral(CALDERWAVE_BINARY_DIR "/app/calderwave");
  const auto run = [&](const QString& strOption, std::string* pOut, bool bDisplay) {
    QProcess process;
    QProcessEnvironment env = m_process.state() == QProcess::Running
                                  ? m_process.processEnvironment()
                                  : QProcessEnvironment::systemEnvironment();
    if (bDisplay) {
      env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(Display()));
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    } else {
      env.remove(QStringLiteral("DISPLAY"));
      env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    }
    process.setProcessEnvironment(env);
    process.start(strProgram, {strOption});
    if (!process.waitForFinished(10000)) {
      process.kill();
      process.waitForFinished(5000);
      return -1;
    }
    if (pOut)
      *pOut = process.readAllStandardOutput().toStdString();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
  };
  std::string strOut;
  EXPECT_EQ(run(QStringLiteral("--version"), &strOut, false), 0);
  EXPECT_EQ(strOut, "calderwave 3.0.0.0\n");
  EXPECT_EQ(run(QStringLiteral("--help"), &strOut, false), 0);
  EXPECT_NE(strOut.find("Usage: calderwave"), std::string::npos);
  EXPECT_NE(strOut.find("--new-track"), std::string::npos);
  EXPECT_EQ(DefaultSink(), "speakers") << "--help switched the output";

  const std::string strWindow = StartProgram();
  ASSERT_FALSE(strWindow.empty()) << "the window did not appear";
  ASSERT_TRUE(Eventually([] { return DefaultSink() == "brindlecast_recorder"; }));
  constexpr QRect kStatus = MainWindowLayout::kStatusLabel;
  const auto status = [&] {
    return Pixels(strWindow, kStatus.x(), kStatus.y(), kStatus.width(), kStatus.height());
  };
  QThread::msleep(300);
  const std::string strReady = status();
  ASSERT_FALSE(strReady.empty());

  EXPECT_EQ(run(QStringLiteral("--record"), nullptr, true), 0);
  std::string strRecording;
  EXPECT_TRUE(Eventually([&] { return (strRecording = status()) != strReady; }, 3000))
      << "--record did nothing";
  EXPECT_EQ(run(QStringLiteral("--pause"), nullptr, true), 0);
  EXPECT_TRUE(Eventually(
      [&] {
        const std::string strNow = status();
        return strNow != strRecording && strNow != strReady;
      },
      3000))
      << "--pause did nothing";
  EXPECT_EQ(run(QStringLiteral("--stop"), nullptr, true), 0);
  EXPECT_TRUE(Eventually([&] { return status() == strReady; }, 3000)) << "--stop did nothing";
  EXPECT_EQ(VisibleWindows(), 1);
  EXPECT_EQ(m_process.state(), QProcess::Running);

  ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(DefaultSink(), "speakers");
}

// A command from a script while the session is held by an instance without a window that answers
// (the headless recorder, or a window whose link is gone): the start says so and ends with 3, opening
// no box that would wait for a click, and the output stays as it is.
TEST_F(CalderwaveProgramTest, CommandThatNoWindowTakesEndsWithoutWaiting)
{
  const char* szRuntime = std::getenv("XDG_RUNTIME_DIR");
  ASSERT_NE(szRuntime, nullptr);
  const std::string strLock = std::string(szRuntime) + "/calderwave.lock";
  const int nLock = open(strLock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(nLock, 0);
  ASSERT_EQ(flock(nLock, LOCK_EX | LOCK_NB), 0);
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(Display()));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(CALDERWAVE_BINARY_DIR "/app/calderwave"), {QStringLiteral("--record")});
  const bool bEnded = process.waitForFinished(15000);
  if (!bEnded) {
    process.kill();
    process.waitForFinished(5000);
  }
  close(nLock);
  ASSERT_TRUE(bEnded) << "--record waits (a box?)";
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 3);
  EXPECT_TRUE(process.readAllStandardError().contains("did not take the command \"record\""));
  EXPECT_EQ(DefaultSink(), "speakers");
}

// Without a sound server the window program says so in a box (started from the desktop's menu, no one
// reads standard error) and ends with 1 once it is closed.
TEST_F(CalderwaveProgramTest, WithoutASoundServerABoxSaysWhatToStart)
{
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(Display()));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:/nonexistent/calderwave-test/native"));
  m_process.setProcessEnvironment(env);
  m_process.setProcessChannelMode(QProcess::ForwardedChannels);
  m_process.start(QStringLiteral(CALDERWAVE_BINARY_DIR "/app/calderwave"), {});
  ASSERT_TRUE(m_process.waitForStarted(5000));
  // The box, captioned with the program's name (the window, if it showed, is gone by then).
  std::string strBox;
  ASSERT_TRUE(Eventually([&] {
    std::string strOut;
    RunX("xdotool search --onlyvisible --pid " + std::to_string(m_process.processId()) + " 2>/dev/null",
         &strOut);
    std::istringstream windows(strOut);
    for (std::string strId; std::getline(windows, strId);) {
      std::string strName;
      RunX("xdotool getwindowname " + strId + " 2>/dev/null", &strName);
      if (Trim(strName) == "calderwave") {
        strBox = strId;
        return VisibleWindows() == 1;
      }
    }
    return false;
  })) << "no box appeared";
  EXPECT_EQ(m_process.state(), QProcess::Running) << "ended before the box was closed";
  RunX("xdotool windowfocus --sync " + strBox + " key Return");
  EXPECT_EQ(WaitForExit(), 1);
  EXPECT_EQ(DefaultSink(), "speakers");
}

// Without a window open, --record opens the window and starts recording once the routing runs.
TEST_F(CalderwaveProgramTest, RecordOptionWithoutAWindowOpensOneThatRecords)
{
  const std::string strWindow = StartProgram(0, {QStringLiteral("--record")});
  ASSERT_FALSE(strWindow.empty()) << "the window did not appear";
  ASSERT_TRUE(Eventually([] { return DefaultSink() == "brindlecast_recorder"; }));
  const auto look = [&] { return ButtonLook(strWindow, MainWindowLayout::kRecordButton); };
  const std::string strFirst = look();
  // Ctrl+R toggles: the look changes. Then --stop: had the window not been recording, the toggle
  // would have started a recording and --stop would bring the first look back.
  RunX("xdotool windowfocus --sync " + strWindow + " key ctrl+r");
  std::string strSecond;
  ASSERT_TRUE(Eventually([&] { return (strSecond = look()) != strFirst; }, 3000)) << "Ctrl+R did nothing";
  QProcess stop;
  stop.setProcessEnvironment(m_process.processEnvironment());
  stop.start(QStringLiteral(CALDERWAVE_BINARY_DIR "/app/calderwave"), {QStringLiteral("--stop")});
  ASSERT_TRUE(stop.waitForFinished(10000));
  EXPECT_EQ(stop.exitCode(), 0);
  QThread::msleep(1000);
  EXPECT_EQ(look(), strSecond) << "--record did not start a recording";
  ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
  EXPECT_EQ(WaitForExit(), 0);
  EXPECT_EQ(DefaultSink(), "speakers");
}

// The window's menu from the real keyboard (the Menu key as the X server sends it): a program chosen
// before is picked for "Record only", the status line changes at once, and the choice is saved at exit.
TEST_F(CalderwaveProgramTest, MenuKeyChoosesWhatIsRecordedAndTheChoiceIsSavedAtExit)
{
  {
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\nIsCheckUpdate=0\nIsAutoNoSave=0\nRecordPrograms=chime\n");
  }
  const std::string strWindow = StartProgram();
  ASSERT_FALSE(strWindow.empty()) << "the window did not appear";
  ASSERT_TRUE(Eventually([] { return DefaultSink() == "brindlecast_recorder"; }));
  // The status column: the state and the line above it, where a choice of programs shows.
  const QRect status = MainWindowLayout::kStatusLabel.adjusted(0, -18, 0, 0);
  const auto look = [&] {
    return Pixels(strWindow, status.x(), status.y(), status.width(), status.height());
  };
  QThread::msleep(300);
  const std::string strBefore = look();
  ASSERT_FALSE(strBefore.empty());

  // Menu key; Down to "Record everything", Down to "Record only", Right into its programs (the one
  // chosen before, not playing), Return picks it.
  ASSERT_EQ(RunX("xdotool windowfocus --sync " + strWindow + " key Menu"), 0);
  QThread::msleep(300);
  ASSERT_EQ(RunX("xdotool key Down Down Right"), 0);
  QThread::msleep(300);
  ASSERT_EQ(RunX("xdotool key Return"), 0);
  EXPECT_TRUE(Eventually([&] { return look() != strBefore; }, 3000)) << "the status line did not change";
  EXPECT_EQ(VisibleWindows(), 1) << "the menu is still open";

  ASSERT_EQ(RunX("xdotool windowfocus --sync " + strWindow + " key Escape"), 0);
  EXPECT_EQ(WaitForExit(), 0);
  QFile settings(SettingsFile());
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  const QByteArray saved = settings.readAll();
  EXPECT_TRUE(saved.contains("RecordSource=only")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("RecordPrograms=chime")) << saved.toStdString();
}

// The saved choice is in force from the start: with "only player-a", of two programs playing at once
// only player-a's tone reaches the track.
TEST_F(CalderwaveProgramTest, SavedChoiceRecordsOnlyTheChosenProgram)
{
  {
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\nIsCheckUpdate=0\nIsAutoNoSave=0\nRecordSource=only\n"
               "RecordPrograms=player-a\n");
  }
  // Two programs the server tells apart by their binaries, each with its own tone.
  const std::string strHome = CurrentTestDirs().Home();
  for (const char* pName : {"player-a", "player-b"})
    ASSERT_EQ(RunCommand("cp \"$(command -v paplay)\" " + ShellQuote(strHome + "/" + pName)), 0);
  ASSERT_EQ(RunCommand("sox -n -r 44100 -c 2 -b 16 " + ShellQuote(strHome + "/a.wav") + " synth 3 sine 440"),
            0);
  ASSERT_EQ(RunCommand("sox -n -r 44100 -c 2 -b 16 " + ShellQuote(strHome + "/b.wav") + " synth 3 sine 660"),
            0);

  const std::string strWindow = StartProgram(0, {QStringLiteral("--record")});
  ASSERT_FALSE(strWindow.empty()) << "the window did not appear";
  QThread::msleep(1500); // the routing's start and the recording's
  EXPECT_EQ(DefaultSink(), "speakers") << "\"only\" leaves the default output alone";
  ASSERT_EQ(RunCommand(ShellQuote(strHome + "/player-a") + " " + ShellQuote(strHome + "/a.wav") + " & " +
                       ShellQuote(strHome + "/player-b") + " " + ShellQuote(strHome + "/b.wav") + "; wait"),
            0);
  QThread::msleep(500);
  ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM);
  EXPECT_EQ(WaitForExit(), 0);

  QStringList tracks;
  for (const QString& strName :
       QDir(OutputFolder()).entryList({QStringLiteral("Recorded_*.mp3")}, QDir::Files))
    tracks.append(OutputFolder() + QLatin1Char('/') + strName);
  ASSERT_FALSE(tracks.isEmpty()) << "nothing was recorded";
  const double dA = TonePower(tracks, 440);
  const double dB = TonePower(tracks, 660);
  EXPECT_GT(dA, 100 * dB) << "440 Hz (player-a): " << dA << ", 660 Hz (player-b): " << dB;
}

} // namespace
