/*
 * Records every callback an engine session makes so that a test can check it later. The capture
 * thread, the session's finishing thread and the test thread all reach this object, so every
 * callback and every getter takes the one mutex. Getters return copies, which lets a test read
 * while other threads keep appending. The track-opened callback is the only one that calls back
 * into test code. It takes that hook under the lock and runs it after the lock is released.
 */
#pragma once

// A recording observer for engine tests: keeps everything a session reports, for any thread to read.

#include "IRecordObserver.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Keeps what the session reported; called from the capture thread, the session's finishing thread
// and the test's thread.
class CCollectingObserver : public IRecordObserver {
public:
  // bKept is derived from end: it is true only for ETrackEnd::Kept. end keeps the exact kind of
  // ending for tests that need more than kept or not.
  struct Closed {
    std::string strPath;
    bool bKept;
    double dSeconds;
    ETrackEnd end;
  };

  void OnRecordData(const AudioBlockView& block) override
  {
    // Each block overwrites the recorded thread, so CaptureThread reports whichever thread
    // delivered the most recent block. The largest pcm size only ever grows.
    std::lock_guard lock(m_mutex);
    ++m_nBlocks;
    m_captureThread = std::this_thread::get_id();
    m_nLargestMeterBytes = std::max(m_nLargestMeterBytes, block.pcm.size());
  }
  void OnTrackOpened(const std::string& strPath) override
  {
    // The hook is copied under the lock and run after the lock is released. std::mutex is not
    // recursive, so a hook that calls a getter or SetOnOpened would deadlock if it ran while the
    // lock was held.
    std::function<void()> fn;
    {
      std::lock_guard lock(m_mutex);
      m_opened.push_back(strPath);
      fn = m_onOpened;
    }
    if (fn)
      fn();
  }
  void OnTrackClosed(const std::string& strPath, ETrackEnd end, double dSeconds) override
  {
    std::lock_guard lock(m_mutex);
    m_closed.push_back({strPath, end == ETrackEnd::Kept, dSeconds, end});
  }
  void OnTrackDetails(const std::string& strPath, const NowPlaying& info, const std::string& strNote) override
  {
    std::lock_guard lock(m_mutex);
    // The telling thread is stored so a test can check which thread reported the details, for
    // example against CaptureThread().
    m_details.push_back({strPath, info.strTitle, strNote, std::this_thread::get_id()});
  }
  void OnAudioLost(double dSeconds) override
  {
    std::lock_guard lock(m_mutex);
    m_lost.push_back(dSeconds);
  }
  void OnOutputFolderChanged(const std::string& strFolder) override
  {
    std::lock_guard lock(m_mutex);
    m_folders.push_back(strFolder);
  }
  void OnSessionError(uint64_t nSessionId, const std::string& strMessage) override
  {
    std::lock_guard lock(m_mutex);
    // m_errors and m_errorSessions always grow together, so the same index in both vectors pairs a
    // message with its session id.
    m_errors.push_back(strMessage);
    m_errorSessions.push_back(nSessionId);
  }

  std::vector<std::string> Opened() const
  {
    std::lock_guard lock(m_mutex);
    return m_opened;
  }
  std::vector<Closed> ClosedTracks() const
  {
    std::lock_guard lock(m_mutex);
    return m_closed;
  }
  std::vector<std::string> Errors() const
  {
    std::lock_guard lock(m_mutex);
    return m_errors;
  }
  std::vector<uint64_t> ErrorSessions() const
  {
    std::lock_guard lock(m_mutex);
    return m_errorSessions;
  }
  // One record per OnTrackDetails call. Only the title is copied out of the NowPlaying.
  struct Details {
    std::string strPath;
    std::string strTitle;
    std::string strNote;
    std::thread::id thread; // the thread that told it
  };
  std::vector<Details> TrackDetails() const
  {
    std::lock_guard lock(m_mutex);
    return m_details;
  }
  // The thread that handed out the blocks.
  std::thread::id CaptureThread() const
  {
    std::lock_guard lock(m_mutex);
    return m_captureThread;
  }
  std::vector<double> LostSeconds() const
  {
    std::lock_guard lock(m_mutex);
    return m_lost;
  }
  std::vector<std::string> Folders() const
  {
    std::lock_guard lock(m_mutex);
    return m_folders;
  }
  int Blocks() const
  {
    std::lock_guard lock(m_mutex);
    return m_nBlocks;
  }
  size_t LargestMeterBytes() const
  {
    std::lock_guard lock(m_mutex);
    return m_nLargestMeterBytes;
  }
  void SetOnOpened(std::function<void()> fn)
  {
    std::lock_guard lock(m_mutex);
    m_onOpened = std::move(fn);
  }

private:
  mutable std::mutex m_mutex;
  std::vector<std::string> m_opened;
  std::vector<Closed> m_closed;
  std::vector<Details> m_details;
  // Stays a default-constructed id, which equals no thread, until the first block arrives.
  std::thread::id m_captureThread;
  std::vector<std::string> m_errors;
  std::vector<uint64_t> m_errorSessions;
  std::vector<double> m_lost;
  std::vector<std::string> m_folders;
  int m_nBlocks = 0;
  size_t m_nLargestMeterBytes = 0;
  // Set through SetOnOpened and run from OnTrackOpened on whatever thread opens the track.
  std::function<void()> m_onOpened;
};
