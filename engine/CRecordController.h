#pragma once

#include "ICaptureDriver.h"
#include "NowPlaying.h"

#include <chrono>
#include <cstdint>
#include <memory>

class CRecordSession;
class IRecordObserver;
class RecorderSettings;

// What a front end (the window, the headless recorder) drives: one recording session at a time.
// All functions belong to the front end's own thread.
class CRecordController {
public:
  // The text a front end shows when StartRecording() returns false.
  static constexpr const char* kRecordingFailedText = "Recording failed.";

  // nPollPeriodMs is the capture thread's poll period (0: as fast as the driver delivers; for
  // benchmarks); nRestPollPeriodMs its period while nothing arrives (0: never rests; see
  // kRestPollPeriodMs).
  CRecordController(ICaptureDriver& driver, DriverReadHandle hRead, RecorderSettings& settings,
                    IRecordObserver& observer, int nPollPeriodMs = 80, int nRestPollPeriodMs = 0);
  // Stops a running recording.
  ~CRecordController();
  CRecordController(const CRecordController&) = delete;
  CRecordController& operator=(const CRecordController&) = delete;

  // Starts a recording with the bit rate and sample rate the settings hold now. While recording it
  // stops instead (the record button toggles) and returns true. Returns false, with nothing left
  // running, when the read handle is 0 or the capture thread cannot start; the front end then shows
  // kRecordingFailedText.
  bool StartRecording();
  // Stops and waits for the capture thread; the last track is flushed and closed (or discarded)
  // before it returns. Nothing happens when not recording.
  void StopRecording();
  // Pauses or resumes the running recording.
  void SetPause(bool bPause);
  bool IsPaused() const;
  // True from a successful StartRecording() until StopRecording(), also after the session ended
  // itself on an error (it still has to be stopped).
  bool IsRecording() const;
  // True when the running session ended itself after an error.
  bool HasSessionEnded() const;
  // The running session's number (IRecordObserver::OnSessionError carries it); 0 when none runs.
  uint64_t SessionId() const;
  // The player reported new details (see CRecordSession::OnTrackChange); kept for the next
  // recording too, whose first track takes them.
  void OnTrackChange(const NowPlaying& info, std::chrono::steady_clock::time_point tReport,
                     int64_t nLatencyUs);

private:
  ICaptureDriver& m_driver;
  DriverReadHandle m_hRead;
  RecorderSettings& m_settings;
  IRecordObserver& m_observer;
  int m_nPollPeriodMs;
  int m_nRestPollPeriodMs;
  std::unique_ptr<CRecordSession> m_pSession;
  NowPlaying m_nowPlaying;
};
