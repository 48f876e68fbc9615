#pragma once

#include "CWaveBackend.h"

#include <pulse/pulseaudio.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CPulseMainLoop;

// The backend's requests to the sound server: each record is filled by its callback on the
// loop thread, which then signals the caller waiting with the loop's lock held
// (CPulseMainLoop::WaitForOperation). Backend files only.

// A request that only succeeds or fails.
struct CSuccessRequest {
  CPulseMainLoop* pLoop = nullptr;
  bool bSuccess = false;
};
void SuccessCallback(pa_context*, int nSuccess, void* pUser);

// The server's default sink.
struct CServerInfoRequest {
  CPulseMainLoop* pLoop = nullptr;
  std::string strDefaultSink;
};
void ServerInfoCallback(pa_context*, const pa_server_info* pInfo, void* pUser);

// A module loaded: its index, PA_INVALID_INDEX when the server refused it.
struct CModuleLoadRequest {
  CPulseMainLoop* pLoop = nullptr;
  uint32_t nIndex = PA_INVALID_INDEX;
};
void ModuleLoadCallback(pa_context*, uint32_t nIndex, void* pUser);

// Every playback stream and the sink it plays to; the monitoring's own stream (a monitor link's,
// see kMonitorLinkProperty) is left out: it stays where it plays.
struct CSinkInputRequest {
  CPulseMainLoop* pLoop = nullptr;
  std::vector<std::pair<uint32_t, uint32_t>> inputs; // (sink input index, sink index)
};
void SinkInputCallback(pa_context*, const pa_sink_input_info* pInfo, int nEol, void* pUser);

// The programs' playback streams with their sink index (see CWaveBackend::PlaybackStreams); our own
// (a monitor link's, a stand-in's) are left out.
struct CPlaybackStreamRequest {
  CPulseMainLoop* pLoop = nullptr;
  std::vector<std::pair<CWaveBackend::CPlaybackStream, uint32_t>> streams; // (stream, sink index)
};
void PlaybackStreamCallback(pa_context*, const pa_sink_input_info* pInfo, int nEol, void* pUser);

// The stream property that marks the streams of a monitor link made by Calderwave, and the module
// argument text that finds the link's module again (after a crash, by the guardian or the next start).
constexpr const char* kMonitorLinkProperty = "calderwave.monitor";
// The mark of the short silent stand-in stream (see CWaveBackend::ReturnProgramDevice).
constexpr const char* kStandInProperty = "calderwave.standin";

// Whether a stream's properties carry one of our marks.
bool IsOwnStream(const pa_proplist* pProperties);
