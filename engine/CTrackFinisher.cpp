// Closed tracks tagged, renamed and reported off the capture thread.
#include "CTrackFinisher.h"

#include "TrackFiles.h"
#include "TrackNames.h"
#include "TrackTagger.h"

#include <unistd.h>

#include <QCoreApplication>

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
    // The thread is started on the first job and again after Drain joined it, so work queued after
    // a Drain still gets a thread.
    if (!m_thread.joinable()) {
      // Without this reset, a thread started after a Drain would quit once the queue emptied, and
      // the next Push, finding it still joinable, would start none.
      m_bDraining = false;
      try {
        m_thread = std::thread([this] { Run(); });
      } catch (const std::system_error&) {
        // no thread to be had: Drain finishes the queue on the controlling thread
      }
    }
  }
  // Notifying after the lock is released lets the woken thread take the mutex at once.
  m_wake.notify_one();
}

void CTrackFinisher::Drain()
{
  {
    std::lock_guard lock(m_mutex);
    // Once this is set, Run returns as soon as the queue is empty, so join waits only for the jobs
    // already queued.
    m_bDraining = true;
  }
  m_wake.notify_one();
  if (m_thread.joinable())
    m_thread.join();
  // With m_bDraining set, this Run never waits: it finishes what is left on this thread and
  // returns when the queue is empty.
  Run(); // whatever a thread that could not start left behind
}

void CTrackFinisher::Run()
{
  for (;;) {
    Job job;
    {
      std::unique_lock lock(m_mutex);
      // The loop ends only when the queue is empty and a drain was asked for, so every queued job
      // is handled before the thread ends.
      m_wake.wait(lock, [this] { return !m_jobs.empty() || m_bDraining; });
      if (m_jobs.empty())
        return;
      job = std::move(m_jobs.front());
      m_jobs.pop_front();
    }
    // The job runs outside the lock, so Add and AddError never wait on disk work.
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
    const auto AddNote = [&strNote](const std::string& strWhy) {
      // Notes are joined with "; ", for example "not renamed to X: ...; not tagged: ...".
      strNote = strNote.empty() ? strWhy : strNote + "; " + strWhy;
    };
    // Named first, so that a tag that cannot be written leaves the name right. Only the recorded
    // file is renamed, never a link or another file that took its name meanwhile.
    const std::string strName = PatternTrackName(track.strNamePattern, track.info, track.strExtension);
    if (!strName.empty()) {
      // With no descriptor (-1) the rename goes ahead without this check.
      if (track.nFd >= 0 && !IsSameFile(track.strPath, track.nFd)) {
        AddNote(QCoreApplication::translate(
                    "CTrackFinisher", "not renamed to %1: the track's name no longer names the recorded file")
                    .arg(QString::fromStdString(strName))
                    .toStdString());
      } else {
        const std::string strRenamed = RenameTrackFile(track.strPath, strName);
        // An empty result means the rename failed; errno is read straight after it for the reason.
        if (strRenamed.empty())
          AddNote(QCoreApplication::translate("CTrackFinisher", "not renamed to %1: %2")
                      .arg(QString::fromStdString(strName),
                           QString::fromLocal8Bit(std::system_category().message(errno).c_str()))
                      .toStdString());
        else
          track.strPath = strRenamed;
      }
    }
    if (track.bWriteTag) {
      std::string strCoverNote;
      // The tag is written after any rename, so it goes to the file's current path.
      const std::string strWhy =
          WriteTrackTag(track.strPath, track.info, track.tStart, &strCoverNote, track.nFd, track.gain);
      if (!strWhy.empty())
        AddNote(QCoreApplication::translate("CTrackFinisher", "not tagged: %1")
                    .arg(QString::fromStdString(strWhy))
                    .toStdString());
      else if (!strCoverNote.empty())
        AddNote(strCoverNote);
    }
    // Details go out before OnTrackClosed, with the final path.
    m_observer.OnTrackDetails(track.strPath, track.info, strNote);
  }
  // The descriptor is closed only here, after tagging has used it.
  if (track.nFd >= 0)
    close(track.nFd);
  m_observer.OnTrackClosed(track.strPath, track.end, track.dAudioSeconds);
}
