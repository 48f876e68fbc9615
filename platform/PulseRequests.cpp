#include "PulseRequests.h"

#include "CPulseMainLoop.h"

// Every callback here runs on the loop thread with the loop's lock held: it fills its record and
// wakes the waiting caller, nothing more.

void SuccessCallback(pa_context*, int nSuccess, void* pUser)
{
  auto* pRequest = static_cast<CSuccessRequest*>(pUser);
  pRequest->bSuccess = nSuccess != 0;
  pRequest->pLoop->Signal();
}

void ServerInfoCallback(pa_context*, const pa_server_info* pInfo, void* pUser)
{
  auto* pRequest = static_cast<CServerInfoRequest*>(pUser);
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
  if (nEol != 0 || !pInfo) {
    pRequest->pLoop->Signal();
    return;
  }
  if (!pInfo->proplist || pa_proplist_contains(pInfo->proplist, kMonitorLinkProperty) != 1)
    pRequest->inputs.emplace_back(pInfo->index, pInfo->sink);
}
