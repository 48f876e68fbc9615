// The output folder's fallback rule, track file names, creating and closing track files.
#include "TrackFiles.h"

#include "RecorderSettings.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace {

// Highest suffix tried for tracks begun within the same second.
constexpr int kMaxNameSuffix = 9999;

// Returns the folder of the running program's file, found through the /proc/self/exe link, or the
// empty text when the link cannot be read or has no '/'.
std::string ExecutableFolder()
{
  std::vector<char> buffer(PATH_MAX + 1);
  // readlink does not end the text with a zero, so the returned length, not the buffer, bounds the
  // string.
  const ssize_t nLength = readlink("/proc/self/exe", buffer.data(), PATH_MAX);
  if (nLength <= 0)
    return {};
  std::string strPath(buffer.data(), static_cast<size_t>(nLength));
  const size_t nSlash = strPath.rfind('/');
  if (nSlash == std::string::npos)
    return {};
  // The trailing '/' stays: "/opt/app/bin/app" gives "/opt/app/bin/".
  return strPath.substr(0, nSlash + 1);
}

} // namespace

std::string DefaultOutputFolder()
{
  const QString strMusic = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
  // Only the music folder is created here; its "Calderwave/" subfolder is made by the mkdir in
  // EnsureOutputFolder on the next call.
  if (!strMusic.isEmpty() && QDir().mkpath(strMusic))
    return JoinFolder(QDir::cleanPath(strMusic).toStdString(), "Calderwave/");
  return ExecutableFolder();
}

std::string JoinFolder(const std::string& strFolder, const std::string& strName)
{
  if (strFolder.empty() || strFolder.back() == '/')
    return strFolder + strName;
  return strFolder + '/' + strName;
}

bool ProbeFolderWritable(const std::string& strFolder)
{
  // mkstemp replaces the six X's in the string itself, which is why it is handed the string's
  // writable buffer; the probe file is closed and removed at once.
  std::string strTemplate = JoinFolder(strFolder, ".calderwave-probe-XXXXXX");
  const int nFd = mkstemp(strTemplate.data());
  if (nFd < 0)
    return false;
  close(nFd);
  unlink(strTemplate.c_str());
  return true;
}

std::string EnsureOutputFolder(RecorderSettings& settings, bool* pReplaced)
{
  const std::string strFolder = settings.SavedFold();
  if (!strFolder.empty()) {
    if (ProbeFolderWritable(strFolder))
      return strFolder;
    // Reached when the folder is missing or not writable; mkdir makes one level only, and fails
    // with EEXIST for a folder that exists but refused the probe, so that folder is replaced too.
    if (mkdir(strFolder.c_str(), 0777) == 0)
      return strFolder;
  }
  std::string strDefault = DefaultOutputFolder();
  settings.SetSavedFold(strDefault);
  if (pReplaced)
    *pReplaced = true;
  return strDefault;
}

std::string TrackFileName(std::time_t tNow, const std::string& strExtension)
{
  // strftime returns 0 when the text does not fit; the name then becomes "Recorded_" followed by
  // the extension.
  char szTime[128] = {};
  std::tm local{};
  if (!localtime_r(&tNow, &local) || std::strftime(szTime, sizeof szTime, "%Y%m%d_%H%M%S", &local) == 0)
    szTime[0] = '\0';
  return std::string("Recorded_") + szTime + strExtension;
}

std::string MakeTrackPath(RecorderSettings& settings, std::time_t tNow,
                          std::optional<std::string>* pReplacedFolder, const std::string& strExtension)
{
  bool bReplaced = false;
  std::string strFolder = EnsureOutputFolder(settings, &bReplaced);
  // A replaced folder is only named by the first call; the second one creates it.
  if (bReplaced)
    strFolder = EnsureOutputFolder(settings);
  if (bReplaced && pReplacedFolder)
    *pReplacedFolder = strFolder;
  return JoinFolder(strFolder, TrackFileName(tNow, strExtension));
}

TrackFilePtr CreateTrackFile(const std::string& strPath, std::string* pCreatedPath)
{
  std::string strStem = strPath;
  std::string strExtension;
  const size_t nDot = strPath.rfind('.');
  const size_t nSlash = strPath.rfind('/');
  // A dot counts only after the last '/', so "rec.d/track" has no extension and any suffix goes at
  // its end.
  if (nDot != std::string::npos && (nSlash == std::string::npos || nDot > nSlash)) {
    strStem = strPath.substr(0, nDot);
    strExtension = strPath.substr(nDot);
  }
  for (int nSuffix = 1; nSuffix <= kMaxNameSuffix; ++nSuffix) {
    const std::string strTry =
        nSuffix == 1 ? strPath : strStem + '_' + std::to_string(nSuffix) + strExtension;
    // O_EXCL makes a taken name fail with EEXIST instead of opening it, so "Rec.mp3" being taken
    // leads to "Rec_2.mp3"; any other error ends the search.
    const int nFd = open(strTry.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (nFd < 0) {
      if (errno == EEXIST)
        continue;
      return nullptr;
    }
    TrackFilePtr pFile(fdopen(nFd, "wb"));
    if (!pFile) {
      // Kept because close and unlink may change errno.
      const int nError = errno;
      close(nFd);
      unlink(strTry.c_str());
      errno = nError;
      return nullptr;
    }
    // Unbuffered: the frames of each block reach the file as they are encoded, so a program killed
    // mid-track leaves everything up to the last block on disk (a stdio buffer would hold back 4 KiB,
    // a quarter of a second at 128 kbit/s).
    setvbuf(pFile.get(), nullptr, _IONBF, 0);
    if (pCreatedPath)
      *pCreatedPath = strTry;
    return pFile;
  }
  errno = EEXIST;
  return nullptr;
}

bool CloseTrack(TrackFilePtr& pFile, const std::string& strPath, double dAudioSeconds,
                const RecorderSettings& settings, bool* pKept)
{
  if (pKept)
    *pKept = false;
  if (!pFile)
    return true;
  // Cleared so that errno after fclose tells only the close's own error, which is restored after
  // unlink.
  errno = 0;
  const bool bClosed = std::fclose(pFile.release()) == 0;
  const int nError = errno;
  // With discarding on and NotSaveTime 5, a track of 3.2 s is deleted and *pKept is false; a
  // failed close never deletes.
  const bool bDiscard = bClosed && settings.IsAutoNoSave.load() != 0 &&
                        dAudioSeconds < static_cast<double>(settings.NotSaveTime.load());
  if (bDiscard)
    unlink(strPath.c_str());
  if (pKept)
    *pKept = !bDiscard;
  errno = nError;
  return bClosed;
}

bool IsTrackFileGone(std::FILE* pFile)
{
  struct stat info {};
  // A link count of 0 means every name of the open file was removed.
  return pFile && fstat(fileno(pFile), &info) == 0 && info.st_nlink == 0;
}

bool IsSameFile(const std::string& strPath, int nFd)
{
  struct stat named {};
  struct stat open {};
  // lstat does not follow a link, so a symbolic link at strPath fails S_ISREG; equal device and
  // inode mean the same file.
  return lstat(strPath.c_str(), &named) == 0 && fstat(nFd, &open) == 0 && S_ISREG(named.st_mode) &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}
