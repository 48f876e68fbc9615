#include "CPulseServerWatch.h"

#include "CPulseMainLoop.h"
#include "PulseRequests.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace {

// How often the watcher tries to connect while the server is away, and how long one attempt may take.
constexpr auto kCheckPeriod = std::chrono::milliseconds(100);
constexpr int kConnectTimeoutMs = 1000;

// Loop thread, lock held: sorts the event into the watch's flags.
void SubscribeCallback(pa_context* pContext, pa_subscription_event_type_t eType, uint32_t nIndex, void* pUser)
{
  const auto nFacility = static_cast<uint32_t>(eType) & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
  const auto nKind = static_cast<uint32_t>(eType) & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
  auto* pWatch = static_cast<CPulseServerWatch*>(pUser);
  if (nFacility == PA_SUBSCRIPTION_EVENT_SINK && nKind != PA_SUBSCRIPTION_EVENT_CHANGE)
    pWatch->OnServerEvent(CPulseServerWatch::kDevicesChanged);
  else if (nFacility == PA_SUBSCRIPTION_EVENT_SERVER)
    pWatch->OnServerEvent(CPulseServerWatch::kDevicesChanged);
  else if (nFacility == PA_SUBSCRIPTION_EVENT_MODULE && nKind == PA_SUBSCRIPTION_EVENT_REMOVE)
    pWatch->OnServerEvent(CPulseServerWatch::kLinksChanged);
  else if (nFacility == PA_SUBSCRIPTION_EVENT_SINK_INPUT && nKind == PA_SUBSCRIPTION_EVENT_NEW) {
    pWatch->OnNewStream(pContext, nIndex);
    pWatch->OnServerEvent(CPulseServerWatch::kStreamsAdded);
  }
}

using CRedirectedStream = CPulseServerWatch::CRedirectedStream;

void Unref(pa_operation* pOperation)
{
  if (pOperation)
    pa_operation_unref(pOperation);
}

void MoveRedirected(pa_context* pContext, const CRedirectedStream& stream)
{
  Unref(pa_context_move_sink_input_by_name(pContext, stream.nIndex, stream.redirect.strToSink.c_str(), nullptr,
                                           nullptr));
}

// Loop thread: the sink the new stream plays on.
void RedirectSinkCallback(pa_context* pContext, const pa_sink_info* pInfo, int nEol, void* pUser)
{
  auto* pStream = static_cast<CRedirectedStream*>(pUser);
  if (nEol != 0 || !pInfo) {
    pStream->bDone = true;
    return;
  }
  if (pInfo->name && pStream->redirect.strFromSink == pInfo->name)
    MoveRedirected(pContext, *pStream);
}

// Loop thread: the new stream's program and sink.
void RedirectStreamCallback(pa_context* pContext, const pa_sink_input_info* pInfo, int nEol, void* pUser)
{
  auto* pStream = static_cast<CRedirectedStream*>(pUser);
  if (nEol != 0 || !pInfo) {
    if (!pStream->bHandedOn)
      pStream->bDone = true;
    return;
  }
  if (IsOwnStream(pInfo->proplist))
    return;
  const char* szBinary = pa_proplist_gets(pInfo->proplist, PA_PROP_APPLICATION_PROCESS_BINARY);
  const char* szName = pa_proplist_gets(pInfo->proplist, PA_PROP_APPLICATION_NAME);
  CWaveBackend::CPlaybackStream stream;
  stream.strApplicationName = szName ? szName : "";
  stream.strProgram = szBinary && *szBinary ? szBinary : stream.strApplicationName;
  if (!CWaveBackend::IsChosen(stream, pStream->redirect.programs))
    return;
  if (pInfo->sink == PA_INVALID_INDEX) {
    // Not placed yet: it starts where it is moved, unless it asked for a device of its own (PipeWire
    // names the device asked for as its target).
    const char* szTarget = pa_proplist_gets(pInfo->proplist, "target.object");
    if (!szTarget || !*szTarget)
      szTarget = pa_proplist_gets(pInfo->proplist, "node.target");
    if (!szTarget || !*szTarget || pStream->redirect.strFromSink == szTarget)
      MoveRedirected(pContext, *pStream);
    return;
  }
  if (pa_operation* pOperation = pa_context_get_sink_info_by_index(pContext, pInfo->sink, RedirectSinkCallback, pStream)) {
    pStream->bHandedOn = true;
    pa_operation_unref(pOperation);
  }
}

// Loop thread, lock held: the connection's state changed; a failed or closed one wakes the watcher.
void ContextStateCallback(pa_context* pContext, void* pUser)
{
  auto* pWatch = static_cast<CPulseServerWatch*>(pUser);
  if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(pContext)))
    pWatch->OnConnectionLost();
}

} // namespace

CPulseServerWatch::CPulseServerWatch(Handler handler) : m_handler(std::move(handler))
{
  m_thread = std::thread([this] { Run(); });
}

CPulseServerWatch::~CPulseServerWatch()
{
  {
    std::lock_guard lock(m_mutex);
    m_bStop = true;
  }
  m_wake.notify_all();
  m_thread.join();
}

void CPulseServerWatch::OnServerEvent(uint32_t nEventBits)
{
  m_nEvents.fetch_or(nEventBits);
  if (m_handler)
    m_handler();
}

void CPulseServerWatch::SetStreamRedirect(std::vector<std::string> programs, std::string strFromSink,
                                          std::string strToSink)
{
  const bool bRedirect = !programs.empty() && !strToSink.empty();
  {
    std::lock_guard lock(m_redirectMutex);
    m_redirect = {std::move(programs), std::move(strFromSink), std::move(strToSink)};
  }
  if (bRedirect) {
    {
      std::lock_guard lock(m_mutex);
      m_bTellDefault = true;
    }
    m_wake.notify_all();
  }
}

CPulseServerWatch::CRedirect CPulseServerWatch::Redirect() const
{
  std::lock_guard lock(m_redirectMutex);
  return m_redirect;
}

void CPulseServerWatch::OnNewStream(pa_context* pContext, uint32_t nIndex)
{
  CRedirect redirect = Redirect();
  if (redirect.programs.empty() || redirect.strToSink.empty())
    return;
  // Those whose callbacks have all run are done with; the rest are the connection's until it ends.
  std::erase_if(m_redirecting, [](const std::unique_ptr<CRedirectedStream>& pStream) { return pStream->bDone; });
  auto pStream = std::make_unique<CRedirectedStream>(CRedirectedStream{std::move(redirect), nIndex});
  if (pa_operation* pOperation =
          pa_context_get_sink_input_info(pContext, nIndex, RedirectStreamCallback, pStream.get())) {
    pa_operation_unref(pOperation);
    m_redirecting.push_back(std::move(pStream));
  }
}

void CPulseServerWatch::TellDefault(CPulseMainLoop& loop)
{
  // pipewire-pulse takes a move to the device a connection believes to be the default as "follow
  // the default again", and a connection made a moment before the default changed can go on
  // believing the old one for good (seen on PipeWire 0.3.65: every redirect of a run then sent the
  // stream back to the virtual device). The redirect's moves only ever happen with the device it
  // moves from as the default, so this connection is told so itself (the same device again).
  const std::string strFromSink = Redirect().strFromSink;
  CPulseMainLoop::Guard guard(loop);
  if (strFromSink.empty() || !loop.IsPipeWireServer())
    return;
  Unref(pa_context_set_default_sink(loop.Context(), strFromSink.c_str(), nullptr, nullptr));
}

void CPulseServerWatch::OnConnectionLost()
{
  {
    std::lock_guard lock(m_mutex);
    m_bConnectionLost = true;
  }
  m_wake.notify_all();
}

bool CPulseServerWatch::WaitUntilConnected(int nTimeoutMs)
{
  std::unique_lock lock(m_mutex);
  m_connectedChanged.wait_for(lock, std::chrono::milliseconds(nTimeoutMs),
                              [this] { return m_bStop || m_bConnected.load(); });
  return m_bConnected.load();
}

void CPulseServerWatch::Run()
{
  std::unique_ptr<CPulseMainLoop> pLoop;
  bool bLost = false;
  std::unique_lock lock(m_mutex);
  while (!m_bStop) {
    lock.unlock();
    if (pLoop && !pLoop->IsConnected()) {
      pLoop.reset(); // no callback runs after this
      m_redirecting.clear();
      m_bConnected.store(false);
      bLost = true;
    }
    if (!pLoop) {
      auto pNew = std::make_unique<CPulseMainLoop>();
      {
        std::lock_guard lostLock(m_mutex);
        m_bConnectionLost = false;
      }
      if (pNew->Connect("Calderwave watch", kConnectTimeoutMs)) {
        CPulseMainLoop::Guard guard(*pNew);
        pa_context_set_state_callback(pNew->Context(), ContextStateCallback, this);
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(pNew->Context())))
          OnConnectionLost();
        pa_context_set_subscribe_callback(pNew->Context(), SubscribeCallback, this);
        CSuccessRequest request{pNew.get(), false};
        pNew->WaitForOperation(pa_context_subscribe(
            pNew->Context(),
            static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER |
                                                PA_SUBSCRIPTION_MASK_MODULE |
                                                PA_SUBSCRIPTION_MASK_SINK_INPUT),
            SuccessCallback, &request));
      }
      if (pNew->IsConnected()) {
        pLoop = std::move(pNew);
        {
          // Under the mutex, so that WaitUntilConnected cannot miss the change.
          std::lock_guard connectedLock(m_mutex);
          m_bConnected.store(true);
        }
        m_connectedChanged.notify_all();
        if (bLost) {
          bLost = false;
          OnServerEvent(kServerRestarted);
        }
      }
    }
    lock.lock();
    // Connected: sleeps until the connection is lost or a redirect is set. Otherwise tries again a
    // little later.
    if (pLoop)
      m_wake.wait(lock, [this] { return m_bStop || m_bConnectionLost || m_bTellDefault; });
    else
      m_wake.wait_for(lock, kCheckPeriod, [this] { return m_bStop; });
    if (std::exchange(m_bTellDefault, false) && pLoop && pLoop->IsConnected()) {
      lock.unlock();
      TellDefault(*pLoop);
      lock.lock();
    }
  }
  lock.unlock();
  pLoop.reset();
  m_redirecting.clear();
}
