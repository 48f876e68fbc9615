// The headless recorder on a sound server that behaves like a desktop's: a recorder that is killed,
// a second start, an output device unplugged and plugged in again, a server that restarts. The null
// sink "speakers" stands for the user's output; more null sinks stand for a headset or a USB device.
// Each test prints what it measured (milliseconds) beside its checks.
#include "CPrivateSoundServer.h"
#include "CTestDirs.h"
#include "Mp3Inspect.h"
#include "RecorderSettings.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

#include <QDir>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const std::string kTool = std::string(CALDERWAVE_BINARY_DIR) + "/tools/calderwave-record";

std::string Output(const std::string& strCommand)
{
  std::string strOut;
  RunCommand(strCommand, &strOut);
  return Trimmed(strOut);
}

std::string DefaultSink()
{
  return Output("pactl get-default-sink 2>/dev/null");
}

std::string SinkIndex(const std::string& strName)
{
  return Output("pactl list short sinks | awk -v n=" + ShellQuote(strName) + " '$2 == n { print $1 }'");
}

std::string StreamSink(const std::string& strStream)
{
  return Output("pactl list short sink-inputs | awk -v s=" + ShellQuote(strStream) +
                " '$1 == s { print $2 }'");
}

// The sink-input indexes, one per line.
std::string Streams()
{
  return Output("pactl list short sink-inputs | awk '{ print $1 }'");
}

// The process ids of every playback stream, recording stream and client on the server, one each.
std::vector<std::string> ProcessesOnServer()
{
  const std::string strIds =
      Output("{ pactl list sink-inputs; pactl list source-outputs; pactl list clients; } 2>/dev/null | "
             "sed -n 's/.*application.process.id = \"\\([0-9]*\\)\"/\\1/p' | sort -u");
  std::vector<std::string> ids;
  size_t nStart = 0;
  while (nStart < strIds.size()) {
    const size_t nEnd = std::min(strIds.find('\n', nStart), strIds.size());
    if (nEnd > nStart)
      ids.push_back(strIds.substr(nStart, nEnd - nStart));
    nStart = nEnd + 1;
  }
  return ids;
}

// Has the server end a playback stream, as it does when a device fails under it (pactl has no
// command for it). True when the server did.
bool KillSinkInput(const std::string& strIndex)
{
  struct Loop {
    pa_mainloop* p = pa_mainloop_new();
    ~Loop() { pa_mainloop_free(p); }
  } loop;
  pa_context* pContext = pa_context_new(pa_mainloop_get_api(loop.p), "calderwave test");
  bool bDone = false, bKilled = false;
  if (pa_context_connect(pContext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
    while (pa_context_get_state(pContext) != PA_CONTEXT_READY &&
           PA_CONTEXT_IS_GOOD(pa_context_get_state(pContext)))
      pa_mainloop_iterate(loop.p, 1, nullptr);
    struct Result {
      bool* pDone;
      bool* pKilled;
    } result{&bDone, &bKilled};
    pa_operation* pOp = pa_context_get_state(pContext) != PA_CONTEXT_READY
                            ? nullptr
                            : pa_context_kill_sink_input(
                                  pContext, static_cast<uint32_t>(std::stoul(strIndex)),
                                  [](pa_context*, int nSuccess, void* pUser) {
                                    *static_cast<Result*>(pUser)->pKilled = nSuccess != 0;
                                    *static_cast<Result*>(pUser)->pDone = true;
                                  },
                                  &result);
    while (pOp && !bDone && PA_CONTEXT_IS_GOOD(pa_context_get_state(pContext)))
      pa_mainloop_iterate(loop.p, 1, nullptr);
    if (pOp)
      pa_operation_unref(pOp);
    pa_context_disconnect(pContext);
  }
  pa_context_unref(pContext);
  return bKilled;
}

// Polls until the condition holds; returns the milliseconds it took, or -1 after nTimeoutMs.
long WaitMs(const std::function<bool()>& condition, int nTimeoutMs)
{
  const auto start = Clock::now();
  while (!condition()) {
    if (Clock::now() - start > std::chrono::milliseconds(nTimeoutMs))
      return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// Runs a command in the background (its output to /dev/null unless it says otherwise); returns its
// process id.
std::string Background(const std::string& strCommand)
{
  const bool bOwnOutput = strCommand.find('>') != std::string::npos;
  return Output(strCommand + (bOwnOutput ? " 2>/dev/null" : " >/dev/null 2>&1") + " & echo $!");
}

void Kill(const std::string& strPid, const char* szSignal = "TERM")
{
  if (!strPid.empty())
    RunCommand(std::string("kill -") + szSignal + " " + strPid + " 2>/dev/null");
}

// Alive and not a zombie waiting for a parent to reap it.
bool IsRunning(const std::string& strPid)
{
  const std::string strStat = ReadBytes("/proc/" + strPid + "/stat");
  const size_t nEnd = strStat.rfind(')');
  return nEnd != std::string::npos && nEnd + 2 < strStat.size() && strStat[nEnd + 2] != 'Z';
}

// Milliseconds from the start of a raw 44100 Hz s16 stereo recording to its first loud frame at or
// after nFromMs; -1 when it does not sound there.
long FirstSoundMs(const std::string& strRaw, long nFromMs = 0)
{
  const std::string bytes = ReadBytes(strRaw);
  for (size_t i = static_cast<size_t>(nFromMs) * 44100 / 1000 * 4; i + 4 <= bytes.size(); i += 4) {
    int16_t nSample;
    std::memcpy(&nSample, bytes.data() + i, 2);
    if (nSample > 3000 || nSample < -3000)
      return static_cast<long>(i / 4 * 1000 / 44100);
  }
  return -1;
}

// Records a monitor for nMs and says whether it sounded.
// The test's outputs are null sinks: an idle one renders up to two seconds ahead, and the monitoring
// link that starts on it is heard on its monitor only after that stretch (a real device takes back
// what it rendered ahead). So the probe listens in windows of nMs for up to 2.5 s more.
bool Sounds(const std::string& strMonitor, int nMs)
{
  const std::string strRaw = CurrentTestDirs().Home() + "/probe.raw";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMs + 2500);
  do {
    RunCommand("timeout " + std::to_string(nMs / 1000.0) + " parec -d " + ShellQuote(strMonitor) +
               " --format=s16le --rate=44100 --channels=2 --latency-msec=20 > " + ShellQuote(strRaw) +
               " 2>/dev/null");
    if (FirstSoundMs(strRaw) >= 0)
      return true;
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

class RecorderDesktop : public ::testing::Test {
protected:
  void SetUp() override
  {
    if (!HasSoundServer())
      GTEST_SKIP() << "no sound server; run the tests through scripts/test-servers.sh";
    m_strHome = CurrentTestDirs().Home();
    RecorderSettings settings;
    settings.ResetToDefaults();
    settings.IsAutoNoSave = 0; // short tracks are kept
    settings.SetSavedFold(CurrentTestDirs().MusicDir() + "/desktop/");
    ASSERT_TRUE(SaveSettings(settings, SettingsFilePath()));
    ASSERT_EQ(RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + ShellQuote(m_strHome + "/tone.wav") +
                         " synth 30 sine 500 vol 0.5"),
              0);
  }
  void TearDown() override
  {
    for (const std::string& strPid : m_pids)
      Kill(strPid, "KILL");
    for (const std::string& strModule : m_modules)
      RunCommand("pactl unload-module " + strModule + " 2>/dev/null");
    RunCommand("pactl set-default-sink speakers 2>/dev/null");
    WaitForDefault("speakers", 3000);
    // The guardian of a killed recorder has ended by now; the next test starts clean. (Guardians of
    // other servers, of tests running beside these, are not waited for.)
    WaitMs(
        [] {
          return RunCommand("for p in $(pgrep -x calderwave-guar); do tr '\\0' '\\n' </proc/$p/environ "
                            "2>/dev/null | grep -qxF \"PULSE_SERVER=$PULSE_SERVER\" && exit 1; done; exit 0") == 0;
        },
        3000);
  }

  std::string StartRecorder(const std::string& strLog = "record.log", const std::string& strOptions = {})
  {
    const std::string strPid = Output("cd " + ShellQuote(m_strHome) + " && exec " + ShellQuote(kTool) +
                                      " --seconds 120 " + strOptions + " >" + strLog + " 2>&1 & echo $!");
    m_pids.push_back(strPid);
    return strPid;
  }
  std::string Play(const std::string& strSink = {})
  {
    const std::string strPid =
        Background("paplay " + (strSink.empty() ? std::string() : "-d " + strSink + " ") +
                   ShellQuote(m_strHome + "/tone.wav"));
    m_pids.push_back(strPid);
    return strPid;
  }
  // A null sink standing for a device that can be plugged in and out; returns its module.
  std::string LoadSink(const std::string& strName, const std::string& strDescription)
  {
    const std::string strModule = Output("pactl load-module module-null-sink sink_name=" + strName +
                                         " sink_properties=device.description=" + strDescription);
    m_modules.push_back(strModule);
    return strModule;
  }
  // The newest playback stream once there are nCount of them.
  std::string NewestStream(size_t nCount)
  {
    std::string strStreams;
    WaitMs(
        [&] {
          strStreams = Streams();
          return !strStreams.empty() &&
                 static_cast<size_t>(std::count(strStreams.begin(), strStreams.end(), '\n')) + 1 >= nCount;
        },
        3000);
    return strStreams.substr(strStreams.rfind('\n') == std::string::npos ? 0 : strStreams.rfind('\n') + 1);
  }
  bool WaitForDefault(const std::string& strSink, int nTimeoutMs = 5000)
  {
    return WaitMs([&] { return DefaultSink() == strSink; }, nTimeoutMs) >= 0;
  }

  std::string m_strHome;
  std::vector<std::string> m_pids;
  std::vector<std::string> m_modules;
};

// A recorder killed with SIGKILL: its guardian gives the default output back within 3 s and moves
// the stream it had taken back; a stream on the headset never moves.
TEST_F(RecorderDesktop, KilledRecorderGivesTheOutputBackAndTheHeadsetStreamStays)
{
  LoadSink("headset", "Headset");
  Play("headset");
  const std::string strOnHeadset = NewestStream(1);
  Play();
  const std::string strFollowing = NewestStream(2);
  ASSERT_NE(strOnHeadset, strFollowing);
  ASSERT_EQ(StreamSink(strFollowing), SinkIndex("speakers"));

  const std::string strRecorder = StartRecorder();
  ASSERT_TRUE(WaitForDefault("brindlecast_recorder")) << ReadBytes(m_strHome + "/record.log");
  EXPECT_EQ(StreamSink(strFollowing), SinkIndex("brindlecast_recorder"));
  EXPECT_EQ(StreamSink(strOnHeadset), SinkIndex("headset"));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));

  Kill(strRecorder, "KILL");
  const long nMs = WaitMs([] { return DefaultSink() == "speakers"; }, 5000);
  std::printf("default output back %ld ms after SIGKILL\n", nMs);
  RecordProperty("default_back_after_sigkill_ms", std::to_string(nMs));
  EXPECT_GE(nMs, 0);
  EXPECT_LT(nMs, 3000);
  EXPECT_TRUE(WaitMs([&] { return StreamSink(strFollowing) == SinkIndex("speakers"); }, 1000) >= 0);
  EXPECT_EQ(StreamSink(strOnHeadset), SinkIndex("headset"));
}

// The sound server hangs (SIGSTOP) while the recorder is killed: the guardian cannot put the output
// back yet and does not claim it did; it keeps asking, and once the server answers again it restores
// the output and says so.
TEST_F(RecorderDesktop, GuardianWaitsForAHangingServerAndSaysRestoredOnlyWhenItIs)
{
  CPrivateSoundServer server;
  ASSERT_TRUE(server.Started()) << server.Logs();
  const std::string strRecorder = StartRecorder();
  ASSERT_TRUE(WaitForDefault("brindlecast_recorder")) << ReadBytes(m_strHome + "/record.log");
  ASSERT_GE(
      WaitMs([&] { return ReadBytes(m_strHome + "/record.log").find("Output folder") != std::string::npos; },
             5000),
      0);
  server.Freeze(true);
  Kill(strRecorder, "KILL");
  // Longer than one try of the guardian (a connection that gets no answer gives up after 3 s).
  std::this_thread::sleep_for(std::chrono::seconds(5));
  EXPECT_EQ(ReadBytes(m_strHome + "/record.log").find("restored it"), std::string::npos)
      << "claimed while the server hung: " << ReadBytes(m_strHome + "/record.log");
  server.Freeze(false);
  const long nMs = WaitMs([] { return DefaultSink() == "speakers"; }, 20000);
  std::printf("default output back %ld ms after the server answered again\n", nMs);
  EXPECT_GE(nMs, 0) << ReadBytes(m_strHome + "/record.log");
  EXPECT_GE(
      WaitMs([&] { return ReadBytes(m_strHome + "/record.log").find("restored it") != std::string::npos; },
             5000),
      0)
      << ReadBytes(m_strHome + "/record.log");
}

// A second start while one runs: it says so, exits with its own code, and changes neither the
// default output, nor PlayDev.ini, nor the streams: while it runs, no stream and no connection of
// its own appears on the server, and the first one's pipe still plays afterwards. (The first one's
// streams are told apart by process, not counted.)
TEST_F(RecorderDesktop, SecondStartSaysCalderwaveIsRunningAndTouchesNothing)
{
  const std::string strFirst = StartRecorder();
  ASSERT_TRUE(WaitForDefault("brindlecast_recorder"));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const std::string strPlayDev = CurrentTestDirs().DataDir() + "/Temp/PlayDev.ini";
  struct stat before {};
  ASSERT_EQ(stat(strPlayDev.c_str(), &before), 0);
  const std::string strContent = ReadBytes(strPlayDev);

  const std::string strPidFile = m_strHome + "/second.pid";
  std::string strOut;
  int nStatus = -1;
  std::atomic<bool> bDone{false};
  std::thread second([&] {
    nStatus = RunCommand(
        "sh -c 'echo $$ > " + strPidFile + " && exec " + ShellQuote(kTool) + " --seconds 5' 2>&1", &strOut);
    bDone.store(true);
  });
  std::string strSecond;
  std::vector<std::string> seen; // process ids of the streams and clients seen while it ran
  int nSamples = 0;
  while (!bDone.load()) {
    if (strSecond.empty())
      strSecond = Trimmed(ReadBytes(strPidFile));
    for (const std::string& strPid : ProcessesOnServer())
      if (std::find(seen.begin(), seen.end(), strPid) == seen.end())
        seen.push_back(strPid);
    ++nSamples;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  second.join();
  EXPECT_EQ(nStatus, 3) << strOut;
  EXPECT_NE(strOut.find("already running"), std::string::npos) << strOut;
  ASSERT_FALSE(strSecond.empty());
  EXPECT_GT(nSamples, 5);
  EXPECT_EQ(std::find(seen.begin(), seen.end(), strSecond), seen.end())
      << "the second start connected to the sound server";
  EXPECT_NE(std::find(seen.begin(), seen.end(), strFirst), seen.end());
  struct stat after {};
  ASSERT_EQ(stat(strPlayDev.c_str(), &after), 0);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(ReadBytes(strPlayDev), strContent);
  EXPECT_EQ(DefaultSink(), "brindlecast_recorder");
  EXPECT_TRUE(IsRunning(strFirst));
  // The first one's pipe: what plays is heard on the speakers.
  Play();
  EXPECT_TRUE(WaitMs([] { return Sounds("speakers.monitor", 500); }, 3000) >= 0);

  Kill(strFirst, "TERM");
  EXPECT_GE(WaitMs([&] { return !IsRunning(strFirst); }, 5000), 0);
  EXPECT_EQ(DefaultSink(), "speakers");
}

// The user's USB device is unplugged while the recorder runs: the pipe plays on the first real
// output meanwhile; plugged in again, the pipe is back on it within 2 s. Each change is one line.
TEST_F(RecorderDesktop, PipeFollowsItsOutputDeviceAwayAndBack)
{
  LoadSink("usb_headset", "USB_Headset");
  ASSERT_EQ(RunCommand("pactl set-default-sink usb_headset"), 0);
  // PipeWire's session manager applies the choice a moment later; the user made it before starting.
  ASSERT_TRUE(WaitForDefault("usb_headset"));
  StartRecorder();
  ASSERT_TRUE(WaitForDefault("brindlecast_recorder"));
  Play();
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  EXPECT_TRUE(Sounds("usb_headset.monitor", 800));

  // Unplugged: heard on speakers from then on.
  const std::string strSpeakersRaw = m_strHome + "/speakers.raw";
  const std::string strListener =
      Background("parec -d speakers.monitor --format=s16le --rate=44100 --channels=2 "
                 "--latency-msec=20 > " +
                 ShellQuote(strSpeakersRaw));
  m_pids.push_back(strListener);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const auto unplugged = Clock::now();
  ASSERT_EQ(RunCommand("pactl unload-module " + m_modules.back()), 0);
  m_modules.pop_back();
  std::this_thread::sleep_for(std::chrono::milliseconds(2000));
  Kill(strListener, "INT");
  // The listener ran for 500 ms (less its own start) before the device went.
  const long nListenedBeforeMs =
      static_cast<long>(ReadBytes(strSpeakersRaw).size() / 4 * 1000 / 44100) - 2000 -
      static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - unplugged -
                                                                              std::chrono::milliseconds(2000))
                            .count());
  const long nFirstMs = FirstSoundMs(strSpeakersRaw);
  std::printf("pipe heard on the first real output %ld ms after its device went\n",
              nFirstMs - nListenedBeforeMs);
  EXPECT_GE(nFirstMs, 0) << ReadBytes(m_strHome + "/record.log");
  EXPECT_GT(nFirstMs, nListenedBeforeMs - 100) << "heard on speakers while the USB device was there";

  // Plugged in again: back on it within 2 s.
  const auto plugged = Clock::now();
  LoadSink("usb_headset", "USB_Headset");
  const std::string strUsbRaw = m_strHome + "/usb.raw";
  const std::string strUsbListener = Background("parec -d usb_headset.monitor --format=s16le --rate=44100 "
                                                "--channels=2 --latency-msec=20 > " +
                                                ShellQuote(strUsbRaw));
  m_pids.push_back(strUsbListener);
  const long nListenerMs = static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - plugged).count());
  std::this_thread::sleep_for(std::chrono::milliseconds(3000));
  Kill(strUsbListener, "INT");
  const long nFirst = FirstSoundMs(strUsbRaw);
  const long nBackMs = nFirst < 0 ? -1 : nFirst + nListenerMs;
  std::printf("pipe heard again on the returned device %ld ms after it came back\n", nBackMs);
  RecordProperty("pipe_back_after_device_returned_ms", std::to_string(nBackMs));
  EXPECT_GE(nBackMs, 0) << ReadBytes(m_strHome + "/record.log");
  EXPECT_LT(nBackMs, 2000);

  const std::string strLog = ReadBytes(m_strHome + "/record.log");
  EXPECT_NE(strLog.find("is gone; playing on Speakers meanwhile"), std::string::npos) << strLog;
  EXPECT_NE(strLog.find("back on USB_Headset"), std::string::npos) << strLog;
  // Stopped: the saved device, present again, is the default.
  Kill(m_pids.front(), "TERM");
  EXPECT_TRUE(WaitForDefault("usb_headset"));
}

// The server ends the pipe's output stream while its device (the headset) stays: the pipe plays
// on the first other real output meanwhile, and says so once.
TEST_F(RecorderDesktop, PipeOutputStreamThatFailsPlaysOnAnotherOutput)
{
  LoadSink("headset", "Headset");
  ASSERT_EQ(RunCommand("pactl set-default-sink headset"), 0);
  // PipeWire's session manager applies the choice a moment later; the user made it before starting.
  ASSERT_TRUE(WaitForDefault("headset"));
  const std::string strRecorder = StartRecorder();
  ASSERT_TRUE(WaitForDefault("brindlecast_recorder"));
  Play();
  std::string strPipeOutput;
  ASSERT_GE(WaitMs(
                [&] {
                  strPipeOutput =
                      Output("pactl list sink-inputs | awk '/^Sink Input #/ { n = substr($3, 2) } "
                             "/media.name = \"Monitoring output\"/ { print n }'");
                  return !strPipeOutput.empty() && StreamSink(strPipeOutput) == SinkIndex("headset");
                },
                3000),
            0);
  EXPECT_TRUE(Sounds("headset.monitor", 800));

  const std::string strSpeakersRaw = m_strHome + "/speakers.raw";
  const std::string strListener = Background("parec -d speakers.monitor --format=s16le --rate=44100 "
                                             "--channels=2 --latency-msec=20 > " +
                                             ShellQuote(strSpeakersRaw));
  m_pids.push_back(strListener);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // PipeWire's PulseAudio service confirms a kill before the daemon has acted on it, and now and
  // then the stream lives on: kill again until it is gone.
  auto failed = Clock::now();
  bool bGone = false;
  for (int nAttempt = 0; nAttempt < 3 && !bGone; ++nAttempt) {
    failed = Clock::now();
    ASSERT_TRUE(KillSinkInput(strPipeOutput));
    bGone = WaitMs([&] { return StreamSink(strPipeOutput).empty(); }, 500) >= 0;
  }
  ASSERT_TRUE(bGone) << "the server kept the pipe's output stream";
  std::this_thread::sleep_for(std::chrono::milliseconds(2000) - (Clock::now() - failed));
  Kill(strListener, "INT");
  const long nListenedMs = static_cast<long>(ReadBytes(strSpeakersRaw).size() / 4 * 1000 / 44100);
  const long nSinceMs =
      static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - failed).count());
  const long nFirstMs = FirstSoundMs(strSpeakersRaw);
  const long nHeardMs = nFirstMs < 0 ? -1 : nFirstMs - (nListenedMs - nSinceMs);
  std::printf("pipe heard on the first other output %ld ms after its stream failed\n", nHeardMs);
  RecordProperty("pipe_heard_after_stream_failed_ms", std::to_string(nHeardMs));
  EXPECT_GE(nFirstMs, 0) << ReadBytes(m_strHome + "/record.log");
  EXPECT_GT(nHeardMs, -100) << "heard on speakers before the stream failed";
  EXPECT_LT(nHeardMs, 2000);
  EXPECT_TRUE(IsRunning(strRecorder));
  const std::string strLog = ReadBytes(m_strHome + "/record.log");
  const std::string strLine = "Sound output Headset failed; playing on Speakers meanwhile";
  EXPECT_NE(strLog.find(strLine), std::string::npos) << strLog;
  EXPECT_EQ(strLog.find(strLine), strLog.rfind(strLine)) << strLog;
  EXPECT_EQ(DefaultSink(), "brindlecast_recorder");
}

// The sound server restarts during a recording, or at the end of the recorder's start (right after
// the default output was switched, while the pipe and the capture driver connect): the virtual
// device, the default switch and the pipe are made again, the recording goes on, and the recorder
// says so once.
class RecorderServerRestart : public RecorderDesktop, public ::testing::WithParamInterface<bool> {};

TEST_P(RecorderServerRestart, RoutingIsMadeAgainAndTheRecordingGoesOn)
{
  const bool bDuringStart = GetParam();
  CPrivateSoundServer server;
  ASSERT_TRUE(server.Started());
  const std::string strRecorder = StartRecorder();
  ASSERT_TRUE(WaitForDefault("brindlecast_recorder"));
  if (!bDuringStart) {
    // Recording (the folder line comes once the routing has started).
    ASSERT_GE(
        WaitMs(
            [&] { return ReadBytes(m_strHome + "/record.log").find("Output folder") != std::string::npos; },
            5000),
        0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }

  // The default is left to the server and the recorder, as on a desktop.
  ASSERT_TRUE(server.Restart(false)) << server.Logs();
  const long nMs = WaitMs([] { return DefaultSink() == "brindlecast_recorder"; }, 5000);
  std::printf("routing made again %ld ms after the server answered again (%s)\n", nMs,
              bDuringStart ? "restart during the start" : "restart during a recording");
  EXPECT_GE(nMs, 0) << ReadBytes(m_strHome + "/record.log");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::string strPlayer = Play();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_TRUE(Sounds("speakers.monitor", 1000)); // heard through the new pipe
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Kill(strPlayer, "KILL");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  EXPECT_TRUE(IsRunning(strRecorder)) << ReadBytes(m_strHome + "/record.log");
  Kill(strRecorder, "TERM");
  EXPECT_GE(WaitMs([&] { return !IsRunning(strRecorder); }, 5000), 0);
  EXPECT_EQ(DefaultSink(), "speakers");
  const std::string strLog = ReadBytes(m_strHome + "/record.log");
  EXPECT_EQ(strLog.find("server restarted"), strLog.rfind("server restarted")) << "said once: " << strLog;
  EXPECT_NE(strLog.find("server restarted"), std::string::npos) << strLog;
  // What was played after the restart is in a track.
  const std::string strFolder = CurrentTestDirs().MusicDir() + "/desktop/";
  const QStringList tracks = QDir(QString::fromStdString(strFolder)).entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(tracks.isEmpty()) << strLog;
  const DecodedAudio last = DecodeMp3(strFolder + tracks.back().toStdString());
  ASSERT_TRUE(last.bOk);
  EXPECT_GT(SoundingSeconds(last), 0.8) << strLog;
}

// With --no-monitor the restart makes the virtual device again and leaves the user's output alone:
// no default switch, no pipe, and what is sent to the virtual device is still recorded.
TEST_F(RecorderDesktop, ServerRestartWithoutMonitoringLeavesTheOutputAlone)
{
  CPrivateSoundServer server;
  ASSERT_TRUE(server.Started());
  const std::string strRecorder = StartRecorder("record.log", "--no-monitor");
  ASSERT_GE(
      WaitMs([&] { return ReadBytes(m_strHome + "/record.log").find("Output folder") != std::string::npos; },
             5000),
      0);
  ASSERT_TRUE(server.Restart(false)) << server.Logs();
  ASSERT_GE(
      WaitMs(
          [&] { return ReadBytes(m_strHome + "/record.log").find("server restarted") != std::string::npos; },
          5000),
      0)
      << ReadBytes(m_strHome + "/record.log");
  // Which sink a restarted server makes the default is the server's choice (WirePlumber may take the
  // new virtual device); a desktop gives the user's back. The recorder must not take it again.
  RunCommand("pactl set-default-sink speakers");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(DefaultSink(), "speakers") << "the default output is not switched";
  EXPECT_EQ(Streams(), "") << "no pipe plays the virtual device";
  const std::string strPlayer = Play("brindlecast_recorder");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(Sounds("speakers.monitor", 1000)) << "no pipe plays the virtual device";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Kill(strPlayer, "KILL");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(IsRunning(strRecorder));
  Kill(strRecorder, "TERM");
  EXPECT_GE(WaitMs([&] { return !IsRunning(strRecorder); }, 5000), 0);
  EXPECT_EQ(DefaultSink(), "speakers");
  const std::string strLog = ReadBytes(m_strHome + "/record.log");
  const std::string strFolder = CurrentTestDirs().MusicDir() + "/desktop/";
  const QStringList tracks = QDir(QString::fromStdString(strFolder)).entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(tracks.isEmpty()) << strLog;
  EXPECT_GT(SoundingSeconds(DecodeMp3(strFolder + tracks.back().toStdString())), 0.8) << strLog;
}

INSTANTIATE_TEST_SUITE_P(RecorderDesktop, RecorderServerRestart, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("DuringTheStart")
                                              : std::string("DuringARecording");
                         });

} // namespace
