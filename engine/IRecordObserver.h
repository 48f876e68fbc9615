#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One block read by the capture thread, as the level and spectrum display needs it.
struct RecordMeterData {
  int32_t Channels = 0;
  int32_t BitsPerSample = 0;
  int32_t SampleRate = 0;
  int32_t Serial = 0;
  int32_t DataLength = 0;        // bytes in the block the driver delivered
  const uint8_t* pPcm = nullptr; // copy of the block's first nPcmBytes bytes, valid only during the call
  size_t nPcmBytes = 0;          // min(DataLength, kMeterBufferBytes)
};

// How a recording session reports to its front end. The session calls these while the front end
// may be blocked in StopRecording() waiting for the capture thread, so no callback may wait for the
// front end's thread (no blocking queued call, no lock the front end holds while stopping): copy what
// is needed and hand it over by a queued call or a latest-value slot.
class IRecordObserver {
public:
  virtual ~IRecordObserver() = default;

  // Capture thread, once per block with data: copy data.pPcm if it is needed later; the pointer dies
  // when the call returns. No widgets, no blocking, keep it short (it delays the next poll).
  virtual void OnRecordData(const RecordMeterData& data) = 0;
  // Capture thread: a new track file was created at strPath.
  virtual void OnTrackOpened(const std::string& strPath) = 0;
  // Capture thread, or the thread calling StopRecording() for the last track: a track file was
  // closed; bKept false means it was deleted as too short. dAudioSeconds is the recorded audio.
  virtual void OnTrackClosed(const std::string& strPath, bool bKept, double dAudioSeconds) = 0;
  // Capture thread (or the thread starting a recording): the output folder text was replaced
  // (SavedFold already holds it); a window shows it in its folder box.
  virtual void OnOutputFolderChanged(const std::string& strFolder) = 0;
  // Capture thread, or the thread calling StopRecording(): the session failed and has ended itself;
  // its last track is closed and kept. The front end should call StopRecording() (from its own
  // thread, never from inside this callback) and show the message.
  virtual void OnSessionError(const std::string& strMessage) = 0;
};
