#pragma once

// What a media player reports as playing: the details a track is tagged and named with.

#include <cstdint>
#include <memory>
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
  // The cover art's bytes, read when the player reported strArtUrl (players delete temporary covers
  // at the next track); null when none was read. Shared: the details are copied often.
  std::shared_ptr<const std::string> pCover;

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

  // True when a song is named (a title or an artist): details with neither name no song.
  bool HasSong() const { return !strTitle.empty() || !strArtist.empty(); }

  // True when both describe the same song: the same title and artist, as the user names a song. The
  // track id is only a hint (players give a new one for the same song, or one for every song), and
  // the album, the track number, the cover and the length are details that may come later. Details
  // without a song are the same when their album and track id are.
  bool SameTrack(const NowPlaying& other) const
  {
    if (HasSong() || other.HasSong())
      return strTitle == other.strTitle && strArtist == other.strArtist;
    return strAlbum == other.strAlbum && strTrackId == other.strTrackId;
  }

  // True when every detail is the same (the cover by the address it was read from).
  bool SameDetails(const NowPlaying& other) const
  {
    return SameTrack(other) && strAlbum == other.strAlbum && nTrackNumber == other.nTrackNumber &&
           strArtUrl == other.strArtUrl && nLengthUs == other.nLengthUs && strTrackId == other.strTrackId &&
           (pCover != nullptr) == (other.pCover != nullptr);
  }
};
