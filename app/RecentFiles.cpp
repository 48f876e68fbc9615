// Adding a track to the desktop's recently used files, keeping everyone else's entries.
#include "RecentFiles.h"

#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <glib.h>

#include <sys/stat.h>

#include <algorithm>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace RecentFiles {

namespace {

// Frees the parsed list on every return path out of Add, including the early error returns.
struct BookmarkFileDeleter {
  void operator()(GBookmarkFile* p) const { g_bookmark_file_free(p); }
};
using BookmarkFilePtr = std::unique_ptr<GBookmarkFile, BookmarkFileDeleter>;

// Frees the buffer that g_bookmark_file_to_data allocates.
struct GFreeDeleter {
  void operator()(void* p) const { g_free(p); }
};

// What identifies one version of the list: a writer that replaces it gives it a new inode.
struct Version {
  bool bExists = false;
  dev_t nDev = 0;
  ino_t nIno = 0;
  off_t nSize = 0;
  timespec tModified{};
  // Two versions of a list that did not exist compare equal, because both hold the defaults. A
  // list that was absent at the read and is still absent at the check therefore counts as
  // unchanged.
  bool operator==(const Version& o) const
  {
    return bExists == o.bExists && nDev == o.nDev && nIno == o.nIno && nSize == o.nSize &&
           tModified.tv_sec == o.tModified.tv_sec && tModified.tv_nsec == o.tModified.tv_nsec;
  }
};

Version VersionOf(const struct stat& st)
{
  return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

// Drops the entries modified longest ago beyond kMaxEntries.
void Trim(GBookmarkFile* pList)
{
  gsize nCount = 0;
  // The pointers stored in entries point into ppUris, so the array is freed only after the
  // removals.
  char** ppUris = g_bookmark_file_get_uris(pList, &nCount);
  if (nCount > static_cast<gsize>(kMaxEntries)) {
    std::vector<std::pair<GDateTime*, const char*>> entries;
    for (gsize i = 0; i < nCount; ++i)
      entries.emplace_back(g_bookmark_file_get_modified_date_time(pList, ppUris[i], nullptr), ppUris[i]);
    // Entries with no modified date sort first, then the rest from oldest to newest, so the
    // undated entries go first.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
      if (!a.first || !b.first)
        return a.first == nullptr && b.first != nullptr;
      return g_date_time_compare(a.first, b.first) < 0;
    });
    // Removes the first size minus kMaxEntries entries. With 1003 entries, indices 0, 1 and 2 are
    // removed.
    for (size_t i = 0; i + static_cast<size_t>(kMaxEntries) < entries.size(); ++i)
      g_bookmark_file_remove_item(pList, entries[i].second, nullptr);
  }
  g_strfreev(ppUris);
}

} // namespace

QString DefaultListPath()
{
  QString strData = qEnvironmentVariable("XDG_DATA_HOME");
  // An empty or relative XDG_DATA_HOME is ignored, following the XDG base directory rule.
  if (strData.isEmpty() || !QDir::isAbsolutePath(strData))
    strData = QDir::homePath() + QStringLiteral("/.local/share");
  return strData + QStringLiteral("/recently-used.xbel");
}

QString TrackMimeType(const QString& strFile)
{
  // The suffix is lower-cased, so "Track.MP3" is audio/mpeg. Both .opus and .ogg map to audio/ogg.
  const QString strSuffix = QFileInfo(strFile).suffix().toLower();
  if (strSuffix == QLatin1String("mp3"))
    return QStringLiteral("audio/mpeg");
  if (strSuffix == QLatin1String("flac"))
    return QStringLiteral("audio/flac");
  if (strSuffix == QLatin1String("opus") || strSuffix == QLatin1String("ogg"))
    return QStringLiteral("audio/ogg");
  return QStringLiteral("application/octet-stream");
}

EResult Add(const QString& strListPath, const QString& strFile, const QString& strMimeType,
            const QString& strAppName, const QString& strExec)
{
  const std::string strPath = QFile::encodeName(strListPath).toStdString();
  const QByteArray uri = QUrl::fromLocalFile(strFile).toEncoded();
  const QByteArray mime = strMimeType.toUtf8();
  const QByteArray app = strAppName.toUtf8();
  const QByteArray exec = strExec.toUtf8();
  // A failure to create the folder is not checked here. It surfaces later as WriteFailed when the
  // new file cannot be written.
  QDir().mkpath(QFileInfo(strListPath).absolutePath());

  // Another program may replace the list between our reading and our renaming: then read it again.
  constexpr int kAttempts = 4;
  for (int nAttempt = 0; nAttempt < kAttempts; ++nAttempt) {
    struct stat st {};
    Version before;
    std::string bytes;
    // lstat reports a symbolic link as itself, so a link fails S_ISREG and yields NotAFile. A
    // missing list leaves bytes empty and before unset, and a new list is built.
    if (lstat(strPath.c_str(), &st) == 0) {
      if (!S_ISREG(st.st_mode))
        return EResult::NotAFile;
      // The size is checked before any byte is read, and the read itself is given the same limit.
      if (st.st_size > kMaxListBytes)
        return EResult::TooLarge;
      const std::optional<std::string> read = ReadRegularFile(strPath, static_cast<size_t>(kMaxListBytes));
      if (!read)
        return EResult::NotAFile;
      bytes = *read;
      before = VersionOf(st);
    }
    BookmarkFilePtr pList(g_bookmark_file_new());
    // An empty file starts a fresh list without parsing. A parse failure returns with the file
    // untouched.
    if (!bytes.empty() && !g_bookmark_file_load_from_data(pList.get(), bytes.data(), bytes.size(), nullptr))
      return EResult::Unreadable;
    // An entry for the file before is refreshed: its dates and our application's count.
    g_bookmark_file_set_mime_type(pList.get(), uri.constData(), mime.constData());
    GDateTime* pNow = g_date_time_new_now_utc();
    g_bookmark_file_set_modified_date_time(pList.get(), uri.constData(), pNow);
    g_bookmark_file_set_visited_date_time(pList.get(), uri.constData(), pNow);
    g_bookmark_file_add_application(pList.get(), uri.constData(), app.constData(), exec.constData());
    g_date_time_unref(pNow);
    // Trimming runs after the entry is updated, so the new entry, the most recently modified one,
    // is never among those dropped.
    Trim(pList.get());
    gsize nLength = 0;
    std::unique_ptr<char, GFreeDeleter> pData(g_bookmark_file_to_data(pList.get(), &nLength, nullptr));
    if (!pData)
      return EResult::WriteFailed;
    const std::string strNew(pData.get(), nLength);
    bool bChanged = false;
    // The callback returns false to refuse the rename, either when the write fails or when the
    // list changed since the read. bChanged tells these two cases apart.
    const bool bReplaced = ReplaceFile(strPath, [&](const std::string& strNewFile) {
      if (!WriteWholeFile(strNewFile, strNew))
        return false;
      // Last look before the rename: the list must still be the version that was read.
      struct stat now {};
      // A list deleted since the read gives Version{}, which differs from the existing version
      // that was read, so it counts as changed.
      const Version after = lstat(strPath.c_str(), &now) == 0 ? VersionOf(now) : Version{};
      bChanged = !(after == before);
      return !bChanged;
    });
    if (bReplaced)
      return EResult::Added;
    // A refused rename with no change means the write itself failed, so it is not retried. A
    // change goes round the loop again with a fresh read.
    if (!bChanged)
      return EResult::WriteFailed;
  }
  // Reached only when another program changed the list during every one of the four attempts.
  return EResult::WriteFailed;
}

} // namespace RecentFiles
