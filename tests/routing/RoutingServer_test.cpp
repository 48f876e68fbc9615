#include "CBuffer.h"
#include "CDriverLibrary.h"
#include "CPipe.h"
#include "CPulseWaveStream.h"
#include "CRouting.h"
#include "CSoundOut.h"
#include "CTestDirs.h"
#include "CVirtualDevice.h"
#include "CWavePulseBackend.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace {

std::string DefaultSink()
{
  std::string strOut;
  RunCommand("pactl get-default-sink", &strOut);
  return Trimmed(strOut);
}

std::string SinkIndex(const std::string& strName)
{
  std::string strOut;
  RunCommand("pactl list short sinks | awk -v n=" + ShellQuote(strName) + " '$2 == n { print $1 }'", &strOut);
  return Trimmed(strOut);
}

// Index of every playback stream, one per line.
std::string Streams()
{
  std::string strOut;
  RunCommand("pactl list short sink-inputs | awk '{ print $1 }'", &strOut);
  return Trimmed(strOut);
}

// Sink index of one playback stream.
std::string StreamSink(const std::string& strStream)
{
  std::string strOut;
  RunCommand("pactl list short sink-inputs | awk -v s=" + ShellQuote(strStream) + " '$1 == s { print $2 }'",
             &strOut);
  return Trimmed(strOut);
}

// Starts paplay in the background; returns its process id.
std::string PlayInBackground(const std::string& strWav)
{
  std::string strPid;
  RunCommand("paplay " + ShellQuote(strWav) + " >/dev/null 2>&1 & echo $!", &strPid);
  return Trimmed(strPid);
}

void Kill(const std::string& strPid)
{
  if (!strPid.empty())
    RunCommand("kill " + strPid + " 2>/dev/null; wait " + strPid + " 2>/dev/null");
}

// The pitch of the left channel of a recording of the Speakers sink, in Hz, from its zero
// crossings over nSeconds; 0 when the recording is (nearly) silent.
double RecordSpeakersPitchHz(double nSeconds)
{
  const std::string strRaw = CurrentTestDirs().Home() + "/speakers.raw";
  std::ostringstream command;
  command << "timeout " << nSeconds + 0.4 << " pacat --record -d speakers.monitor --format=s16le --rate=44100"
          << " --channels=2 --latency-msec=20 > " << ShellQuote(strRaw) << " 2>/dev/null";
  RunCommand(command.str());
  std::ifstream file(strRaw, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const size_t nFrames = bytes.size() / 4;
  const size_t nSkip = 4410 * 2; // the first 0.2 s
  if (nFrames < nSkip + 44100 / 2)
    return 0;
  double nEnergy = 0;
  int nCrossings = 0;
  int16_t nPrev = 0;
  for (size_t i = nSkip; i < nFrames; ++i) {
    int16_t nSample;
    std::memcpy(&nSample, bytes.data() + i * 4, 2);
    nEnergy += static_cast<double>(nSample) * nSample;
    if ((nPrev < 0) != (nSample < 0))
      ++nCrossings;
    nPrev = nSample;
  }
  const double nDurationS = static_cast<double>(nFrames - nSkip) / 44100.0;
  if (std::sqrt(nEnergy / static_cast<double>(nFrames - nSkip)) < 1000)
    return 0;
  return nCrossings / 2.0 / nDurationS;
}

// When each buffer came back to the output thread (the six filled during Start are left out).
struct CDoneTimes {
  std::mutex mutex;
  int nFills = 0;
  std::vector<std::chrono::steady_clock::time_point> times;
};

// Start thread for the first six calls, then the output thread: notes the time and plays silence.
int NoteDone(CBuffer* pBuffer, void* pContext)
{
  auto* pTimes = static_cast<CDoneTimes*>(pContext);
  std::memset(pBuffer->m_pData, 0, static_cast<size_t>(pBuffer->m_nSize));
  std::lock_guard lock(pTimes->mutex);
  if (++pTimes->nFills > 6)
    pTimes->times.push_back(std::chrono::steady_clock::now());
  return 1;
}

} // namespace

// An idle sink that no stream holds at a low latency renders far ahead (a null sink, which the
// Speakers are here, two seconds at a time). An output opened on it must still be played at
// once, buffer by buffer, like a device: the monitoring pipe counts on each finished buffer to
// take the next block.
TEST(RoutingServer, OutputOnAnIdleSinkHandsItsBuffersBackOneByOneFromTheStart)
{
  REQUIRE_SOUND_SERVER();
  // Restarting the sink begins a fresh idle stretch, so it is well ahead when the output opens.
  ASSERT_EQ(RunCommand("pactl suspend-sink speakers 1 && pactl suspend-sink speakers 0"), 0);
  CWavePulseBackend backend;
  const std::vector<std::string> names = backend.ProductNames(CWaveBackend::EDirection::Output);
  const auto it = std::find(names.begin(), names.end(), "Speakers");
  ASSERT_NE(it, names.end());

  CDoneTimes done;
  CSoundOut out(backend);
  out.SetDevice(static_cast<int>(it - names.begin()));
  out.SetBufferLength(512); // 11.6 ms
  out.SetCallback(NoteDone, &done);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(out.Start(nullptr));
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  out.Stop();

  std::lock_guard lock(done.mutex);
  ASSERT_FALSE(done.times.empty()) << "no buffer came back";
  EXPECT_LT(done.times.front() - start, std::chrono::milliseconds(400));
  EXPECT_GT(done.times.size(), 40u); // about 69 in 800 ms
  // The wave layer exchanges a transfer of a few buffers at a time with the server, so buffers come
  // back in groups of that size, never more at once: a server that held the owner's surplus
  // (latency adjustment) would hand back half the queue at once, each buffer late.
  // PipeWire runs its graph in periods of its own, which may end two transfers together. A busy
  // machine may join the odd pair more, hence the share.
  const size_t nTransferBuffers = CPulseWaveStream::TransferBytes(true, false, 2048, 6 * 2048) / 2048;
  const char* szServer = std::getenv("CALDERWAVE_TEST_SERVER");
  const size_t nLimit =
      szServer && std::string(szServer) == "pipewire" ? 2 * nTransferBuffers : nTransferBuffers;
  size_t nRun = 1, nBeyond = 0;
  for (size_t i = 1; i < done.times.size(); ++i) {
    nRun = done.times[i] - done.times[i - 1] < std::chrono::milliseconds(2) ? nRun + 1 : 1;
    nBeyond += nRun > nLimit ? 1 : 0;
  }
  EXPECT_LT(nBeyond * 4, done.times.size())
      << nBeyond << " of " << done.times.size() << " came in larger bunches";
  EXPECT_LT(nTransferBuffers, 3u);
}

// While nothing plays into the virtual device the pipe rests with no stream on the server; a
// stream that starts then wakes it and is heard on the Speakers from (nearly) its beginning.
TEST(RoutingServer, PipeRestsWhileNothingPlaysAndWakesWithTheNextStream)
{
  REQUIRE_SOUND_SERVER();
  ASSERT_TRUE(EnsureVirtualDevice());
  const std::string strHome = CurrentTestDirs().Home();
  const std::string strTone = strHome + "/tone.wav";
  ASSERT_EQ(RunCommand("sox -n -r 44100 -c 2 -b 16 " + ShellQuote(strTone) + " synth 1 sine 440 vol 0.5"), 0);
  CWavePulseBackend backend;
  CPipe pipe(backend);
  ASSERT_EQ(pipe.Start(), EPipeStart::Started);
  for (int i = 0; i < 50 && !pipe.IsResting(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(pipe.IsResting());
  std::string strOutputs;
  RunCommand("pactl list short source-outputs", &strOutputs);
  EXPECT_EQ(Streams(), "");
  EXPECT_EQ(Trimmed(strOutputs), "");

  // Speakers recorded from before the tone starts until after it ended.
  const std::string strRaw = strHome + "/woken.raw";
  std::string strRecorder;
  RunCommand("timeout 3 pacat --record -d speakers.monitor --format=s16le --rate=44100 --channels=2 "
             "--latency-msec=20 > " +
                 ShellQuote(strRaw) + " 2>/dev/null & echo $!",
             &strRecorder);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_EQ(RunCommand("paplay -d brindlecast_recorder " + ShellQuote(strTone)), 0);
  RunCommand("wait " + Trimmed(strRecorder) + " 2>/dev/null; sleep 2.6");
  EXPECT_EQ(pipe.WakeCount(), 1u);

  std::ifstream file(strRaw, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  size_t nFirst = 0, nLast = 0;
  bool bHeard = false;
  for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    int16_t nSample;
    std::memcpy(&nSample, bytes.data() + i, 2);
    if (std::abs(nSample) < 4000)
      continue;
    nLast = i / 4;
    if (!bHeard)
      nFirst = i / 4;
    bHeard = true;
  }
  ASSERT_TRUE(bHeard) << "the tone was not heard";
  // One second of tone: at most a few blocks of its beginning are lost while the pipe wakes (and
  // as the ring's rules go, a block may be played twice while it fills).
  EXPECT_GT(nLast - nFirst, 44100u * 93 / 100);
  EXPECT_LT(nLast - nFirst, 44100u * 106 / 100);
  pipe.Stop();
}

TEST(RoutingServer, StartAndExitRouteThePlayingSoundThroughTheVirtualDeviceAndBack)
{
  REQUIRE_SOUND_SERVER();
  ASSERT_EQ(DefaultSink(), "speakers");
  const std::string strHome = CurrentTestDirs().Home();
  ASSERT_EQ(RunCommand("sox -n -r 44100 -c 2 -b 16 " + ShellQuote(strHome + "/a.wav") +
                       " synth 6 sine 1000 vol 0.5 && "
                       "sox -n -r 44100 -c 2 -b 16 " +
                       ShellQuote(strHome + "/b.wav") + " synth 6 sine 440 vol 0.5"),
            0);

  // A stream that already plays before the start follows the switch.
  const std::string strPlaying = PlayInBackground(strHome + "/a.wav");
  ASSERT_TRUE([&] {
    for (int i = 0; i < 100 && Streams().empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return !Streams().empty();
  }());
  const std::string strPlayingStream = Streams();

  CDriverLibrary driver;
  CRouting routing(driver);
  ASSERT_EQ(routing.Start(), CRouting::EStart::Started);
  ASSERT_NE(routing.CurrentPipe(), nullptr);
  EXPECT_EQ(DefaultSink(), "brindlecast_recorder");
  std::ifstream saved(CurrentTestDirs().DataDir() + "/Temp/PlayDev.ini", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()),
            std::string("S\0p\0e\0a\0k\0e\0r\0s\0", 16));
  const std::string strVirtualIndex = SinkIndex("brindlecast_recorder");
  EXPECT_EQ(StreamSink(strPlayingStream), strVirtualIndex);

  // Only the pipe brings the moved stream to the Speakers now.
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  EXPECT_NEAR(RecordSpeakersPitchHz(1.0), 1000.0, 15.0);
  Kill(strPlaying);

  // A stream started now plays on the default output, the virtual device, and is heard too.
  const std::string strNew = PlayInBackground(strHome + "/b.wav");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::string strNewStream = Streams().substr(Streams().rfind('\n') + 1);
  EXPECT_EQ(StreamSink(strNewStream), strVirtualIndex);
  EXPECT_NEAR(RecordSpeakersPitchHz(1.0), 440.0, 10.0);

  routing.Exit();
  EXPECT_EQ(routing.CurrentPipe(), nullptr);
  EXPECT_EQ(DefaultSink(), "speakers");
  EXPECT_EQ(StreamSink(strNewStream), SinkIndex("speakers")); // the playing stream came back with it
  routing.Exit();                                             // a second exit changes nothing
  EXPECT_EQ(DefaultSink(), "speakers");
  Kill(strNew);
}
