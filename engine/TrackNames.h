#pragma once

// Track names made from the player's details, and renaming a closed track to one.

#include "NowPlaying.h"

#include <array>
#include <string>

// The track files' extensions, by format number (RecorderSettings::kFormatMp3, kFormatFlac, kFormatOpus).
inline constexpr std::array<const char*, 3> kTrackExtensions = {".mp3", ".flac", ".opus"};

// The longest file name a track gets, in bytes, with its ".mp3" and any "_N" suffix the
// never-overwrite rule adds (up to "_9999").
inline constexpr std::size_t kMaxTrackNameBytes = 200;

// A text made safe as a file name stem: '/' becomes '-', control characters (and invalid UTF-8),
// bidirectional controls and characters that show nothing (zero-width, format, fillers, variation
// selectors, tags) are dropped, other spaces become plain spaces, white space at the ends and leading dots
// are removed, and the result is cut on a UTF-8 character boundary to the bytes that leave room for ".mp3"
// and a "_9999" suffix within kMaxTrackNameBytes. Can return the empty text.
std::string SanitiseTrackStem(const std::string& strText);

// The file name (with strExtension; a longer one than ".mp3" shortens the stem so that the name
// keeps within kMaxTrackNameBytes) a pattern gives for the details: %title%, %artist%, %album% and %track%
// are replaced, "%%" gives '%'. Empty when the pattern is empty, uses a detail that is not known,
// or leaves nothing after sanitising: the track then keeps its time name.
std::string PatternTrackName(const std::string& strPattern, const NowPlaying& info,
                             const std::string& strExtension = ".mp3");

// Renames the closed track strPath to strName in the same folder, never replacing a file: when the
// name is taken, "_2", "_3", ... is added before its extension (one of kTrackExtensions) as for new tracks.
// Returns the new path, or the empty text with errno set when no rename was made (the track keeps strPath).
std::string RenameTrackFile(const std::string& strPath, const std::string& strName);
