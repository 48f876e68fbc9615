#pragma once

#include "ICaptureDriver.h"
#include "SoundErrors.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

// Collects the failure texts the sound code reports, for the length of one test.
class CErrorLog {
public:
  CErrorLog()
  {
    SetSoundErrorHandler([this](const std::string& strText) {
      std::lock_guard lock(m_mutex);
      m_texts.push_back(strText);
    });
  }
  ~CErrorLog() { SetSoundErrorHandler({}); }
  std::vector<std::string> Texts() const
  {
    std::lock_guard lock(m_mutex);
    return m_texts;
  }

private:
  mutable std::mutex m_mutex;
  std::vector<std::string> m_texts;
};

// A capture driver that never enters read mode, for routing tests that stop before the driver.
class CNoCaptureDriver : public ICaptureDriver {
public:
  DriverReadHandle Begin() override { return 0; }
  bool Get(DriverReadHandle, AudioBlockView&) override { return false; }
  void End(DriverReadHandle) override {}
};

// An allocator for owning CBuffers whose first nFailures calls find no memory (set before use).
class CFailingAllocator {
public:
  static void FailNext(int nFailures) { s_nFailures.store(nFailures); }
  static uint8_t* Allocate(size_t nBytes)
  {
    int nLeft = s_nFailures.load();
    while (nLeft > 0 && !s_nFailures.compare_exchange_weak(nLeft, nLeft - 1)) {
    }
    if (nLeft > 0)
      return nullptr;
    return new (std::nothrow) uint8_t[nBytes]();
  }

private:
  static inline std::atomic<int> s_nFailures{0};
};

// Polls until the condition holds or the time is up; returns the condition's last value.
inline bool WaitUntil(const std::function<bool()>& condition, int nTimeoutMs = 2000)
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline)
      return condition();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A block of nBytes bytes, all of the value nFill.
inline std::vector<uint8_t> Block(uint8_t nFill, size_t nBytes = 2048)
{
  return std::vector<uint8_t>(nBytes, nFill);
}
