// The servers the tests run on are the ones the harness was asked for (scripts/test-servers.sh
// --server pulseaudio|pipewire), for the shared server and for a test's private one alike.
#include "CPrivateSoundServer.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

std::string SinkNames()
{
  std::string strOut;
  RunCommand("pactl list short sinks | cut -f2", &strOut);
  return strOut;
}

} // namespace

TEST(TestServers, AreOfTheKindTheHarnessWasAskedFor)
{
  REQUIRE_SOUND_SERVER();
  if (!std::getenv("CALDERWAVE_TEST_SERVER"))
    GTEST_SKIP() << "not run through scripts/test-servers.sh";
  const bool bPipeWire = TestServerKind() == "pipewire";
  EXPECT_EQ(OnPipeWire(), bPipeWire);

  CPrivateSoundServer server;
  ASSERT_TRUE(server.Started()) << server.Logs();
  EXPECT_EQ(server.IsPipeWire(), bPipeWire);
  EXPECT_EQ(OnPipeWire(), bPipeWire);
  // Speakers is the only output: the server opened none of the machine's sound cards (PipeWire's
  // stand-in sink for "no output at all" goes away once Speakers is there).
  std::string strSinks = SinkNames();
  for (int i = 0; i < 40 && strSinks != "speakers\n"; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    strSinks = SinkNames();
  }
  EXPECT_EQ(strSinks, "speakers\n");

  server.Stop();
  EXPECT_FALSE(HasSoundServer());
  ASSERT_TRUE(server.Restart()) << server.Logs();
  EXPECT_EQ(OnPipeWire(), bPipeWire);
  std::string strDefault;
  RunCommand("pactl get-default-sink", &strDefault);
  EXPECT_EQ(strDefault, "speakers\n");
}
