// The sound server's wave layer, default switching: the render endpoints (sinks) and which of
// them is the default output.
#include "CWavePulseBackend.h"

#include "CPulseMainLoop.h"
#include "PulseDeviceList.h"
#include "PulseRequests.h"

#include <pulse/pulseaudio.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

bool CWavePulseBackend::EnumerateRenderEndpoints(std::vector<CRenderEndpoint>& endpoints)
{
  endpoints.clear();
  std::lock_guard lock(m_mutex);
  auto pLoop = Connection();
  if (!pLoop)
    return false;
  CPulseMainLoop::Guard guard(*pLoop);
  const std::optional<std::string> strDefault = DefaultSinkName(*pLoop);
  if (!strDefault)
    return false;
  for (CDeviceEntry& entry : ListDevices(*pLoop, EDirection::Output)) {
    const bool bDefault = entry.strName == *strDefault;
    endpoints.push_back({std::move(entry.strName), std::move(entry.strDescription), bDefault});
  }
  return true;
}

namespace {

// How long a new default output may take to show (PipeWire): 50 looks, 10 ms apart (each on a
// connection of its own, which takes a few ms more).
constexpr int kDefaultSettleTries = 50;
constexpr int kDefaultSettlePauseMs = 10;

} // namespace

bool CWavePulseBackend::SetDefaultRenderEndpoint(const std::string& strId)
{
  std::lock_guard lock(m_mutex);
  auto pLoop = Connection();
  if (!pLoop)
    return false;
  CPulseMainLoop::Guard guard(*pLoop);
  if (DeviceIndex(ListDevices(*pLoop, EDirection::Output), strId) == PA_INVALID_INDEX)
    return false;
  CSuccessRequest request{pLoop.get(), false};
  pLoop->WaitForOperation(
      pa_context_set_default_sink(pLoop->Context(), strId.c_str(), SuccessCallback, &request));
  if (!request.bSuccess)
    return false;
  // PipeWire's session manager makes the change a moment after the server has said yes; until the
  // server names the new default, streams that start would still go to the old one. PipeWire's
  // server keeps a view of its devices per connection, and a long-lived connection's view of the
  // default can lag by a second or more: after the first look, each look is made on a new one.
  if (DefaultSinkName(*pLoop) == strId)
    return true;
  pLoop->Unlock();
  for (int nTry = 0; nTry < kDefaultSettleTries; ++nTry) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kDefaultSettlePauseMs));
    CPulseMainLoop fresh;
    if (!fresh.Connect("Calderwave"))
      break;
    CPulseMainLoop::Guard freshGuard(fresh);
    if (DefaultSinkName(fresh) == strId)
      break;
  }
  pLoop->Lock();
  return true;
}

int CWavePulseBackend::MovePlaybackStreams(const std::string& strFromId, const std::string& strToId)
{
  std::lock_guard lock(m_mutex);
  auto pLoop = Connection();
  if (!pLoop)
    return 0;
  CPulseMainLoop::Guard guard(*pLoop);
  const std::vector<CDeviceEntry> sinks = ListDevices(*pLoop, EDirection::Output);
  const uint32_t nFrom = DeviceIndex(sinks, strFromId);
  const uint32_t nTo = DeviceIndex(sinks, strToId);
  if (nFrom == PA_INVALID_INDEX || nTo == PA_INVALID_INDEX || nFrom == nTo)
    return 0;
  CSinkInputRequest inputs{pLoop.get(), {}};
  pLoop->WaitForOperation(pa_context_get_sink_input_info_list(pLoop->Context(), SinkInputCallback, &inputs));
  int nMoved = 0;
  for (const auto& [nInput, nSink] : inputs.inputs) {
    if (nSink != nFrom)
      continue;
    CSuccessRequest move{pLoop.get(), false};
    pLoop->WaitForOperation(
        pa_context_move_sink_input_by_index(pLoop->Context(), nInput, nTo, SuccessCallback, &move));
    nMoved += move.bSuccess ? 1 : 0;
  }
  return nMoved;
}
