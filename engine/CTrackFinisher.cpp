// Closed tracks tagged, renamed and reported off the capture thread.
#include "CTrackFinisher.h"

#include "TrackNames.h"
#include "TrackTagger.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

void CTrackFinisher::Add(ClosedTrack track)
{
  Job job;
  job.track = std::move(track);
  Push(std::move(job));
}

void CTrackFinisher::AddError(uint64_t nSessionId, std::string strMessage)
{
  Job job;
  job.bError = true;
  job.nSessionId = nSessionId;
  job.strMessage = std::move(strMessage);
  Push(std::move(job));
}

void CTrackFinisher::Push(Job job)
{
  {
    std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
    if (!m_thread.joinable()) {
      m_bDraining = false;
      try {
        m_thread = std::thread([this] { Run(); });
      } catch (const std::system_error&) {
        // no thread to be had: Drain finishes the queue on the controlling thread
      }
    }
  }
  m_wake.notify_one();
}

void CTrackFinisher::Drain()
{
  {
    std::lock_guard lock(m_mutex);
    m_bDraining = true;
  }
  m_wake.notify_one();
  if (m_thread.joinable())
    m_thread.join();
  Run(); // whatever a thread that could not start left behind
}

void CTrackFinisher::Run()
{
  for (;;) {
    Job job;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return !m_jobs.empty() || m_bDraining; });
      if (m_jobs.empty())
        return;
      job = std::move(m_jobs.front());
      m_jobs.pop_front();
    }
    if (job.bError)
      m_observer.OnSessionError(job.nSessionId, job.strMessage);
    else
      Finish(job.track);
  }
}

void CTrackFinisher::Finish(ClosedTrack& track)
{
  if (track.bFinish) {
    std::string strNote;
    if (track.bWriteTag) {
      std::string strCoverNote;
      const std::string strWhy =
          WriteTrackTag(track.strPath, track.info, track.tStart, &strCoverNote, track.nFd);
      strNote = strWhy.empty() ? strCoverNote : "not tagged: " + strWhy;
    }
    const std::string strName = PatternTrackName(track.strNamePattern, track.info);
    if (!strName.empty()) {
      const std::string strRenamed = RenameTrackFile(track.strPath, strName);
      if (strRenamed.empty()) {
        const std::string strWhy = "not renamed to " + strName + ": " + std::system_category().message(errno);
        strNote = strNote.empty() ? strWhy : strNote + "; " + strWhy;
      } else {
        track.strPath = strRenamed;
      }
    }
    m_observer.OnTrackDetails(track.strPath, track.info, strNote);
  }
  if (track.nFd >= 0)
    close(track.nFd);
  m_observer.OnTrackClosed(track.strPath, track.end, track.dAudioSeconds);
}
