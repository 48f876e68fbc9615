#include "CPulseActivityWatch.h"

#include "CWaveActivityClient.h"

namespace {

struct CMonitorRequest {
  CPulseMainLoop* pLoop = nullptr;
  uint32_t nSinkIndex = PA_INVALID_INDEX;
};

// Loop thread: the sink a monitor source belongs to.
void MonitorCallback(pa_context*, const pa_source_info* pInfo, int nEol, void* pUser)
{
  auto* pRequest = static_cast<CMonitorRequest*>(pUser);
  if (nEol != 0 || !pInfo) {
    pRequest->pLoop->Signal();
    return;
  }
  pRequest->nSinkIndex = pInfo->monitor_of_sink;
}

} // namespace

std::unique_ptr<CPulseActivityWatch> CPulseActivityWatch::Start(uint32_t nSourceIndex,
                                                                CWaveActivityClient* pClient)
{
  std::unique_ptr<CPulseActivityWatch> pWatch(new CPulseActivityWatch(pClient));
  if (!pClient || !pWatch->m_loop.Connect("Calderwave playback watch"))
    return nullptr;
  CPulseMainLoop::Guard guard(pWatch->m_loop);
  pa_context* pContext = pWatch->m_loop.Context();
  CMonitorRequest monitor{&pWatch->m_loop, PA_INVALID_INDEX};
  pWatch->m_loop.WaitForOperation(
      pa_context_get_source_info_by_index(pContext, nSourceIndex, MonitorCallback, &monitor));
  if (monitor.nSinkIndex == PA_INVALID_INDEX)
    return nullptr;
  pWatch->m_nSinkIndex = monitor.nSinkIndex;
  pa_context_set_subscribe_callback(pContext, OnSubscription, pWatch.get());
  // Replies come in the order of the requests: the subscription is in place before the list is
  // taken, so no stream that starts in between is missed. The list's end gives the first report.
  if (pa_operation* pOp = pa_context_subscribe(pContext, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr, nullptr))
    pa_operation_unref(pOp);
  if (pa_operation* pOp = pa_context_get_sink_input_info_list(pContext, OnSinkInput, pWatch.get()))
    pa_operation_unref(pOp);
  return pWatch;
}

CPulseActivityWatch::~CPulseActivityWatch()
{
  if (m_loop.Context()) {
    CPulseMainLoop::Guard guard(m_loop);
    pa_context_set_subscribe_callback(m_loop.Context(), nullptr, nullptr);
  }
  // Stops the loop's thread: no callback (and so no report) runs after this.
  m_loop.Disconnect();
}

void CPulseActivityWatch::OnSubscription(pa_context* pContext, pa_subscription_event_type_t eEvent,
                                         uint32_t nIndex, void* pUser)
{
  auto* pSelf = static_cast<CPulseActivityWatch*>(pUser);
  if ((eEvent & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SINK_INPUT)
    return;
  if ((eEvent & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE) {
    pSelf->m_setPlaying.erase(nIndex);
    pSelf->Report();
  } else if (pa_operation* pOp = pa_context_get_sink_input_info(pContext, nIndex, OnSinkInput, pSelf)) {
    // A new stream, or one that was moved, corked or uncorked: its sink and state decide.
    pa_operation_unref(pOp);
  }
}

void CPulseActivityWatch::OnSinkInput(pa_context*, const pa_sink_input_info* pInfo, int nEol, void* pUser)
{
  auto* pSelf = static_cast<CPulseActivityWatch*>(pUser);
  if (nEol != 0 || !pInfo) {
    pSelf->Report();
    return;
  }
  if (pInfo->sink == pSelf->m_nSinkIndex && !pInfo->corked)
    pSelf->m_setPlaying.insert(pInfo->index);
  else
    pSelf->m_setPlaying.erase(pInfo->index);
}

void CPulseActivityWatch::Report()
{
  const bool bPlaying = !m_setPlaying.empty();
  if (m_bReported && bPlaying == m_bReportedPlaying)
    return;
  m_bReported = true;
  m_bReportedPlaying = bPlaying;
  m_pClient->OnWaveActivity(bPlaying);
}
