#include "CPipeWireCapture.h"

#include <gtest/gtest.h>

// Which PipeWire server serves the PulseAudio server a connection reaches.
TEST(PipeWireRemote, FollowsThePulseServersRuntimeFolder)
{
  struct Case {
    const char* szPulseServer;
    std::optional<std::string> remote;
  };
  const Case cases[] = {
      {nullptr, ""},
      {"", ""},
      {"unix:/run/user/1000/pulse/native", "/run/user/1000/pipewire-0"},
      {"/tmp/session/pulse/native", "/tmp/session/pipewire-0"},
      // A list: the first server is the one that answers.
      {"unix:/tmp/a/pulse/native tcp:host", "/tmp/a/pipewire-0"},
      // Nothing says which PipeWire server serves these.
      {"tcp:127.0.0.1:4713", std::nullopt},
      {"somehost", std::nullopt},
      {"unix:/tmp/a/pulse-socket", std::nullopt},
      {"unix:relative/pulse/native", std::nullopt},
      {"unix:/pulse/native", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CPipeWireCapture::RemoteForPulseServer(c.szPulseServer), c.remote)
        << (c.szPulseServer ? c.szPulseServer : "(unset)");
}
