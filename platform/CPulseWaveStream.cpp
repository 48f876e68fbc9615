// One open stream of the sound server's wave layer: connecting, queueing and the loop thread's
// callbacks that write, read and hand buffers back.
#include "CPulseWaveStream.h"

#include "CPulseMainLoop.h"
#include "CWaveBackend.h"
#include "CWaveClient.h"
#include "CWaveHeader.h"
#include "PulseRequests.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// How far a sink may have rendered beyond its configured latency when a playback stream joins it
// before the stream restarts the sink's clock (see RestartSinkIfAhead). Short leftovers, such as
// the 50 ms idle blocks of a null sink without rewinds, are waited out: restarting a sink that
// other streams are playing to or recording from is not free.
constexpr pa_usec_t kSinkAheadMarginUsec = 100 * PA_USEC_PER_MSEC;

} // namespace

uint32_t CPulseWaveStream::TransferBytes(bool bOutput, bool bPipeWire, uint32_t nBufferBytes,
                                         uint32_t nQueuedBytes)
{
  if (nBufferBytes == 0 || nQueuedBytes <= nBufferBytes)
    return nQueuedBytes;
  if (bOutput || bPipeWire)
    return nBufferBytes;
  // Two buffers stay queued beyond one transfer, for the owner to hand the filled ones back.
  const uint32_t nBuffers = std::min(4u, std::max(nQueuedBytes / nBufferBytes, 3u) - 2);
  return nBufferBytes * nBuffers;
}

CPulseWaveStream::CPulseWaveStream(std::shared_ptr<CPulseMainLoop> pLoop, bool bOutput, CWaveClient* pClient)
    : m_pLoop(std::move(pLoop)), m_bOutput(bOutput), m_pClient(pClient)
{
}

CPulseWaveStream::~CPulseWaveStream()
{
  CPulseMainLoop::Guard guard(*m_pLoop);
  DisconnectLocked();
}

bool CPulseWaveStream::ToSampleSpec(const CWaveFormat& format, pa_sample_spec& spec)
{
  if (format.wFormatTag != 1)
    return false;
  switch (format.wBitsPerSample) {
  case 8:
    spec.format = PA_SAMPLE_U8;
    break;
  case 16:
    spec.format = PA_SAMPLE_S16LE;
    break;
  case 24:
    spec.format = PA_SAMPLE_S24LE;
    break;
  case 32:
    spec.format = PA_SAMPLE_S32LE;
    break;
  default:
    return false;
  }
  spec.rate = format.nSamplesPerSec;
  spec.channels = static_cast<uint8_t>(format.nChannels);
  return format.nChannels > 0 && format.nChannels <= PA_CHANNELS_MAX && pa_sample_spec_valid(&spec) != 0;
}

uint32_t CPulseWaveStream::Connect(const std::string& strDevice, const pa_sample_spec& spec,
                                   uint32_t nBufferBytes, uint32_t nQueuedBytes)
{
  CPulseMainLoop::Guard guard(*m_pLoop);
  const bool bPipeWire = m_pLoop->IsPipeWireServer();
  const uint32_t nTransferBytes = TransferBytes(m_bOutput, bPipeWire, nBufferBytes, nQueuedBytes);
  pa_proplist* pProps = pa_proplist_new();
  pa_proplist_sets(pProps, PA_PROP_APPLICATION_NAME, "Calderwave");
  pa_proplist_sets(pProps, PA_PROP_MEDIA_ROLE, "production");
  m_pStream.reset(pa_stream_new_with_proplist(
      m_pLoop->Context(), m_bOutput ? "Monitoring output" : "Monitoring input", &spec, nullptr, pProps));
  pa_proplist_free(pProps);
  if (!m_pStream)
    return static_cast<uint32_t>(pa_context_errno(m_pLoop->Context()));
  pa_stream_set_state_callback(m_pStream.get(), StateCallback, this);

  pa_buffer_attr attr;
  attr.maxlength = static_cast<uint32_t>(-1);
  attr.prebuf = static_cast<uint32_t>(-1);
  attr.tlength = static_cast<uint32_t>(-1);
  attr.minreq = static_cast<uint32_t>(-1);
  attr.fragsize = static_cast<uint32_t>(-1);
  // The pipe's output and input must stay on the devices they were opened on: following a
  // default-device change could play the virtual device's sound back into itself.
  auto flags = PA_STREAM_DONT_MOVE;
  const char* szDevice = strDevice.empty() ? nullptr : strDevice.c_str();
  int nResult;
  if (m_bOutput) {
    if (!OpenWriteWakeLocked())
      return FailLocked();
    // Played like a device: a buffer is reported done once it has been played. The server asks for
    // more (and WriteCallback reports buffers done) once a whole transfer has been played. On
    // PulseAudio the server's target fill is what the owner keeps queued less one buffer: the
    // buffer the owner hands back waits here and is written at the server's next ask, in the same
    // wake-up (293 -> 212 wake-ups a second of the loop thread while the pipe runs). PipeWire's
    // service asks more often with that surplus (its own thread 435 -> 480 wake-ups a second, ours
    // 295 -> 340): there the target fill is all the owner keeps queued, each buffer written as it
    // comes. (With latency adjustment the server would cut its target fill by the sink's share,
    // hold the owner's surplus beyond it, and ask again only after half the queue had played:
    // buffers done late.)
    m_nBufferBytes = nBufferBytes;
    m_bWriteOnAsk = !bPipeWire && nQueuedBytes > nBufferBytes;
    attr.tlength = m_bWriteOnAsk ? nQueuedBytes - nBufferBytes : std::max(nQueuedBytes, nBufferBytes);
    attr.minreq = nTransferBytes;
    attr.prebuf = nBufferBytes;
    flags = static_cast<pa_stream_flags_t>(flags | PA_STREAM_EARLY_REQUESTS);
    pa_stream_set_write_callback(m_pStream.get(), WriteCallback, this);
    nResult = pa_stream_connect_playback(m_pStream.get(), szDevice, &attr, flags, nullptr, nullptr);
  } else {
    // The source delivers a transfer's worth at a time, which fills that many queued buffers.
    attr.fragsize = nTransferBytes;
    flags = static_cast<pa_stream_flags_t>(flags | PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
    pa_stream_set_read_callback(m_pStream.get(), ReadCallback, this);
    nResult = pa_stream_connect_record(m_pStream.get(), szDevice, &attr, flags);
  }
  if (nResult < 0)
    return FailLocked();
  while (true) {
    const pa_stream_state_t state = pa_stream_get_state(m_pStream.get());
    if (state == PA_STREAM_READY)
      break;
    if (!PA_STREAM_IS_GOOD(state))
      return FailLocked();
    m_pLoop->Wait();
  }
  if (m_bOutput)
    RestartSinkIfAhead();
  std::lock_guard lock(m_queueMutex);
  m_bAccepting = true;
  return kWaveErrNone;
}

uint32_t CPulseWaveStream::Queue(CWaveHeader& header)
{
  {
    std::lock_guard lock(m_queueMutex);
    if (!m_bAccepting)
      return kWaveErrNotOpen;
    if (!header.bPrepared)
      return kWaveErrUnprepared;
    if (header.bQueued)
      return kWaveErrStillPlaying;
    if (m_pending.Size() + m_unwritten.Size() >= kMaxQueuedBuffers)
      return kWaveErrQueueFull;
    header.nBytesRecorded = 0;
    header.bQueued = true;
    if (!m_bOutput) {
      m_pending.TryPush({&header, 0});
      return kWaveErrNone;
    }
    m_unwritten.TryPush(&header);
    // The server's next ask writes it; a server that is already waiting has the loop thread woken.
    if (m_bWriteOnAsk && !m_bServerWaiting)
      return kWaveErrNone;
    m_bServerWaiting = false;
  }
  const uint64_t nOne = 1;
  [[maybe_unused]] const ssize_t nWritten = write(m_nWriteWakeFd, &nOne, sizeof nOne);
  return kWaveErrNone;
}

uint32_t CPulseWaveStream::Start()
{
  if (m_bOutput)
    return kWaveErrNone;
  CPulseMainLoop::Guard guard(*m_pLoop);
  if (!AcceptingLocked() || !m_pStream)
    return kWaveErrNotOpen;
  CSuccessRequest request{m_pLoop.get(), false};
  m_pLoop->WaitForOperation(pa_stream_cork(m_pStream.get(), 0, StreamSuccessCallback, &request));
  return request.bSuccess ? kWaveErrNone : static_cast<uint32_t>(pa_context_errno(m_pLoop->Context()));
}

uint32_t CPulseWaveStream::Reset()
{
  CPulseMainLoop::Guard guard(*m_pLoop);
  {
    std::lock_guard lock(m_queueMutex);
    m_bAccepting = false;
    m_bServerWaiting = true; // flushed: the server has room for everything queued next
  }
  if (m_pStream && pa_stream_get_state(m_pStream.get()) == PA_STREAM_READY) {
    CSuccessRequest request{m_pLoop.get(), false};
    m_pLoop->WaitForOperation(pa_stream_cork(m_pStream.get(), 1, StreamSuccessCallback, &request));
    m_pLoop->WaitForOperation(pa_stream_flush(m_pStream.get(), StreamSuccessCallback, &request));
  }
  CompleteAllLocked();
  return kWaveErrNone;
}

uint32_t CPulseWaveStream::Close()
{
  CPulseMainLoop::Guard guard(*m_pLoop);
  {
    std::lock_guard lock(m_queueMutex);
    if (!m_pending.Empty() || !m_unwritten.Empty())
      return kWaveErrStillPlaying;
  }
  DisconnectLocked();
  return kWaveErrNone;
}

bool CPulseWaveStream::IsQueued(const CWaveHeader& header)
{
  std::lock_guard lock(m_queueMutex);
  return header.bQueued;
}

bool CPulseWaveStream::AcceptingLocked()
{
  std::lock_guard lock(m_queueMutex);
  return m_bAccepting;
}

bool CPulseWaveStream::OpenWriteWakeLocked()
{
  m_nWriteWakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (m_nWriteWakeFd < 0)
    return false;
  pa_mainloop_api* pApi = pa_threaded_mainloop_get_api(m_pLoop->Loop());
  m_pWriteWake = pApi->io_new(pApi, m_nWriteWakeFd, PA_IO_EVENT_INPUT, WriteWakeCallback, this);
  return m_pWriteWake != nullptr;
}

uint32_t CPulseWaveStream::FailLocked()
{
  const auto nError = static_cast<uint32_t>(pa_context_errno(m_pLoop->Context()));
  DisconnectLocked();
  return nError != 0 ? nError : static_cast<uint32_t>(PA_ERR_UNKNOWN);
}

// Owner's thread with the loop lock, right after the playback stream became ready. A sink that
// nobody asked for low latency renders far ahead of real time (a null sink idles in blocks of
// two seconds); when this stream lowers the sink's latency, the audio it has already rendered
// cannot always be rewound (a null sink may rewind no more than its new, short latency). Sound
// queued now would then be heard only after that stale block has run out, up to two seconds
// later, and the owner's buffers would not come back meanwhile. Suspending and resuming the sink
// drops what it rendered ahead and restarts its clock at the low latency; a sink that is not
// ahead of its configured latency (the usual case, or a sink that rewinds) is left alone.
void CPulseWaveStream::RestartSinkIfAhead()
{
  const uint32_t nSink = pa_stream_get_device_index(m_pStream.get());
  if (nSink == PA_INVALID_INDEX)
    return;
  CSinkTimingRequest timing;
  timing.pLoop = m_pLoop.get();
  if (!m_pLoop->WaitForOperation(
          pa_context_get_sink_info_by_index(m_pLoop->Context(), nSink, SinkTimingCallback, &timing)) ||
      !timing.bFound || !PA_SINK_IS_OPENED(timing.eState) ||
      timing.nLatencyUsec <= timing.nConfiguredLatencyUsec + kSinkAheadMarginUsec)
    return;
  CSuccessRequest suspend{m_pLoop.get(), false};
  m_pLoop->WaitForOperation(
      pa_context_suspend_sink_by_index(m_pLoop->Context(), nSink, 1, SuccessCallback, &suspend));
  if (!suspend.bSuccess)
    return;
  CSuccessRequest resume{m_pLoop.get(), false};
  m_pLoop->WaitForOperation(
      pa_context_suspend_sink_by_index(m_pLoop->Context(), nSink, 0, SuccessCallback, &resume));
}

void CPulseWaveStream::DisconnectLocked()
{
  {
    std::lock_guard lock(m_queueMutex);
    m_bAccepting = false;
  }
  if (m_pWriteWake) {
    pa_mainloop_api* pApi = pa_threaded_mainloop_get_api(m_pLoop->Loop());
    pApi->io_free(m_pWriteWake);
    m_pWriteWake = nullptr;
  }
  if (m_nWriteWakeFd >= 0) {
    close(m_nWriteWakeFd);
    m_nWriteWakeFd = -1;
  }
  if (!m_pStream)
    return;
  pa_stream_set_state_callback(m_pStream.get(), nullptr, nullptr);
  pa_stream_set_write_callback(m_pStream.get(), nullptr, nullptr);
  pa_stream_set_read_callback(m_pStream.get(), nullptr, nullptr);
  if (PA_STREAM_IS_GOOD(pa_stream_get_state(m_pStream.get())))
    pa_stream_disconnect(m_pStream.get());
  m_pStream.reset();
}

void CPulseWaveStream::CompleteAllLocked()
{
  CDoneList done(*this);
  std::unique_lock lock(m_queueMutex);
  while (!m_pending.Empty() || !m_unwritten.Empty()) {
    CWaveHeader* pHeader;
    if (!m_pending.Empty()) {
      pHeader = m_pending.Front().pHeader;
      m_pending.TryPop();
    } else {
      pHeader = m_unwritten.Front();
      m_unwritten.TryPop();
    }
    pHeader->bQueued = false;
    if (!done.Add(pHeader)) {
      lock.unlock();
      done.Flush();
      lock.lock();
    }
  }
}

void CPulseWaveStream::StateCallback(pa_stream* pStream, void* pUser)
{
  auto* pSelf = static_cast<CPulseWaveStream*>(pUser);
  if (!PA_STREAM_IS_GOOD(pa_stream_get_state(pStream))) {
    {
      std::lock_guard lock(pSelf->m_queueMutex);
      pSelf->m_bAccepting = false;
    }
    pSelf->CompleteAllLocked();
  }
  pSelf->m_pLoop->Signal();
}

void CPulseWaveStream::WriteUnwrittenLocked()
{
  size_t nWritable = pa_stream_writable_size(m_pStream.get());
  if (nWritable == static_cast<size_t>(-1))
    return; // the stream is failing: its state callback hands every buffer back
  // Written on ask: while the server has room for it (a buffer longer than the server's target
  // fill once the server holds nothing else). Otherwise every buffer at once.
  while (m_bAccepting && !m_unwritten.Empty() &&
         (!m_bWriteOnAsk || nWritable >= m_unwritten.Front()->nBufferLength || m_pending.Empty())) {
    CWaveHeader* pHeader = m_unwritten.Front();
    if (pHeader->nBufferLength > 0) {
      if (pa_stream_write(m_pStream.get(), pHeader->pData, pHeader->nBufferLength, nullptr, 0,
                          PA_SEEK_RELATIVE) < 0)
        return;
      m_nWrittenBytes += pHeader->nBufferLength;
      nWritable -= std::min<size_t>(nWritable, pHeader->nBufferLength);
    }
    // Moves within the queued count, which Queue keeps within both rings' room.
    m_unwritten.TryPop();
    m_pending.TryPush({pHeader, m_nWrittenBytes});
  }
  m_bServerWaiting = m_unwritten.Empty() && nWritable >= m_nBufferBytes;
}

void CPulseWaveStream::WriteWakeCallback(pa_mainloop_api*, pa_io_event*, int nFd, pa_io_event_flags_t,
                                         void* pUser)
{
  auto* pSelf = static_cast<CPulseWaveStream*>(pUser);
  uint64_t nCount = 0;
  [[maybe_unused]] const ssize_t nRead = read(nFd, &nCount, sizeof nCount);
  std::lock_guard lock(pSelf->m_queueMutex);
  pSelf->WriteUnwrittenLocked();
}

void CPulseWaveStream::WriteCallback(pa_stream* pStream, size_t, void* pUser)
{
  auto* pSelf = static_cast<CPulseWaveStream*>(pUser);
  const size_t nWritable = pa_stream_writable_size(pStream);
  const pa_buffer_attr* pAttr = pa_stream_get_buffer_attr(pStream);
  if (nWritable == static_cast<size_t>(-1) || !pAttr)
    return;
  const auto nPlayed = static_cast<int64_t>(pSelf->m_nWrittenBytes) - static_cast<int64_t>(pAttr->tlength) +
                       static_cast<int64_t>(nWritable);
  CDoneList done(*pSelf);
  std::unique_lock lock(pSelf->m_queueMutex);
  // The buffer waiting on our side first, so that the server is full again at once.
  pSelf->WriteUnwrittenLocked();
  while (!pSelf->m_pending.Empty() && static_cast<int64_t>(pSelf->m_pending.Front().nEndByte) <= nPlayed) {
    CWaveHeader* pHeader = pSelf->m_pending.Front().pHeader;
    pSelf->m_pending.TryPop();
    pHeader->bQueued = false;
    if (!done.Add(pHeader)) {
      lock.unlock();
      done.Flush();
      lock.lock();
    }
  }
}

void CPulseWaveStream::ReadCallback(pa_stream* pStream, size_t, void* pUser)
{
  auto* pSelf = static_cast<CPulseWaveStream*>(pUser);
  CDoneList done(*pSelf);
  std::unique_lock lock(pSelf->m_queueMutex);
  while (true) {
    const void* pData = nullptr;
    size_t nBytes = 0;
    if (pa_stream_peek(pStream, &pData, &nBytes) < 0 || nBytes == 0)
      break;
    size_t nOffset = 0;
    while (nOffset < nBytes && !pSelf->m_pending.Empty()) {
      CWaveHeader* pHeader = pSelf->m_pending.Front().pHeader;
      const size_t nTake =
          std::min<size_t>(nBytes - nOffset, pHeader->nBufferLength - pHeader->nBytesRecorded);
      if (pData)
        std::memcpy(pHeader->pData + pHeader->nBytesRecorded, static_cast<const uint8_t*>(pData) + nOffset,
                    nTake);
      else if (nTake > 0) // a hole in the recording reads as silence
        std::memset(pHeader->pData + pHeader->nBytesRecorded, 0, nTake);
      pHeader->nBytesRecorded += static_cast<uint32_t>(nTake);
      nOffset += nTake;
      if (pHeader->nBytesRecorded >= pHeader->nBufferLength) {
        pSelf->m_pending.TryPop();
        pHeader->bQueued = false;
        if (!done.Add(pHeader)) {
          lock.unlock();
          done.Flush();
          lock.lock();
        }
      }
    }
    pa_stream_drop(pStream);
  }
}

void CPulseWaveStream::CDoneList::Flush()
{
  for (size_t i = 0; i < m_nCount; ++i)
    m_stream.m_pClient->OnWaveBufferDone(m_apHeaders[i]);
  m_nCount = 0;
}
