#pragma once

// Which processes play into the virtual device, and how late their sound reaches it.

#include <cstdint>
#include <vector>

// One playback stream on the virtual device's sink.
struct VirtualSinkPlayer {
  uint32_t nProcessId = 0; // application.process.id of the stream; 0 when the stream has none
  int64_t nLatencyUs = 0;  // the stream's buffer plus the sink's latency: how long its sound
                           // takes from the player to the virtual device's monitor
};

// Asks the sound server (the one the environment names) for the playback streams of the virtual
// device's sink. Empty when no server answers within nTimeoutMs, the sink is missing or nothing
// plays into it. Blocks for one short connection; any thread except a libpulse loop thread.
std::vector<VirtualSinkPlayer> QueryVirtualSinkPlayers(int nTimeoutMs = 500);
