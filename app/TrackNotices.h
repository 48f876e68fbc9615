#pragma once

#include "CRecordingLog.h"

#include <QString>

// The texts the window and the desktop's notifications give a finished track: a short form for the
// notice line and a whole sentence for its tooltip and screen readers.
namespace TrackNotices {

struct CText {
  QString strShort;
  QString strFull;
};

// "12 s", "3.0 s" under ten seconds, "4:05", "1:02:03".
QString FormatLength(double dSeconds);

// What the window says of a closed track: where a kept one went (its name, length and title), why a
// short one was deleted (naming the option and its length in seconds, nMinSeconds), that a lost
// one was removed while it was recorded.
CText ClosedTrack(const CRecording& recording, int nMinSeconds);

// The desktop notification for a kept track: summary and plain body.
CText FinishedNotification(const CRecording& recording);

} // namespace TrackNotices
