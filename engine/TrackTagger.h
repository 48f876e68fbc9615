#pragma once

// The ID3v2.4 tag a closed track gets.

#include "NowPlaying.h"

#include <ctime>
#include <string>

// What the tag says a track was made with.
inline constexpr const char* kTagEncoderText = "Calderwave " CALDERWAVE_VERSION_STRING;

// Writes an ID3v2.4 tag in front of the MP3 frames of the closed track at strPath: title, artist,
// album and track number where info has them, the cover art when info.strArtUrl is a file:// address
// of a JPEG or PNG image (at most 16 MiB; other addresses are never fetched), and always the
// recording time tRecorded (TDRC, local time) and the encoder (TSSE). The audio frames stay byte for
// byte as they were. Returns the empty text when the tag was written; otherwise why not (the track
// then stays as it was). A cover art that cannot be used is noted in *pNote (if given) and leaves
// the rest of the tag. Any thread; touches only the file.
std::string WriteTrackTag(const std::string& strPath, const NowPlaying& info, std::time_t tRecorded,
                          std::string* pNote = nullptr);
