#pragma once

// How a recording session reports to its front end.

#include "AudioBlock.h"
#include "NowPlaying.h"

#include <cstdint>
#include <string>

// How a track ended.
enum class ETrackEnd {
  Kept,      // the file stays
  Discarded, // deleted as shorter than the minimum length
  Lost,      // the file was removed while it was written (its folder deleted, for example)
};

// The session calls these while the front end may be blocked in StopRecording() waiting for the
// capture thread, so no callback may wait for the front end's thread (no blocking queued call, no
// lock the front end holds while stopping): copy what is needed and hand it over by a queued call or
// a latest-value slot.
class IRecordObserver {
public:
  virtual ~IRecordObserver() = default;

  // Capture thread, once per block with data. block.pcm holds the block's first
  // min(nDataLength, kMeterBufferBytes) bytes and points into the driver's buffer: it dies when the
  // call returns, so copy what is needed later. No widgets, no blocking, keep it short (it delays the
  // next poll).
  virtual void OnRecordData(const AudioBlockView& block) = 0;
  // Capture thread: a new track file was created at strPath.
  virtual void OnTrackOpened(const std::string& strPath) = 0;
  // The session's finishing thread (see CTrackFinisher), in the order the tracks were closed, at the
  // latest before StopRecording() returns: a track file was closed and how it ended. dAudioSeconds is
  // the audio recorded into it. A later track may have been opened already.
  virtual void OnTrackClosed(const std::string& strPath, ETrackEnd end, double dAudioSeconds) = 0;
  // The session's finishing thread: a kept track was tagged and named just before OnTrackClosed with
  // the same path (the name it was renamed to): info holds the player's details it
  // was tagged and named with (empty when none were reported); strNote, when not empty, says what
  // could not be done (no tag, no new name, no cover art); the audio is kept either way.
  virtual void OnTrackDetails(const std::string& strPath, const NowPlaying& info, const std::string& strNote)
  {
    (void)strPath;
    (void)info;
    (void)strNote;
  }
  // Capture thread: the stored output folder was unusable and the default folder replaced it
  // (SavedFold already holds strFolder); told once per replacement. A window shows it in its folder
  // box; nothing needs to be stored.
  virtual void OnOutputFolderChanged(const std::string& strFolder) = 0;
  // Capture thread: the driver's buffer overflowed while the capture thread was late (a slow disk,
  // an overloaded machine), and dLostSeconds of audio just before the current block never reached the
  // track. Told once per block that follows a loss.
  virtual void OnAudioLost(double dLostSeconds) = 0;
  // The session's finishing thread, after its last OnTrackClosed: session nSessionId failed and has
  // ended itself; its last track is closed and kept. The front end shows the message and, if that session
  // is still its current one (CRecordController::SessionId()), calls StopRecording() from its own
  // thread (never from inside this callback). An error of a session already stopped must not stop
  // the next one.
  virtual void OnSessionError(uint64_t nSessionId, const std::string& strMessage) = 0;
};
