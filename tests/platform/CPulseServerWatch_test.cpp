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

// The redirect moves a named program's new streams off the one sink (or from no sink) to the other as
// the server reports them; another program's streams, and the program's stream placed on a device of
// its own, stay where they are.
TEST(PulseServerWatch, RedirectsNewStreamsOfTheNamedProgramsOnly)
{
  CPrivateSoundServer server;
  if (!server.Started())
    GTEST_SKIP() << "no sound server can be started here";
  CPulseServerWatch watch;
  ASSERT_TRUE(watch.WaitUntilConnected(3000));
  // (Copies of paplay under names of their own: the server names a program by its binary. A name
  // without "play" would make it record.)
  const std::string strFolder = server.Folder();
  ASSERT_EQ(RunCommand("cd " + ShellQuote(strFolder) +
                       " && for s in from to own; do pactl load-module module-null-sink sink_name=$s >/dev/null "
                       "|| exit 1; done && pactl set-default-sink from && mkdir -p bin && for p in player-moved "
                       "player-other; do cp \"$(command -v paplay)\" bin/$p; done && sox -D -n -r 44100 -c 2 -b 16 "
                       "tone.wav synth 3 sine 440 vol 0.1"),
            0);
  watch.SetStreamRedirect({"player-moved"}, "from", "to");
  std::string strListing;
  ASSERT_EQ(RunCommand("cd " + ShellQuote(strFolder) +
                           " && { bin/player-moved tone.wav & A=$!; bin/player-other tone.wav & B=$!; "
                           "bin/player-moved --device=own tone.wav & C=$!; sleep 0.8; "
                           "pactl list sink-inputs >inputs.txt; pactl list short sinks >sinks.txt; "
                           "kill $A $B $C; wait $A $B $C; } >/dev/null 2>&1; "
                           "awk 'NR==FNR {name[$1]=$2; next} /^[[:space:]]Sink: / {s=name[$2]} "
                           "/application.process.binary = / {print $3, s}' sinks.txt inputs.txt | sort",
                       &strListing),
            0);
  EXPECT_EQ(strListing, "\"player-moved\" own\n\"player-moved\" to\n\"player-other\" from\n");
}

} // namespace
