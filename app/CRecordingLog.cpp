// The tracks finished in this run.
#include "CRecordingLog.h"

#include <QFileInfo>

#include <algorithm>

CRecordingLog::CRecordingLog(QObject* pParent) : QObject(pParent) {}

// Holds one pending title; the next AddClosed attaches it only when that close is for the same
// path, and clears it either way, so a title never carries over to a later track.
void CRecordingLog::SetTitle(const QString& strPath, const QString& strTitle)
{
  m_strTitlePath = strPath;
  m_strTitle = strTitle;
}

void CRecordingLog::AddClosed(const QString& strPath, CRecording::EEnd eEnd, double dSeconds)
{
  // The title starts empty and is filled only from a matching SetTitle.
  CRecording recording{strPath, dSeconds, QString(), eEnd};
  if (strPath == m_strTitlePath)
    recording.strTitle = m_strTitle;
  m_strTitlePath.clear();
  m_strTitle.clear();
  if (eEnd == CRecording::EEnd::Kept) {
    // A track closed twice under one name (it cannot be, but a list must not show it twice).
    Remove(strPath);
    m_recordings.push_back(recording);
    // The size is checked after each push, so it never exceeds kMaxRecordings: with 1000 kept, the
    // 1001st push erases the front, which is the oldest.
    if (m_recordings.size() > kMaxRecordings)
      m_recordings.erase(m_recordings.begin());
    Q_EMIT Changed();
  }
  // Emitted for every end, including Discarded and Lost, which never enter the list and so emit no
  // Changed.
  Q_EMIT TrackFinished(recording);
}

void CRecordingLog::Remove(const QString& strPath)
{
  // remove_if returns end() when no entry has the path; Changed is then not emitted.
  const auto it = std::remove_if(m_recordings.begin(), m_recordings.end(),
                                 [&](const CRecording& r) { return r.strPath == strPath; });
  if (it == m_recordings.end())
    return;
  m_recordings.erase(it, m_recordings.end());
  Q_EMIT Changed();
}

void CRecordingLog::ForgetMissing()
{
  const auto it = std::remove_if(m_recordings.begin(), m_recordings.end(),
                                 [](const CRecording& r) { return !QFileInfo(r.strPath).isFile(); });
  if (it == m_recordings.end())
    return;
  m_recordings.erase(it, m_recordings.end());
  Q_EMIT Changed();
}

std::vector<CRecording> CRecordingLog::Recordings()
{
  // This getter can itself emit Changed when files have vanished, so a slot connected to Changed
  // runs before the list is returned.
  ForgetMissing();
  return m_recordings;
}

std::optional<CRecording> CRecordingLog::Last()
{
  ForgetMissing();
  if (m_recordings.empty())
    return std::nullopt;
  return m_recordings.back();
}
