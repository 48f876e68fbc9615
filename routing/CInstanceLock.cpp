#include "CInstanceLock.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Descriptors below this are left free, so that handing the lock to the guardian as descriptor 3
// is always a real copy (which drops close-on-exec) and never a no-op on the same number.
constexpr int kLowestFd = 10;
constexpr auto kRetryPeriod = std::chrono::milliseconds(50);

} // namespace

namespace {

// The session's runtime folder; without one, a folder of the user's own in $TMPDIR or /tmp, made
// 0700 and then checked (a real folder, not a link; the user's; no access for anyone else), since
// another user may have made that name first. The sticky bit of /tmp keeps anyone else from
// replacing it after the check. Empty when it cannot be had, with the reason in *pProblem.
std::string RuntimeFolder(std::string* pProblem)
{
  const char* szRuntime = std::getenv("XDG_RUNTIME_DIR");
  if (szRuntime && szRuntime[0] == '/')
    return szRuntime;
  const char* szTemp = std::getenv("TMPDIR");
  const std::string strTemp = szTemp && szTemp[0] == '/' ? szTemp : "/tmp";
  const std::string strFolder = strTemp + "/calderwave-" + std::to_string(getuid());
  std::string strProblem;
  struct stat info {};
  if (mkdir(strFolder.c_str(), 0700) != 0 && errno != EEXIST)
    strProblem = "cannot make " + strFolder + ": " + std::strerror(errno);
  else if (lstat(strFolder.c_str(), &info) != 0)
    strProblem = "cannot use " + strFolder + ": " + std::strerror(errno);
  else if (!S_ISDIR(info.st_mode))
    strProblem = strFolder + " is not a folder (a link or a file made by someone else)";
  else if (info.st_uid != getuid())
    strProblem = strFolder + " belongs to another user";
  else if ((info.st_mode & 077) != 0)
    strProblem = strFolder + " is open to other users (it must be 0700)";
  if (pProblem)
    *pProblem = strProblem;
  return strProblem.empty() ? strFolder : std::string();
}

// The runtime folder's calderwave.<suffix>; empty when there is no usable folder.
std::string RuntimePath(const char* szSuffix)
{
  const std::string strFolder = RuntimeFolder(nullptr);
  return strFolder.empty() ? std::string() : strFolder + "/calderwave." + szSuffix;
}

} // namespace

std::string CInstanceLock::LockPath()
{
  return RuntimePath("lock");
}

std::string CInstanceLock::WindowSocketPath()
{
  return RuntimePath("window");
}

std::string CInstanceLock::RuntimeFolderProblem()
{
  std::string strProblem;
  RuntimeFolder(&strProblem);
  return strProblem;
}

std::unique_ptr<CInstanceLock> CInstanceLock::Acquire(int nWaitMs)
{
  const std::string strPath = LockPath();
  if (strPath.empty())
    return nullptr;
  // Not through a link, and never waiting on a FIFO someone put there.
  const int nOpened = open(strPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (nOpened < 0)
    return nullptr;
  int nFd = fcntl(nOpened, F_DUPFD_CLOEXEC, kLowestFd);
  close(nOpened);
  if (nFd < 0)
    return nullptr;
  struct stat info {};
  if (fstat(nFd, &info) != 0 || info.st_uid != getuid() || !S_ISREG(info.st_mode)) {
    close(nFd);
    return nullptr;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nWaitMs);
  for (;;) {
    if (flock(nFd, LOCK_EX | LOCK_NB) == 0)
      return std::unique_ptr<CInstanceLock>(new CInstanceLock(nFd));
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline)
      break;
    std::this_thread::sleep_for(kRetryPeriod);
  }
  close(nFd);
  return nullptr;
}

CInstanceLock::~CInstanceLock()
{
  if (m_nFd >= 0)
    close(m_nFd);
}
