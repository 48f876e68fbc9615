#pragma once

#include "CWaveBackend.h"

#include <string>
#include <vector>

// The playback streams the routing moved for a choice of programs, and where each goes back to.
// Kept in "MovedStreams" beside "PlayDev.ini" ($XDG_DATA_HOME/Temp) while any is moved, written
// before a stream is moved, so that the guardian (after the program was killed) or the next start
// can put them back.
struct CMovedStream {
  // The stream as it was found before the move; strSink is the device it played on then.
  CWaveBackend::CPlaybackStream stream;
  // It played on the default output: it follows the default again afterwards. Otherwise it goes back
  // to strSink (when that device is still there).
  bool bFollowedDefault = true;
  // The stream is gone for certain (the server restarted): only the server's memory of the program's
  // device is put right. Not kept in the file.
  bool bEnded = false;
};

// Where the file is; empty when there is no data folder.
std::string MovedStreamsPath();
// Replaces the file with one listing the streams; an empty list removes it. False when it cannot be
// written (or removed).
bool WriteMovedStreams(const std::vector<CMovedStream>& streams);
// The streams the file lists (at most kMaxMovedStreams; lines that are not ours are skipped). Empty
// when there is no regular file.
std::vector<CMovedStream> ReadMovedStreams();
constexpr size_t kMaxMovedStreams = 256;

// Puts every stream back: one that still plays (the same index and program) goes back to its own
// device, or follows the default again (see CWaveBackend::ReleasePlaybackStream); for one that has
// ended, the server is made to forget the device it remembers for the program (once per program).
// Returns how many could not be put back. Main thread (or the guardian's).
int ReturnMovedStreams(CWaveBackend& backend, const std::vector<CMovedStream>& streams);
