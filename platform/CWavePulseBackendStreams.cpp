// The sound server's wave layer, the programs' playback streams: listing them, moving one to a
// device, letting one follow the default again, and making the server forget a device it remembers
// for a program.
//
// What a move does to the server's memory (seen on PulseAudio 16 with module-stream-restore and on
// PipeWire 0.3.65 with WirePlumber 0.4): a client's move pins the stream to the device and the server
// remembers that device for the program's later streams; a move to the device that is the default at
// that moment undoes both (PulseAudio keeps no preferred device for the stream and clears its memory;
// pipewire-pulse clears the stream's target and WirePlumber forgets the saved one). PulseAudio takes a
// move to the device a stream already plays on as no move at all, so there the stream goes by another
// device first. A program whose stream ended while moved keeps the memory; a short silent stream under
// the same properties is placed where the server remembers, and moved or released as a stream would
// be, puts the memory right. Where it is placed tells whether the memory is still the one our move
// left: a program the user put on a device since is left alone.
#include "CWavePulseBackend.h"

#include "CPulseMainLoop.h"
#include "CVirtualDevice.h"
#include "PulseDeviceList.h"
#include "PulseRequests.h"

#include <pulse/ext-stream-restore.h>
#include <pulse/pulseaudio.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {

// A move is checked every kSettlePauseMs for kSettleTries looks, and made again up to kMoveTries times.
constexpr int kMoveTries = 3;
constexpr int kSettleTries = 20;
constexpr int kSettlePauseMs = 25;
// WirePlumber links a new stream to the default first and moves it to the device it remembers for the
// program a few milliseconds later (4 ms seen beside three busy loops). A placement on PipeWire counts
// once it has held for kHoldLooks looks (200 ms); PulseAudio places a stream once, as it makes it.
constexpr int kHoldLooks = 9;
// The stand-in stream: 16-bit stereo at 44100 Hz, 100 ms of silence.
constexpr uint32_t kStandInRateHz = 44100;
constexpr size_t kStandInBytes = kStandInRateHz / 10 * 4;

// The sink one stream plays on (PA_INVALID_INDEX while it is not linked yet); none when it is gone.
struct CStreamSinkRequest {
  CPulseMainLoop* pLoop = nullptr;
  std::optional<uint32_t> nSink;
};

void StreamSinkCallback(pa_context*, const pa_sink_input_info* pInfo, int nEol, void* pUser)
{
  auto* pRequest = static_cast<CStreamSinkRequest*>(pUser);
  if (nEol != 0 || !pInfo) {
    pRequest->pLoop->Signal();
    return;
  }
  pRequest->nSink = pInfo->sink;
}

// Caller holds the lock (as for every helper here).
std::optional<uint32_t> StreamSink(CPulseMainLoop& loop, uint32_t nStream)
{
  CStreamSinkRequest request{&loop, std::nullopt};
  loop.WaitForOperation(
      pa_context_get_sink_input_info(loop.Context(), nStream, StreamSinkCallback, &request));
  return request.nSink;
}

// A pause with the loop's lock let go.
void PauseUnlocked(CPulseMainLoop& loop, int nMs)
{
  loop.Unlock();
  std::this_thread::sleep_for(std::chrono::milliseconds(nMs));
  loop.Lock();
}

// Moves the stream to the sink and waits until the server says it plays there.
bool MoveConfirmed(CPulseMainLoop& loop, uint32_t nStream, uint32_t nSink)
{
  for (int nTry = 0; nTry < kMoveTries; ++nTry) {
    CSuccessRequest move{&loop, false};
    loop.WaitForOperation(
        pa_context_move_sink_input_by_index(loop.Context(), nStream, nSink, SuccessCallback, &move));
    for (int nLook = 0; nLook < kSettleTries; ++nLook) {
      const std::optional<uint32_t> nNow = StreamSink(loop, nStream);
      if (!nNow)
        return false; // the stream ended
      if (*nNow == nSink)
        return true;
      if (!move.bSuccess)
        break;
      PauseUnlocked(loop, kSettlePauseMs);
    }
  }
  return false;
}

// See CWaveBackend::ReleasePlaybackStream.
bool Release(CPulseMainLoop& loop, uint32_t nStream)
{
  const std::optional<std::string> strDefault = DefaultSinkName(loop);
  const std::optional<uint32_t> nNow = StreamSink(loop, nStream);
  if (!strDefault || !nNow)
    return false;
  const std::vector<CDeviceEntry> sinks = ListDevices(loop, CWaveBackend::EDirection::Output);
  uint32_t nDefault = PA_INVALID_INDEX;
  uint32_t nDetour = PA_INVALID_INDEX; // another device: the virtual one when there is one
  for (const CDeviceEntry& sink : sinks) {
    if (sink.strName == *strDefault)
      nDefault = sink.nIndex;
    else if (nDetour == PA_INVALID_INDEX || sink.strName == CVirtualDevice::SinkName)
      nDetour = sink.nIndex;
  }
  if (nDefault == PA_INVALID_INDEX)
    return false;
  if (*nNow == nDefault && !loop.IsPipeWireServer() && nDetour != PA_INVALID_INDEX)
    MoveConfirmed(loop, nStream, nDetour);
  return MoveConfirmed(loop, nStream, nDefault);
}

void StandInStateCallback(pa_stream*, void* pUser)
{
  static_cast<CPulseMainLoop*>(pUser)->Signal();
}

struct CStreamDeleter {
  void operator()(pa_stream* pStream) const
  {
    pa_stream_disconnect(pStream);
    pa_stream_set_state_callback(pStream, nullptr, nullptr);
    pa_stream_unref(pStream);
  }
};
// One entry of PulseAudio's memory of streams (module-stream-restore), as read.
struct CRestoreEntryRequest {
  CPulseMainLoop* pLoop = nullptr;
  std::string strName;
  bool bFound = false;
  pa_channel_map channelMap{};
  pa_cvolume volume{};
  std::string strDevice;
  int nMute = 0;
};

void RestoreEntryCallback(pa_context*, const pa_ext_stream_restore_info* pInfo, int nEol, void* pUser)
{
  auto* pRequest = static_cast<CRestoreEntryRequest*>(pUser);
  if (nEol != 0 || !pInfo) {
    pRequest->pLoop->Signal();
    return;
  }
  if (!pInfo->name || pRequest->strName != pInfo->name)
    return;
  pRequest->bFound = true;
  pRequest->channelMap = pInfo->channel_map;
  pRequest->volume = pInfo->volume;
  pRequest->strDevice = pInfo->device ? pInfo->device : "";
  pRequest->nMute = pInfo->mute;
}

struct CProplistDeleter {
  void operator()(pa_proplist* pList) const { pa_proplist_free(pList); }
};

// A short silent stream under a program's properties (see the top of this file), and where the
// session manager placed it (none when it ended or was not placed in time).
struct CStandIn {
  std::unique_ptr<pa_stream, CStreamDeleter> pStream;
  uint32_t nIndex = PA_INVALID_INDEX;
  std::optional<uint32_t> nPlaced;
};

CStandIn OpenStandIn(CPulseMainLoop& loop, const CWaveBackend::CPlaybackStream& stream)
{
  CStandIn standIn;
  const std::unique_ptr<pa_proplist, CProplistDeleter> pProperties(pa_proplist_new());
  const auto Set = [&pProperties](const char* szKey, const std::string& strValue) {
    if (!strValue.empty())
      pa_proplist_sets(pProperties.get(), szKey, strValue.c_str());
  };
  Set(PA_PROP_APPLICATION_NAME, stream.strApplicationName);
  Set(PA_PROP_APPLICATION_ID, stream.strApplicationId);
  Set(PA_PROP_MEDIA_ROLE, stream.strMediaRole);
  Set(PA_PROP_MEDIA_NAME, "Calderwave");
  Set(kStandInProperty, "1");
  const pa_sample_spec spec{PA_SAMPLE_S16LE, kStandInRateHz, 2};
  std::unique_ptr<pa_stream, CStreamDeleter> pStream(
      pa_stream_new_with_proplist(loop.Context(), "Calderwave", &spec, nullptr, pProperties.get()));
  if (!pStream)
    return standIn;
  pa_stream_set_state_callback(pStream.get(), StandInStateCallback, &loop);
  if (pa_stream_connect_playback(pStream.get(), nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
    return standIn;
  for (;;) {
    const pa_stream_state_t eState = pa_stream_get_state(pStream.get());
    if (eState == PA_STREAM_READY)
      break;
    if (!PA_STREAM_IS_GOOD(eState))
      return standIn;
    loop.Wait();
  }
  const std::vector<uint8_t> silence(kStandInBytes, 0);
  pa_stream_write(pStream.get(), silence.data(), silence.size(), nullptr, 0, PA_SEEK_RELATIVE);
  standIn.nIndex = pa_stream_get_index(pStream.get());
  standIn.pStream = std::move(pStream);
  // The session manager places the new stream a moment later (where it remembers).
  const int nHoldLooks = loop.IsPipeWireServer() ? kHoldLooks : 1;
  int nHeld = 0;
  for (int nLook = 0; nLook < kSettleTries + nHoldLooks; ++nLook) {
    const std::optional<uint32_t> nNow = StreamSink(loop, standIn.nIndex);
    if (!nNow)
      break; // it ended
    if (*nNow == PA_INVALID_INDEX) {
      nHeld = 0; // not linked (yet, or between two devices)
    } else {
      nHeld = standIn.nPlaced == nNow ? nHeld + 1 : 1;
      standIn.nPlaced = nNow;
      if (nHeld >= nHoldLooks)
        return standIn;
    }
    PauseUnlocked(loop, kSettlePauseMs);
  }
  standIn.nPlaced.reset();
  return standIn;
}

} // namespace

std::vector<CWaveBackend::CPlaybackStream> CWavePulseBackend::PlaybackStreams()
{
  std::lock_guard lock(m_mutex);
  std::vector<CPlaybackStream> streams;
  auto pLoop = Connection();
  if (!pLoop)
    return streams;
  CPulseMainLoop::Guard guard(*pLoop);
  const std::vector<CDeviceEntry> sinks = ListDevices(*pLoop, EDirection::Output);
  CPlaybackStreamRequest request{pLoop.get(), {}};
  pLoop->WaitForOperation(
      pa_context_get_sink_input_info_list(pLoop->Context(), PlaybackStreamCallback, &request));
  for (auto& [stream, nSink] : request.streams) {
    for (const CDeviceEntry& sink : sinks)
      if (sink.nIndex == nSink)
        stream.strSink = sink.strName;
    streams.push_back(std::move(stream));
  }
  return streams;
}

bool CWavePulseBackend::MovePlaybackStream(uint32_t nIndex, const std::string& strSinkId)
{
  std::lock_guard lock(m_mutex);
  auto pLoop = Connection();
  if (!pLoop)
    return false;
  CPulseMainLoop::Guard guard(*pLoop);
  const uint32_t nSink = DeviceIndex(ListDevices(*pLoop, EDirection::Output), strSinkId);
  return nSink != PA_INVALID_INDEX && MoveConfirmed(*pLoop, nIndex, nSink);
}

bool CWavePulseBackend::ReleasePlaybackStream(uint32_t nIndex)
{
  std::lock_guard lock(m_mutex);
  auto pLoop = Connection();
  if (!pLoop)
    return false;
  CPulseMainLoop::Guard guard(*pLoop);
  return Release(*pLoop, nIndex);
}

bool CWavePulseBackend::ReturnProgramDevice(const CPlaybackStream& stream, const std::string& strMovedTo,
                                            const std::string& strBackTo)
{
  // The server files its memory under these (by role first, then application id, then name).
  if (stream.strApplicationName.empty() && stream.strApplicationId.empty() && stream.strMediaRole.empty())
    return true;
  std::lock_guard lock(m_mutex);
  auto pLoop = Connection();
  if (!pLoop)
    return false;
  CPulseMainLoop::Guard guard(*pLoop);
  const CStandIn standIn = OpenStandIn(*pLoop, stream);
  if (!standIn.pStream)
    return false;
  const std::vector<CDeviceEntry> sinks = ListDevices(*pLoop, EDirection::Output);
  if (!strMovedTo.empty() && (!standIn.nPlaced || *standIn.nPlaced != DeviceIndex(sinks, strMovedTo)))
    return true; // the program's device is not the one the move left (any more)
  if (const uint32_t nBack = strBackTo.empty() ? PA_INVALID_INDEX : DeviceIndex(sinks, strBackTo); nBack != PA_INVALID_INDEX)
    return MoveConfirmed(*pLoop, standIn.nIndex, nBack);
  return Release(*pLoop, standIn.nIndex);
}

bool CWavePulseBackend::SetProgramDevice(const CPlaybackStream& stream, const std::string& strSinkId)
{
  // The name PulseAudio files a playback stream's memory under: by role first, then application id,
  // then application name.
  std::string strName;
  if (!stream.strMediaRole.empty())
    strName = "sink-input-by-media-role:" + stream.strMediaRole;
  else if (!stream.strApplicationId.empty())
    strName = "sink-input-by-application-id:" + stream.strApplicationId;
  else if (!stream.strApplicationName.empty())
    strName = "sink-input-by-application-name:" + stream.strApplicationName;
  else
    return false;
  std::lock_guard lock(m_mutex);
  auto pLoop = Connection();
  if (!pLoop)
    return false;
  CPulseMainLoop::Guard guard(*pLoop);
  const std::vector<CDeviceEntry> sinks = ListDevices(*pLoop, EDirection::Output);
  const uint32_t nSink = DeviceIndex(sinks, strSinkId);
  if (nSink == PA_INVALID_INDEX)
    return false;
  if (pLoop->IsPipeWireServer()) {
    // WirePlumber learns a program's device from a move only: a stand-in of the program is placed
    // where it remembers, and moved when that is the default.
    const std::optional<std::string> strDefault = DefaultSinkName(*pLoop);
    const CStandIn standIn = OpenStandIn(*pLoop, stream);
    if (!strDefault || !standIn.nPlaced || *standIn.nPlaced != DeviceIndex(sinks, *strDefault))
      return false; // not placed, or a device of its own
    return MoveConfirmed(*pLoop, standIn.nIndex, nSink);
  }
  // Without module-stream-restore the server has no such memory: the read fails.
  CRestoreEntryRequest entry;
  entry.pLoop = pLoop.get();
  entry.strName = strName;
  pa_operation* pRead = pa_ext_stream_restore_read(pLoop->Context(), RestoreEntryCallback, &entry);
  if (!pRead)
    return false;
  pLoop->WaitForOperation(pRead);
  if (entry.bFound && !entry.strDevice.empty())
    return false; // a device of its own, chosen before
  pa_ext_stream_restore_info info{};
  info.name = strName.c_str();
  if (entry.bFound) { // its volume and mute stay as they are
    info.channel_map = entry.channelMap;
    info.volume = entry.volume;
    info.mute = entry.nMute;
  }
  info.device = strSinkId.c_str();
  CSuccessRequest write{pLoop.get(), false};
  pa_operation* pWrite =
      pa_ext_stream_restore_write(pLoop->Context(), PA_UPDATE_REPLACE, &info, 1, 0, SuccessCallback, &write);
  if (!pWrite)
    return false;
  pLoop->WaitForOperation(pWrite);
  return write.bSuccess;
}
