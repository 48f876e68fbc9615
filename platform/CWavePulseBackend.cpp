#include "CWavePulseBackend.h"

#include "CPulseMainLoop.h"
#include "CWaveClient.h"
#include "CWaveHeader.h"
#include "CWaveStream.h"

#include <pulse/pulseaudio.h>

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <mutex>

namespace {

struct CDeviceEntry {
  uint32_t nIndex = 0;
  std::string strName;
  std::string strDescription;
};

struct CListRequest {
  CPulseMainLoop* pLoop = nullptr;
  std::vector<CDeviceEntry> entries;
};

// Loop thread: collects one entry; signals the waiting caller at the end of the list.
template <typename Info>
void CollectDevice(const Info* pInfo, int nEol, void* pUser)
{
  auto* pRequest = static_cast<CListRequest*>(pUser);
  if (nEol != 0 || !pInfo) {
    pRequest->pLoop->Signal();
    return;
  }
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

// Lists sinks or sources sorted by the server's index. The caller holds the loop's lock.
std::vector<CDeviceEntry> ListDevices(CPulseMainLoop& loop, CWaveBackend::EDirection eDirection)
{
  CListRequest request;
  request.pLoop = &loop;
  pa_operation* pOp = eDirection == CWaveBackend::EDirection::Output
                          ? pa_context_get_sink_info_list(loop.Context(), SinkInfoCallback, &request)
                          : pa_context_get_source_info_list(loop.Context(), SourceInfoCallback, &request);
  loop.WaitForOperation(pOp);
  std::sort(request.entries.begin(), request.entries.end(),
            [](const CDeviceEntry& a, const CDeviceEntry& b) { return a.nIndex < b.nIndex; });
  return request.entries;
}

struct CSuccessRequest {
  CPulseMainLoop* pLoop = nullptr;
  bool bSuccess = false;
};

void SuccessCallback(pa_context*, int nSuccess, void* pUser)
{
  auto* pRequest = static_cast<CSuccessRequest*>(pUser);
  pRequest->bSuccess = nSuccess != 0;
  pRequest->pLoop->Signal();
}

void StreamSuccessCallback(pa_stream*, int nSuccess, void* pUser)
{
  auto* pRequest = static_cast<CSuccessRequest*>(pUser);
  pRequest->bSuccess = nSuccess != 0;
  pRequest->pLoop->Signal();
}

struct CServerInfoRequest {
  CPulseMainLoop* pLoop = nullptr;
  std::string strDefaultSink;
};

void ServerInfoCallback(pa_context*, const pa_server_info* pInfo, void* pUser)
{
  auto* pRequest = static_cast<CServerInfoRequest*>(pUser);
  if (pInfo && pInfo->default_sink_name)
    pRequest->strDefaultSink = pInfo->default_sink_name;
  pRequest->pLoop->Signal();
}

struct CSinkInputRequest {
  CPulseMainLoop* pLoop = nullptr;
  std::vector<std::pair<uint32_t, uint32_t>> inputs; // (sink input index, sink index)
};

void SinkInputCallback(pa_context*, const pa_sink_input_info* pInfo, int nEol, void* pUser)
{
  auto* pRequest = static_cast<CSinkInputRequest*>(pUser);
  if (nEol != 0 || !pInfo) {
    pRequest->pLoop->Signal();
    return;
  }
  pRequest->inputs.emplace_back(pInfo->index, pInfo->sink);
}

struct CSinkTimingRequest {
  CPulseMainLoop* pLoop = nullptr;
  bool bFound = false;
  pa_sink_state_t eState = PA_SINK_INVALID_STATE;
  pa_usec_t nLatencyUsec = 0;           // how far ahead of real time the sink has rendered now
  pa_usec_t nConfiguredLatencyUsec = 0; // what its streams asked for
};

void SinkTimingCallback(pa_context*, const pa_sink_info* pInfo, int nEol, void* pUser)
{
  auto* pRequest = static_cast<CSinkTimingRequest*>(pUser);
  if (nEol != 0 || !pInfo) {
    pRequest->pLoop->Signal();
    return;
  }
  pRequest->bFound = true;
  pRequest->eState = pInfo->state;
  pRequest->nLatencyUsec = pInfo->latency;
  pRequest->nConfiguredLatencyUsec = pInfo->configured_latency;
}

// How far a sink may have rendered beyond its configured latency when a playback stream joins it
// before the stream restarts the sink's clock (see RestartSinkIfAhead). Short leftovers, such as
// the 50 ms idle blocks of a null sink without rewinds, are waited out: restarting a sink that
// other streams are playing to or recording from is not free.
constexpr pa_usec_t kSinkAheadMarginUsec = 100 * PA_USEC_PER_MSEC;

bool ToSampleSpec(const CWaveFormat& format, pa_sample_spec& spec)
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

struct CStreamUnref {
  void operator()(pa_stream* pStream) const { pa_stream_unref(pStream); }
};

// One open sink (output) or source (input). Buffers are copied to the server as they are queued
// (output) or filled from the server's fragments (input); a queued output buffer is reported done
// once the server has played past its last byte, which paces the owner like a hardware device.
//
// The owner's threads queue buffers without the loop's lock: that lock is held by the loop thread
// for as long as it handles the server's messages, and the owner's thread, woken by a buffer done
// report from inside that handling, would otherwise wait for it on every buffer (a priority-
// inheriting lock, so each such wait is a round trip through the kernel). The queue has a lock of
// its own; an output buffer is handed to the loop thread through an event counter, and the loop
// thread writes it to the server at once.
class CPulseWaveStream final : public CWaveStream {
public:
  CPulseWaveStream(std::shared_ptr<CPulseMainLoop> pLoop, bool bOutput, CWaveClient* pClient)
      : m_pLoop(std::move(pLoop)), m_bOutput(bOutput), m_pClient(pClient)
  {
  }

  ~CPulseWaveStream() override
  {
    CPulseMainLoop::Guard guard(*m_pLoop);
    DisconnectLocked();
  }

  // Owner's thread, without the loop lock.
  uint32_t Connect(const std::string& strDevice, const pa_sample_spec& spec, uint32_t nBufferBytes,
                   uint32_t nQueuedBytes)
  {
    CPulseMainLoop::Guard guard(*m_pLoop);
    pa_proplist* pProps = pa_proplist_new();
    pa_proplist_sets(pProps, PA_PROP_APPLICATION_NAME, "Calderwave");
    pa_proplist_sets(pProps, PA_PROP_MEDIA_ROLE, "production");
    m_pStream.reset(pa_stream_new_with_proplist(m_pLoop->Context(),
                                                m_bOutput ? "Monitoring output" : "Monitoring input", &spec,
                                                nullptr, pProps));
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
      // Played like a device with the owner's buffers as its fragments: the server's target fill
      // is exactly what the owner keeps queued and the sink is asked to fetch one buffer at a
      // time, so the server asks for more, and WriteCallback reports a buffer done, each time one
      // buffer has been played. (With latency adjustment the server would cut its target fill by
      // the sink's share, hold the owner's surplus beyond it, and ask again only after half the
      // queue had played: three buffers done at once, each up to two buffers late.)
      attr.tlength = std::max(nQueuedBytes, nBufferBytes);
      attr.minreq = nBufferBytes;
      attr.prebuf = nBufferBytes;
      flags = static_cast<pa_stream_flags_t>(flags | PA_STREAM_EARLY_REQUESTS);
      pa_stream_set_write_callback(m_pStream.get(), WriteCallback, this);
      nResult = pa_stream_connect_playback(m_pStream.get(), szDevice, &attr, flags, nullptr, nullptr);
    } else {
      // The source delivers one buffer's worth at a time.
      attr.fragsize = nBufferBytes;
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

  // Owner's thread, without the loop lock: takes only the queue's own lock.
  uint32_t Queue(CWaveHeader& header) override
  {
    {
      std::lock_guard lock(m_queueMutex);
      if (!m_bAccepting)
        return kWaveErrNotOpen;
      if (!header.bPrepared)
        return kWaveErrUnprepared;
      if (header.bQueued)
        return kWaveErrStillPlaying;
      header.nBytesRecorded = 0;
      header.bQueued = true;
      if (!m_bOutput) {
        m_pending.push_back({&header, 0});
        return kWaveErrNone;
      }
      m_unwritten.push_back(&header);
    }
    // The loop thread writes it; the counter wakes it from waiting for the server.
    const uint64_t nOne = 1;
    [[maybe_unused]] const ssize_t nWritten = write(m_nWriteWakeFd, &nOne, sizeof nOne);
    return kWaveErrNone;
  }

  uint32_t Start() override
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

  uint32_t Reset() override
  {
    CPulseMainLoop::Guard guard(*m_pLoop);
    {
      std::lock_guard lock(m_queueMutex);
      m_bAccepting = false;
    }
    if (m_pStream && pa_stream_get_state(m_pStream.get()) == PA_STREAM_READY) {
      CSuccessRequest request{m_pLoop.get(), false};
      m_pLoop->WaitForOperation(pa_stream_cork(m_pStream.get(), 1, StreamSuccessCallback, &request));
      m_pLoop->WaitForOperation(pa_stream_flush(m_pStream.get(), StreamSuccessCallback, &request));
    }
    CompleteAllLocked();
    return kWaveErrNone;
  }

  uint32_t Close() override
  {
    CPulseMainLoop::Guard guard(*m_pLoop);
    {
      std::lock_guard lock(m_queueMutex);
      if (!m_pending.empty() || !m_unwritten.empty())
        return kWaveErrStillPlaying;
    }
    DisconnectLocked();
    return kWaveErrNone;
  }

protected:
  bool IsQueued(const CWaveHeader& header) override
  {
    std::lock_guard lock(m_queueMutex);
    return header.bQueued;
  }

private:
  // Buffers finished in one pass of a callback; reported after the queue's lock is let go, so the
  // woken owner does not find it taken.
  class CDoneList {
  public:
    explicit CDoneList(CPulseWaveStream& stream) : m_stream(stream) {}
    ~CDoneList() { Flush(); }
    CDoneList(const CDoneList&) = delete;
    CDoneList& operator=(const CDoneList&) = delete;
    // Caller holds the queue's lock only when the list has room (see Add's return).
    bool Add(CWaveHeader* pHeader)
    {
      m_apHeaders[m_nCount++] = pHeader;
      return m_nCount < m_apHeaders.size();
    }
    // Loop thread, without the queue's lock.
    void Flush()
    {
      for (size_t i = 0; i < m_nCount; ++i)
        m_stream.m_pClient->OnWaveBufferDone(m_apHeaders[i]);
      m_nCount = 0;
    }

  private:
    CPulseWaveStream& m_stream;
    std::array<CWaveHeader*, 8> m_apHeaders{};
    size_t m_nCount = 0;
  };

  bool AcceptingLocked()
  {
    std::lock_guard lock(m_queueMutex);
    return m_bAccepting;
  }

  // Owner's thread with the loop lock: the counter through which queued output buffers reach the
  // loop thread.
  bool OpenWriteWakeLocked()
  {
    m_nWriteWakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_nWriteWakeFd < 0)
      return false;
    pa_mainloop_api* pApi = pa_threaded_mainloop_get_api(m_pLoop->Loop());
    m_pWriteWake = pApi->io_new(pApi, m_nWriteWakeFd, PA_IO_EVENT_INPUT, WriteWakeCallback, this);
    return m_pWriteWake != nullptr;
  }

  uint32_t FailLocked()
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
  void RestartSinkIfAhead()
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

  void DisconnectLocked()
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

  // Loop thread or owner with the loop lock: hands every queued header back, oldest first (those
  // written to the server before those still waiting to be written).
  void CompleteAllLocked()
  {
    CDoneList done(*this);
    std::unique_lock lock(m_queueMutex);
    while (!m_pending.empty() || !m_unwritten.empty()) {
      CWaveHeader* pHeader;
      if (!m_pending.empty()) {
        pHeader = m_pending.front().pHeader;
        m_pending.pop_front();
      } else {
        pHeader = m_unwritten.front();
        m_unwritten.pop_front();
      }
      pHeader->bQueued = false;
      if (!done.Add(pHeader)) {
        lock.unlock();
        done.Flush();
        lock.lock();
      }
    }
  }

  // Loop thread: a lost device gives its buffers back so that the owner never waits for them.
  static void StateCallback(pa_stream* pStream, void* pUser)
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

  // Loop thread: writes the output buffers the owner queued since the last time, in order.
  static void WriteWakeCallback(pa_mainloop_api*, pa_io_event*, int nFd, pa_io_event_flags_t, void* pUser)
  {
    auto* pSelf = static_cast<CPulseWaveStream*>(pUser);
    uint64_t nCount = 0;
    [[maybe_unused]] const ssize_t nRead = read(nFd, &nCount, sizeof nCount);
    std::lock_guard lock(pSelf->m_queueMutex);
    while (pSelf->m_bAccepting && !pSelf->m_unwritten.empty()) {
      CWaveHeader* pHeader = pSelf->m_unwritten.front();
      if (pHeader->nBufferLength > 0) {
        if (pa_stream_write(pSelf->m_pStream.get(), pHeader->pData, pHeader->nBufferLength, nullptr, 0,
                            PA_SEEK_RELATIVE) < 0)
          break; // the stream is failing: its state callback hands every buffer back
        pSelf->m_nWrittenBytes += pHeader->nBufferLength;
      }
      pSelf->m_unwritten.pop_front();
      pSelf->m_pending.push_back({pHeader, pSelf->m_nWrittenBytes});
    }
  }

  // Loop thread: the server asks for more, so it has played what it held beyond its target fill;
  // every buffer that ends at or before the played position is done.
  static void WriteCallback(pa_stream* pStream, size_t, void* pUser)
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
    while (!pSelf->m_pending.empty() && static_cast<int64_t>(pSelf->m_pending.front().nEndByte) <= nPlayed) {
      CWaveHeader* pHeader = pSelf->m_pending.front().pHeader;
      pSelf->m_pending.pop_front();
      pHeader->bQueued = false;
      if (!done.Add(pHeader)) {
        lock.unlock();
        done.Flush();
        lock.lock();
      }
    }
  }

  // Loop thread: copies the recorded fragments into the queued buffers in order; a full buffer
  // is done. Sound that arrives while no buffer is queued is dropped, as a device would.
  static void ReadCallback(pa_stream* pStream, size_t, void* pUser)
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
      while (nOffset < nBytes && !pSelf->m_pending.empty()) {
        CWaveHeader* pHeader = pSelf->m_pending.front().pHeader;
        const size_t nTake = std::min<size_t>(nBytes - nOffset, pHeader->nBufferLength - pHeader->nBytesRecorded);
        if (pData)
          std::memcpy(pHeader->pData + pHeader->nBytesRecorded, static_cast<const uint8_t*>(pData) + nOffset, nTake);
        else if (nTake > 0) // a hole in the recording reads as silence
          std::memset(pHeader->pData + pHeader->nBytesRecorded, 0, nTake);
        pHeader->nBytesRecorded += static_cast<uint32_t>(nTake);
        nOffset += nTake;
        if (pHeader->nBytesRecorded >= pHeader->nBufferLength) {
          pSelf->m_pending.pop_front();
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

  struct CPending {
    CWaveHeader* pHeader;
    uint64_t nEndByte; // output: bytes written to the server up to and including this buffer
  };

  std::shared_ptr<CPulseMainLoop> m_pLoop;
  const bool m_bOutput;
  CWaveClient* const m_pClient;
  std::unique_ptr<pa_stream, CStreamUnref> m_pStream;
  int m_nWriteWakeFd = -1;             // output: counts buffers queued for the loop thread to write
  pa_io_event* m_pWriteWake = nullptr; // the loop's watch on m_nWriteWakeFd
  uint64_t m_nWrittenBytes = 0;        // loop thread

  // Guards the queue and the headers' queued state between the owner's threads and the loop thread.
  std::mutex m_queueMutex;
  bool m_bAccepting = false;
  std::deque<CPending> m_pending;       // input: queued; output: written to the server, oldest first
  std::deque<CWaveHeader*> m_unwritten; // output: queued, not yet written
};

} // namespace

CWavePulseBackend::CWavePulseBackend() = default;

CWavePulseBackend::~CWavePulseBackend() = default;

std::shared_ptr<CPulseMainLoop> CWavePulseBackend::Connection()
{
  if (m_pLoop && m_pLoop->IsConnected())
    return m_pLoop;
  auto pLoop = std::make_shared<CPulseMainLoop>();
  if (!pLoop->Connect("Calderwave"))
    return nullptr;
  m_pLoop = pLoop;
  return m_pLoop;
}

std::vector<std::string> CWavePulseBackend::ProductNames(EDirection eDirection)
{
  std::lock_guard lock(m_mutex);
  std::vector<std::string> names;
  auto pLoop = Connection();
  if (!pLoop)
    return names;
  CPulseMainLoop::Guard guard(*pLoop);
  for (const CDeviceEntry& entry : ListDevices(*pLoop, eDirection))
    names.push_back(WaveProductName(entry.strDescription.empty() ? entry.strName : entry.strDescription));
  return names;
}

uint32_t CWavePulseBackend::Open(EDirection eDirection, int nDevice, const CWaveFormat& format, uint32_t nBufferBytes,
                                 uint32_t nQueuedBytes, CWaveClient* pClient, std::unique_ptr<CWaveStream>& pStream)
{
  pa_sample_spec spec{};
  if (!pClient || !ToSampleSpec(format, spec))
    return kWaveErrBadFormat;
  std::shared_ptr<CPulseMainLoop> pLoop;
  std::string strDevice;
  {
    std::lock_guard lock(m_mutex);
    pLoop = Connection();
    if (!pLoop)
      return PA_ERR_CONNECTIONREFUSED;
    if (nDevice != kWaveMapper) {
      CPulseMainLoop::Guard guard(*pLoop);
      const std::vector<CDeviceEntry> devices = ListDevices(*pLoop, eDirection);
      if (nDevice < 0 || static_cast<size_t>(nDevice) >= devices.size())
        return kWaveErrBadDevice;
      strDevice = devices[static_cast<size_t>(nDevice)].strName;
    }
  }
  auto pNew = std::make_unique<CPulseWaveStream>(pLoop, eDirection == EDirection::Output, pClient);
  const uint32_t nError = pNew->Connect(strDevice, spec, nBufferBytes, nQueuedBytes);
  if (nError != kWaveErrNone)
    return nError;
  pStream = std::move(pNew);
  return kWaveErrNone;
}

std::string CWavePulseBackend::ErrorText(uint32_t nError)
{
  if (nError == kWaveErrNone || nError >= 0x100)
    return CWaveBackend::ErrorText(nError);
  const char* szText = pa_strerror(static_cast<int>(nError));
  std::string strText = szText ? szText : "Unknown sound server error.";
  if (strText.size() > 100)
    strText.resize(100);
  return strText;
}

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
  pLoop->WaitForOperation(pa_context_set_default_sink(pLoop->Context(), strId.c_str(), SuccessCallback, &request));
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
