// The monitoring pipe's added latency and its dropped/repeated blocks, measured on the sound
// server named by the environment (run it through bench/routing/pipe_bench.sh).
//
// A steady quiet tone with a loud click every second is played into the virtual device. Two inputs
// record, side by side, the virtual device's monitor (what the pipe reads) and the Speakers
// monitor (what the pipe plays); the time between a click on the first and on the second is the
// pipe's added latency. Both recordings go through the same kind of input, so their own delays
// cancel out.
//
// With --wake N, the pipe is left to rest and a stream is started N times: each stream begins at
// once with a loud level on the left channel and counts its frames on the right. The first frame
// heard on Speakers tells how long after it was played it was heard, and its count how much of the
// stream's beginning the pipe cut while waking.

#include "CBuffer.h"
#include "CPipe.h"
#include "CRouting.h"
#include "CSoundIn.h"
#include "CSoundOut.h"
#include "CVirtualDevice.h"
#include "CWavePulseBackend.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kRateHz = 44100;
constexpr int kBlockFrames = 512;
constexpr double kDesignBoundMs = 12.0 * kBlockFrames * 1000.0 / kRateHz; // 6 held back + 6 queued

using Clock = std::chrono::steady_clock;

struct CStimulus {
  int64_t nFrame = 0;
};

// Output thread of the stimulus: a 440 Hz tone at a tenth of full scale, a 2 ms click each second.
int FillStimulus(CBuffer* pBuffer, void* pContext)
{
  auto* pStimulus = static_cast<CStimulus*>(pContext);
  auto* pSamples = reinterpret_cast<int16_t*>(pBuffer->m_pData);
  const int nFrames = pBuffer->m_nSize / 4;
  for (int i = 0; i < nFrames; ++i, ++pStimulus->nFrame) {
    const bool bClick = pStimulus->nFrame % kRateHz < 88;
    const double nValue =
        bClick ? 30000.0
               : 3000.0 * std::sin(2 * M_PI * 440.0 * static_cast<double>(pStimulus->nFrame) / kRateHz);
    pSamples[2 * i] = pSamples[2 * i + 1] = static_cast<int16_t>(nValue);
  }
  return 1;
}

struct CRecording {
  std::vector<int16_t> left;            // left channel, every recorded frame
  std::vector<Clock::time_point> times; // arrival time of each block
};

// Input thread: keeps the left channel and the arrival time of each block (memory reserved before).
int KeepBlock(CBuffer* pBuffer, void* pContext)
{
  auto* pRecording = static_cast<CRecording*>(pContext);
  if (pRecording->left.size() + kBlockFrames > pRecording->left.capacity())
    return 0;
  const auto* pSamples = reinterpret_cast<const int16_t*>(pBuffer->m_pData);
  for (int i = 0; i < pBuffer->m_nSize / 4; ++i)
    pRecording->left.push_back(pSamples[2 * i]);
  pRecording->times.push_back(Clock::now());
  return 1;
}

// When frame nFrame was recorded: blocks that arrive together (one transfer from the server) all
// arrive when the last of them was complete, so the time is that arrival less the frames that
// followed the frame up to the end of that last block.
Clock::time_point FrameTime(const std::vector<Clock::time_point>& times, size_t nFrame)
{
  size_t nLast = nFrame / kBlockFrames;
  while (nLast + 1 < times.size() && times[nLast + 1] - times[nLast] < std::chrono::milliseconds(2))
    ++nLast;
  const double nAfterS = static_cast<double>((nLast + 1) * kBlockFrames - nFrame) / kRateHz;
  return times[nLast] - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(nAfterS));
}

// Times (ms since t0) of the clicks: the first loud sample after a quiet stretch.
std::vector<double> ClickTimesMs(const CRecording& recording, Clock::time_point t0)
{
  std::vector<double> times;
  int64_t nLastClick = -kRateHz;
  for (size_t i = 0; i < recording.left.size(); ++i) {
    if (std::abs(recording.left[i]) < 20000 || static_cast<int64_t>(i) - nLastClick < kRateHz / 2)
      continue;
    nLastClick = static_cast<int64_t>(i);
    const size_t nBlock = i / kBlockFrames;
    if (nBlock >= recording.times.size())
      break;
    times.push_back(std::chrono::duration<double, std::milli>(FrameTime(recording.times, i) - t0).count());
  }
  return times;
}

// Main thread: the ring's unread blocks.
int RingFill(CPipe& pipe)
{
  std::lock_guard lock(pipe.m_ringLock);
  int nFull = 0;
  for (int i = 0; i < pipe.m_nRingLength; ++i)
    nFull += pipe.m_ring[static_cast<size_t>(i)] && pipe.m_ring[static_cast<size_t>(i)]->m_bFull ? 1 : 0;
  return nFull;
}

// The pipe's routing needs no capture driver here: read mode is never entered.
class CNoCaptureDriver : public ICaptureDriver {
public:
  DriverReadHandle Begin() override { return 0; }
  bool Get(DriverReadHandle, AudioBlockView&) override { return false; }
  void End(DriverReadHandle) override {}
};

int FindDevice(CWaveBackend& backend, CWaveBackend::EDirection eDirection, const std::string& strName)
{
  const std::vector<std::string> names = backend.ProductNames(eDirection);
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == strName)
      return static_cast<int>(i);
  return -1;
}

bool StartRecorder(CWaveBackend& backend, CSoundIn& in, CRecording& recording, const std::string& strDevice,
                   int nSeconds)
{
  recording.left.reserve(static_cast<size_t>(nSeconds + 5) * kRateHz);
  recording.times.reserve(static_cast<size_t>(nSeconds + 5) * kRateHz / kBlockFrames);
  in.SetDevice(FindDevice(backend, CWaveBackend::EDirection::Input, strDevice));
  in.SetBufferLength(kBlockFrames);
  in.SetCallback(KeepBlock, &recording);
  return in.Start(nullptr);
}

// Output thread of the wake stimulus: left a steady level, right the frame count (to 32767).
int FillWakeStimulus(CBuffer* pBuffer, void* pContext)
{
  auto* pStimulus = static_cast<CStimulus*>(pContext);
  auto* pSamples = reinterpret_cast<int16_t*>(pBuffer->m_pData);
  for (int i = 0; i < pBuffer->m_nSize / 4; ++i, ++pStimulus->nFrame) {
    pSamples[2 * i] = 16000;
    pSamples[2 * i + 1] = static_cast<int16_t>(std::min<int64_t>(pStimulus->nFrame + 1, 32767));
  }
  return 1;
}

// Input thread: keeps both channels of every recorded frame and the arrival time of each block.
struct CStereoRecording {
  std::vector<int16_t> left, right;
  std::vector<Clock::time_point> times;
  std::mutex mutex;
};

int KeepStereoBlock(CBuffer* pBuffer, void* pContext)
{
  auto* pRecording = static_cast<CStereoRecording*>(pContext);
  std::lock_guard lock(pRecording->mutex);
  if (pRecording->left.size() + kBlockFrames > pRecording->left.capacity())
    return 0;
  const auto* pSamples = reinterpret_cast<const int16_t*>(pBuffer->m_pData);
  for (int i = 0; i < pBuffer->m_nSize / 4; ++i) {
    pRecording->left.push_back(pSamples[2 * i]);
    pRecording->right.push_back(pSamples[2 * i + 1]);
  }
  pRecording->times.push_back(Clock::now());
  return 1;
}

struct CFirstSound {
  bool bFound = false;
  Clock::time_point time;
  int nCount = 0; // the stimulus's frame count at that frame (1: its very first frame)
};

// Main thread: the first loud frame recorded at or after frame nFrom.
CFirstSound FirstSound(CStereoRecording& recording, size_t nFrom)
{
  std::lock_guard lock(recording.mutex);
  for (size_t i = nFrom; i < recording.left.size(); ++i) {
    if (recording.left[i] < 8000)
      continue;
    if (i / kBlockFrames >= recording.times.size())
      break;
    return {true, FrameTime(recording.times, i), recording.right[i]};
  }
  return {};
}

size_t RecordedFrames(CStereoRecording& recording)
{
  std::lock_guard lock(recording.mutex);
  return recording.left.size();
}

bool WaitForRest(CPipe& pipe, bool bResting)
{
  for (int i = 0; i < 100 && pipe.IsResting() != bResting; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return pipe.IsResting() == bResting;
}

int RunWakeTrials(CWaveBackend& backend, CRouting& routing, int nTrials)
{
  CPipe& pipe = *routing.CurrentPipe();
  constexpr int kTrialSeconds = 7; // rest (up to 5 s) + 1.5 s of sound
  CStereoRecording virtualRecording, speakersRecording;
  for (CStereoRecording* pRecording : {&virtualRecording, &speakersRecording}) {
    pRecording->left.reserve(static_cast<size_t>(nTrials * kTrialSeconds + 10) * kRateHz);
    pRecording->right.reserve(pRecording->left.capacity());
    pRecording->times.reserve(pRecording->left.capacity() / kBlockFrames);
  }
  CSoundIn virtualIn(backend), speakersIn(backend);
  virtualIn.SetDevice(
      FindDevice(backend, CWaveBackend::EDirection::Input, "Monitor of Brindlecast Recorder"));
  speakersIn.SetDevice(FindDevice(backend, CWaveBackend::EDirection::Input, "Monitor of Speakers"));
  virtualIn.SetBufferLength(kBlockFrames);
  speakersIn.SetBufferLength(kBlockFrames);
  virtualIn.SetCallback(KeepStereoBlock, &virtualRecording);
  speakersIn.SetCallback(KeepStereoBlock, &speakersRecording);
  if (!virtualIn.Start(nullptr) || !speakersIn.Start(nullptr)) {
    std::fprintf(stderr, "could not open the measuring devices\n");
    return 1;
  }
  std::vector<double> latencies, cuts;
  int nMissed = 0;
  for (int nTrial = 0; nTrial < nTrials; ++nTrial) {
    if (!WaitForRest(pipe, true)) {
      std::fprintf(stderr, "the pipe did not rest\n");
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const size_t nVirtualFrom = RecordedFrames(virtualRecording);
    const size_t nSpeakersFrom = RecordedFrames(speakersRecording);
    CStimulus stimulus;
    CSoundOut player(backend);
    player.SetDevice(FindDevice(backend, CWaveBackend::EDirection::Output, "Brindlecast Recorder"));
    player.SetBufferLength(kBlockFrames);
    player.SetCallback(FillWakeStimulus, &stimulus);
    player.Start(nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    player.Stop();
    const CFirstSound played = FirstSound(virtualRecording, nVirtualFrom);
    const CFirstSound heard = FirstSound(speakersRecording, nSpeakersFrom);
    if (!played.bFound || !heard.bFound) {
      ++nMissed;
      continue;
    }
    latencies.push_back(std::chrono::duration<double, std::milli>(heard.time - played.time).count());
    cuts.push_back(std::max(0, heard.nCount - played.nCount) * 1000.0 / kRateHz);
  }
  virtualIn.Stop();
  speakersIn.Stop();
  if (latencies.empty()) {
    std::printf("wake, nothing heard: in %d trials\n", nTrials);
    return 1;
  }
  std::sort(latencies.begin(), latencies.end());
  std::sort(cuts.begin(), cuts.end());
  std::printf("wake, first block heard after it was played (min/median/max): %.1f, %.1f, %.1f ms over %zu "
              "trials (%d missed)\n",
              latencies.front(), latencies[latencies.size() / 2], latencies.back(), latencies.size(),
              nMissed);
  std::printf("wake, beginning cut (min/median/max): %.1f, %.1f, %.1f ms\n", cuts.front(),
              cuts[cuts.size() / 2], cuts.back());
  std::printf("wake, times woken: %llu\n", static_cast<unsigned long long>(pipe.WakeCount()));
  return 0;
}

} // namespace

int main(int argc, char** argv)
{
  const bool bWake = argc > 1 && std::strcmp(argv[1], "--wake") == 0;
  const int nSeconds = argc > 1 && !bWake ? std::max(5, std::atoi(argv[1])) : 60;
  if (!EnsureVirtualDevice()) {
    std::fprintf(stderr, "no sound server\n");
    return 1;
  }
  CWavePulseBackend backend;
  CNoCaptureDriver driver;
  CRouting routing(driver, backend);
  routing.SwitchPlaybackToVirtualDevice();
  if (routing.StartPipe() != EPipeStart::Started) {
    routing.RestorePlaybackDevice();
    std::fprintf(stderr, "no virtual input device\n");
    return 1;
  }

  if (bWake) {
    const int nResult = RunWakeTrials(backend, routing, argc > 2 ? std::max(1, std::atoi(argv[2])) : 10);
    routing.StopPipe();
    routing.RestorePlaybackDevice();
    return nResult;
  }

  CRecording virtualRecording, speakersRecording;
  CSoundIn virtualIn(backend), speakersIn(backend);
  const Clock::time_point t0 = Clock::now();
  const bool bRecording =
      StartRecorder(backend, virtualIn, virtualRecording, "Monitor of Brindlecast Recorder", nSeconds) &&
      StartRecorder(backend, speakersIn, speakersRecording, "Monitor of Speakers", nSeconds);

  CStimulus stimulus;
  CSoundOut player(backend);
  player.SetDevice(FindDevice(backend, CWaveBackend::EDirection::Output, "Brindlecast Recorder"));
  player.SetBufferLength(kBlockFrames);
  player.SetCallback(FillStimulus, &stimulus);
  // PIPE_BENCH_DELAY_MS: start the stimulus later, to tell the pipe's own start-up from the
  // disturbance of a new stream joining the virtual device.
  if (const char* szDelay = std::getenv("PIPE_BENCH_DELAY_MS"))
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(szDelay)));
  const bool bPlaying = bRecording && player.Start(nullptr);

  // The first two seconds settle the pipe; the counts are taken over the steady part only.
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (std::getenv("PIPE_BENCH_TRACE"))
      std::fprintf(stderr, "%d ms: dropped %llu repeated %llu, ring holds %d blocks, output queue %d\n",
                   (i + 1) * 100, static_cast<unsigned long long>(routing.CurrentPipe()->DroppedBlocks()),
                   static_cast<unsigned long long>(routing.CurrentPipe()->RepeatedBlocks()),
                   RingFill(*routing.CurrentPipe()), routing.CurrentPipe()->m_soundOut.QueuedCount());
  }
  const uint64_t nDroppedAtStart = routing.CurrentPipe()->DroppedBlocks();
  const uint64_t nRepeatedAtStart = routing.CurrentPipe()->RepeatedBlocks();
  std::this_thread::sleep_for(std::chrono::seconds(nSeconds));
  const uint64_t nDropped = routing.CurrentPipe()->DroppedBlocks() - nDroppedAtStart;
  const uint64_t nRepeated = routing.CurrentPipe()->RepeatedBlocks() - nRepeatedAtStart;
  const uint64_t nDroppedTotal = routing.CurrentPipe()->DroppedBlocks();
  const uint64_t nRepeatedTotal = routing.CurrentPipe()->RepeatedBlocks();

  player.Stop();
  virtualIn.Stop();
  speakersIn.Stop();
  routing.StopPipe();
  routing.RestorePlaybackDevice();
  if (!bPlaying) {
    std::fprintf(stderr, "could not open the measuring devices\n");
    return 1;
  }

  const std::vector<double> sent = ClickTimesMs(virtualRecording, t0);
  const std::vector<double> heard = ClickTimesMs(speakersRecording, t0);
  std::vector<double> latencies;
  for (double nSent : sent) {
    const auto it = std::lower_bound(heard.begin(), heard.end(), nSent - 5.0);
    if (it != heard.end() && *it - nSent < 500.0)
      latencies.push_back(*it - nSent);
  }
  std::sort(latencies.begin(), latencies.end());
  if (latencies.empty()) {
    std::printf("no click came through the pipe (%zu sent)\n", sent.size());
    return 1;
  }
  const double nMedian = latencies[latencies.size() / 2];
  const double nMax = latencies.back();
  std::printf("pipe latency over %zu clicks: min %.1f ms, median %.1f ms, max %.1f ms\n", latencies.size(),
              latencies.front(), nMedian, nMax);
  std::printf("ratio to the design bound (%.1f ms: 6 blocks held back + 6 queued): median %.2f, max %.2f\n",
              kDesignBoundMs, nMedian / kDesignBoundMs, nMax / kDesignBoundMs);
  std::printf("steady %d s: %llu dropped, %llu repeated blocks (whole run incl. start-up: %llu dropped, %llu "
              "repeated)\n",
              nSeconds, static_cast<unsigned long long>(nDropped), static_cast<unsigned long long>(nRepeated),
              static_cast<unsigned long long>(nDroppedTotal),
              static_cast<unsigned long long>(nRepeatedTotal));
  return 0;
}
