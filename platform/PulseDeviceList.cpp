/*
 * Turns the sound server's asynchronous sink and source listings into a vector sorted by index,
 * and asks it for the default sink's name. Each query passes a record on the caller's stack and a
 * callback to libpulse, then blocks in CPulseMainLoop::WaitForOperation until the callback on the
 * loop thread signals. The record is only valid while the function runs, so the wait must end
 * before it returns.
 */
#include "PulseDeviceList.h"

#include "CPulseMainLoop.h"
#include "PulseRequests.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace {

// The callback appends to entries on the loop thread while the caller waits; the caller reads them
// only after the end-of-list signal.
struct CListRequest {
  CPulseMainLoop* pLoop = nullptr;
  std::vector<CDeviceEntry> entries;
};

// Loop thread: collects one entry; signals the waiting caller at the end of the list.
template <typename Info> void CollectDevice(const Info* pInfo, int nEol, void* pUser)
{
  auto* pRequest = static_cast<CListRequest*>(pUser);
  // libpulse calls once per device and then once more with nEol set, or with no info on failure.
  // Only that last call signals, so the caller wakes after the final entry.
  if (nEol != 0 || !pInfo) {
    pRequest->pLoop->Signal();
    return;
  }
  // A null name or description becomes an empty string, since a std::string cannot be built from a
  // null pointer.
  pRequest->entries.push_back(
      {pInfo->index, pInfo->name ? pInfo->name : "", pInfo->description ? pInfo->description : ""});
}

void SinkInfoCallback(pa_context*, const pa_sink_info* pInfo, int nEol, void* pUser)
{
  CollectDevice(pInfo, nEol, pUser);
}

void SourceInfoCallback(pa_context*, const pa_source_info* pInfo, int nEol, void* pUser)
{
  CollectDevice(pInfo, nEol, pUser);
}

} // namespace

std::vector<CDeviceEntry> ListDevices(CPulseMainLoop& loop, CWaveBackend::EDirection eDirection)
{
  CListRequest request;
  request.pLoop = &loop;
  // Output lists sinks; any other direction lists sources.
  pa_operation* pOp = eDirection == CWaveBackend::EDirection::Output
                          ? pa_context_get_sink_info_list(loop.Context(), SinkInfoCallback, &request)
                          : pa_context_get_source_info_list(loop.Context(), SourceInfoCallback, &request);
  loop.WaitForOperation(pOp);
  // For example, indexes that arrive as 7, 2, 5 come out as 2, 5, 7.
  std::sort(request.entries.begin(), request.entries.end(),
            [](const CDeviceEntry& a, const CDeviceEntry& b) { return a.nIndex < b.nIndex; });
  return request.entries;
}

uint32_t DeviceIndex(const std::vector<CDeviceEntry>& devices, const std::string& strName)
{
  // Exact, case-sensitive match; with duplicate names the first one in list order wins.
  for (const CDeviceEntry& device : devices)
    if (device.strName == strName)
      return device.nIndex;
  return PA_INVALID_INDEX;
}

std::optional<std::string> DefaultSinkName(CPulseMainLoop& loop)
{
  CServerInfoRequest info{&loop, {}};
  // A failed wait gives no value. A server that answers without a default sink gives an empty
  // string.
  if (!loop.WaitForOperation(pa_context_get_server_info(loop.Context(), ServerInfoCallback, &info)))
    return std::nullopt;
  return info.strDefaultSink;
}
