// The virtual sink's sound through PipeWire's own interface, loaded at run time.
#include "CPipeWireCapture.h"

#include "CDynamicLibrary.h"
#include "ThreadPriority.h"

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The part of libpipewire the capture uses.
struct CPipeWire {
  void (*init)(int*, char***) = nullptr;
  pw_thread_loop* (*thread_loop_new)(const char*, const spa_dict*) = nullptr;
  pw_loop* (*thread_loop_get_loop)(pw_thread_loop*) = nullptr;
  int (*thread_loop_start)(pw_thread_loop*) = nullptr;
  void (*thread_loop_stop)(pw_thread_loop*) = nullptr;
  void (*thread_loop_destroy)(pw_thread_loop*) = nullptr;
  void (*thread_loop_lock)(pw_thread_loop*) = nullptr;
  void (*thread_loop_unlock)(pw_thread_loop*) = nullptr;
  pw_properties* (*properties_new)(const char*, ...) = nullptr;
  pw_stream* (*stream_new_simple)(pw_loop*, const char*, pw_properties*, const pw_stream_events*,
                                  void*) = nullptr;
  int (*stream_connect)(pw_stream*, spa_direction, uint32_t, pw_stream_flags, const spa_pod**,
                        uint32_t) = nullptr;
  pw_buffer* (*stream_dequeue_buffer)(pw_stream*) = nullptr;
  int (*stream_queue_buffer)(pw_stream*, pw_buffer*) = nullptr;
  void (*stream_destroy)(pw_stream*) = nullptr;
  int (*stream_get_time_n)(pw_stream*, pw_time*, size_t) = nullptr;

  std::unique_ptr<CDynamicLibrary> pLibrary;

  bool Load()
  {
    pLibrary = CDynamicLibrary::Open("libpipewire-0.3.so.0");
    if (!pLibrary)
      return false;
    const CDynamicLibrary& lib = *pLibrary;
    const bool bAll = lib.Resolve("pw_init", init) && lib.Resolve("pw_thread_loop_new", thread_loop_new) &&
                      lib.Resolve("pw_thread_loop_get_loop", thread_loop_get_loop) &&
                      lib.Resolve("pw_thread_loop_start", thread_loop_start) &&
                      lib.Resolve("pw_thread_loop_stop", thread_loop_stop) &&
                      lib.Resolve("pw_thread_loop_destroy", thread_loop_destroy) &&
                      lib.Resolve("pw_thread_loop_lock", thread_loop_lock) &&
                      lib.Resolve("pw_thread_loop_unlock", thread_loop_unlock) &&
                      lib.Resolve("pw_properties_new", properties_new) &&
                      lib.Resolve("pw_stream_new_simple", stream_new_simple) &&
                      lib.Resolve("pw_stream_connect", stream_connect) &&
                      lib.Resolve("pw_stream_dequeue_buffer", stream_dequeue_buffer) &&
                      lib.Resolve("pw_stream_queue_buffer", stream_queue_buffer) &&
                      lib.Resolve("pw_stream_destroy", stream_destroy) &&
                      lib.Resolve("pw_stream_get_time_n", stream_get_time_n);
    if (!bAll) {
      pLibrary.reset();
      return false;
    }
    // Its threads may outlive whatever unloads it at exit; the library is never unloaded.
    pLibrary->KeepLoaded();
    init(nullptr, nullptr);
    return true;
  }
};

// Loaded once per process, on first use.
const CPipeWire* PipeWire()
{
  static CPipeWire* pPipeWire = [] {
    auto* p = new CPipeWire;
    if (p->Load())
      return p;
    delete p;
    return static_cast<CPipeWire*>(nullptr);
  }();
  return pPipeWire;
}

} // namespace

struct CPipeWireCaptureEvents {
  static void Process(void* pUser) { static_cast<CPipeWireCapture*>(pUser)->Process(); }

  // Paused is connected and placed: the session manager links a passive stream as any other, and
  // it waits there while the graph sleeps.
  static void StateChanged(void* pUser, pw_stream_state, pw_stream_state state, const char*)
  {
    auto* pThis = static_cast<CPipeWireCapture*>(pUser);
    if (state == PW_STREAM_STATE_ERROR || state == PW_STREAM_STATE_UNCONNECTED)
      pThis->m_state = CPipeWireCapture::EState::Failed;
    else if ((state == PW_STREAM_STATE_PAUSED || state == PW_STREAM_STATE_STREAMING) &&
             pThis->m_state == CPipeWireCapture::EState::Connecting)
      pThis->m_state = CPipeWireCapture::EState::Ready;
    else
      return;
    pThis->Notify();
  }

  static const pw_stream_events* Table()
  {
    static const pw_stream_events events = [] {
      pw_stream_events e{};
      e.version = PW_VERSION_STREAM_EVENTS;
      e.state_changed = StateChanged;
      e.process = Process;
      return e;
    }();
    return &events;
  }
};

std::optional<std::string> CPipeWireCapture::RemoteForPulseServer(const char* szPulseServer)
{
  std::string strServer = szPulseServer ? szPulseServer : "";
  // A list of servers is tried in order; the first one is the one that answers on a desktop.
  strServer = strServer.substr(0, strServer.find_first_of(" \t"));
  if (strServer.empty())
    return std::string();
  if (strServer.starts_with("unix:"))
    strServer.erase(0, 5);
  constexpr std::string_view kPulseSocket = "/pulse/native";
  if (!strServer.starts_with('/') || !strServer.ends_with(kPulseSocket) ||
      strServer.size() == kPulseSocket.size())
    return std::nullopt;
  return strServer.substr(0, strServer.size() - kPulseSocket.size()) + "/pipewire-0";
}

std::unique_ptr<CPipeWireCapture> CPipeWireCapture::Open(const std::string& strRemote, const char* szSinkName,
                                                         const char* szClientName, int32_t nSampleRateHz,
                                                         uint32_t nFragmentFrames)
{
  const CPipeWire* pw = PipeWire();
  if (!pw || nSampleRateHz <= 0)
    return nullptr;
  std::unique_ptr<CPipeWireCapture> pThis(new CPipeWireCapture);
  pThis->m_nSampleRateHz = nSampleRateHz;
  pThis->m_nNotifyFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  pThis->m_pLoop = pw->thread_loop_new("calderwave-capture", nullptr);
  if (pThis->m_nNotifyFd < 0 || !pThis->m_pLoop)
    return nullptr;

  const std::string strLatency = std::to_string(nFragmentFrames) + "/" + std::to_string(nSampleRateHz);
  // The sink by its name; the stream never moves elsewhere when the sink goes (it fails instead).
  pw_properties* pProps = pw->properties_new(
      PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_ROLE, "Production",
      PW_KEY_APP_NAME, szClientName, PW_KEY_NODE_NAME, "Calderwave capture", PW_KEY_TARGET_OBJECT, szSinkName,
      PW_KEY_STREAM_CAPTURE_SINK, "true", PW_KEY_NODE_PASSIVE, "true", PW_KEY_NODE_DONT_RECONNECT, "true",
      PW_KEY_NODE_LATENCY, strLatency.c_str(), PW_KEY_REMOTE_NAME,
      strRemote.empty() ? nullptr : strRemote.c_str(), nullptr);
  pw->thread_loop_lock(pThis->m_pLoop);
  pThis->m_pStream = pw->stream_new_simple(pw->thread_loop_get_loop(pThis->m_pLoop), "Calderwave capture",
                                           pProps, CPipeWireCaptureEvents::Table(), pThis.get());
  bool bConnected = false;
  if (pThis->m_pStream) {
    uint8_t buffer[512];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
    spa_audio_info_raw info{};
    info.format = SPA_AUDIO_FORMAT_S16_LE;
    info.rate = static_cast<uint32_t>(nSampleRateHz);
    info.channels = 2;
    info.position[0] = SPA_AUDIO_CHANNEL_FL;
    info.position[1] = SPA_AUDIO_CHANNEL_FR;
    const spa_pod* params[1] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
    const auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                                    PW_STREAM_FLAG_DONT_RECONNECT);
    bConnected = pw->stream_connect(pThis->m_pStream, SPA_DIRECTION_INPUT, PW_ID_ANY, flags, params, 1) == 0;
  }
  pw->thread_loop_unlock(pThis->m_pLoop);
  if (!bConnected || pw->thread_loop_start(pThis->m_pLoop) != 0)
    return nullptr;
  // The stream lends the sink only a couple of buffers: the thread that empties them runs at the
  // priority a sound client's does, as the server connection's thread does.
  pw_loop_invoke(
      pw->thread_loop_get_loop(pThis->m_pLoop),
      [](spa_loop*, bool, uint32_t, const void*, size_t, void*) { return RaiseThreadToAudioPriority() ? 0 : -1; },
      0, nullptr, 0, false, nullptr);
  return pThis;
}

CPipeWireCapture::~CPipeWireCapture()
{
  const CPipeWire* pw = PipeWire();
  if (pw && m_pLoop) {
    // The loop's thread ends first: no callback runs while the stream goes.
    pw->thread_loop_stop(m_pLoop);
    if (m_pStream)
      pw->stream_destroy(m_pStream);
    pw->thread_loop_destroy(m_pLoop);
  }
  if (m_nNotifyFd >= 0)
    close(m_nNotifyFd);
}

// The loop's thread: copies every buffer that arrived into the hand-over buffer.
void CPipeWireCapture::Process()
{
  const CPipeWire* pw = PipeWire();
  size_t nArrived = 0;
  while (pw_buffer* pBuffer = pw->stream_dequeue_buffer(m_pStream)) {
    const spa_buffer* pSpa = pBuffer->buffer;
    if (pSpa->n_datas > 0 && pSpa->datas[0].chunk) {
      const spa_data& data = pSpa->datas[0];
      const uint32_t nOffset = std::min(data.chunk->offset, data.maxsize);
      uint32_t nBytes = std::min(data.chunk->size, data.maxsize - nOffset);
      nBytes -= nBytes % kFrameBytes;
      if (nBytes > 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const size_t nRoom = kMaxWaitingBytes - std::min(kMaxWaitingBytes, m_vWaiting.size());
        const size_t nKeep = std::min<size_t>(nBytes, nRoom);
        // A buffer without memory (or flagged as holding nothing) is a gap in the sound: silence.
        const bool bSilence = !data.data || (data.chunk->flags & SPA_CHUNK_FLAG_EMPTY) != 0;
        if (bSilence) {
          m_vWaiting.insert(m_vWaiting.end(), nKeep, 0);
        } else {
          const auto* pFrom = static_cast<const uint8_t*>(data.data) + nOffset;
          m_vWaiting.insert(m_vWaiting.end(), pFrom, pFrom + nKeep);
        }
        m_nLostBytes += nBytes - nKeep;
        nArrived += nBytes;
      }
    }
    pw->stream_queue_buffer(m_pStream, pBuffer);
  }
  if (nArrived == 0)
    return;
  CountStall(nArrived);
  Notify();
}

// The loop's thread: the graph went on without this stream (its process stopped, a machine that
// swaps): the cycles it missed are lost. The graph's clock tells, as it stands still while the graph
// sleeps; the monotonic clock bounds it, should another driver with a clock of its own take over.
void CPipeWireCapture::CountStall(size_t nArrivedBytes)
{
  pw_time time{};
  if (PipeWire()->stream_get_time_n(m_pStream, &time, sizeof time) != 0 || time.rate.denom == 0)
    return;
  const bool bGoneOn = m_nLastTicks != 0 && time.ticks > m_nLastTicks && time.now > m_nLastNowNs;
  if (bGoneOn) {
    const double dGraphS =
        std::min(static_cast<double>(time.ticks - m_nLastTicks) * time.rate.num / time.rate.denom,
                 static_cast<double>(time.now - m_nLastNowNs) / 1e9);
    const double dArrivedS = static_cast<double>(nArrivedBytes / kFrameBytes) / m_nSampleRateHz;
    if (dGraphS * 1000 >= kStallMs && dGraphS > dArrivedS) {
      const auto nLostFrames = static_cast<size_t>((dGraphS - dArrivedS) * m_nSampleRateHz);
      std::lock_guard<std::mutex> lock(m_mutex);
      m_nLostBytes += nLostFrames * kFrameBytes;
    }
  }
  m_nLastTicks = time.ticks;
  m_nLastNowNs = time.now;
}

void CPipeWireCapture::Notify()
{
  const uint64_t nOne = 1;
  [[maybe_unused]] const ssize_t nWritten = write(m_nNotifyFd, &nOne, sizeof nOne);
}

size_t CPipeWireCapture::Take(std::vector<uint8_t>& vOut)
{
  uint64_t nCount = 0;
  [[maybe_unused]] const ssize_t nRead = read(m_nNotifyFd, &nCount, sizeof nCount);
  vOut.clear();
  std::lock_guard<std::mutex> lock(m_mutex);
  // Both buffers keep their room: no copy, and no allocation once they have grown.
  vOut.swap(m_vWaiting);
  const size_t nLost = m_nLostBytes;
  m_nLostBytes = 0;
  return nLost;
}
