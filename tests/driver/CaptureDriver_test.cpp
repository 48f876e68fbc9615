#include "CDriverReader.h"
#include "CPrivateSoundServer.h"
#include "CVirtualDevice.h"
#include "CaptureDriverApi.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

// A copy of one delivered block.
struct Delivered {
  DriverAudioBlock block;
  std::vector<int16_t> samples; // interleaved
};

// What a stretch of sound looks like: where its first and last non-silent frames are, and how often
// its left channel rises through zero.
struct Shape {
  double dDurationS = 0;
  double dFrequencyHz = 0;
  int nPeak = 0;
  bool bChannelsEqual = true;
};

Shape Analyse(const std::vector<int16_t>& samples, int nRateHz)
{
  Shape shape;
  const size_t nFrames = samples.size() / 2;
  size_t nFirst = nFrames, nLast = 0;
  for (size_t i = 0; i < nFrames; ++i) {
    if (samples[2 * i] != 0 || samples[2 * i + 1] != 0) {
      nFirst = std::min(nFirst, i);
      nLast = i;
    }
    shape.nPeak = std::max(shape.nPeak, std::abs(static_cast<int>(samples[2 * i])));
    shape.bChannelsEqual = shape.bChannelsEqual && samples[2 * i] == samples[2 * i + 1];
  }
  if (nFirst >= nFrames)
    return shape;
  // A rise counts once the channel, having been below -kBandLsb, reaches +kBandLsb: the ringing of a
  // few LSB that a resampler leaves where a tone stops (PipeWire resamples 44100 Hz streams into its
  // 48000 Hz sinks) is not part of the tone.
  constexpr int kBandLsb = 256;
  // The pitch is the rises per second between the first rise and the last: counting them over the
  // whole sound would read a 0.5 s tone about 3 Hz low (a sine that starts rising has its first
  // counted rise a period in, and the resampler's ringing lengthens the sound).
  int nRises = 0;
  size_t nFirstRise = 0, nLastRise = 0;
  bool bBelow = false;
  for (size_t i = nFirst; i <= nLast; ++i) {
    const int nSample = samples[2 * i];
    if (nSample <= -kBandLsb) {
      bBelow = true;
    } else if (nSample >= kBandLsb && bBelow) {
      if (nRises++ == 0)
        nFirstRise = i;
      nLastRise = i;
      bBelow = false;
    }
  }
  shape.dDurationS = static_cast<double>(nLast - nFirst + 1) / nRateHz;
  if (nRises > 1)
    shape.dFrequencyHz = (nRises - 1) / (static_cast<double>(nLastRise - nFirstRise) / nRateHz);
  return shape;
}

// The samples of all blocks of one serial, in order.
std::vector<int16_t> SamplesOf(const std::vector<Delivered>& blocks, int32_t nSerial)
{
  std::vector<int16_t> samples;
  for (const Delivered& d : blocks)
    if (d.block.Serial == nSerial)
      samples.insert(samples.end(), d.samples.begin(), d.samples.end());
  return samples;
}

// The shape of the sound of one serial, at the rate its blocks say. The virtual device runs at the
// server's default rate unless a test loads it at another: 44100 Hz on PulseAudio, 48000 Hz on
// PipeWire, which resamples what is played into it.
Shape AnalyseSerial(const std::vector<Delivered>& blocks, int32_t nSerial)
{
  int nRateHz = 0;
  for (const Delivered& d : blocks)
    if (d.block.Serial == nSerial)
      nRateHz = d.block.SampleRate;
  return Analyse(SamplesOf(blocks, nSerial), nRateHz);
}

std::vector<int32_t> SerialsOf(const std::vector<Delivered>& blocks)
{
  std::vector<int32_t> serials;
  for (const Delivered& d : blocks)
    if (serials.empty() || serials.back() != d.block.Serial)
      serials.push_back(d.block.Serial);
  return serials;
}

// Polls a handle as the capture thread does; onPoll runs before each poll with the time since the
// start and the blocks so far, and may start sounds.
using PollHook = std::function<void(std::chrono::milliseconds, const std::vector<Delivered>&)>;
using Getter = std::function<bool(DriverAudioBlock*)>;

std::vector<Delivered> Poll(const Getter& get, std::chrono::milliseconds total,
                            std::chrono::milliseconds period, const PollHook& onPoll = {})
{
  std::vector<Delivered> blocks;
  const auto start = Clock::now();
  while (Clock::now() - start < total) {
    std::this_thread::sleep_for(period);
    if (onPoll)
      onPoll(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start), blocks);
    DriverAudioBlock block;
    std::memset(&block, 0, sizeof block);
    if (!get(&block) || block.DataLength == 0)
      continue;
    Delivered d{block, {}};
    d.samples.resize(static_cast<size_t>(block.DataLength) / 2);
    std::memcpy(d.samples.data(), block.Data, static_cast<size_t>(block.DataLength));
    d.block.Data = nullptr;
    blocks.push_back(std::move(d));
  }
  return blocks;
}

std::vector<Delivered> Poll(DriverReadHandle hRead, std::chrono::milliseconds total,
                            std::chrono::milliseconds period, const PollHook& onPoll = {})
{
  return Poll([hRead](DriverAudioBlock* pBlock) { return GetDriverAudioData(hRead, pBlock) != 0; }, total,
              period, onPoll);
}

// How many monitor streams the capture driver has open on the server.
int CaptureStreams()
{
  std::string strOut;
  RunCommand("pactl list source-outputs | grep -c 'application.name = \"Calderwave capture driver\"'",
             &strOut);
  return std::atoi(strOut.c_str());
}

// Sounds played into the virtual device by paplay, each on a thread of its own, joined at the end.
class CPlayer {
public:
  explicit CPlayer(std::string strFolder) : m_strFolder(std::move(strFolder)) {}
  ~CPlayer() { Wait(); }

  // Makes a sine tone file (16-bit stereo, half of full scale, no dither) and returns its path.
  std::string Tone(int nRateHz, int nFrequencyHz, double dSeconds)
  {
    const std::string strPath = m_strFolder + "/tone_" + std::to_string(nRateHz) + "_" +
                                std::to_string(nFrequencyHz) + "_" + std::to_string(dSeconds) + ".wav";
    const std::string strCommand = "sox -D -n -r " + std::to_string(nRateHz) + " -c 2 -b 16 " +
                                   ShellQuote(strPath) + " synth " + std::to_string(dSeconds) + " sine " +
                                   std::to_string(nFrequencyHz) + " vol 0.5";
    EXPECT_EQ(RunCommand(strCommand), 0) << strCommand;
    return strPath;
  }

  void Play(const std::string& strPath, const std::string& strSink = CVirtualDevice::SinkName)
  {
    m_threads.emplace_back(
        [strPath, strSink] { RunCommand("paplay -d " + ShellQuote(strSink) + " " + ShellQuote(strPath)); });
  }

  void Wait()
  {
    for (std::thread& thread : m_threads)
      thread.join();
    m_threads.clear();
  }

private:
  std::string m_strFolder;
  std::vector<std::thread> m_threads;
};

void LoadVirtualSinkAtRate(int nRateHz)
{
  std::string strArguments = CVirtualDevice::ModuleArguments;
  const size_t nRate = strArguments.find("rate=44100");
  ASSERT_NE(nRate, std::string::npos);
  strArguments.replace(nRate, 10, "rate=" + std::to_string(nRateHz));
  ASSERT_EQ(RunCommand("pactl load-module module-null-sink " + ShellQuote(strArguments) + " >/dev/null"), 0);
}

std::string VirtualSinkModule()
{
  std::string strOut;
  RunCommand(std::string("pactl list short modules | grep 'sink_name=") + CVirtualDevice::SinkName +
                 " ' | cut -f1",
             &strOut);
  return strOut.substr(0, strOut.find('\n'));
}

// Stops this whole process for a while, as a stopped job or a swapping machine would: a child
// process sends SIGSTOP, waits and sends SIGCONT. Returns the child's id, to be waited for.
pid_t StallProcess(std::chrono::milliseconds duration)
{
  const timespec stall = {static_cast<time_t>(duration.count() / 1000),
                          static_cast<long>(duration.count() % 1000) * 1000000};
  const pid_t nParent = getpid();
  const pid_t nChild = fork();
  if (nChild == 0) {
    kill(nParent, SIGSTOP);
    nanosleep(&stall, nullptr);
    kill(nParent, SIGCONT);
    _exit(0);
  }
  return nChild;
}

class CaptureDriver : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(m_server.Started()) << m_server.Logs(); }
  // Every read mode ends before the test's server goes away, also when the test failed early.
  void TearDown() override
  {
    for (DriverReadHandle hRead : m_handles)
      EndDriverReadMode(hRead);
  }

  DriverReadHandle Begin()
  {
    m_handles.push_back(BeginDriverReadMode());
    return m_handles.back();
  }

  std::vector<DriverReadHandle> m_handles;

  CPrivateSoundServer m_server;
  CPlayer m_player{m_server.Folder()};
};

} // namespace

TEST(CaptureDriverNoServer, BeginGivesZeroAndOtherCallsAreHarmless)
{
  const std::string strOld = std::getenv("PULSE_SERVER") ? std::getenv("PULSE_SERVER") : "";
  setenv("PULSE_SERVER", "unix:/nonexistent/calderwave/native", 1);
  const auto start = Clock::now();
  EXPECT_EQ(BeginDriverReadMode(), 0u);
  EXPECT_LT(Clock::now() - start, 2s);
  DriverAudioBlock block{};
  EXPECT_EQ(GetDriverAudioData(0, &block), 0);
  EXPECT_EQ(GetDriverAudioData(7, &block), 0);
  EndDriverReadMode(0);
  EndDriverReadMode(7);
  if (strOld.empty())
    unsetenv("PULSE_SERVER");
  else
    setenv("PULSE_SERVER", strOld.c_str(), 1);
}

TEST_F(CaptureDriver, NothingPlayedIntoTheDeviceIsNeverDelivered)
{
  const DriverReadHandle hRead = Begin();
  ASSERT_NE(hRead, 0u);
  // Sound on another output is not the virtual device's.
  m_player.Play(m_player.Tone(44100, 1000, 0.5), "speakers");
  EXPECT_TRUE(Poll(hRead, 1500ms, 80ms).empty());
  DriverAudioBlock block{};
  EXPECT_EQ(GetDriverAudioData(hRead + 1000, &block), 0);
  EXPECT_EQ(GetDriverAudioData(hRead, nullptr), 0);
  EndDriverReadMode(hRead);
}

TEST_F(CaptureDriver, ToneArrivesWholeAtTheDeviceRateOnEveryHandle)
{
  LoadVirtualSinkAtRate(48000);
  const DriverReadHandle hFirst = Begin();
  const DriverReadHandle hSecond = Begin();
  ASSERT_NE(hFirst, 0u);
  ASSERT_NE(hSecond, 0u);
  ASSERT_NE(hFirst, hSecond);

  m_player.Play(m_player.Tone(48000, 1000, 0.8));
  const std::vector<Delivered> blocks = Poll(hFirst, 2500ms, 80ms);
  m_player.Wait();
  const std::vector<Delivered> second = Poll(hSecond, 100ms, 80ms);

  for (const auto* pBlocks : {&blocks, &second}) {
    ASSERT_FALSE(pBlocks->empty());
    for (const Delivered& d : *pBlocks) {
      EXPECT_EQ(d.block.Channels, 2);
      EXPECT_EQ(d.block.BitsPerSample, 16);
      EXPECT_EQ(d.block.SampleRate, 48000);
      EXPECT_EQ(d.block.Reserved, 0u);
      EXPECT_GT(d.block.Serial, 0);
    }
    ASSERT_EQ(SerialsOf(*pBlocks).size(), 1u);
    const Shape shape = Analyse(SamplesOf(*pBlocks, pBlocks->front().block.Serial), 48000);
    EXPECT_NEAR(shape.dDurationS, 0.8, 0.005);
    EXPECT_NEAR(shape.dFrequencyHz, 1000, 3);
    EXPECT_NEAR(shape.nPeak, 16384, 200);
    EXPECT_TRUE(shape.bChannelsEqual);
  }

  EndDriverReadMode(hFirst);
  DriverAudioBlock block{};
  EXPECT_EQ(GetDriverAudioData(hFirst, &block), 0);
  EndDriverReadMode(hSecond);
}

TEST_F(CaptureDriver, SerialChangesOnlyWhenSoundStartsOnTheIdleDevice)
{
  const DriverReadHandle hRead = Begin();
  ASSERT_NE(hRead, 0u);
  const std::string strMusic = m_player.Tone(44100, 440, 2.0);
  const std::string strNotification = m_player.Tone(44100, 880, 0.4);
  const std::string strNext = m_player.Tone(44100, 660, 0.5);

  m_player.Play(strMusic);
  std::chrono::milliseconds firstSound{-1}, lastSound{-1};
  bool bNotified = false, bNextStarted = false;
  size_t nSeen = 0;
  const auto blocks = Poll(hRead, 5500ms, 80ms, [&](auto now, const auto& sofar) {
    if (sofar.size() > nSeen) {
      nSeen = sofar.size();
      lastSound = now;
      if (firstSound.count() < 0)
        firstSound = now;
    }
    if (!bNotified && firstSound.count() >= 0 && now - firstSound > 500ms) {
      bNotified = true; // a second stream joins the music
      m_player.Play(strNotification);
    }
    if (bNotified && !bNextStarted && now - lastSound > 1200ms) {
      bNextStarted = true; // the device went idle; a new stream starts
      m_player.Play(strNext);
    }
  });
  m_player.Wait();
  ASSERT_TRUE(bNextStarted);

  const std::vector<int32_t> serials = SerialsOf(blocks);
  ASSERT_EQ(serials.size(), 2u);
  EXPECT_NE(serials[0], serials[1]);
  EXPECT_NEAR(AnalyseSerial(blocks, serials[0]).dDurationS, 2.0, 0.005);
  const Shape next = AnalyseSerial(blocks, serials[1]);
  EXPECT_NEAR(next.dFrequencyHz, 660, 3);
}

TEST_F(CaptureDriver, SlowPollsAndStallsLoseNothing)
{
  const DriverReadHandle hRead = Begin();
  ASSERT_NE(hRead, 0u);
  m_player.Play(m_player.Tone(44100, 500, 2.3));
  const auto blocks = Poll(hRead, 4100ms, 2000ms);
  m_player.Wait();
  ASSERT_EQ(SerialsOf(blocks).size(), 1u);
  for (const Delivered& d : blocks)
    EXPECT_EQ(d.block.Reserved, 0u);
  const Shape shape = AnalyseSerial(blocks, blocks.front().block.Serial);
  EXPECT_NEAR(shape.dDurationS, 2.3, 0.005);
  EXPECT_NEAR(shape.dFrequencyHz, 500, 2);

  // The capture thread stalls (a slow disk) for longer than four seconds while this plays: the
  // buffer still holds all of it and hands it out whole. (What played while nobody recorded is the
  // session's to drop, at Record and at Resume.)
  m_player.Play(m_player.Tone(44100, 700, 1.0));
  std::this_thread::sleep_for(4500ms);
  m_player.Wait();
  const auto late = Poll(hRead, 300ms, 80ms);
  ASSERT_FALSE(late.empty());
  for (const Delivered& d : late)
    EXPECT_EQ(d.block.Reserved, 0u);
  const Shape stalled = AnalyseSerial(late, late.front().block.Serial);
  EXPECT_NEAR(stalled.dDurationS, 1.0, 0.005);
  EXPECT_NEAR(stalled.dFrequencyHz, 700, 3);
  EndDriverReadMode(hRead);
}

TEST_F(CaptureDriver, FollowsTheDeviceAndTheServerAwayAndBack)
{
  const DriverReadHandle hRead = Begin();
  ASSERT_NE(hRead, 0u);
  m_player.Play(m_player.Tone(44100, 1000, 0.3));
  const auto before = Poll(hRead, 1000ms, 80ms);
  m_player.Wait();
  ASSERT_FALSE(before.empty());

  const std::string strModule = VirtualSinkModule();
  ASSERT_FALSE(strModule.empty());
  ASSERT_EQ(RunCommand("pactl unload-module " + strModule), 0);
  EXPECT_TRUE(Poll(hRead, 300ms, 80ms).empty());
  LoadVirtualSinkAtRate(48000);
  std::this_thread::sleep_for(300ms);

  m_player.Play(m_player.Tone(48000, 1000, 0.3));
  const auto after = Poll(hRead, 1000ms, 80ms);
  m_player.Wait();
  ASSERT_FALSE(after.empty());
  EXPECT_EQ(after.front().block.SampleRate, 48000);
  EXPECT_NE(after.front().block.Serial, before.front().block.Serial);
  EXPECT_NEAR(Analyse(SamplesOf(after, after.front().block.Serial), 48000).dDurationS, 0.3, 0.005);

  m_server.Stop();
  for (int i = 0; i < 5; ++i) {
    DriverAudioBlock block{};
    const auto start = Clock::now();
    EXPECT_EQ(GetDriverAudioData(hRead, &block), 0);
    EXPECT_LT(Clock::now() - start, 100ms);
    std::this_thread::sleep_for(80ms);
  }

  // The server comes back (restarted by the desktop): the driver finds it and the device again.
  ASSERT_TRUE(m_server.Restart());
  std::this_thread::sleep_for(2500ms);
  m_player.Play(m_player.Tone(44100, 1000, 0.3));
  const auto back = Poll(hRead, 1000ms, 80ms);
  m_player.Wait();
  ASSERT_FALSE(back.empty());
  EXPECT_NEAR(AnalyseSerial(back, back.front().block.Serial).dDurationS, 0.3, 0.005);

  const auto start = Clock::now();
  EndDriverReadMode(hRead);
  EXPECT_LT(Clock::now() - start, 2s);
}

// Nobody polls and nothing plays: the monitor stream rests, and the next poll opens it again in time
// for what plays after it. A recording polls, and its monitor stream never rests, even in silence.
TEST_F(CaptureDriver, RestsOnlyWhileNobodyPollsAndNothingPlays)
{
  CDriverReader reader(400);
  ASSERT_TRUE(reader.Start());
  const Getter get = [&reader](DriverAudioBlock* pBlock) { return reader.Get(pBlock); };
  EXPECT_EQ(CaptureStreams(), 1);
  std::this_thread::sleep_for(900ms);
  EXPECT_TRUE(reader.IsResting());
  EXPECT_EQ(CaptureStreams(), 0);

  // A recording starts in silence and polls for longer than the rest delay before a tone plays.
  const std::string strTone = m_player.Tone(44100, 600, 0.5);
  bool bRested = false;
  const auto blocks = Poll(get, 2500ms, 80ms, [&](auto now, const auto&) {
    bRested = bRested || (now > 200ms && reader.IsResting());
    if (now >= 1000ms && now < 1080ms)
      m_player.Play(strTone);
  });
  m_player.Wait();
  EXPECT_FALSE(bRested);
  EXPECT_EQ(CaptureStreams(), 1);
  ASSERT_EQ(SerialsOf(blocks).size(), 1u);
  const Shape shape = AnalyseSerial(blocks, blocks.front().block.Serial);
  EXPECT_NEAR(shape.dDurationS, 0.5, 0.005);
  EXPECT_NEAR(shape.dFrequencyHz, 600, 3);

  // A stream that starts while it rests wakes it too.
  std::this_thread::sleep_for(1200ms);
  ASSERT_TRUE(reader.IsResting());
  m_player.Play(m_player.Tone(44100, 600, 1.0));
  std::this_thread::sleep_for(500ms);
  EXPECT_FALSE(reader.IsResting());
  EXPECT_EQ(CaptureStreams(), 1);
  m_player.Wait();
}

// Sends one command to mpv's control socket.
void TellMpv(const std::string& strSocket, const std::string& strCommand)
{
  const int nFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(nFd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, strSocket.c_str(), sizeof address.sun_path - 1);
  bool bConnected = false;
  for (int i = 0; i < 100 && !bConnected; ++i) {
    bConnected = connect(nFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!bConnected)
      std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(bConnected) << strSocket;
  const std::string strLine = strCommand + "\n";
  EXPECT_EQ(write(nFd, strLine.data(), strLine.size()), static_cast<ssize_t>(strLine.size()));
  close(nFd);
}

// A tone that starts after seconds of rest arrives whole. On PipeWire the graph sleeps meanwhile,
// though a recording polls: the monitor stream does not keep it running while nothing plays. A player that pauses keeps its stream, and on
// PipeWire the device then renders nothing; the time is silence for the recording all the same: a
// 3 s tone paused for 2 s arrives as 5 s, its pause as silence.
TEST_F(CaptureDriver, AToneAfterARestArrivesWholeAndAPausedPlayersTimeIsSilence)
{
  const DriverReadHandle hRead = Begin();
  ASSERT_NE(hRead, 0u);
  const std::string strFirst = m_player.Tone(44100, 500, 1.0);
  const std::string strSecond = m_player.Tone(44100, 700, 3.0);
  const std::string strSocket = m_server.Folder() + "/mpv.socket";
  std::thread player;
  std::chrono::milliseconds pausedAt{0};
  std::chrono::milliseconds lastBlockAt{0};
  size_t nBlocksSeen = 0;
  bool bResumed = false;
  // On PipeWire, what the graph does with the device while nothing plays (the server's own view;
  // pactl calls a running device idle when no stream plays into it).
  const bool bPipeWire = m_server.IsPipeWire();
  std::string strRestingState;
  const auto blocks = Poll(hRead, 13000ms, 80ms, [&](auto now, const std::vector<Delivered>& sofar) {
    if (bPipeWire && now >= 2500ms && strRestingState.empty())
      RunCommand("XDG_RUNTIME_DIR=" + ShellQuote(m_server.Folder()) + " pw-cli info " + CVirtualDevice::SinkName +
                     " | sed -n 's/.*state: \"\\(.*\\)\"/\\1/p'",
                 &strRestingState);
    if (now >= 3000ms && now < 3080ms)
      m_player.Play(strFirst);
    // The player starts once the first tone has come through and a second passed without sound (a
    // busy machine may play it late), so that it starts on the idle device.
    if (sofar.size() != nBlocksSeen) {
      nBlocksSeen = sofar.size();
      lastBlockAt = now;
    }
    if (!player.joinable() && nBlocksSeen > 0 && now - lastBlockAt >= 1000ms)
      player = std::thread([&] {
        RunCommand("mpv --no-config --no-video --really-quiet --ao=pulse --audio-device=pulse/" +
                   std::string(CVirtualDevice::SinkName) + " --input-ipc-server=" + ShellQuote(strSocket) + " " +
                   ShellQuote(strSecond) + " >/dev/null 2>&1");
      });
    // Paused once its sound came through for a while (a busy machine may start it late), for 2 s.
    if (pausedAt == 0ms && SerialsOf(sofar).size() == 2 && AnalyseSerial(sofar, SerialsOf(sofar)[1]).dDurationS > 0.5) {
      TellMpv(strSocket, R"({"command":["set_property","pause",true]})");
      pausedAt = now;
    }
    if (!bResumed && pausedAt != 0ms && now - pausedAt >= 2000ms) {
      TellMpv(strSocket, R"({"command":["set_property","pause",false]})");
      bResumed = true;
    }
  });
  if (player.joinable())
    player.join();
  m_player.Wait();
  if (bPipeWire) {
    EXPECT_TRUE(strRestingState == "idle\n" || strRestingState == "suspended\n") << strRestingState;
  }
  ASSERT_TRUE(bResumed);
  const std::vector<int32_t> serials = SerialsOf(blocks);
  ASSERT_EQ(serials.size(), 2u);
  const Shape first = AnalyseSerial(blocks, serials[0]);
  EXPECT_NEAR(first.dDurationS, 1.0, 0.005);
  EXPECT_NEAR(first.dFrequencyHz, 500, 3);
  // 3 s of tone with the 2 s of the pause in it (give or take a poll and the player's own timing).
  const Shape second = AnalyseSerial(blocks, serials[1]);
  EXPECT_NEAR(second.dDurationS, 5.0, 0.3);
}

// A device suspended while a stream plays into it delivers nothing; the time is silence all the
// same, between the last sound before and the first after. (PipeWire ends a suspended sink's streams
// instead; there a device sleeps only while its streams play nothing, as above.)
TEST_F(CaptureDriver, ASuspendedDevicesTimeIsSilence)
{
  std::string strServer;
  RunCommand("pactl info | grep '^Server Name'", &strServer);
  if (strServer.find("PipeWire") != std::string::npos)
    GTEST_SKIP() << "PipeWire ends a suspended sink's streams";
  const DriverReadHandle hRead = Begin();
  ASSERT_NE(hRead, 0u);
  const std::string strTone = m_player.Tone(44100, 700, 3.0);
  std::thread sleeper;
  m_player.Play(strTone);
  const auto blocks = Poll(hRead, 7000ms, 80ms, [&](auto now, const auto&) {
    if (now >= 600ms && !sleeper.joinable())
      sleeper = std::thread([] {
        RunCommand(std::string("pactl suspend-sink ") + CVirtualDevice::SinkName + " 1");
        std::this_thread::sleep_for(2000ms);
        RunCommand(std::string("pactl suspend-sink ") + CVirtualDevice::SinkName + " 0");
      });
  });
  sleeper.join();
  m_player.Wait();
  const std::vector<int32_t> serials = SerialsOf(blocks);
  ASSERT_EQ(serials.size(), 1u);
  // The longest silence inside the sound: the 2 s the device slept (give or take a poll).
  const std::vector<int16_t> samples = SamplesOf(blocks, serials[0]);
  size_t nRun = 0, nLongest = 0;
  bool bSounded = false;
  for (size_t i = 0; i + 1 < samples.size(); i += 2) {
    const bool bSilent = samples[i] == 0 && samples[i + 1] == 0;
    nRun = bSilent && bSounded ? nRun + 1 : 0;
    bSounded = bSounded || !bSilent;
    nLongest = std::max(nLongest, nRun);
  }
  EXPECT_NEAR(static_cast<double>(nLongest) / blocks.front().block.SampleRate, 2.0, 0.3);
}

// The connection that reads the virtual device stalls for longer than the server keeps audio for
// it: the server drops the rest, and what it dropped is reported as lost, so that what arrived and
// what was reported lost add up to what played. (A server that kept the whole stall gives it all.)
TEST_F(CaptureDriver, AudioTheServerDroppedInAStallIsReportedLost)
{
  CDriverReader reader(CDriverReader::kRestAfterMs, 300);
  ASSERT_TRUE(reader.Start());

  constexpr double kPlayedS = 4.0;
  m_player.Play(m_player.Tone(44100, 500, kPlayedS));
  const Getter get = [&reader](DriverAudioBlock* pBlock) { return reader.Get(pBlock); };
  pid_t nStaller = -1;
  const auto blocks = Poll(get, 6000ms, 80ms, [&](auto now, const auto&) {
    if (now >= 1500ms && nStaller < 0)
      nStaller = StallProcess(2000ms);
  });
  m_player.Wait();
  ASSERT_GT(nStaller, 0);
  waitpid(nStaller, nullptr, 0);
  uint64_t nLostBytes = 0;
  size_t nSoundingFrames = 0;
  for (const Delivered& d : blocks) {
    nLostBytes += d.block.Reserved;
    for (size_t i = 0; i + 1 < d.samples.size(); i += 2)
      nSoundingFrames += d.samples[i] != 0 || d.samples[i + 1] != 0;
  }
  ASSERT_FALSE(blocks.empty());
  const double dRate = blocks.front().block.SampleRate;
  const double dLostS = static_cast<double>(nLostBytes) / CDriverReader::kFrameBytes / dRate;
  const double dArrivedS = static_cast<double>(nSoundingFrames) / dRate;
  EXPECT_NEAR(dArrivedS + dLostS, kPlayedS, 0.15) << "arrived " << dArrivedS << " s, lost " << dLostS << " s";
  std::cout << "arrived " << dArrivedS << " s, reported lost " << dLostS << " s\n";
}
