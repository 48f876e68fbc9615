// Texts for finished tracks.
#include "TrackNotices.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

namespace TrackNotices {

namespace {

QString Tr(const char* pText)
{
  // Uses the "TrackNotices" context, matching the QT_TRANSLATE_NOOP markers.
  return QCoreApplication::translate("TrackNotices", pText);
}

} // namespace

// Under ten seconds, one decimal is shown with the locale's separator: 3.04 becomes "3.0 s", and
// 9.96 becomes "10.0 s". From ten seconds on, the value is rounded first, so 59.6 becomes 60 and
// shows "1:00".
QString FormatLength(double dSeconds)
{
  // The negated comparison also catches NaN, which fails every comparison.
  if (!(dSeconds >= 0))
    dSeconds = 0;
  if (dSeconds < 10)
    return Tr(QT_TRANSLATE_NOOP("TrackNotices", "%1 s")).arg(QLocale().toString(dSeconds, 'f', 1));
  const auto nTotal = static_cast<long long>(std::llround(dSeconds));
  if (nTotal < 60)
    return Tr(QT_TRANSLATE_NOOP("TrackNotices", "%1 s")).arg(nTotal);
  // For example, 3723 s gives 1 hour, 2 minutes and 3 seconds, shown as "1:02:03". Minutes wrap at
  // 60 once hours appear.
  const long long nHours = nTotal / 3600;
  const long long nMinutes = nTotal / 60 % 60;
  const long long nSeconds = nTotal % 60;
  if (nHours == 0)
    return QStringLiteral("%1:%2").arg(nMinutes).arg(nSeconds, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1:%2:%3")
      .arg(nHours)
      .arg(nMinutes, 2, 10, QLatin1Char('0'))
      .arg(nSeconds, 2, 10, QLatin1Char('0'));
}

CText ClosedTrack(const CRecording& recording, int nMinSeconds)
{
  const QString strName = QFileInfo(recording.strPath).fileName();
  const QString strLength = FormatLength(recording.dSeconds);
  // A kept track leaves the switch and gets the "Saved" texts below. The short text is the same
  // with or without a title, and only the full text adds the title.
  switch (recording.eEnd) {
  case CRecording::EEnd::Discarded:
    // The short text names only the limit. The full text also names the file, its length and the
    // option that deleted it.
    return {Tr(QT_TRANSLATE_NOOP("TrackNotices", "Deleted: shorter than %1 s")).arg(nMinSeconds),
            Tr(QT_TRANSLATE_NOOP(
                   "TrackNotices",
                   "%1 (%2) was deleted as too short: Options, \"Do not save if the track is less than %3 "
                   "seconds\"."))
                .arg(strName, strLength, QString::number(nMinSeconds))};
  case CRecording::EEnd::Lost:
    // The full path is given, so the user can see where the lost track would have been.
    return {Tr(QT_TRANSLATE_NOOP("TrackNotices", "Track lost!")),
            Tr(QT_TRANSLATE_NOOP("TrackNotices", "Track lost: %1 was removed while it was recorded."))
                .arg(recording.strPath)};
  case CRecording::EEnd::Kept:
    break;
  }
  if (recording.strTitle.isEmpty())
    return {Tr(QT_TRANSLATE_NOOP("TrackNotices", "Saved %1: %2")).arg(strLength, strName),
            Tr(QT_TRANSLATE_NOOP("TrackNotices", "Saved %1 (%2).")).arg(recording.strPath, strLength)};
  // The length first: a long name is cut short in the notice line.
  return {Tr(QT_TRANSLATE_NOOP("TrackNotices", "Saved %1: %2")).arg(strLength, strName),
          Tr(QT_TRANSLATE_NOOP("TrackNotices", "Saved %1 (%2): %3."))
              .arg(recording.strPath, strLength, recording.strTitle)};
}

CText FinishedNotification(const CRecording& recording)
{
  const QString strName = QFileInfo(recording.strPath).fileName();
  const QString strLength = FormatLength(recording.dSeconds);
  // The folder is given as an absolute path, even when strPath is relative.
  const QString strFolder = QFileInfo(recording.strPath).absolutePath();
  // The body is identical either way; only the summary carries the title.
  if (recording.strTitle.isEmpty())
    return {Tr(QT_TRANSLATE_NOOP("TrackNotices", "Track saved")),
            Tr(QT_TRANSLATE_NOOP("TrackNotices", "%1 (%2) in %3")).arg(strName, strLength, strFolder)};
  return {Tr(QT_TRANSLATE_NOOP("TrackNotices", "Track saved: %1")).arg(recording.strTitle),
          Tr(QT_TRANSLATE_NOOP("TrackNotices", "%1 (%2) in %3")).arg(strName, strLength, strFolder)};
}

} // namespace TrackNotices
