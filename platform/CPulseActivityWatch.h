#pragma once

#include "CPulseMainLoop.h"
#include "CWaveActivityWatch.h"

#include <pulse/pulseaudio.h>

#include <cstdint>
#include <memory>
#include <set>

class CWaveActivityClient;

// Follows the playback streams of one sink over a connection of its own: the sound server's
// sink-input events, nothing polled, so a watch costs nothing while nothing changes. A stream
// counts while it is connected to the sink and not corked (a paused player keeps its stream).
class CPulseActivityWatch final : public CWaveActivityWatch {
public:
  // Watches the sink whose monitor source has index nSourceIndex. Returns null when no server
  // answers or the source is not a sink's monitor. Any thread but a libpulse callback.
  static std::unique_ptr<CPulseActivityWatch> Start(uint32_t nSourceIndex, CWaveActivityClient* pClient);
  ~CPulseActivityWatch() override;

private:
  explicit CPulseActivityWatch(CWaveActivityClient* pClient) : m_pClient(pClient) {}

  // Loop thread (lock held): keeps the set and reports a change of "something plays".
  static void OnSubscription(pa_context* pContext, pa_subscription_event_type_t eEvent, uint32_t nIndex,
                             void* pUser);
  static void OnSinkInput(pa_context* pContext, const pa_sink_input_info* pInfo, int nEol, void* pUser);
  void Report();

  CWaveActivityClient* const m_pClient;
  CPulseMainLoop m_loop;
  uint32_t m_nSinkIndex = PA_INVALID_INDEX;
  std::set<uint32_t> m_setPlaying; // loop thread: uncorked streams on the sink
  bool m_bReported = false;        // loop thread
  bool m_bReportedPlaying = false; // loop thread
};
