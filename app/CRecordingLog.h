#pragma once

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

// One track of this run, as it was closed.
struct CRecording {
  enum class EEnd { Kept, Discarded, Lost };
  QString strPath;        // where the file is (or was, when discarded or lost)
  double dSeconds = 0;    // the audio recorded into it
  QString strTitle;       // what the player said it played ("artist - title"), or empty
  EEnd eEnd = EEnd::Kept;
};

// The tracks this run of the window has finished, oldest first: what the "Recordings of this run"
// dialog lists, and the last one kept, which the window's menu and the tray open and show. Only the
// kept tracks whose files still exist are listed; a discarded or lost one is reported and forgotten.
// UI thread.
class CRecordingLog : public QObject {
  Q_OBJECT
public:
  // At most this many kept tracks are remembered (the oldest go first).
  static constexpr size_t kMaxRecordings = 1000;

  explicit CRecordingLog(QObject* pParent = nullptr);

  // The player's details a kept track was named and tagged with; they come just before its close.
  void SetTitle(const QString& strPath, const QString& strTitle);
  // A track was closed; emits TrackFinished.
  void AddClosed(const QString& strPath, CRecording::EEnd eEnd, double dSeconds);
  // Forgets a track (moved to the trash, or gone); emits Changed when it was listed.
  void Remove(const QString& strPath);

  // The kept tracks whose files still exist, oldest first (those gone are forgotten here).
  std::vector<CRecording> Recordings();
  // The newest kept track whose file still exists.
  std::optional<CRecording> Last();

Q_SIGNALS:
  // A track was closed, kept or not.
  void TrackFinished(const CRecording& recording);
  // The list changed (a track added or removed).
  void Changed();

private:
  void ForgetMissing();

  std::vector<CRecording> m_recordings;
  QString m_strTitlePath; // the track the pending title belongs to
  QString m_strTitle;
};
