#pragma once

#include "CWaveBackend.h"

#include <string>
#include <vector>

// The playback streams the routing moved for a choice of programs, and where each goes back to.
// Kept in "MovedStreams" beside "PlayDev.ini" ($XDG_DATA_HOME/Temp) while any is moved, written
// before a stream is moved (a stream that cannot be listed is not moved), so that the guardian
// (after the program was killed) or the next start can put them back. Only what the routing moved
// goes back, and only while it is where the routing put it: a stream the user moved since, or a
// program whose device the user chose again since, is theirs.
struct CMovedStream {
  // The stream as it was found before the move; strSink is the device it played on then.
  CWaveBackend::CPlaybackStream stream;
  // It played on the default output: it follows the default again afterwards. Otherwise it goes back
  // to strSink (when that device is still there).
  bool bFollowedDefault = true;
  // The device the routing moved it to (sink name): the virtual device, or with "except" a real
  // output. Empty when not known (a list of an older version): put back wherever it plays.
  std::string strMovedTo;
  // The stream is gone for certain (the server restarted): only the server's memory of the program's
  // device is put right. Not kept in the file.
  bool bEnded = false;
};

// Where the file is; empty when there is no data folder.
std::string MovedStreamsPath();
// Replaces the file with one listing the streams; an empty list removes it. The streams that still
// play (bEnded false) are listed first; an ended one only once per program (the server's memory is
// all that is left of it), as far as kMaxMovedStreams allow. False when it cannot be written (or
// removed), or when the streams that still play are more than the list can hold: then the file is
// left as it was.
bool WriteMovedStreams(const std::vector<CMovedStream>& streams);
// The streams the file lists (at most kMaxMovedStreams; lines that are not ours are skipped). Empty
// when there is no regular file.
std::vector<CMovedStream> ReadMovedStreams();
constexpr size_t kMaxMovedStreams = 1024;
// The streams as the list keeps them: those that still play, then one ended one per program (the
// first, which knows where the program's sound was before any move). Keeps the order otherwise.
std::vector<CMovedStream> CompactMovedStreams(std::vector<CMovedStream> streams);

// Puts every stream back: one that still plays (the same index and program) on the device it was
// moved to goes back to its own device, or follows the default again when it followed it before (see
// CWaveBackend::ReleasePlaybackStream); one that plays elsewhere now was moved by the user and stays.
// For one that has ended, the server's memory of the program's device goes back the same way, when
// it still names the device the stream was moved to (see CWaveBackend::ReturnProgramDevice; once per
// program). A device of its own that is gone cannot be gone back to: the stream follows the default
// then. Returns how many could not be put back. Main thread (or the guardian's).
int ReturnMovedStreams(CWaveBackend& backend, const std::vector<CMovedStream>& streams);
