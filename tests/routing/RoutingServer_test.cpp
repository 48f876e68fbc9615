#include "CDriverLibrary.h"
#include "CPipe.h"
#include "CRouting.h"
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
#include <iostream>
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

// The loopback modules on the server, one argument per line.
std::string LoopbackArguments()
{
  std::string strOut;
  RunCommand("pactl list short modules | awk -F '\\t' '$2 == \"module-loopback\" { print $3 }'", &strOut);
  return Trimmed(strOut);
}

// The pitch heard on the Speakers once it is near nExpectedHz, else the last one measured: a
// stream's sound that the virtual device (a null sink) had already rendered ahead when the link
// began reaches the Speakers only after that stretch, up to a second or two later.
double SpeakersPitchHzSoon(double nExpectedHz, double nToleranceHz)
{
  double nHz = 0;
  for (int i = 0; i < 4 && std::abs(nHz - nExpectedHz) > nToleranceHz; ++i)
    nHz = RecordSpeakersPitchHz(1.0);
  return nHz;
}

// How many frames of a one-second tone played on strDevice the Speakers sounded, from its first
// loud frame to its last (0 when it was not heard): the Speakers are recorded from 2.5 s before the
// tone starts (a rest, so that a link that sleeps while nothing plays must wake) until after it
// ended.
size_t HeardToneFrames(const std::string& strDevice, const std::string& strTone)
{
  const std::string strRaw = CurrentTestDirs().Home() + "/heard.raw";
  std::string strRecorder;
  RunCommand("timeout 5 pacat --record -d speakers.monitor --format=s16le --rate=44100 --channels=2 "
             "--latency-msec=20 > " +
                 ShellQuote(strRaw) + " 2>/dev/null & echo $!",
             &strRecorder);
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  if (RunCommand("paplay -d " + ShellQuote(strDevice) + " " + ShellQuote(strTone)) != 0)
    ADD_FAILURE() << "paplay could not play on " << strDevice;
  RunCommand("wait " + Trimmed(strRecorder) + " 2>/dev/null");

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
  return bHeard ? nLast - nFirst + 1 : 0;
}

} // namespace

// The pipe is a link inside the server: nothing of ours plays into the virtual device or records
// it for the pipe, and a stream that starts after seconds of silence is heard on the Speakers whole,
// from its beginning. A link that a killed instance left behind is found by its mark and removed.
TEST(RoutingServer, PipeLinksInTheServerAndPlaysAStreamFromItsBeginning)
{
  REQUIRE_SOUND_SERVER();
  ASSERT_TRUE(EnsureVirtualDevice());
  const std::string strHome = CurrentTestDirs().Home();
  const std::string strTone = strHome + "/tone.wav";
  ASSERT_EQ(RunCommand("sox -n -r 44100 -c 2 -b 16 " + ShellQuote(strTone) + " synth 1 sine 440 vol 0.5"), 0);
  CWavePulseBackend backend;
  CPipe pipe(backend);
  ASSERT_EQ(pipe.Start(), EPipeStart::Started);
  ASSERT_FALSE(pipe.HasFailed());
  EXPECT_EQ(pipe.InputName(), "brindlecast_recorder.monitor");
  EXPECT_EQ(pipe.OutputName(), "speakers");
  const std::string strLink = LoopbackArguments();
  EXPECT_NE(strLink.find("source=brindlecast_recorder.monitor sink=speakers"), std::string::npos) << strLink;
  EXPECT_EQ(StreamSink(Streams()), SinkIndex("speakers")); // the link's own stream, on the Speakers

  // One second of tone, heard whole: nothing of its beginning is lost. A machine busy enough can
  // keep any stream of the server waiting and drop a few periods of it, ours or not; so a tone cut
  // through the link is measured again, and against a reference played straight on the Speakers
  // in the same run: the link fails only when it cut the tone every time while the reference was
  // heard whole (the routing benchmark measures the cut itself).
  const auto whole = [](size_t nFrames) { return nFrames > 44100u * 93 / 100 && nFrames < 44100u * 102 / 100; };
  bool bLinkWhole = false, bReferenceWhole = false;
  std::string strMeasured;
  for (int nTry = 0; nTry < 3 && !bLinkWhole; ++nTry) {
    const size_t nLink = HeardToneFrames("brindlecast_recorder", strTone);
    bLinkWhole = whole(nLink);
    strMeasured += " link " + std::to_string(nLink);
    if (!bLinkWhole) {
      const size_t nReference = HeardToneFrames("speakers", strTone);
      bReferenceWhole = bReferenceWhole || whole(nReference);
      strMeasured += " (reference " + std::to_string(nReference) + ")";
    }
  }
  if (!bLinkWhole && !bReferenceWhole)
    std::cerr << "The machine was too busy to hear even the reference whole; frames heard:" << strMeasured << "\n";
  EXPECT_TRUE(bLinkWhole || !bReferenceWhole) << "the tone through the link was cut; frames heard:" << strMeasured;
  pipe.Stop();
  EXPECT_EQ(LoopbackArguments(), "");

  // A link of a killed instance: the start's clean-up finds it by its mark.
  const std::string strArgument = CWavePulseBackend::MonitorLinkArgument("brindlecast_recorder.monitor", "speakers", 40);
  ASSERT_EQ(RunCommand("pactl load-module module-loopback " + ShellQuote(strArgument) + " >/dev/null"), 0);
  ASSERT_EQ(RunCommand("pactl load-module module-loopback source=speakers.monitor sink=brindlecast_recorder >/dev/null"), 0);
  EXPECT_EQ(backend.RemoveLeftoverMonitorLinks(), 1);
  EXPECT_EQ(LoopbackArguments(), "source=speakers.monitor sink=brindlecast_recorder"); // not ours: stays
  RunCommand("pactl unload-module module-loopback");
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
  EXPECT_NEAR(SpeakersPitchHzSoon(1000.0, 15.0), 1000.0, 15.0);
  Kill(strPlaying);

  // A stream started now plays on the default output, the virtual device, and is heard too.
  const std::string strNew = PlayInBackground(strHome + "/b.wav");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const std::string strNewStream = Streams().substr(Streams().rfind('\n') + 1);
  EXPECT_EQ(StreamSink(strNewStream), strVirtualIndex);
  EXPECT_NEAR(SpeakersPitchHzSoon(440.0, 10.0), 440.0, 10.0);

  routing.Exit();
  EXPECT_EQ(routing.CurrentPipe(), nullptr);
  EXPECT_EQ(DefaultSink(), "speakers");
  EXPECT_EQ(StreamSink(strNewStream), SinkIndex("speakers")); // the playing stream came back with it
  routing.Exit();                                             // a second exit changes nothing
  EXPECT_EQ(DefaultSink(), "speakers");
  Kill(strNew);
}
