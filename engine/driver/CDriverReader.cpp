// The capture driver's read mode: the monitor stream of the virtual device and its buffering.
#include "CDriverReader.h"

#include "CPipeWireCapture.h"
#include "CPulseMainLoop.h"
#include "CVirtualDevice.h"
#include "PulseRequests.h"
#include "ThreadPriority.h"

#include <pulse/pulseaudio.h>
#include <pulse/rtclock.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

int64_t NowMs()
{
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

size_t BytesForMs(int32_t nSampleRateHz, int64_t nMs)
{
  return static_cast<size_t>(static_cast<int64_t>(nSampleRateHz) * nMs / 1000) * CDriverReader::kFrameBytes;
}

constexpr size_t kRingBytes = static_cast<size_t>(CDriverReader::kMaxBufferedRateHz) *
                              CDriverReader::kBufferMs / 1000 * CDriverReader::kFrameBytes;

} // namespace

CDriverReader::CDriverReader(int64_t nRestAfterMs, int64_t nServerQueueMs)
    : m_nSinkIndex(PA_INVALID_INDEX), m_nServerQueueMs(nServerQueueMs), m_nRestAfterMs(nRestAfterMs),
      m_nWakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), m_ring(kRingBytes, kFrameBytes), m_vOut(kRingBytes)
{
}

CDriverReader::~CDriverReader()
{
  {
    std::lock_guard<std::mutex> lock(m_reconnectMutex);
    m_bStopping = true;
  }
  m_reconnectWake.notify_all();
  if (m_reconnector.joinable())
    m_reconnector.join();
  TearDown();
  if (m_nWakeFd >= 0)
    close(m_nWakeFd);
}

bool CDriverReader::Start()
{
  // Entering read mode counts as a poll: a recording is about to begin.
  m_nLastPollMs = NowMs();
  if (!Connect(3000))
    return false;
  m_reconnector = std::thread([this] { ReconnectLoop(); });
  return true;
}

bool CDriverReader::Connect(int nTimeoutMs)
{
  m_pLoop = std::make_unique<CPulseMainLoop>();
  if (!m_pLoop->Connect("Calderwave capture driver", nTimeoutMs))
    return false;
  EnsureVirtualDevice(*m_pLoop);

  CPulseMainLoop::Guard guard(*m_pLoop);
  pa_context* pContext = m_pLoop->Context();
  pa_context_set_state_callback(pContext, OnContextState, this);
  if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(pContext)))
    return false;
  // Asked here, where waiting for an answer is allowed; the callbacks only look it up.
  m_bPipeWire = m_pLoop->IsPipeWireServer();
  pa_mainloop_api* pApi = pa_threaded_mainloop_get_api(m_pLoop->Loop());
  // The connection's thread moves every captured block into the buffer.
  pa_mainloop_api_once(pApi, [](pa_mainloop_api*, void*) { RaiseThreadToAudioPriority(); }, nullptr);
  if (m_nWakeFd >= 0)
    m_pWakeEvent = pApi->io_new(pApi, m_nWakeFd, PA_IO_EVENT_INPUT, OnWakeRequest, this);
  m_pRestCheck = pa_context_rttime_new(pContext, PA_USEC_INVALID, OnRestCheck, this);
  m_pGraceEnd = pa_context_rttime_new(pContext, PA_USEC_INVALID, OnGraceEnd, this);
  pa_context_set_subscribe_callback(
      pContext,
      [](pa_context* pCtx, pa_subscription_event_type_t event, uint32_t nIndex, void* pUser) {
        OnSubscription(pCtx, static_cast<int>(event), nIndex, pUser);
      },
      this);
  if (pa_operation* pOp = pa_context_subscribe(
          pContext,
          static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SINK_INPUT),
          nullptr, nullptr))
    pa_operation_unref(pOp);
  // Replies come in the order of the requests, so the subscription is in place before the sink is
  // looked up and no stream connecting in between is missed.
  m_pLoop->WaitForOperation(
      pa_context_get_sink_info_by_name(pContext, CVirtualDevice::SinkName, OnSinkInfo, this));
  // Sound that starts as soon as read mode is entered must be captured from its beginning, so wait
  // for the monitor stream to run (a failing server fails the stream too, which ends the wait; a
  // PipeWire stream that nothing links gives up after a while).
  m_bLinkWaitOver = false;
  pa_time_event* pGiveUp = pa_context_rttime_new(
      pContext, pa_rtclock_now() + static_cast<pa_usec_t>(kLinkWaitMs) * 1000,
      [](pa_mainloop_api*, pa_time_event*, const struct timeval*, void* pUser) {
        auto* pThis = static_cast<CDriverReader*>(pUser);
        pThis->m_bLinkWaitOver = true;
        pThis->m_pLoop->Signal();
      },
      this);
  while (StreamConnecting() && !m_bLinkWaitOver)
    m_pLoop->Wait();
  if (pGiveUp)
    pApi->time_free(pGiveUp);
  return true;
}

void CDriverReader::TearDown()
{
  if (!m_pLoop)
    return;
  if (m_pLoop->Context()) {
    CPulseMainLoop::Guard guard(*m_pLoop);
    pa_context_set_subscribe_callback(m_pLoop->Context(), nullptr, nullptr);
    pa_context_set_state_callback(m_pLoop->Context(), nullptr, nullptr);
    CloseStream();
    pa_mainloop_api* pApi = pa_threaded_mainloop_get_api(m_pLoop->Loop());
    if (m_pWakeEvent)
      pApi->io_free(m_pWakeEvent);
    if (m_pRestCheck)
      pApi->time_free(m_pRestCheck);
    if (m_pGraceEnd)
      pApi->time_free(m_pGraceEnd);
    m_pWakeEvent = nullptr;
    m_pRestCheck = nullptr;
    m_pGraceEnd = nullptr;
  }
  // Stops the connection's thread and drops the context with its pending queries. m_pLoop stays set
  // until then, since a callback still running reaches the loop through it.
  m_pLoop->Disconnect();
  m_pLoop.reset();
  ForgetSink();
}

// Reconnecting thread: the only one that touches the connection after Start (Get uses only the
// buffer); may block for up to a second per attempt, which delays EndDriverReadMode at most as long.
void CDriverReader::ReconnectLoop()
{
  std::unique_lock<std::mutex> lock(m_reconnectMutex);
  while (true) {
    m_reconnectWake.wait(lock, [this] { return m_bStopping || m_bServerGone.load(); });
    if (m_reconnectWake.wait_for(lock, std::chrono::milliseconds(kReconnectPauseMs),
                                 [this] { return m_bStopping; }))
      return;
    lock.unlock();
    TearDown();
    // Cleared first: should the new connection fail right away, its state callback sets it again.
    m_bServerGone = false;
    if (!Connect(kReconnectPauseMs))
      m_bServerGone = true;
    lock.lock();
  }
}

bool CDriverReader::Get(DriverAudioBlock* pBlock)
{
  if (!pBlock)
    return false;
  // The order matters (see m_bResting): the poll is noted before the rest is looked at.
  const int64_t nNowMs = NowMs();
  m_nLastPollMs = nNowMs;
  if (m_bResting.load() && !m_bWakeAsked.exchange(true)) {
    const uint64_t nOne = 1;
    [[maybe_unused]] const ssize_t nWritten = write(m_nWakeFd, &nOne, sizeof nOne);
  }
  // However late the poll, everything the buffer still holds is handed out: a capture thread that
  // stalled (a slow disk) loses only what the full buffer had to give up, and that is reported.
  std::lock_guard<std::mutex> lock(m_mutex);
  FillSleepingTime(nNowMs);
  const CCaptureRing::Block block =
      m_ring.Pop(std::numeric_limits<int64_t>::min(), m_vOut.data(), m_vOut.size());
  if (block.nBytes == 0)
    return false;
  pBlock->Channels = 2;
  pBlock->BitsPerSample = 16;
  pBlock->Reserved =
      static_cast<uint32_t>(std::min<uint64_t>(block.nDroppedBytes, std::numeric_limits<uint32_t>::max()));
  pBlock->SampleRate = block.nSampleRateHz;
  pBlock->Serial = static_cast<int32_t>(block.nSerial);
  pBlock->DataLength = static_cast<int32_t>(block.nBytes);
  pBlock->Data = m_vOut.data();
  return true;
}

// Connection thread: records that the server went away and wakes the reconnecting thread; Get
// meanwhile hands out what is left and then returns false.
void CDriverReader::OnContextState(pa_context* pContext, void* pUser)
{
  auto* pThis = static_cast<CDriverReader*>(pUser);
  pThis->m_pLoop->Signal();
  if (PA_CONTEXT_IS_GOOD(pa_context_get_state(pContext)))
    return;
  {
    std::lock_guard<std::mutex> lock(pThis->m_reconnectMutex);
    pThis->m_bServerGone = true;
  }
  pThis->m_reconnectWake.notify_all();
}

// Connection thread: follows playback streams and the virtual sink coming and going.
void CDriverReader::OnSubscription(pa_context* pContext, int nEvent, uint32_t nIndex, void* pUser)
{
  auto* pThis = static_cast<CDriverReader*>(pUser);
  const int nFacility = nEvent & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
  const int nType = nEvent & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
  if (nFacility == PA_SUBSCRIPTION_EVENT_SINK_INPUT) {
    if (nType == PA_SUBSCRIPTION_EVENT_REMOVE) {
      pThis->m_setInputs.erase(nIndex);
      pThis->UpdateActivity();
      return;
    }
    if (pa_operation* pOp = pa_context_get_sink_input_info(pContext, nIndex, OnSinkInputInfo, pThis)) {
      pa_operation_unref(pOp);
    }
  } else if (nFacility == PA_SUBSCRIPTION_EVENT_SINK) {
    if (nType == PA_SUBSCRIPTION_EVENT_REMOVE) {
      if (nIndex == pThis->m_nSinkIndex)
        pThis->ForgetSink();
    } else if (nType == PA_SUBSCRIPTION_EVENT_CHANGE && nIndex == pThis->m_nSinkIndex) {
      // Its state: whether it renders.
      if (pa_operation* pOp = pa_context_get_sink_info_by_index(pContext, nIndex, OnSinkInfo, pThis))
        pa_operation_unref(pOp);
    } else if (nType == PA_SUBSCRIPTION_EVENT_NEW && pThis->m_nSinkIndex == PA_INVALID_INDEX) {
      if (pa_operation* pOp = pa_context_get_sink_info_by_index(pContext, nIndex, OnSinkInfo, pThis)) {
        pa_operation_unref(pOp);
      }
    }
  }
}

// Connection thread: adopts the virtual sink when a lookup finds it.
void CDriverReader::OnSinkInfo(pa_context*, const pa_sink_info* pInfo, int nEol, void* pUser)
{
  auto* pThis = static_cast<CDriverReader*>(pUser);
  if (nEol != 0) {
    pThis->m_pLoop->Signal();
    return;
  }
  if (!pInfo || std::strcmp(pInfo->name, CVirtualDevice::SinkName) != 0)
    return;
  if (pInfo->index == pThis->m_nSinkIndex && pThis->m_bResting.load())
    return;
  const bool bStreamGood = pThis->m_pNative
                               ? pThis->m_pNative->State() != CPipeWireCapture::EState::Failed
                               : pThis->m_pStream && PA_STREAM_IS_GOOD(pa_stream_get_state(pThis->m_pStream));
  if (pInfo->index != pThis->m_nSinkIndex || !bStreamGood)
    pThis->AdoptSink(*pInfo);
  else
    pThis->NoteSinkState(pInfo->state);
}

// Connection thread: whether the sink renders, from its state. PulseAudio's null sink renders
// silence while idle and stops only when suspended; PipeWire's renders only while running.
void CDriverReader::NoteSinkState(int nState)
{
  m_bSinkAsleep = nState == PA_SINK_SUSPENDED || (nState == PA_SINK_IDLE && m_bPipeWire);
  UpdateSleep(NowMs());
}

// Connection thread: whether the polls fill the time with silence (see "A sleeping sink").
void CDriverReader::UpdateSleep(int64_t nNowMs)
{
  const bool bSleeping = m_bSinkAsleep && m_activity == EActivity::Active && HasStream();
  std::lock_guard<std::mutex> lock(m_mutex);
  if (bSleeping && !m_sleep.bSleeping)
    m_sleep.nFilledToMs = std::min(std::max(m_nLastArrivalMs, m_nActiveSinceMs), nNowMs);
  m_sleep.bSleeping = bSleeping;
  m_sleep.bSlept = bSleeping || (m_sleep.bSlept && m_activity == EActivity::Active);
  m_sleep.nSerial = m_nSerial;
  m_sleep.nSampleRateHz = m_nSampleRateHz;
}

// Capture thread, m_mutex held: the silence of the time the sleeping sink delivered nothing.
void CDriverReader::FillSleepingTime(int64_t nNowMs)
{
  if (!m_sleep.bSleeping || m_sleep.nSampleRateHz <= 0 || nNowMs - m_sleep.nFilledToMs < kSleepFillMs)
    return;
  // A poll that came back after long (a pause) fills no more than the buffer keeps.
  const int64_t nMs = std::min(nNowMs - m_sleep.nFilledToMs, kBufferMs);
  m_ring.Push(nullptr, BytesForMs(m_sleep.nSampleRateHz, nMs), m_sleep.nSerial, m_sleep.nSampleRateHz, nNowMs);
  m_sleep.nFilledToMs = nNowMs;
}

// Connection thread: keeps the set of playback streams that play into the virtual sink.
void CDriverReader::OnSinkInputInfo(pa_context*, const pa_sink_input_info* pInfo, int nEol, void* pUser)
{
  auto* pThis = static_cast<CDriverReader*>(pUser);
  if (nEol != 0 || !pInfo)
    return;
  // Our own streams are no program's sound: the monitoring link plays what was recorded, and a
  // program's silent stand-in may pass over the virtual sink while the server places it.
  const bool bOwn = IsOwnStream(pInfo->proplist);
  // A stream joins once it runs on the virtual sink, and stays while it is there, paused or not. One
  // that never ran there gave the device nothing: PipeWire's session manager links a new stream to
  // the default for a moment before it moves it where the program is meant to play.
  if (bOwn || pThis->m_nSinkIndex == PA_INVALID_INDEX || pInfo->sink != pThis->m_nSinkIndex)
    pThis->m_setInputs.erase(pInfo->index);
  else if (!pInfo->corked)
    pThis->m_setInputs.insert(pInfo->index);
  pThis->UpdateActivity();
}

// Connection thread: moves every captured fragment on at once; never blocks.
void CDriverReader::OnStreamRead(pa_stream* pStream, size_t, void* pUser)
{
  auto* pThis = static_cast<CDriverReader*>(pUser);
  size_t nArrived = 0;
  while (pa_stream_readable_size(pStream) > 0) {
    const void* pData = nullptr;
    size_t nBytes = 0;
    if (pa_stream_peek(pStream, &pData, &nBytes) < 0 || nBytes == 0)
      break;
    // A null pointer with a length is a hole in the recording; it stands for silence.
    pThis->TakeCaptured(static_cast<const uint8_t*>(pData), nBytes);
    pa_stream_drop(pStream);
    nArrived += nBytes;
  }
  if (nArrived > 0)
    pThis->NoteArrival(NowMs(), nArrived);
}

// Connection thread: counts the backlog that follows a stall and what the server dropped of it.
void CDriverReader::NoteArrival(int64_t nNowMs, size_t nBytes)
{
  if (m_nBacklogFromMs != 0 && nNowMs - m_nLastArrivalMs >= kFragmentMs / 2) {
    // The backlog ended with the previous arrival; arrivals keep their usual pace again.
    const pa_buffer_attr* pAttr = m_pStream ? pa_stream_get_buffer_attr(m_pStream) : nullptr;
    const size_t nQueueBytes = pAttr ? pAttr->maxlength : 0;
    const size_t nFragmentBytes = pAttr ? pAttr->fragsize : 0;
    const size_t nPassedBytes = BytesForMs(m_nSampleRateHz, m_nLastArrivalMs - m_nBacklogFromMs);
    const bool bQueueWasFull = nQueueBytes > 0 && m_nBacklogBytes + nFragmentBytes >= nQueueBytes;
    if (bQueueWasFull && m_activity != EActivity::Idle &&
        nPassedBytes > m_nBacklogBytes + BytesForMs(m_nSampleRateHz, kStallMarginMs)) {
      const size_t nLost = nPassedBytes - m_nBacklogBytes;
      std::lock_guard<std::mutex> lock(m_mutex);
      m_ring.CountLoss(nLost - nLost % kFrameBytes);
    }
    m_nBacklogFromMs = 0;
  }
  if (m_nBacklogFromMs == 0 && m_nLastArrivalMs != 0 && nNowMs - m_nLastArrivalMs >= kStallMs) {
    m_nBacklogFromMs = m_nLastArrivalMs;
    m_nBacklogBytes = 0;
  }
  if (m_nBacklogFromMs != 0)
    m_nBacklogBytes += nBytes;
  m_nLastArrivalMs = nNowMs;
}

// Connection thread: the monitor stream's state.
void CDriverReader::OnStreamState(pa_stream* pStream, void* pUser)
{
  auto* pThis = static_cast<CDriverReader*>(pUser);
  pThis->m_pLoop->Signal();
  if (pStream == pThis->m_pStream && !PA_STREAM_IS_GOOD(pa_stream_get_state(pStream)))
    pThis->LookUpSinkAgain();
}

// Connection thread: the PipeWire stream handed over audio, or its state changed.
void CDriverReader::OnNativeEvent(pa_mainloop_api*, pa_io_event*, int, pa_io_event_flags_t, void* pUser)
{
  auto* pThis = static_cast<CDriverReader*>(pUser);
  if (!pThis->m_pNative)
    return;
  const size_t nLost = pThis->m_pNative->Take(pThis->m_vNative);
  // As for the server's queue (see NoteArrival): what an idle device lost was nothing.
  if (nLost > 0 && pThis->m_activity != EActivity::Idle) {
    std::lock_guard<std::mutex> lock(pThis->m_mutex);
    pThis->m_ring.CountLoss(nLost);
  }
  if (!pThis->m_vNative.empty()) {
    pThis->TakeCaptured(pThis->m_vNative.data(), pThis->m_vNative.size());
    pThis->NoteArrival(NowMs(), pThis->m_vNative.size());
  }
  pThis->m_pLoop->Signal();
  if (pThis->m_pNative->State() == CPipeWireCapture::EState::Failed)
    pThis->LookUpSinkAgain();
}

bool CDriverReader::StreamConnecting() const
{
  if (m_pNative)
    return m_pNative->State() == CPipeWireCapture::EState::Connecting;
  return m_pStream && pa_stream_get_state(m_pStream) == PA_STREAM_CREATING;
}

// Connection thread: when the monitor stream dies while the sink lives on (killed by a volume
// control, for example), looks the sink up again to open a new one.
void CDriverReader::LookUpSinkAgain()
{
  pa_context* pContext = m_pLoop->Context();
  if (pa_context_get_state(pContext) != PA_CONTEXT_READY)
    return;
  if (pa_operation* pOp =
          pa_context_get_sink_info_by_name(pContext, CVirtualDevice::SinkName, OnSinkInfo, this))
    pa_operation_unref(pOp);
}

void CDriverReader::AdoptSink(const pa_sink_info& info)
{
  CloseStream();
  m_nSinkIndex = info.index;
  m_nSampleRateHz = static_cast<int32_t>(info.sample_spec.rate);
  m_strMonitor = info.monitor_source_name ? info.monitor_source_name : "";
  m_setInputs.clear();
  m_activity = EActivity::Idle;
  m_nGraceBytesLeft = 0;
  m_preRoll = CByteRing(BytesForMs(m_nSampleRateHz, kFreshMs));
  m_bResting = false;
  if (OpenStream())
    ListSinkInputs();
  NoteSinkState(info.state);
}

// Records the virtual sink's monitor, and schedules the next look at whether it may rest.
bool CDriverReader::OpenStream()
{
  if (m_pRestCheck)
    pa_context_rttime_restart(m_pLoop->Context(), m_pRestCheck,
                              pa_rtclock_now() + static_cast<pa_usec_t>(m_nRestAfterMs) * 1000);
  // On PipeWire, through its own interface (see "Nothing plays"); through the server's PulseAudio
  // service only where libpipewire is missing.
  const std::optional<std::string> remote =
      m_bPipeWire ? CPipeWireCapture::RemoteForPulseServer(std::getenv("PULSE_SERVER")) : std::nullopt;
  if (remote) {
    m_pNative =
        CPipeWireCapture::Open(*remote, CVirtualDevice::SinkName, "Calderwave capture driver",
                               m_nSampleRateHz, static_cast<uint32_t>(m_nSampleRateHz * kFragmentMs / 1000));
    if (m_pNative) {
      pa_mainloop_api* pApi = pa_threaded_mainloop_get_api(m_pLoop->Loop());
      m_pNativeEvent = pApi->io_new(pApi, m_pNative->NotifyFd(), PA_IO_EVENT_INPUT, OnNativeEvent, this);
      return true;
    }
  }
  pa_sample_spec spec;
  spec.format = PA_SAMPLE_S16LE;
  spec.rate = static_cast<uint32_t>(m_nSampleRateHz);
  spec.channels = 2;
  pa_channel_map map;
  pa_channel_map_init_stereo(&map);
  m_pStream = pa_stream_new(m_pLoop->Context(), "Calderwave capture", &spec, &map);
  if (!m_pStream)
    return false;
  pa_stream_set_read_callback(m_pStream, OnStreamRead, this);
  pa_stream_set_state_callback(m_pStream, OnStreamState, this);

  // Fragments of about 80 ms: one wake-up per poll of the capture thread instead of many small ones.
  pa_buffer_attr attr;
  attr.maxlength = m_nServerQueueMs > 0 ? static_cast<uint32_t>(BytesForMs(m_nSampleRateHz, m_nServerQueueMs))
                                        : static_cast<uint32_t>(-1);
  attr.tlength = static_cast<uint32_t>(-1);
  attr.prebuf = static_cast<uint32_t>(-1);
  attr.minreq = static_cast<uint32_t>(-1);
  attr.fragsize = static_cast<uint32_t>(pa_usec_to_bytes(kFragmentMs * 1000, &spec));
  // The stream must not wander to another source when the virtual sink goes away, and must not keep
  // an idle virtual sink awake.
  const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE |
                                                    PA_STREAM_DONT_INHIBIT_AUTO_SUSPEND);
  if (pa_stream_connect_record(m_pStream, m_strMonitor.c_str(), &attr, flags) < 0) {
    CloseStream();
    return false;
  }
  return true;
}

void CDriverReader::ForgetSink()
{
  CloseStream();
  m_bResting = false;
  m_nSinkIndex = PA_INVALID_INDEX;
  m_setInputs.clear();
  m_activity = EActivity::Idle;
  m_nGraceBytesLeft = 0;
  m_preRoll.Clear();
}

void CDriverReader::CloseStream()
{
  if (!HasStream())
    return;
  if (m_pNativeEvent) {
    pa_mainloop_api* pApi = pa_threaded_mainloop_get_api(m_pLoop->Loop());
    pApi->io_free(m_pNativeEvent);
    m_pNativeEvent = nullptr;
  }
  m_pNative.reset();
  if (m_pStream) {
    pa_stream_set_read_callback(m_pStream, nullptr, nullptr);
    pa_stream_set_state_callback(m_pStream, nullptr, nullptr);
    if (PA_STREAM_IS_GOOD(pa_stream_get_state(m_pStream)))
      pa_stream_disconnect(m_pStream);
    pa_stream_unref(m_pStream);
    m_pStream = nullptr;
  }
  m_nLastArrivalMs = 0;
  m_nBacklogFromMs = 0;
  UpdateSleep(NowMs());
}

void CDriverReader::ListSinkInputs()
{
  if (pa_operation* pOp = pa_context_get_sink_input_info_list(m_pLoop->Context(), OnSinkInputInfo, this))
    pa_operation_unref(pOp);
}

void CDriverReader::UpdateActivity()
{
  const bool bPlaying = !m_setInputs.empty();
  if (bPlaying && m_activity != EActivity::Active) {
    // Sound starts on a device that had no stream: a new serial, even if the previous stream's
    // grace period still runs (its tail already went out under the old serial).
    m_nSerial = m_nSerial >= static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) ? 1 : m_nSerial + 1;
    m_activity = EActivity::Active;
    m_nGraceBytesLeft = 0;
    FlushPreRoll(NowMs());
    WakeUp();
    // A stream's time counts from when it joined.
    m_nActiveSinceMs = NowMs();
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_sleep.bSleeping = false;
      m_sleep.bSlept = false;
    }
    UpdateSleep(m_nActiveSinceMs);
  } else if (!bPlaying && m_activity == EActivity::Active) {
    m_activity = EActivity::Grace;
    m_nGraceBytesLeft = BytesForMs(m_nSampleRateHz, kGraceMs);
    UpdateSleep(NowMs());
    // A PipeWire stream delivers nothing once the sink sleeps, which it may do as soon as the last
    // stream left: the grace then ends by the clock.
    if (m_pNative && m_pGraceEnd)
      pa_context_rttime_restart(m_pLoop->Context(), m_pGraceEnd,
                                pa_rtclock_now() + static_cast<pa_usec_t>(kGraceMs + 2 * kFragmentMs) * 1000);
  }
}

// Connection thread: a poll found the stream resting.
void CDriverReader::OnWakeRequest(pa_mainloop_api*, pa_io_event*, int nFd, pa_io_event_flags_t, void* pUser)
{
  auto* pThis = static_cast<CDriverReader*>(pUser);
  uint64_t nCount = 0;
  [[maybe_unused]] const ssize_t nRead = read(nFd, &nCount, sizeof nCount);
  pThis->m_bWakeAsked = false;
  pThis->WakeUp();
}

void CDriverReader::OnRestCheck(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* pUser)
{
  static_cast<CDriverReader*>(pUser)->RestIfUnused();
}

// Connection thread: a grace that no delivery ended (see UpdateActivity).
void CDriverReader::OnGraceEnd(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* pUser)
{
  auto* pThis = static_cast<CDriverReader*>(pUser);
  if (pThis->m_activity != EActivity::Grace)
    return;
  pThis->m_activity = EActivity::Idle;
  pThis->m_nGraceBytesLeft = 0;
}

// Connection thread: closes the monitor stream once nobody polled for m_nRestAfterMs and nothing
// plays into the sink; otherwise looks again when that could first be the case.
void CDriverReader::RestIfUnused()
{
  if (m_bResting.load() || !HasStream() || !m_pRestCheck)
    return;
  const auto recheckIn = [this](int64_t nMs) {
    pa_context_rttime_restart(m_pLoop->Context(), m_pRestCheck,
                              pa_rtclock_now() + static_cast<pa_usec_t>(std::max<int64_t>(nMs, 1)) * 1000);
  };
  if (m_activity != EActivity::Idle || !m_setInputs.empty()) {
    recheckIn(m_nRestAfterMs);
    return;
  }
  const int64_t nSincePoll = NowMs() - m_nLastPollMs.load();
  if (nSincePoll < m_nRestAfterMs) {
    recheckIn(m_nRestAfterMs - nSincePoll);
    return;
  }
  // Set first, then the poll is looked at again: a poll that came in between either shows here or
  // has seen the rest and asked for a wake-up.
  m_bResting = true;
  if (NowMs() - m_nLastPollMs.load() < m_nRestAfterMs) {
    m_bResting = false;
    recheckIn(m_nRestAfterMs);
    return;
  }
  CloseStream();
  m_preRoll.Clear();
}

// Connection thread: opens the monitor stream again after a rest.
void CDriverReader::WakeUp()
{
  if (!m_bResting.load())
    return;
  m_bResting = false;
  if (!HasStream() && m_nSinkIndex != PA_INVALID_INDEX && !m_strMonitor.empty())
    OpenStream();
}

void CDriverReader::TakeCaptured(const uint8_t* pData, size_t nBytes)
{
  if (m_nSampleRateHz <= 0)
    return;
  size_t nKeep = 0;
  if (m_activity == EActivity::Active) {
    nKeep = nBytes;
  } else if (m_activity == EActivity::Grace) {
    nKeep = std::min(nBytes, m_nGraceBytesLeft);
    m_nGraceBytesLeft -= nKeep;
    if (m_nGraceBytesLeft == 0)
      m_activity = EActivity::Idle;
  }
  if (nKeep > 0) {
    const int64_t nNowMs = NowMs();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_sleep.bSlept && m_activity == EActivity::Active) {
      // The first audio after the sink slept: the time since the last poll's silence that this
      // audio does not cover was silence as well.
      const int64_t nUncoveredMs = nNowMs - m_sleep.nFilledToMs -
                                   static_cast<int64_t>(nKeep / kFrameBytes) * 1000 / m_nSampleRateHz;
      if (nUncoveredMs > kFragmentMs)
        m_ring.Push(nullptr, BytesForMs(m_nSampleRateHz, std::min(nUncoveredMs, kBufferMs)), m_nSerial,
                    m_nSampleRateHz, nNowMs);
    }
    m_sleep.bSlept = false;
    m_ring.Push(pData, nKeep, m_nSerial, m_nSampleRateHz, nNowMs);
    m_sleep.nFilledToMs = nNowMs;
  }
  if (nKeep < nBytes)
    PushToPreRoll(pData ? pData + nKeep : nullptr, nBytes - nKeep);
}

void CDriverReader::PushToPreRoll(const uint8_t* pData, size_t nBytes)
{
  // A full pre-roll keeps only the newest audio: the oldest gives way, as it should.
  if (pData)
    m_preRoll.Write(std::span<const uint8_t>(pData, nBytes));
  else
    m_preRoll.WriteZeros(nBytes);
}

void CDriverReader::FlushPreRoll(int64_t nNowMs)
{
  // A stream's first sound can reach the monitor before the answer that tells us the stream plays
  // into the virtual sink. The idle audio kept here is silence unless that happened; hand out what
  // follows its first non-silent frame so the stream's beginning is not lost.
  size_t nFirst = m_preRoll.Size();
  size_t nOffset = 0;
  for (const std::span<const uint8_t> piece : m_preRoll.Pieces()) {
    const auto it = std::find_if(piece.begin(), piece.end(), [](uint8_t n) { return n != 0; });
    if (it != piece.end()) {
      const size_t i = nOffset + static_cast<size_t>(it - piece.begin());
      nFirst = i - i % kFrameBytes;
      break;
    }
    nOffset += piece.size();
  }
  if (nFirst < m_preRoll.Size()) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::span<const uint8_t> piece : m_preRoll.Pieces(nFirst))
      if (!piece.empty())
        m_ring.Push(piece.data(), piece.size(), m_nSerial, m_nSampleRateHz, nNowMs);
  }
  m_preRoll.Clear();
}
