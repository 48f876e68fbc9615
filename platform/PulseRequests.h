#pragma once

#include <pulse/pulseaudio.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CPulseMainLoop;

// The wave layer's requests to the sound server: each record is filled by its callback on the
// loop thread, which then signals the caller waiting with the loop's lock held
// (CPulseMainLoop::WaitForOperation). Backend files only.

// A request that only succeeds or fails.
struct CSuccessRequest {
  CPulseMainLoop* pLoop = nullptr;
  bool bSuccess = false;
};
void SuccessCallback(pa_context*, int nSuccess, void* pUser);
void StreamSuccessCallback(pa_stream*, int nSuccess, void* pUser);

// The server's default sink.
struct CServerInfoRequest {
  CPulseMainLoop* pLoop = nullptr;
  std::string strDefaultSink;
};
void ServerInfoCallback(pa_context*, const pa_server_info* pInfo, void* pUser);

// Every playback stream and the sink it plays to.
struct CSinkInputRequest {
  CPulseMainLoop* pLoop = nullptr;
  std::vector<std::pair<uint32_t, uint32_t>> inputs; // (sink input index, sink index)
};
void SinkInputCallback(pa_context*, const pa_sink_input_info* pInfo, int nEol, void* pUser);

// One sink's state and how far ahead it renders.
struct CSinkTimingRequest {
  CPulseMainLoop* pLoop = nullptr;
  bool bFound = false;
  pa_sink_state_t eState = PA_SINK_INVALID_STATE;
  pa_usec_t nLatencyUsec = 0;           // how far ahead of real time the sink has rendered now
  pa_usec_t nConfiguredLatencyUsec = 0; // what its streams asked for
};
void SinkTimingCallback(pa_context*, const pa_sink_info* pInfo, int nEol, void* pUser);
