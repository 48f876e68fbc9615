/*
 * Holds the callbacks libpulse runs for the backend's requests. Each one casts pUser back to the
 * record type its caller passed, fills it, and signals the caller waiting in WaitForOperation.
 * List callbacks run once per item and a last time with nEol set, and only that last call signals.
 * IsOwnStream recognises the program's own streams by their property marks, so sink input listings
 * leave them out.
 */
#include "PulseRequests.h"

#include "CPulseMainLoop.h"

// Every callback here runs on the loop thread with the loop's lock held: it fills its record and
// wakes the waiting caller, nothing more.

void SuccessCallback(pa_context*, int nSuccess, void* pUser)
{
  auto* pRequest = static_cast<CSuccessRequest*>(pUser);
  // Any nonzero value from the server counts as success.
  pRequest->bSuccess = nSuccess != 0;
  pRequest->pLoop->Signal();
}

void ServerInfoCallback(pa_context*, const pa_server_info* pInfo, void* pUser)
{
  auto* pRequest = static_cast<CServerInfoRequest*>(pUser);
  // Missing info or a missing default sink name leaves strDefaultSink untouched, which is empty in
  // a new record.
  if (pInfo && pInfo->default_sink_name)
    pRequest->strDefaultSink = pInfo->default_sink_name;
  pRequest->pLoop->Signal();
}

void ModuleLoadCallback(pa_context*, uint32_t nIndex, void* pUser)
{
  auto* pRequest = static_cast<CModuleLoadRequest*>(pUser);
  pRequest->nIndex = nIndex;
  pRequest->pLoop->Signal();
}

void SinkInputCallback(pa_context*, const pa_sink_input_info* pInfo, int nEol, void* pUser)
{
  auto* pRequest = static_cast<CSinkInputRequest*>(pUser);
  // The end of the list, or a failed listing, arrives here without info; the inputs collected so
  // far stay in the record.
  if (nEol != 0 || !pInfo) {
    pRequest->pLoop->Signal();
    return;
  }
  // Own streams are skipped, and the listing goes on with the next one.
  if (!IsOwnStream(pInfo->proplist))
    pRequest->inputs.emplace_back(pInfo->index, pInfo->sink);
}

bool IsOwnStream(const pa_proplist* pProperties)
{
  // pa_proplist_contains gives 1 only when the key is present, so an error result counts as
  // absent. A null property list is never treated as one of ours.
  return pProperties && (pa_proplist_contains(pProperties, kMonitorLinkProperty) == 1 ||
                         pa_proplist_contains(pProperties, kStandInProperty) == 1);
}

namespace {

std::string Property(const pa_proplist* pProperties, const char* szKey)
{
  // A missing property list or a missing key both give an empty string.
  const char* szValue = pProperties ? pa_proplist_gets(pProperties, szKey) : nullptr;
  return szValue ? szValue : "";
}

} // namespace

void PlaybackStreamCallback(pa_context*, const pa_sink_input_info* pInfo, int nEol, void* pUser)
{
  auto* pRequest = static_cast<CPlaybackStreamRequest*>(pUser);
  if (nEol != 0 || !pInfo) {
    pRequest->pLoop->Signal();
    return;
  }
  if (IsOwnStream(pInfo->proplist))
    return;
  CWaveBackend::CPlaybackStream stream;
  stream.nIndex = pInfo->index;
  stream.strApplicationName = Property(pInfo->proplist, PA_PROP_APPLICATION_NAME);
  stream.strApplicationId = Property(pInfo->proplist, PA_PROP_APPLICATION_ID);
  stream.strMediaRole = Property(pInfo->proplist, PA_PROP_MEDIA_ROLE);
  stream.strIconName = Property(pInfo->proplist, PA_PROP_APPLICATION_ICON_NAME);
  stream.strProgram = Property(pInfo->proplist, PA_PROP_APPLICATION_PROCESS_BINARY);
  // For example, a stream with application.name "Music" and no process binary gets strProgram
  // "Music".
  if (stream.strProgram.empty())
    stream.strProgram = stream.strApplicationName;
  pRequest->streams.emplace_back(std::move(stream), pInfo->sink);
}
