// Which PipeWire socket belongs to the PulseAudio address the wave layer talks to: a wrong guess
// would play the pipe on another session's server.
#include "CPipeWireWaveStream.h"

#include <gtest/gtest.h>

#include <string>

TEST(PipeWireSocket, IsTheOneBesideThePulseAudioServiceOrNone)
{
  struct Case {
    const char* szPulseServer;
    const char* szRuntimeDir;
    const char* szSocket;
  };
  const Case cases[] = {
      {"unix:/run/user/1000/pulse/native", "/run/user/1000", "/run/user/1000/pipewire-0"},
      // A test's private server: its address wins over the runtime folder.
      {"unix:/tmp/x/pulse/native", "/run/user/1000", "/tmp/x/pipewire-0"},
      {"/tmp/x/pulse/native", nullptr, "/tmp/x/pipewire-0"},
      {nullptr, "/run/user/1000", "/run/user/1000/pipewire-0"},
      {"", "/run/user/1000", "/run/user/1000/pipewire-0"},
      {nullptr, nullptr, ""},
      {nullptr, "relative", ""},
      // PulseAudio's own layout, another host, a list of servers: nothing to trust.
      {"unix:/tmp/x/native", "/run/user/1000", ""},
      {"tcp:localhost:4713", "/run/user/1000", ""},
      {"localhost", "/run/user/1000", ""},
      {"unix:/tmp/x/pulse/native unix:/tmp/y/pulse/native", nullptr, ""},
      {"unix:relative/pulse/native", nullptr, ""},
      {"unix:/pulse/native", nullptr, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CPipeWireWaveStream::SocketForPulseServer(c.szPulseServer, c.szRuntimeDir), c.szSocket)
        << (c.szPulseServer ? c.szPulseServer : "(unset)") << " / " << (c.szRuntimeDir ? c.szRuntimeDir : "(unset)");
}
