// The sound server's wave layer, default switching: the render endpoints (sinks) and which of
// them is the default output.
#include "CWavePulseBackend.h"

#include "CPulseMainLoop.h"
#include "PulseDeviceList.h"
#include "PulseRequests.h"

#include <pulse/pulseaudio.h>

bool CWavePulseBackend::EnumerateRenderEndpoints(std::vector<CRenderEndpoint>& endpoints)
{
  endpoints.clear();
  std::lock_guard lock(m_mutex);
  auto pLoop = Connection();
  if (!pLoop)
    return false;
  CPulseMainLoop::Guard guard(*pLoop);
  CServerInfoRequest info{pLoop.get(), {}};
  if (!pLoop->WaitForOperation(pa_context_get_server_info(pLoop->Context(), ServerInfoCallback, &info)))
    return false;
  for (CDeviceEntry& entry : ListDevices(*pLoop, EDirection::Output)) {
    const bool bDefault = entry.strName == info.strDefaultSink;
    endpoints.push_back({std::move(entry.strName), std::move(entry.strDescription), bDefault});
  }
  return true;
}

bool CWavePulseBackend::SetDefaultRenderEndpoint(const std::string& strId)
{
  std::lock_guard lock(m_mutex);
  auto pLoop = Connection();
  if (!pLoop)
    return false;
  CPulseMainLoop::Guard guard(*pLoop);
  uint32_t nSinkIndex = PA_INVALID_INDEX;
  for (const CDeviceEntry& entry : ListDevices(*pLoop, EDirection::Output))
    if (entry.strName == strId)
      nSinkIndex = entry.nIndex;
  if (nSinkIndex == PA_INVALID_INDEX)
    return false;

  CSuccessRequest request{pLoop.get(), false};
  pLoop->WaitForOperation(
      pa_context_set_default_sink(pLoop->Context(), strId.c_str(), SuccessCallback, &request));
  if (!request.bSuccess)
    return false;

  // Sound that is already playing follows the new default, as the desktop's volume control does;
  // a stream that refuses to move stays where it is.
  CSinkInputRequest inputs{pLoop.get(), {}};
  pLoop->WaitForOperation(pa_context_get_sink_input_info_list(pLoop->Context(), SinkInputCallback, &inputs));
  for (const auto& [nInput, nSink] : inputs.inputs) {
    if (nSink == nSinkIndex)
      continue;
    CSuccessRequest move{pLoop.get(), false};
    pLoop->WaitForOperation(
        pa_context_move_sink_input_by_index(pLoop->Context(), nInput, nSinkIndex, SuccessCallback, &move));
  }
  return true;
}
