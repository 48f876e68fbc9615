// Texts for finished tracks.
#include "TrackNotices.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>

namespace TrackNotices {

namespace {

QString Tr(const char* pText)
{
  return QCoreApplication::translate("TrackNotices", pText);
}

} // namespace

QString FormatLength(double dSeconds)
{
  if (!(dSeconds >= 0))
    dSeconds = 0;
  if (dSeconds < 10)
    return Tr("%1 s").arg(QString::number(dSeconds, 'f', 1));
  const auto nTotal = static_cast<long long>(std::llround(dSeconds));
  if (nTotal < 60)
    return Tr("%1 s").arg(nTotal);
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
  switch (recording.eEnd) {
  case CRecording::EEnd::Discarded:
    return {Tr("Deleted: shorter than %1 s").arg(nMinSeconds),
            Tr("%1 (%2) was deleted as too short: Options, \"Do not save if the track is less than %3 "
               "seconds\".")
                .arg(strName, strLength, QString::number(nMinSeconds))};
  case CRecording::EEnd::Lost:
    return {Tr("Track lost!"), Tr("Track lost: %1 was removed while it was recorded.").arg(recording.strPath)};
  case CRecording::EEnd::Kept:
    break;
  }
  if (recording.strTitle.isEmpty())
    return {Tr("Saved %1: %2").arg(strLength, strName), Tr("Saved %1 (%2).").arg(recording.strPath, strLength)};
  // The length first: a long name is cut short in the notice line.
  return {Tr("Saved %1: %2").arg(strLength, strName),
          Tr("Saved %1 (%2): %3.").arg(recording.strPath, strLength, recording.strTitle)};
}

CText FinishedNotification(const CRecording& recording)
{
  const QString strName = QFileInfo(recording.strPath).fileName();
  const QString strLength = FormatLength(recording.dSeconds);
  const QString strFolder = QFileInfo(recording.strPath).absolutePath();
  if (recording.strTitle.isEmpty())
    return {Tr("Track saved"), Tr("%1 (%2) in %3").arg(strName, strLength, strFolder)};
  return {Tr("Track saved: %1").arg(recording.strTitle), Tr("%1 (%2) in %3").arg(strName, strLength, strFolder)};
}

} // namespace TrackNotices
