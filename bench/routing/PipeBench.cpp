// The monitoring pipe's added latency, and how much of a stream's beginning it loses, measured on
// the sound server named by the environment (run it through bench/routing/pipe_bench.sh).
//
// Two recording streams on one connection, opened together with small fragments, record side by
// side the virtual device's monitor (what the pipe takes) and the Speakers monitor (what the pipe
// plays). Each block is stamped with the time it arrived, less the frames after the one looked at;
// both inputs come through the same kind of stream, so their own delays cancel out.
//
//   routing_pipe_bench [seconds]   a steady quiet tone with a loud click every second is played
//                                  into the virtual device; the time between a click on the first
//                                  input and on the second is the pipe's added latency.
//   routing_pipe_bench --wake N    N times: nothing plays for 3 s, then a 1 s stream that is loud
//                                  from its first frame; how long after it was played its first
//                                  frame is heard, and how much shorter it is heard than played.
//
// The pipe is made the way the routing makes it (CPipe), on the server's own devices.

#include "CPipe.h"
#include "CPulseMainLoop.h"
#include "CVirtualDevice.h"
#include "CWavePulseBackend.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRateHz = 44100;
constexpr int kLoud = 20000;

using Clock = std::chrono::steady_clock;

// One recording stream: the start and end time of every loud stretch it heard (a stretch ends
// after 50 ms below the level).
struct CInput {
  pa_stream* pStream = nullptr;
  std::mutex mutex;
  bool bLoud = false;
  int64_t nQuietFrames = 0;
  std::vector<std::pair<double, double>> stretches; // seconds since the bench began
};

Clock::time_point g_start;

double Seconds(Clock::time_point t)
{
  return std::chrono::duration<double>(t - g_start).count();
}

// Loop thread: finds loud stretches in the new frames, stamped by when they arrived.
void OnRead(pa_stream* pStream, size_t, void* pUser)
{
  auto* pInput = static_cast<CInput*>(pUser);
  const double nNow = Seconds(Clock::now());
  const void* pData = nullptr;
  size_t nBytes = 0;
  while (pa_stream_peek(pStream, &pData, &nBytes) == 0 && nBytes > 0) {
    const size_t nFrames = nBytes / 4;
    std::lock_guard lock(pInput->mutex);
    for (size_t i = 0; i < nFrames; ++i) {
      int16_t nLeft = 0;
      if (pData)
        std::memcpy(&nLeft, static_cast<const uint8_t*>(pData) + i * 4, 2);
      const double nAt = nNow - static_cast<double>(nFrames - i) / kRateHz;
      if (std::abs(nLeft) >= kLoud) {
        if (!pInput->bLoud)
          pInput->stretches.emplace_back(nAt, nAt);
        pInput->stretches.back().second = nAt;
        pInput->bLoud = true;
        pInput->nQuietFrames = 0;
      } else if (pInput->bLoud && ++pInput->nQuietFrames > kRateHz / 20) {
        pInput->bLoud = false;
      }
    }
    pa_stream_drop(pStream);
  }
}

bool OpenInput(CPulseMainLoop& loop, const char* szSource, CInput& input)
{
  const pa_sample_spec spec{PA_SAMPLE_S16LE, kRateHz, 2};
  input.pStream = pa_stream_new(loop.Context(), "pipe bench", &spec, nullptr);
  if (!input.pStream)
    return false;
  pa_stream_set_read_callback(input.pStream, OnRead, &input);
  pa_buffer_attr attr{};
  attr.maxlength = static_cast<uint32_t>(-1);
  attr.fragsize = 128 * 4; // 2.9 ms
  return pa_stream_connect_record(input.pStream, szSource, &attr,
                                  static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY)) == 0;
}

int Run(const std::string& strCommand)
{
  return std::system(strCommand.c_str());
}

double Median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
  const bool bWake = argc > 1 && std::strcmp(argv[1], "--wake") == 0;
  const int nCount = std::max(1, std::atoi(argc > (bWake ? 2 : 1) ? argv[bWake ? 2 : 1] : (bWake ? "10" : "60")));
  g_start = Clock::now();
  if (!EnsureVirtualDevice()) {
    std::printf("no sound server\n");
    return 1;
  }
  CWavePulseBackend backend;
  CPipe pipe(backend);
  if (pipe.Start() != EPipeStart::Started || pipe.HasFailed()) {
    std::printf("the pipe did not start\n");
    return 1;
  }
  CPulseMainLoop loop;
  if (!loop.Connect("Calderwave pipe bench"))
    return 1;
  CInput virtualInput, speakersInput;
  {
    CPulseMainLoop::Guard guard(loop);
    if (!OpenInput(loop, "brindlecast_recorder.monitor", virtualInput) ||
        !OpenInput(loop, "speakers.monitor", speakersInput))
      return 1;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const std::string strDir = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
  const std::string strWav = strDir + "/calderwave-pipe-bench-" + std::to_string(getpid()) + ".wav";

  if (!bWake) {
    // A quiet tone, and a 2 ms click at the start of each second.
    const std::string strN = std::to_string(nCount);
    Run("sox -n -r 44100 -c 2 -b 16 " + strWav + ".tone.wav synth " + strN + " sine 440 vol 0.1 && " +
        "sox -n -r 44100 -c 2 -b 16 " + strWav + ".click.wav synth 0.002 sine 1000 vol 0.85 pad 0 0.998 repeat " +
        std::to_string(nCount - 1) + " && sox -m -v 1 " + strWav + ".tone.wav -v 1 " + strWav + ".click.wav " +
        strWav + " 2>/dev/null");
    Run("paplay -d brindlecast_recorder " + strWav);
  } else {
    Run("sox -n -r 44100 -c 2 -b 16 " + strWav + " synth 1 square 200 gain -n -1 2>/dev/null");
    for (int i = 0; i < nCount; ++i) {
      std::this_thread::sleep_for(std::chrono::seconds(3));
      Run("paplay -d brindlecast_recorder " + strWav);
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  {
    CPulseMainLoop::Guard guard(loop);
    pa_stream_disconnect(virtualInput.pStream);
    pa_stream_disconnect(speakersInput.pStream);
  }
  Run("rm -f " + strWav + " " + strWav + ".tone.wav " + strWav + ".click.wav");

  // Each stretch on the virtual monitor with the first one on Speakers that begins within 500 ms.
  std::vector<double> latenciesMs, cutsMs;
  std::lock_guard lockV(virtualInput.mutex);
  std::lock_guard lockS(speakersInput.mutex);
  for (const auto& [nBegin, nEnd] : virtualInput.stretches) {
    for (const auto& [nHeardBegin, nHeardEnd] : speakersInput.stretches) {
      if (nHeardBegin < nBegin - 0.005 || nHeardBegin > nBegin + 0.5)
        continue;
      latenciesMs.push_back((nHeardBegin - nBegin) * 1000);
      cutsMs.push_back(std::max(0.0, ((nEnd - nBegin) - (nHeardEnd - nHeardBegin)) * 1000));
      break;
    }
  }
  const int nMissed = static_cast<int>(virtualInput.stretches.size() - latenciesMs.size());
  if (latenciesMs.empty()) {
    std::printf("no click was heard on Speakers (%zu played)\n", virtualInput.stretches.size());
    return 1;
  }
  const auto [nMin, nMax] = std::minmax_element(latenciesMs.begin(), latenciesMs.end());
  if (!bWake) {
    std::printf("pipe latency over %zu clicks: min %.1f ms, median %.1f ms, max %.1f ms (%d not heard)\n",
                latenciesMs.size(), *nMin, Median(latenciesMs), *nMax, nMissed);
  } else {
    std::printf("wake, first frame heard after (min, median, max): %.1f, %.1f, %.1f ms\n", *nMin,
                Median(latenciesMs), *nMax);
    std::printf("wake, beginning cut (median, max): %.1f, %.1f ms; streams not heard: %d of %zu\n",
                Median(cutsMs), *std::max_element(cutsMs.begin(), cutsMs.end()), nMissed,
                virtualInput.stretches.size());
  }
  return 0;
}
