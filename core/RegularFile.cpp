// Small files read only when regular, and replaced by rename.
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

// Opens with O_NOFOLLOW, so a link at the path fails to open, and with O_NONBLOCK, so opening a
// FIFO returns at once. fstat then turns away anything that is not a regular file or that is
// larger than nMaxBytes.
std::optional<std::string> ReadRegularFile(const std::string& strPath, std::size_t nMaxBytes)
{
  const int nFd = open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (nFd < 0)
    return std::nullopt;
  std::optional<std::string> bytes;
  struct stat info {};
  if (fstat(nFd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::size_t>(info.st_size) <= nMaxBytes) {
    // One byte more than the bound: a file that grew beyond it meanwhile is seen.
    std::string buffer(nMaxBytes + 1, '\0');
    std::size_t nTotal = 0;
    ssize_t nRead = 0;
    // Reads until the buffer is full, the file ends or an error occurs. An interrupted read
    // (EINTR) is retried; zero or a negative count ends the loop.
    while (nTotal < buffer.size()) {
      nRead = read(nFd, buffer.data() + nTotal, buffer.size() - nTotal);
      if (nRead < 0 && errno == EINTR)
        continue;
      if (nRead <= 0)
        break;
      nTotal += static_cast<std::size_t>(nRead);
    }
    // A read error or more than nMaxBytes gives nothing. For example, with a 64 KiB bound, a file
    // that grew to 70 KiB after fstat fills all 65537 bytes of the buffer and is dropped.
    if (nRead >= 0 && nTotal <= nMaxBytes) {
      buffer.resize(nTotal);
      bytes = std::move(buffer);
    }
  }
  close(nFd);
  return bytes;
}

bool ReplaceFile(const std::string& strPath, const std::function<bool(const std::string& strNewFile)>& write)
{
  // mkostemp fills in the six X's and creates the file beside the path. That keeps it in the same
  // folder, which rename needs.
  std::string strNew = strPath + ".XXXXXX";
  const int nFd = mkostemp(strNew.data(), O_CLOEXEC);
  if (nFd < 0)
    return false;
  // Closed at once, because write reopens the new file by its path.
  close(nFd);
  // On any failure the new file is removed, so nothing is left beside the path.
  if (!write(strNew) || std::rename(strNew.c_str(), strPath.c_str()) != 0) {
    std::remove(strNew.c_str());
    return false;
  }
  return true;
}

bool WriteWholeFile(const std::string& strFile, const std::string& bytes)
{
  const int nFd = open(strFile.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
  if (nFd < 0)
    return false;
  std::size_t nWritten = 0;
  while (nWritten < bytes.size()) {
    const ssize_t n = ::write(nFd, bytes.data() + nWritten, bytes.size() - nWritten);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    nWritten += static_cast<std::size_t>(n);
  }
  // The result of close counts as well, since a write error may show up only there.
  return close(nFd) == 0 && nWritten == bytes.size();
}

bool ReplaceFile(const std::string& strPath, const std::string& bytes)
{
  return ReplaceFile(strPath, [&bytes](const std::string& strNewFile) { return WriteWholeFile(strNewFile, bytes); });
}
