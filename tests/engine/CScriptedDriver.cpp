// A capture driver for tests that plays scripted blocks, and tone and silence makers.
#include "CScriptedDriver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

void CScriptedDriver::AddAudio(const Format& format, const std::vector<uint8_t>& bytes, int nBlockMs)
{
  // Example: 2 channels at 16 bits gives 4 bytes per frame. At 44100 Hz and 80 ms that is
  // 44100*80/1000 = 3528 frames, or 14112 bytes per block. The frame count is truncated before it
  // is multiplied by the frame size, so every block except possibly the last holds whole frames.
  // The max keeps the step at least one frame even when nBlockMs is 0.
  const size_t nFrameBytes = static_cast<size_t>(format.nChannels * format.nBitsPerSample / 8);
  const size_t nBlockBytes = std::max<size_t>(nFrameBytes, static_cast<size_t>(format.nSampleRateHz) *
                                                               nBlockMs / 1000 * nFrameBytes);
  for (size_t nOffset = 0; nOffset < bytes.size(); nOffset += nBlockBytes) {
    const size_t nEnd = std::min(bytes.size(), nOffset + nBlockBytes);
    AddBlock(format, std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(nOffset),
                                          bytes.begin() + static_cast<std::ptrdiff_t>(nEnd)));
  }
}

void CScriptedDriver::AddBlock(const Format& format, std::vector<uint8_t> bytes, uint32_t nLostBytes)
{
  std::lock_guard lock(m_mutex);
  // The fields follow Step's declaration order: a data step, not stale, with the given lost-byte
  // count and no action.
  m_steps.push_back(Step{true, format, std::move(bytes), false, nLostBytes, {}});
}

void CScriptedDriver::AddAction(std::function<void()> fn)
{
  std::lock_guard lock(m_mutex);
  Step step;
  step.action = std::move(fn);
  m_steps.push_back(std::move(step));
}

void CScriptedDriver::AddStale(const Format& format, const std::vector<uint8_t>& bytes, int nBlockMs)
{
  // The size is taken before AddAudio so that only the steps it appends get marked. AddAudio takes
  // the lock itself, so the lock cannot be held across the call.
  size_t nFirst;
  {
    std::lock_guard lock(m_mutex);
    nFirst = m_steps.size();
  }
  AddAudio(format, bytes, nBlockMs);
  std::lock_guard lock(m_mutex);
  for (size_t i = nFirst; i < m_steps.size(); ++i)
    m_steps[i].bStale = true;
}

void CScriptedDriver::Discard(DriverReadHandle)
{
  // The counter is atomic, so it is bumped outside the lock.
  ++m_nDiscardCalls;
  std::lock_guard lock(m_mutex);
  // Only the run of stale steps at the very front is dropped. An empty poll, an action or a fresh
  // block ahead of them stops the loop, and those stale blocks are then handed out by Get.
  while (!m_steps.empty() && m_steps.front().bStale)
    m_steps.pop_front();
}

void CScriptedDriver::AddEmptyPoll()
{
  std::lock_guard lock(m_mutex);
  m_steps.push_back(Step{});
}

bool CScriptedDriver::WaitUntilPlayed(std::chrono::milliseconds timeout) const
{
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Polls every 2 ms and returns true as soon as the script is empty. An action step leaves the
  // script only after its function has returned, so true means every action's effect has happened.
  // It does not mean the session has finished processing the last block.
  while (std::chrono::steady_clock::now() < deadline) {
    {
      std::lock_guard lock(m_mutex);
      if (m_steps.empty())
        return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

bool CScriptedDriver::Get(DriverReadHandle, AudioBlockView& block)
{
  // The time is taken before Take, so a slow scripted action does not delay the recorded arrival
  // time of the poll.
  const auto t = std::chrono::steady_clock::now();
  const bool bData = Take(block);
  std::lock_guard lock(m_mutex);
  m_polls.push_back(Poll{t, bData});
  return bData;
}

std::vector<CScriptedDriver::Poll> CScriptedDriver::Polls() const
{
  std::lock_guard lock(m_mutex);
  return m_polls;
}

int CScriptedDriver::GetCalls() const
{
  std::lock_guard lock(m_mutex);
  return static_cast<int>(m_polls.size());
}

bool CScriptedDriver::Take(AudioBlockView& block)
{
  // A unique_lock is used because the lock has to be released around the action.
  std::unique_lock lock(m_mutex);
  if (m_steps.empty())
    return false;
  // The front step is moved into m_current but stays in the deque until pop_front below. While the
  // action runs, WaitUntilPlayed therefore still sees a non-empty script.
  m_current = std::move(m_steps.front());
  if (m_current.action) {
    // Run before the step leaves the script, so a test that waits for the script to be played sees
    // its effect.
    lock.unlock();
    m_current.action();
    lock.lock();
  }
  m_steps.pop_front();
  // Empty polls and action steps both have bData false, so they hand out nothing.
  if (!m_current.bData)
    return false;
  block.fmt = AudioFormat{m_current.format.nChannels, m_current.format.nBitsPerSample,
                          m_current.format.nSampleRateHz};
  block.nSerial = m_current.format.nSerial;
  block.nDataLength = static_cast<int32_t>(m_current.bytes.size());
  // m_current owns these bytes until the next Take replaces it, which keeps the block's data valid
  // for the caller until its next Get.
  block.pcm = m_current.bytes;
  block.nLostBytes = m_current.nLostBytes;
  return true;
}

std::vector<uint8_t> MakeTone(double dFrequencyHz, double dSeconds, const CScriptedDriver::Format& format,
                              double dAmplitude)
{
  // The frame count is rounded, so 0.5 s at 44100 Hz gives 22050 frames. Every channel of a frame
  // gets the same value.
  const size_t nFrames = static_cast<size_t>(std::llround(dSeconds * format.nSampleRateHz));
  const size_t nSampleBytes = static_cast<size_t>(format.nBitsPerSample / 8);
  std::vector<uint8_t> bytes(nFrames * static_cast<size_t>(format.nChannels) * nSampleBytes);
  uint8_t* p = bytes.data();
  for (size_t i = 0; i < nFrames; ++i) {
    const double dValue =
        dAmplitude * std::sin(2.0 * M_PI * dFrequencyHz * static_cast<double>(i) / format.nSampleRateHz);
    for (int c = 0; c < format.nChannels; ++c) {
      // 16-bit samples are signed, copied with memcpy in host byte order. Any other width writes
      // one unsigned byte centred on 128. At the default amplitude of 0.5, a peak becomes
      // lround(16383.5) = 16384 at 16 bits and lround(191.5) = 192 at 8 bits.
      if (nSampleBytes == 2) {
        const int16_t nSample = static_cast<int16_t>(std::lround(dValue * 32767.0));
        std::memcpy(p, &nSample, 2);
        p += 2;
      } else {
        *p++ = static_cast<uint8_t>(std::lround(128.0 + dValue * 127.0));
      }
    }
  }
  return bytes;
}

std::vector<uint8_t> MakeNoise(double dSeconds, const CScriptedDriver::Format& format, uint32_t nSeed,
                               double dAmplitude)
{
  const size_t nSamples = static_cast<size_t>(std::llround(dSeconds * format.nSampleRateHz)) *
                          static_cast<size_t>(format.nChannels);
  // Two bytes per sample are written whatever nBitsPerSample says.
  std::vector<uint8_t> bytes(nSamples * 2);
  // The state is derived only from nSeed, so the same seed always produces the same bytes.
  uint32_t nState = nSeed * 2654435761u + 1;
  for (size_t i = 0; i < nSamples; ++i) {
    nState = nState * 1664525u + 1013904223u;
    // nState >> 8 keeps 24 bits, in 0..2^24-1. Dividing by 2^24 maps that into [0, 1), and *2-1
    // then maps it into [-1, 1) before the amplitude scales it.
    const double dValue = (static_cast<double>(nState >> 8) / (1u << 24) * 2.0 - 1.0) * dAmplitude;
    const auto nSample = static_cast<int16_t>(std::lround(dValue * 32767.0));
    std::memcpy(bytes.data() + 2 * i, &nSample, 2);
  }
  return bytes;
}

std::vector<uint8_t> MakeSilence(double dSeconds, const CScriptedDriver::Format& format)
{
  const size_t nFrames = static_cast<size_t>(std::llround(dSeconds * format.nSampleRateHz));
  const size_t nFrameBytes = static_cast<size_t>(format.nChannels * format.nBitsPerSample / 8);
  // Every byte is zero, and the length is whole frames only.
  return std::vector<uint8_t>(nFrames * nFrameBytes, 0);
}
