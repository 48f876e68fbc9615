#pragma once

// The tag a closed track gets: ID3v2.4 for MP3, Vorbis comments for FLAC and Ogg Opus.

#include "NowPlaying.h"
#include "TrackLoudness.h"

#include <ctime>
#include <string>

// What the tag says a track was made with.
inline constexpr const char* kTagEncoderText = "Calderwave " CALDERWAVE_VERSION_STRING;

// Puts an ID3v2.4 tag in front of the MP3 frames of the closed track at strPath: title, artist,
// album and track number where info has them, the cover art when info.strArtUrl is a file:// address
// of a JPEG or PNG image in a regular file (at most 16 MiB, read with a bounded plain read; other
// addresses are never fetched), and always the recording time tRecorded (TDRC, local time) and the
// encoder (TSSE). The audio frames stay byte for byte as they were (an ID3v2 tag already in front of
// them is replaced). A FLAC or Ogg Opus track (told by its first bytes) gets the same details as
// Vorbis comments (TITLE, ARTIST, ALBUM, TRACKNUMBER, DATE, ENCODER) and the cover as a picture
// block (FLAC) or a METADATA_BLOCK_PICTURE comment (Opus); its audio stays as it was.
//
// The track is never rewritten in place: the tagged track is written to a new file beside it and
// renamed over strPath only once it is complete (every write checked, flushed to the disk) and read
// back whole (the same audio bytes behind its headers, every header block and page inside the file,
// the same length read from its header), so a full disk or any other failure leaves the track as it
// was. The frames are read through nTrackFd, a readable descriptor of the file the
// recorder wrote, and the rename happens only while strPath still names that very file (never a link
// or another file that replaced it). With nTrackFd -1, strPath is opened without following a link.
//
// Returns the empty text when the tag was written; otherwise why not (the track then stays as it
// was). A track whose loudness is known (gain.bKnown) gets its ReplayGain 2.0 track gain and peak:
// TXXX REPLAYGAIN_TRACK_GAIN / REPLAYGAIN_TRACK_PEAK in MP3, the Vorbis comments of the same names
// in FLAC; Ogg Opus gets R128_TRACK_GAIN alone (its own header gain's scheme, which does not want
// ReplayGain comments beside it). A cover art that cannot be used is noted in *pNote (if given) and leaves
// the rest of the tag. Never throws. Any thread; may block on the disk for as long as copying the track
// takes, so never the capture thread.
std::string WriteTrackTag(const std::string& strPath, const NowPlaying& info, std::time_t tRecorded,
                          std::string* pNote = nullptr, int nTrackFd = -1, const TrackGain& gain = {});
