#pragma once

// What happens to a track after the capture thread closed it: tag, name, report.

#include "IRecordObserver.h"
#include "NowPlaying.h"
#include "TrackLoudness.h"

#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

// A closed track on its way to the front end.
struct ClosedTrack {
  std::string strPath;
  ETrackEnd end = ETrackEnd::Kept;
  double dAudioSeconds = 0.0;
  // Finishing a kept track: tag it (bWriteTag) and rename it by strNamePattern, then report its details.
  bool bFinish = false;
  bool bWriteTag = false;
  std::string strNamePattern;
  std::string strExtension = ".mp3"; // the track file's, for the name the pattern gives
  NowPlaying info;
  std::time_t tStart = 0;
  int nFd = -1;   // a readable descriptor of the track file, owned by the job; -1: none
  TrackGain gain; // its loudness, for the ReplayGain tags
};

// Finishes the closed tracks of one session on a thread of its own, in the order they were closed,
// so that tagging (which copies a whole track and may meet a full disk) never holds up the capture
// thread: each kept track is tagged and renamed, then the observer hears OnTrackDetails and
// OnTrackClosed; a track that was not kept is only reported. A session error queued after them is
// told after them. Nothing it does can fail the recording.
class CTrackFinisher {
public:
  explicit CTrackFinisher(IRecordObserver& observer) : m_observer(observer) {}
  // Finishes everything queued, then ends the thread.
  ~CTrackFinisher() { Drain(); }
  CTrackFinisher(const CTrackFinisher&) = delete;
  CTrackFinisher& operator=(const CTrackFinisher&) = delete;

  // Queues a closed track (takes its descriptor). Capture thread, or the controlling thread after
  // it has ended; never blocks on the finishing.
  void Add(ClosedTrack track);
  // Queues the session's error report, told after the tracks queued before it. Same threads as Add.
  void AddError(uint64_t nSessionId, std::string strMessage);
  // Waits until everything queued was finished and reported; ends the thread. The controlling thread.
  void Drain();

private:
  struct Job {
    ClosedTrack track;
    bool bError = false;
    uint64_t nSessionId = 0;
    std::string strMessage;
  };
  void Push(Job job);
  // The finishing thread: may block on the disk; never waits for the capture thread.
  void Run();
  void Finish(ClosedTrack& track);

  IRecordObserver& m_observer;
  std::mutex m_mutex; // guards m_jobs, m_bDraining and starting m_thread
  std::condition_variable m_wake;
  std::deque<Job> m_jobs;
  bool m_bDraining = false;
  std::thread m_thread;
};
