#pragma once

// What a media player reports as playing: the details a track is tagged and named with.

#include <cstdint>
#include <string>

// The player's details of one track, as plain values (UTF-8). Empty texts and zero numbers are
// details the player did not report.
struct NowPlaying {
  std::string strTitle;
  std::string strArtist; // several artists joined with ", "
  std::string strAlbum;
  int32_t nTrackNumber = 0;
  std::string strArtUrl; // cover art; only a file:// address is ever read
  int64_t nLengthUs = 0;
  std::string strTrackId; // the player's own identity of the track, when it gives one

  // True when nothing is known (no player, or a player without details).
  bool IsEmpty() const
  {
    return strTitle.empty() && strArtist.empty() && strAlbum.empty() && strTrackId.empty();
  }

  // "artist - title", or whichever of the two is known.
  std::string DisplayText() const
  {
    if (strArtist.empty())
      return strTitle;
    if (strTitle.empty())
      return strArtist;
    return strArtist + " - " + strTitle;
  }

  // True when both describe the same track (a change of only the art or the length is no new track).
  bool SameTrack(const NowPlaying& other) const
  {
    return strTitle == other.strTitle && strArtist == other.strArtist && strAlbum == other.strAlbum &&
           nTrackNumber == other.nTrackNumber && strTrackId == other.strTrackId;
  }
};
