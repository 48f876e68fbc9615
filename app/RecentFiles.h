#pragma once

#include <QString>

// The desktop's list of recently used files: the XBEL file the file choosers and "Recent" views read
// ($XDG_DATA_HOME/recently-used.xbel). A finished track is added to it as GTK's own programs add a
// file, so it shows under "Recent" in file choosers and file managers.
namespace RecentFiles {

// The list's path: $XDG_DATA_HOME (else ~/.local/share) + "/recently-used.xbel".
QString DefaultListPath();

enum class EResult {
  Added,      // the list holds the file now (an entry for it before was refreshed)
  NotAFile,   // something other than a regular file stands at the list's path (a link, a FIFO): left alone
  TooLarge,   // the list is larger than kMaxListBytes: left alone
  Unreadable, // the list is not XBEL the desktop reads: left alone
  WriteFailed // the folder cannot be written
};

// Lists larger than this are not read (and so not rewritten).
inline constexpr qint64 kMaxListBytes = 16 * 1024 * 1024;
// At most this many entries are kept: the oldest by modification go first, as the desktop does.
inline constexpr int kMaxEntries = 1000;

// Adds the file strFile (an absolute path) with its MIME type, registered by the application
// strAppName started as strExec ("calderwave %u"). Every other entry, of every other program, is kept.
// The list is read only when it is a regular file of at most kMaxListBytes (never through a link,
// never waiting on a FIFO) and replaced by a new file renamed over it; when another program rewrote
// it meanwhile, it is read again. Blocking file work: call it where a few milliseconds do not matter.
EResult Add(const QString& strListPath, const QString& strFile, const QString& strMimeType,
            const QString& strAppName, const QString& strExec);

// The MIME type of a track by its suffix (audio/mpeg, audio/flac, audio/ogg; else
// application/octet-stream).
QString TrackMimeType(const QString& strFile);

} // namespace RecentFiles
