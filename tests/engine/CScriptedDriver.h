#pragma once

// A scripted capture driver for the engine's tests.

#include "ICaptureDriver.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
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
  // Adds one block of exactly these bytes.
  void AddBlock(const Format& format, std::vector<uint8_t> bytes);
  // Adds a poll that delivers nothing.
  void AddEmptyPoll();

  // Waits until every scripted poll has been consumed; false on time-out.
  bool WaitUntilPlayed(std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
  // Number of Get calls so far.
  int GetCalls() const { return m_nGetCalls.load(); }

  DriverReadHandle Begin() override { return 1; }
  // Capture thread.
  bool Get(DriverReadHandle hRead, AudioBlockView& block) override;
  void End(DriverReadHandle) override {}

private:
  struct Step {
    bool bData = false;
    Format format;
    std::vector<uint8_t> bytes;
  };
  mutable std::mutex m_mutex;
  std::deque<Step> m_steps;
  Step m_current; // the block handed out last; its bytes stay valid until the next Get
  std::atomic<int> m_nGetCalls{0};
};

// Interleaved PCM of a sine tone (amplitude 0..1) in the given format; 8-bit is unsigned.
std::vector<uint8_t> MakeTone(double dFrequencyHz, double dSeconds, const CScriptedDriver::Format& format,
                              double dAmplitude = 0.5);
// Digital silence of the given length.
std::vector<uint8_t> MakeSilence(double dSeconds, const CScriptedDriver::Format& format);
