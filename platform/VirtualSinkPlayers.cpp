// The virtual device's playback streams, by process, from one short connection to the sound server.
#include "VirtualSinkPlayers.h"

#include "CPulseMainLoop.h"
#include "CVirtualDevice.h"

#include <pulse/pulseaudio.h>

#include <cstdlib>
#include <string>

namespace {

// PA_INVALID_INDEX remains when the server has no sink of that name, because the callback then
// only sees the end-of-list call.
struct SinkIndexRequest {
  CPulseMainLoop* pLoop = nullptr;
  uint32_t nIndex = PA_INVALID_INDEX;
};

// nSink must be set before the stream listing starts, because StreamCallback keeps only the
// streams on that sink.
struct StreamRequest {
  CPulseMainLoop* pLoop = nullptr;
  uint32_t nSink = PA_INVALID_INDEX;
  std::vector<VirtualSinkPlayer> players;
};

// Loop thread, lock held: records the sink's index.
void SinkIndexCallback(pa_context*, const pa_sink_info* pInfo, int nEol, void* pUser)
{
  auto* pRequest = static_cast<SinkIndexRequest*>(pUser);
  if (nEol != 0 || !pInfo) {
    pRequest->pLoop->Signal();
    return;
  }
  pRequest->nIndex = pInfo->index;
}

// Loop thread, lock held: records the streams on the sink.
void StreamCallback(pa_context*, const pa_sink_input_info* pInfo, int nEol, void* pUser)
{
  auto* pRequest = static_cast<StreamRequest*>(pUser);
  if (nEol != 0 || !pInfo) {
    pRequest->pLoop->Signal();
    return;
  }
  // The server lists every sink input; streams on other sinks are dropped here.
  if (pInfo->sink != pRequest->nSink)
    return;
  VirtualSinkPlayer player;
  // Without the process id property, nProcessId stays 0. A value that is not a number also gives
  // 0, because strtoul returns 0 then.
  if (const char* szPid = pa_proplist_gets(pInfo->proplist, PA_PROP_APPLICATION_PROCESS_ID))
    player.nProcessId = static_cast<uint32_t>(std::strtoul(szPid, nullptr, 10));
  // Both values are microseconds. For example, a 40000 µs buffer plus 25000 µs of sink latency
  // gives 65000.
  player.nLatencyUs = static_cast<int64_t>(pInfo->buffer_usec + pInfo->sink_usec);
  pRequest->players.push_back(player);
}

} // namespace

std::vector<VirtualSinkPlayer> QueryVirtualSinkPlayers(int nTimeoutMs)
{
  // Each call opens its own connection, which the loop's destructor closes when the function
  // returns.
  CPulseMainLoop loop;
  if (!loop.Connect("Calderwave now playing", nTimeoutMs))
    return {};
  // The lock stays held across both requests, as WaitForOperation expects of its caller.
  CPulseMainLoop::Guard guard(loop);
  SinkIndexRequest sink;
  sink.pLoop = &loop;
  // The sink is looked up by name first, because stream info names its sink only by index.
  if (!loop.WaitForOperation(pa_context_get_sink_info_by_name(loop.Context(), CVirtualDevice::SinkName,
                                                              SinkIndexCallback, &sink)) ||
      sink.nIndex == PA_INVALID_INDEX)
    return {};
  StreamRequest streams;
  streams.pLoop = &loop;
  streams.nSink = sink.nIndex;
  if (!loop.WaitForOperation(pa_context_get_sink_input_info_list(loop.Context(), StreamCallback, &streams)))
    return {};
  return streams.players;
}
