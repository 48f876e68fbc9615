/*
 * Runs one libpulse threaded main loop and its context, and turns libpulse's callbacks into
 * blocking calls. Connect starts the loop's thread, creates the context, then waits on the loop
 * until the context is ready, has failed, or a timer on the loop fires. The callbacks here only
 * record a flag and signal, waking a caller blocked in Wait, Connect or WaitForOperation with the
 * lock held. Disconnect frees the context and then stops and frees the loop, so Connect can run
 * again on the same object.
 */
#include "CPulseMainLoop.h"

#include <pulse/pulseaudio.h>

#include <cstring>

namespace {

void ContextStateCallback(pa_context*, void* pUser)
{
  // The loop is the user data, so a state change only wakes Connect, which reads the state again
  // itself.
  pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(pUser), 0);
}

struct ConnectTimeout {
  pa_threaded_mainloop* pLoop;
  bool bExpired;
};

void TimeoutCallback(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* pUser)
{
  auto* pTimeout = static_cast<ConnectTimeout*>(pUser);
  pTimeout->bExpired = true;
  pa_threaded_mainloop_signal(pTimeout->pLoop, 0);
}

} // namespace

CPulseMainLoop::CPulseMainLoop() = default;

CPulseMainLoop::~CPulseMainLoop()
{
  Disconnect();
}

bool CPulseMainLoop::Connect(const char* szClientName, int nTimeoutMs)
{
  Disconnect();
  m_pLoop = pa_threaded_mainloop_new();
  if (!m_pLoop)
    return false;
  if (pa_threaded_mainloop_start(m_pLoop) < 0) {
    pa_threaded_mainloop_free(m_pLoop);
    m_pLoop = nullptr;
    return false;
  }

  // Early returns below leave the loop running, and possibly a context; the next Connect or the
  // destructor frees them through Disconnect.
  Guard guard(*this);
  pa_mainloop_api* pApi = pa_threaded_mainloop_get_api(m_pLoop);
  m_pContext = pa_context_new(pApi, szClientName);
  if (!m_pContext)
    return false;
  pa_context_set_state_callback(m_pContext, ContextStateCallback, m_pLoop);
  if (pa_context_connect(m_pContext, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
    return false;

  // The timer gets the address of this stack value; it is freed under the lock before returning,
  // so its callback cannot run afterwards.
  ConnectTimeout timeout{m_pLoop, false};
  // Milliseconds become microseconds: 3000 ms puts the deadline 3,000,000 µs after now.
  pa_time_event* pTimer =
      pa_context_rttime_new(m_pContext, pa_rtclock_now() + static_cast<pa_usec_t>(nTimeoutMs) * 1000,
                            TimeoutCallback, &timeout);
  pa_context_state_t state;
  while (true) {
    state = pa_context_get_state(m_pContext);
    // Wake-ups can come from any signal, so the state and the timeout flag are checked again on
    // each pass.
    if (state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state) || timeout.bExpired)
      break;
    pa_threaded_mainloop_wait(m_pLoop);
  }
  if (pTimer)
    pApi->time_free(pTimer);
  return state == PA_CONTEXT_READY;
}

bool CPulseMainLoop::IsConnected() const
{
  if (!m_pContext)
    return false;
  pa_threaded_mainloop_lock(m_pLoop);
  const bool bReady = pa_context_get_state(m_pContext) == PA_CONTEXT_READY;
  pa_threaded_mainloop_unlock(m_pLoop);
  return bReady;
}

void CPulseMainLoop::Disconnect()
{
  if (!m_pLoop)
    return;
  pa_threaded_mainloop_lock(m_pLoop);
  if (m_pContext) {
    // Clearing the callback keeps the teardown from signalling.
    pa_context_set_state_callback(m_pContext, nullptr, nullptr);
    pa_context_disconnect(m_pContext);
    pa_context_unref(m_pContext);
    m_pContext = nullptr;
  }
  // The lock is released first because the loop's thread must be able to take it in order to stop.
  pa_threaded_mainloop_unlock(m_pLoop);
  pa_threaded_mainloop_stop(m_pLoop);
  pa_threaded_mainloop_free(m_pLoop);
  m_pLoop = nullptr;
}

void CPulseMainLoop::Lock()
{
  pa_threaded_mainloop_lock(m_pLoop);
}

void CPulseMainLoop::Unlock()
{
  pa_threaded_mainloop_unlock(m_pLoop);
}

void CPulseMainLoop::Wait()
{
  pa_threaded_mainloop_wait(m_pLoop);
}

void CPulseMainLoop::Signal()
{
  pa_threaded_mainloop_signal(m_pLoop, 0);
}

bool CPulseMainLoop::WaitForOperation(pa_operation* pOp)
{
  if (!pOp)
    return false;
  while (pa_operation_get_state(pOp) == PA_OPERATION_RUNNING) {
    // Once the connection is gone, the operation would never finish; cancelling it ends the wait.
    // True is returned in that case too, so callers judge success from what their callback
    // recorded.
    if (pa_context_get_state(m_pContext) != PA_CONTEXT_READY) {
      pa_operation_cancel(pOp);
      break;
    }
    pa_threaded_mainloop_wait(m_pLoop);
  }
  pa_operation_unref(pOp);
  return true;
}

bool CPulseMainLoop::IsPipeWireServer()
{
  if (m_nPipeWire < 0) {
    struct Answer {
      CPulseMainLoop* pLoop;
      bool bPipeWire = false;
    } answer{this};
    const bool bAsked = WaitForOperation(pa_context_get_server_info(
        m_pContext,
        [](pa_context*, const pa_server_info* pInfo, void* pUser) {
          auto* pAnswer = static_cast<Answer*>(pUser);
          pAnswer->bPipeWire = pInfo && pInfo->server_name && std::strstr(pInfo->server_name, "PipeWire");
          pAnswer->pLoop->Signal();
        },
        &answer));
    // A failed request leaves m_nPipeWire at -1.
    if (!bAsked)
      return false; // not remembered: the next call asks again
    m_nPipeWire = answer.bPipeWire ? 1 : 0;
  }
  return m_nPipeWire == 1;
}
