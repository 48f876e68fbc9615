#pragma once

// A scripted capture driver for the engine's tests.

#include "ICaptureDriver.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

// A capture driver that plays a script: blocks with the format words given, and empty polls.
// The script is written before recording starts; the capture thread consumes it.
class CScriptedDriver : public ICaptureDriver {
public:
  struct Format {
    int32_t nChannels = 2;
    int32_t nBitsPerSample = 16;
    int32_t nSampleRateHz = 44100;
    int32_t nSerial = 1;
  };

  // Adds the bytes, cut into blocks of nBlockMs milliseconds of audio (the last one may be shorter).
  void AddAudio(const Format& format, const std::vector<uint8_t>& bytes, int nBlockMs = 80);
  // Adds one block of exactly these bytes; nLostBytes is the loss the driver reports before it.
  void AddBlock(const Format& format, std::vector<uint8_t> bytes, uint32_t nLostBytes = 0);
  // Adds a poll that delivers nothing and runs fn on the capture thread (the world changing between
  // two blocks).
  void AddAction(std::function<void()> fn);
  // Adds a poll that delivers nothing.
  void AddEmptyPoll();
  // Adds audio that is already buffered when the session looks next: played while nobody recorded
  // (before Record, while paused). Discard drops it; a Get before that hands it out like any block.
  void AddStale(const Format& format, const std::vector<uint8_t>& bytes, int nBlockMs = 80);

  // Waits until every scripted poll has been consumed; false on time-out.
  bool WaitUntilPlayed(std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
  // Every Get call so far: when it came and whether it handed out a block.
  struct Poll {
    std::chrono::steady_clock::time_point t;
    bool bData = false;
  };
  std::vector<Poll> Polls() const;
  // Number of Get calls so far.
  int GetCalls() const;
  // Number of Discard calls so far.
  int DiscardCalls() const { return m_nDiscardCalls.load(); }

  DriverReadHandle Begin() override { return 1; }
  // Capture thread.
  bool Get(DriverReadHandle hRead, AudioBlockView& block) override;
  // Capture thread: drops the stale blocks at the front of the script.
  void Discard(DriverReadHandle hRead) override;
  void End(DriverReadHandle) override {}

private:
  bool Take(AudioBlockView& block);

  struct Step {
    bool bData = false;
    Format format;
    std::vector<uint8_t> bytes;
    bool bStale = false;
    uint32_t nLostBytes = 0;
    std::function<void()> action;
  };
  mutable std::mutex m_mutex;
  std::deque<Step> m_steps;
  Step m_current;            // the block handed out last; its bytes stay valid until the next Get
  std::vector<Poll> m_polls; // guarded by m_mutex
  std::atomic<int> m_nDiscardCalls{0};
};

// Interleaved PCM of a sine tone (amplitude 0..1) in the given format; 8-bit is unsigned.
std::vector<uint8_t> MakeTone(double dFrequencyHz, double dSeconds, const CScriptedDriver::Format& format,
                              double dAmplitude = 0.5);
// Interleaved 16-bit white noise (amplitude 0..1), the same for the same seed: audio whose every
// stretch can be found again in a decoded copy.
std::vector<uint8_t> MakeNoise(double dSeconds, const CScriptedDriver::Format& format, uint32_t nSeed,
                               double dAmplitude = 0.25);
// Digital silence of the given length.
std::vector<uint8_t> MakeSilence(double dSeconds, const CScriptedDriver::Format& format);
