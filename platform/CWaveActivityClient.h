#pragma once

// Told whether sound is being played into the device an input records (see
// CWaveBackend::WatchInputActivity).
class CWaveActivityClient {
public:
  virtual ~CWaveActivityClient() = default;
  // Backend thread: bPlaying is true while at least one unpaused playback stream plays into the
  // device, false once none does. Called once with the state found when the watch begins, then on
  // each change. Must only hand the news over: no waiting, no device calls, no user interface.
  virtual void OnWaveActivity(bool bPlaying) = 0;
};
