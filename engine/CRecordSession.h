#pragma once

// One recording, from Record to Stop, on a capture thread of its own.

#include "CSilenceSplitter.h"
#include "EncoderStream.h"
#include "ICaptureDriver.h"
#include "TrackFiles.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class IRecordObserver;
class RecorderSettings;

// The capture thread's poll period.
inline constexpr int kPollPeriodMs = 80;

// One recording, from Record to Stop: a capture thread that polls the driver, splits tracks on a
// new stream serial and on silence, encodes to MP3 and writes the track files.
// Start, SetPause, StopSession and the destructor belong to one controlling thread.
class CRecordSession {
public:
  // Takes the bit rate and output sample rate from the settings now; nPollPeriodMs 0 polls without pause.
  CRecordSession(ICaptureDriver& driver, DriverReadHandle hRead, RecorderSettings& settings,
                 IRecordObserver& observer, int nPollPeriodMs = kPollPeriodMs);
  ~CRecordSession();
  CRecordSession(const CRecordSession&) = delete;
  CRecordSession& operator=(const CRecordSession&) = delete;

  // Starts the capture thread; false when it could not be started.
  bool Start();
  // Ends the capture thread, flushes the encoder into the last track and closes it.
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

  // The PCM byte rate per millisecond of a block format, in truncating 32-bit arithmetic
  // (176 for 16-bit stereo at 44100 Hz).
  static int32_t ByteRatePerMs(int32_t nChannels, int32_t nBitsPerSample, int32_t nSampleRateHz);
  // The silence run, in bytes, after which a track is split: B x nAutoSplitTimeMs.
  static int64_t SilenceThresholdBytes(int32_t nChannels, int32_t nBitsPerSample, int32_t nSampleRateHz,
                                       int32_t nAutoSplitTimeMs);

private:
  friend class CKeepSink;

  void CaptureLoop();
  void ReadAndRecordBlock();
  void CheckTrackStillOnDisk();
  void EnsureEncoder(int32_t nSampleRateHz);
  void RecordBytes(const uint8_t* pData, size_t nBytes);
  void BeginTrack();
  void EndTrack(bool bApplyDiscard);
  void EndLostTrack();
  void EndWithError(const std::string& strMessage);

  ICaptureDriver& m_driver;
  DriverReadHandle m_hRead;
  RecorderSettings& m_settings;
  IRecordObserver& m_observer;
  const int m_nPollPeriodMs;
  const uint64_t m_nId;

  // Capture thread while it runs; the controlling thread after it has ended.
  EncoderStreamPtr m_pEncoder;
  TrackFilePtr m_pFile;
  std::string m_strPath;
  int32_t m_nLastSerial = -1;
  bool m_bHasSerial = false; // a first serial of -1 must open a track as well
  int32_t m_nBitRate = 0;
  int32_t m_nOutSampleRate = 0;
  int32_t m_nInSampleRate = 44100;
  double m_dTrackSeconds = 0.0;
  AudioBlockView m_block; // the block being recorded; its bytes belong to the driver
  CSilenceSplitter m_splitter;

  std::atomic<bool> m_bStop{false};
  std::atomic<bool> m_bPause{false};
  std::atomic<uint64_t> m_nResumes{0}; // resumes so far; the capture thread drops what came before each
  std::atomic<bool> m_bEnded{false};
  std::mutex m_wakeMutex;
  std::condition_variable m_wake;
  std::thread m_thread;
};
