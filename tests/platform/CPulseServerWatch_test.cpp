// The server watch on a sound server of the test's own: devices that come and go and a server that
// restarts reach the owner as flags, with the handler called from the watch's threads.
#include "CPrivateSoundServer.h"
#include "CPulseServerWatch.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Polls the watch until the event shows; true when it did within nTimeoutMs.
bool WaitForEvent(CPulseServerWatch& watch, uint32_t nEvent, int nTimeoutMs = 3000)
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
  uint32_t nSeen = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    nSeen |= watch.TakeEvents();
    if (nSeen & nEvent)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(PulseServerWatch, SeesDevicesComeAndGoAndTheServerRestart)
{
  CPrivateSoundServer server;
  if (!server.Started())
    GTEST_SKIP() << "no sound server can be started here";
  std::atomic<int> nCalls{0};
  CPulseServerWatch watch([&nCalls] { nCalls.fetch_add(1); });
  ASSERT_TRUE([&] {
    for (int i = 0; i < 300 && !watch.IsConnected(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return watch.IsConnected();
  }());
  watch.TakeEvents();

  std::string strModule;
  ASSERT_EQ(
      RunCommand("pactl load-module module-null-sink sink_name=usb sink_properties=device.description=USB",
                 &strModule),
      0);
  EXPECT_TRUE(WaitForEvent(watch, CPulseServerWatch::kDevicesChanged));
  ASSERT_EQ(RunCommand("pactl unload-module " + strModule), 0);
  EXPECT_TRUE(WaitForEvent(watch, CPulseServerWatch::kDevicesChanged));
  EXPECT_GT(nCalls.load(), 0);

  ASSERT_TRUE(server.Restart());
  EXPECT_TRUE(WaitForEvent(watch, CPulseServerWatch::kServerRestarted, 5000));
  EXPECT_TRUE(watch.IsConnected());
}

} // namespace
