#pragma once

// One recording, from Record to Stop, on a capture thread of its own.

#include "CSilenceSplitter.h"
#include "CTrackChangeSplitter.h"
#include "CTrackFinisher.h"
#include "ICaptureDriver.h"
#include "TrackEncoder.h"
#include "TrackFiles.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class IRecordObserver;
class RecorderSettings;

// The capture thread's poll period.
inline constexpr int kPollPeriodMs = 80;
// The poll period of a capture thread that rests, for a front end that shows nothing live (the
// headless recorder): once nothing has arrived for kQuietBeforeRestMs, it polls at this period until
// audio arrives again. The driver buffers seconds, so nothing is lost; the first audio after the
// quiet is read at most one rest period late, and the polls after it come at the usual period.
inline constexpr int kRestPollPeriodMs = 500;
inline constexpr int kQuietBeforeRestMs = 1000;
// How far from a reported track change the split looks for the silence between the tracks, and
// the shortest silence that counts there.
inline constexpr int kTrackChangeWindowMs = 1500;
inline constexpr int kTrackChangeMinSilenceMs = 50;
// Audio held back before encoding while a player is followed: enough for a split to land up to
// CTrackChangeSplitter::kLateMs before the moment of the report (and its reference sound before that)
// when the report reaches the recorder up to a second and a half after its moment (a player's burst of
// reports is taken as one, once it has settled).
inline constexpr int kTrackChangeHoldMs = kTrackChangeWindowMs + 2500;

// One recording, from Record to Stop: a capture thread that polls the driver, splits tracks on a
// new stream serial and on silence, encodes to the chosen format (MP3, FLAC or Opus) and writes the
// track files. Every track is one encoder stream of its own, begun at its first sample and finished at
// its last: a standalone file whose header tells its exact length, holding exactly the samples
// recorded into it.
// Start, SetPause, StopSession and the destructor belong to one controlling thread.
class CRecordSession {
public:
  // Takes the format and its bit rate and sample rate from the settings now; nPollPeriodMs 0 polls without
  // pause. nRestPollPeriodMs above nPollPeriodMs lets the capture thread rest while nothing arrives
  // (see kRestPollPeriodMs); 0 never rests.
  CRecordSession(ICaptureDriver& driver, DriverReadHandle hRead, RecorderSettings& settings,
                 IRecordObserver& observer, int nPollPeriodMs = kPollPeriodMs, int nRestPollPeriodMs = 0);
  ~CRecordSession();
  CRecordSession(const CRecordSession&) = delete;
  CRecordSession& operator=(const CRecordSession&) = delete;

  // Starts the capture thread; false when it could not be started.
  bool Start();
  // Ends the capture thread, ends the last track (its encoder stream flushed into it) and closes it.
  void StopSession();
  // While paused the capture thread polls nothing; blocks are neither read nor recorded. Pausing
  // still records what arrived up to the moment of the pause; resuming drops what the driver
  // buffered meanwhile, so nothing played while paused reaches a track.
  void SetPause(bool bPause);
  // True while paused.
  bool IsPaused() const { return m_bPause.load(); }
  // True once the session ended itself after an error (reported through the observer).
  bool HasEnded() const { return m_bEnded.load(); }
  // This session's number, unique within the process (never 0); session errors carry it.
  uint64_t Id() const { return m_nId; }
  // The player reported new details (empty: no player plays) at tReport; its sound reaches the
  // virtual device nLatencyUs later. The capture thread takes it at its next block: with
  // IsSplitOnTrackChange the track ends where the tracks meet in the audio (see
  // CTrackChangeSplitter); the details tag and name the tracks that follow. Any thread; never blocks
  // on the capture thread.
  void OnTrackChange(const NowPlaying& info, std::chrono::steady_clock::time_point tReport,
                     int64_t nLatencyUs);

  // The PCM byte rate per millisecond of a block format, in truncating 32-bit arithmetic
  // (176 for 16-bit stereo at 44100 Hz).
  static int32_t ByteRatePerMs(int32_t nChannels, int32_t nBitsPerSample, int32_t nSampleRateHz);
  // The silence run, in bytes, after which a track is split: B x nAutoSplitTimeMs.
  static int64_t SilenceThresholdBytes(int32_t nChannels, int32_t nBitsPerSample, int32_t nSampleRateHz,
                                       int32_t nAutoSplitTimeMs);

private:
  friend class CKeepSink;
  friend class CReleaseSink;

  struct PendingChange {
    NowPlaying info;
    std::chrono::steady_clock::time_point tReport;
    int64_t nLatencyUs;
  };

  void CaptureLoop();
  bool ReadAndRecordBlock();
  void CheckTrackStillOnDisk();
  void RecordBytes(const uint8_t* pData, size_t nBytes);
  void TakeTrackChanges();
  void ReleaseHeld(bool bAll);
  void ScanAndRecord(const uint8_t* pData, size_t nBytes);
  void ApplyTrackChange(const NowPlaying& info);
  void BeginTrack();
  void EndTrack(bool bApplyDiscard);
  void EndLostTrack();
  void EndWithError(const std::string& strMessage);

  ICaptureDriver& m_driver;
  DriverReadHandle m_hRead;
  RecorderSettings& m_settings;
  IRecordObserver& m_observer;
  const int m_nPollPeriodMs;
  const int m_nRestPollPeriodMs;
  const uint64_t m_nId;
  // Tags, names and reports the closed tracks, and tells the session's error after them.
  CTrackFinisher m_finisher;

  // Capture thread while it runs; the controlling thread after it has ended.
  std::unique_ptr<ITrackEncoder>
      m_pEncoder; // the open track's own stream: null exactly while no track is open
  TrackFilePtr m_pFile;
  std::string m_strPath;
  int32_t m_nLastSerial = -1;
  bool m_bHasSerial = false; // a first serial of -1 must open a track as well
  const TrackFormat m_format;
  int64_t m_nTrackFrames = 0; // frames recorded into the open track
  double m_dTrackSeconds = 0.0;
  AudioBlockView m_block; // the block being recorded; its bytes belong to the driver
  AudioFormat m_fmt;      // the format of the audio being recorded (held back or not)
  CSilenceSplitter m_splitter;
  CTrackChangeSplitter m_changeSplitter;
  std::chrono::steady_clock::time_point m_tLastRead; // when the newest held byte arrived
  int64_t m_nReleased = 0;                           // stream position of the next byte to leave the hold
  int64_t m_nUnscannedEnd = 0;     // a stream's first block is recorded whole, without the silence scan
  bool m_bFollowing = false;       // a player with details is followed: audio is held back
  NowPlaying m_trackInfo;          // the details of the open track
  NowPlaying m_nextInfo;           // the details a track opened from now on gets
  NowPlaying m_lastQueued;         // the details of the last change handed to the splitter
  bool m_bSplitByChange = false;   // the next track begins where a player's change split
  bool m_bTrackFromChange = false; // the open track began where a player's change split
  std::time_t m_tTrackStart = 0;

  std::mutex m_changeMutex; // guards m_changes: the front end's thread adds, the capture thread takes
  std::vector<PendingChange> m_changes;
  std::atomic<bool> m_bChangesWaiting{false};

  std::atomic<bool> m_bStop{false};
  std::atomic<bool> m_bPause{false};
  std::atomic<uint64_t> m_nResumes{0}; // resumes so far; the capture thread drops what came before each
  std::atomic<bool> m_bEnded{false};
  std::mutex m_wakeMutex;
  std::condition_variable m_wake;
  std::thread m_thread;
};
