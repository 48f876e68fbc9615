#pragma once

#include "ICaptureDriver.h"
#include "SoundErrors.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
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
