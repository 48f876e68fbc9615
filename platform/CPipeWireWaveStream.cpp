/*
 * Runs one wave device as a native PipeWire stream with a thread loop of its own. Connect builds
 * the loop, context, core and stream, registers CListener's callbacks and waits until the stream
 * is linked. The owner's Queue puts headers into a fixed ring under m_queueMutex; on PipeWire's
 * data thread, Process copies each graph cycle's buffer to or from the front headers and hands
 * finished ones to the client. CompleteAll returns every queued header at once, on Reset or when
 * the server ends the stream. Disconnect releases what exists in reverse order and backs every
 * failed step of Connect, Close and the destructor.
 */
#include "CPipeWireWaveStream.h"

#include "CWaveBackend.h"
#include "CWaveClient.h"
#include "CWaveHeader.h"

#include <pipewire/pipewire.h>
#include <pulse/def.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

namespace {

// Each wait restarts on every state change, so Connect fails with a timeout only after this many
// seconds pass without one.
constexpr int kConnectWaitSeconds = 3;

// pw_init runs once per process, however many streams connect and from whichever thread.
void InitPipeWireOnce()
{
  static std::once_flag once;
  std::call_once(once, [] { pw_init(nullptr, nullptr); });
}

} // namespace

// Heap-allocated so the hook's address stays fixed while registered on the stream; Disconnect
// removes the hook before deleting it.
struct CPipeWireWaveStream::CListener {
  spa_hook hook{};
  pw_stream_events events{};
  pw_stream_state eState = PW_STREAM_STATE_CONNECTING;

  static void Process(void* pUser)
  {
    // pUser is the stream object given to pw_stream_add_listener; with PW_STREAM_FLAG_RT_PROCESS
    // this runs on the data thread.
    auto* pSelf = static_cast<CPipeWireWaveStream*>(pUser);
    if (pSelf->m_bOutput)
      pSelf->ProcessOutput();
    else
      pSelf->ProcessInput();
  }

  static void StateChanged(void* pUser, pw_stream_state, pw_stream_state eState, const char*)
  {
    auto* pSelf = static_cast<CPipeWireWaveStream*>(pUser);
    pSelf->m_pListener->eState = eState;
    // Latches once linked: an input connects inactive and so reaches only the paused state before
    // Start.
    if (eState == PW_STREAM_STATE_PAUSED || eState == PW_STREAM_STATE_STREAMING)
      pSelf->m_bConnected = true;
    // Ended by the server (the node was destroyed, its device went): every buffer comes back, and
    // the owner learns it from the next Queue.
    if (eState == PW_STREAM_STATE_ERROR || (eState == PW_STREAM_STATE_UNCONNECTED && pSelf->m_bConnected))
      pSelf->CompleteAll();
    // Wakes Connect's timed wait on every change so it re-checks m_bConnected and the error state.
    pw_thread_loop_signal(pSelf->m_pLoop, false);
  }
};

// Example: "unix:/run/user/42/pulse/native" loses its "unix:" prefix and its "/pulse/native"
// suffix, giving "/run/user/42/pipewire-0"; a null address with runtime dir "/run/user/42" gives
// the same, and a relative runtime dir gives empty.
std::string CPipeWireWaveStream::SocketForPulseServer(const char* szPulseServer, const char* szRuntimeDir)
{
  if (!szPulseServer || !*szPulseServer)
    return szRuntimeDir && *szRuntimeDir == '/' ? std::string(szRuntimeDir) + "/pipewire-0" : std::string();
  std::string strPath = szPulseServer;
  if (strPath.rfind("unix:", 0) == 0)
    strPath.erase(0, 5);
  const std::string strService = "/pulse/native";
  // Rejects relative paths, a bare "/pulse/native" with nothing before it, any other ending, and
  // any space or tab.
  if (strPath.empty() || strPath.front() != '/' || strPath.size() <= strService.size() ||
      strPath.compare(strPath.size() - strService.size(), strService.size(), strService) != 0 ||
      strPath.find_first_of(" \t") != std::string::npos)
    return std::string();
  return strPath.substr(0, strPath.size() - strService.size()) + "/pipewire-0";
}

CPipeWireWaveStream::CPipeWireWaveStream(bool bOutput, CWaveClient* pClient) : m_bOutput(bOutput), m_pClient(pClient)
{
}

CPipeWireWaveStream::~CPipeWireWaveStream()
{
  Disconnect();
}

uint32_t CPipeWireWaveStream::Connect(const std::string& strSocket, const std::string& strTarget, bool bMonitor,
                                      uint32_t nRate, uint32_t nChannels, uint32_t nBufferBytes)
{
  // Only mono or stereo; 16-bit samples make a frame 2 bytes per channel, 4 for stereo.
  if (nChannels == 0 || nChannels > 2 || nRate == 0)
    return kWaveErrBadFormat;
  InitPipeWireOnce();
  m_nFrameBytes = 2 * nChannels;
  m_pLoop = pw_thread_loop_new(m_bOutput ? "cw-pw-output" : "cw-pw-input", nullptr);
  if (!m_pLoop)
    return PA_ERR_INTERNAL;
  m_pContext = pw_context_new(pw_thread_loop_get_loop(m_pLoop), nullptr, 0);
  // Disconnect releases whatever was created so far; it skips null members.
  if (!m_pContext || pw_thread_loop_start(m_pLoop) < 0) {
    Disconnect();
    return PA_ERR_INTERNAL;
  }
  // Held until the wait below, which releases it while sleeping so the loop's callbacks can run.
  pw_thread_loop_lock(m_pLoop);
  m_pCore = pw_context_connect(m_pContext, pw_properties_new(PW_KEY_REMOTE_NAME, strSocket.c_str(), nullptr), 0);
  if (!m_pCore) {
    pw_thread_loop_unlock(m_pLoop);
    Disconnect();
    return PA_ERR_CONNECTIONREFUSED;
  }
  const char* szName = m_bOutput ? "Monitoring output" : "Monitoring input";
  pw_properties* pProps = pw_properties_new(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY,
                                            m_bOutput ? "Playback" : "Capture", PW_KEY_MEDIA_ROLE, "Production",
                                            PW_KEY_APP_NAME, "Calderwave", PW_KEY_MEDIA_NAME, szName,
                                            // Stays on the device it was opened on (see the PulseAudio kind).
                                            PW_KEY_NODE_DONT_RECONNECT, "true", nullptr);
  // The graph cycle the stream asks for: two buffers for the input, one for the output (the input
  // and the output are driven by different devices, the virtual sink and the real output, each with
  // a cycle of its own). Against two and two, an output of one buffer cuts the pipe's latency
  // (median 117 -> 101 ms over 60 s; first block after a wake 112 -> 95 ms) at the same cost
  // (recorder and server 190-197 ticks in 28 s live). An input of four costs less (155-192 ticks,
  // median 89-100 ms), but one of 21 recordings of a tone by the capture driver, which reads the
  // same monitor, had a garbled second then (none of 14 with two). One and one cost the most.
  const uint32_t nCycleBuffers = m_bOutput ? 1 : 2;
  // Bytes are turned into frames over the rate. Example: stereo output with nBufferBytes 3840
  // gives "960/48000" at 48 kHz, an input "1920/48000"; max keeps a buffer smaller than one frame
  // from asking for 0.
  pw_properties_setf(pProps, PW_KEY_NODE_LATENCY, "%u/%u",
                     std::max(nCycleBuffers * nBufferBytes / m_nFrameBytes, 1u), nRate);
  if (!strTarget.empty())
    pw_properties_set(pProps, PW_KEY_TARGET_OBJECT, strTarget.c_str());
  // With a sink as target, the input records that sink's monitor.
  if (bMonitor)
    pw_properties_set(pProps, PW_KEY_STREAM_CAPTURE_SINK, "true");
  m_pStream = pw_stream_new(m_pCore, szName, pProps);
  if (!m_pStream) {
    pw_thread_loop_unlock(m_pLoop);
    Disconnect();
    return PA_ERR_INTERNAL;
  }
  m_pListener = new CListener;
  m_pListener->events.version = PW_VERSION_STREAM_EVENTS;
  m_pListener->events.process = CListener::Process;
  m_pListener->events.state_changed = CListener::StateChanged;
  pw_stream_add_listener(m_pStream, &m_pListener->hook, &m_pListener->events, this);

  std::array<uint8_t, 1024> podBuffer{};
  spa_pod_builder builder{};
  spa_pod_builder_init(&builder, podBuffer.data(), static_cast<uint32_t>(podBuffer.size()));
  spa_audio_info_raw info{};
  info.format = SPA_AUDIO_FORMAT_S16;
  info.rate = nRate;
  info.channels = nChannels;
  if (nChannels == 2) {
    info.position[0] = SPA_AUDIO_CHANNEL_FL;
    info.position[1] = SPA_AUDIO_CHANNEL_FR;
  } else {
    info.position[0] = SPA_AUDIO_CHANNEL_MONO;
  }
  // The single format offered: S16 at the given rate and channel layout.
  const spa_pod* pParams[1] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
  // The buffers are copied on PipeWire's data thread, in the graph cycle's own wake-up (handing the
  // cycle over to the loop thread cost a second wake-up per cycle). An input records only once
  // started.
  auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                            PW_STREAM_FLAG_RT_PROCESS);
  // Inactive: the input links but gets no process callbacks until Start activates it.
  if (!m_bOutput)
    flags = static_cast<pw_stream_flags>(flags | PW_STREAM_FLAG_INACTIVE);
  if (pw_stream_connect(m_pStream, m_bOutput ? PW_DIRECTION_OUTPUT : PW_DIRECTION_INPUT, PW_ID_ANY, flags,
                        pParams, 1) < 0) {
    pw_thread_loop_unlock(m_pLoop);
    Disconnect();
    return PA_ERR_INTERNAL;
  }
  // Ends when linked, on an error state, or on a timeout with no signal.
  while (!m_bConnected && m_pListener->eState != PW_STREAM_STATE_ERROR) {
    if (pw_thread_loop_timed_wait(m_pLoop, kConnectWaitSeconds) != 0)
      break;
  }
  // The error state is checked again because it may follow after m_bConnected latched.
  const bool bConnected = m_bConnected && m_pListener->eState != PW_STREAM_STATE_ERROR;
  // Set under the loop's lock, so a StateChanged that calls CompleteAll cannot slip in before it
  // and its clearing always comes after.
  if (bConnected) {
    std::lock_guard lock(m_queueMutex);
    m_bAccepting = true;
  }
  pw_thread_loop_unlock(m_pLoop);
  // Disconnect takes the loop's lock itself and then stops its thread, so the lock is released
  // first.
  if (!bConnected) {
    Disconnect();
    return PA_ERR_TIMEOUT;
  }
  return kWaveErrNone;
}

// A refused header is left untouched; the ring holds at most kMaxQueuedBuffers, past which
// kWaveErrQueueFull is returned. The header's pointer is kept until it is reported done.
uint32_t CPipeWireWaveStream::Queue(CWaveHeader& header)
{
  std::lock_guard lock(m_queueMutex);
  if (!m_bAccepting)
    return kWaveErrNotOpen;
  if (!header.bPrepared)
    return kWaveErrUnprepared;
  if (header.bQueued)
    return kWaveErrStillPlaying;
  if (!m_queued.TryPush({&header, 0}))
    return kWaveErrQueueFull;
  header.nBytesRecorded = 0;
  header.bQueued = true;
  return kWaveErrNone;
}

uint32_t CPipeWireWaveStream::Start()
{
  // An output connects active and plays from the first cycle.
  if (m_bOutput)
    return kWaveErrNone;
  if (!m_pLoop || !m_pStream)
    return kWaveErrNotOpen;
  pw_thread_loop_lock(m_pLoop);
  const int nResult = pw_stream_set_active(m_pStream, true);
  pw_thread_loop_unlock(m_pLoop);
  return nResult < 0 ? static_cast<uint32_t>(PA_ERR_INTERNAL) : kWaveErrNone;
}

uint32_t CPipeWireWaveStream::Reset()
{
  // Never connected or already disconnected: only hands back the queued headers.
  if (!m_pLoop) {
    CompleteAll();
    return kWaveErrNone;
  }
  pw_thread_loop_lock(m_pLoop);
  // Deactivated before flushing so no further process callback copies into headers being returned.
  if (m_pStream) {
    pw_stream_set_active(m_pStream, false);
    pw_stream_flush(m_pStream, false);
  }
  CompleteAll();
  pw_thread_loop_unlock(m_pLoop);
  return kWaveErrNone;
}

// The owner must have every header back (by Reset or by playback) before closing.
uint32_t CPipeWireWaveStream::Close()
{
  {
    std::lock_guard lock(m_queueMutex);
    if (!m_queued.Empty())
      return kWaveErrStillPlaying;
  }
  Disconnect();
  return kWaveErrNone;
}

bool CPipeWireWaveStream::IsQueued(const CWaveHeader& header)
{
  std::lock_guard lock(m_queueMutex);
  return header.bQueued;
}

void CPipeWireWaveStream::ProcessOutput()
{
  pw_buffer* pBuffer = pw_stream_dequeue_buffer(m_pStream);
  if (!pBuffer)
    return;
  spa_data& data = pBuffer->buffer->datas[0];
  auto* pOut = static_cast<uint8_t*>(data.data);
  if (!pOut) {
    pw_stream_queue_buffer(m_pStream, pBuffer);
    return;
  }
  // Whole frames only: stereo maxsize 4098 gives 4096; requested counts frames, so 256 requested
  // frames cap it at 1024 bytes.
  uint32_t nWanted = data.maxsize - data.maxsize % m_nFrameBytes;
  if (pBuffer->requested > 0)
    nWanted = static_cast<uint32_t>(std::min<uint64_t>(nWanted, pBuffer->requested * m_nFrameBytes));
  // Finished headers are reported only after the lock is released and the buffer queued, so the
  // client's callback may call Queue without deadlocking on m_queueMutex.
  std::array<CWaveHeader*, kMaxQueuedBuffers> done{};
  size_t nDone = 0;
  uint32_t nFilled = 0;
  {
    std::lock_guard lock(m_queueMutex);
    while (nFilled < nWanted && !m_queued.Empty()) {
      CQueued& front = m_queued.Front();
      // A header larger than the cycle carries its progress in nDone: 3000 bytes at 1024 per cycle
      // go out as 1024, 1024 and 952, the rest of that cycle coming from the next header.
      const uint32_t nTake = std::min(nWanted - nFilled, front.pHeader->nBufferLength - front.nDone);
      std::memcpy(pOut + nFilled, front.pHeader->pData + front.nDone, nTake);
      nFilled += nTake;
      front.nDone += nTake;
      if (front.nDone >= front.pHeader->nBufferLength) {
        front.pHeader->bQueued = false;
        done[nDone++] = front.pHeader;
        m_queued.TryPop();
      }
    }
  }
  // The owner ran short: the device plays silence meanwhile, as a sound card would.
  if (nFilled < nWanted)
    std::memset(pOut + nFilled, 0, nWanted - nFilled);
  // The chunk reports the full size even where part of it is silence.
  data.chunk->offset = 0;
  data.chunk->stride = static_cast<int32_t>(m_nFrameBytes);
  data.chunk->size = nWanted;
  pw_stream_queue_buffer(m_pStream, pBuffer);
  ReportDone(done.data(), nDone);
}

void CPipeWireWaveStream::ProcessInput()
{
  pw_buffer* pBuffer = pw_stream_dequeue_buffer(m_pStream);
  if (!pBuffer)
    return;
  const spa_data& data = pBuffer->buffer->datas[0];
  const auto* pIn = static_cast<const uint8_t*>(data.data);
  // Offset and size are clamped so the copy stays inside the mapped data.
  const uint32_t nOffset = data.chunk ? std::min(data.chunk->offset, data.maxsize) : 0;
  const uint32_t nBytes = data.chunk ? std::min(data.chunk->size, data.maxsize - nOffset) : 0;
  std::array<CWaveHeader*, kMaxQueuedBuffers> done{};
  size_t nDone = 0;
  {
    std::lock_guard lock(m_queueMutex);
    uint32_t nUsed = 0;
    while (nUsed < nBytes && !m_queued.Empty()) {
      CWaveHeader* pHeader = m_queued.Front().pHeader;
      // An input keeps its progress in the header's nBytesRecorded, reset by Queue.
      const uint32_t nTake = std::min(nBytes - nUsed, pHeader->nBufferLength - pHeader->nBytesRecorded);
      if (pIn)
        std::memcpy(pHeader->pData + pHeader->nBytesRecorded, pIn + nOffset + nUsed, nTake);
      else // a hole in the recording reads as silence
        std::memset(pHeader->pData + pHeader->nBytesRecorded, 0, nTake);
      pHeader->nBytesRecorded += nTake;
      nUsed += nTake;
      if (pHeader->nBytesRecorded >= pHeader->nBufferLength) {
        pHeader->bQueued = false;
        done[nDone++] = pHeader;
        m_queued.TryPop();
      }
    }
  }
  pw_stream_queue_buffer(m_pStream, pBuffer);
  ReportDone(done.data(), nDone);
}

// Headers come back in queue order, reported outside the lock.
void CPipeWireWaveStream::CompleteAll()
{
  std::array<CWaveHeader*, kMaxQueuedBuffers> done{};
  size_t nDone = 0;
  {
    std::lock_guard lock(m_queueMutex);
    m_bAccepting = false;
    while (!m_queued.Empty()) {
      CWaveHeader* pHeader = m_queued.Front().pHeader;
      m_queued.TryPop();
      pHeader->bQueued = false;
      done[nDone++] = pHeader;
    }
  }
  ReportDone(done.data(), nDone);
}

// Runs without m_queueMutex held; the client receives each header in the order given.
void CPipeWireWaveStream::ReportDone(CWaveHeader** ppDone, size_t nDone)
{
  for (size_t i = 0; i < nDone; ++i)
    m_pClient->OnWaveBufferDone(ppDone[i]);
}

// Acceptance ends first so Queue fails during teardown. The hook is removed before the stream is
// destroyed, so no callback reaches this object afterwards; the context and loop go only after the
// thread stops, and the listener last. Members are nulled, so a second call does nothing more.
void CPipeWireWaveStream::Disconnect()
{
  {
    std::lock_guard lock(m_queueMutex);
    m_bAccepting = false;
  }
  if (m_pLoop) {
    pw_thread_loop_lock(m_pLoop);
    if (m_pStream) {
      spa_hook_remove(&m_pListener->hook);
      pw_stream_destroy(m_pStream);
      m_pStream = nullptr;
    }
    if (m_pCore) {
      pw_core_disconnect(m_pCore);
      m_pCore = nullptr;
    }
    pw_thread_loop_unlock(m_pLoop);
    pw_thread_loop_stop(m_pLoop);
  }
  if (m_pContext) {
    pw_context_destroy(m_pContext);
    m_pContext = nullptr;
  }
  if (m_pLoop) {
    pw_thread_loop_destroy(m_pLoop);
    m_pLoop = nullptr;
  }
  delete m_pListener;
  m_pListener = nullptr;
}
