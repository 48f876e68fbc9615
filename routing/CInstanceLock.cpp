#include "CInstanceLock.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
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

// $XDG_RUNTIME_DIR/calderwave.<suffix>, or in the shared /tmp with the user's id in the name.
std::string RuntimePath(const char* szSuffix)
{
  const char* szRuntime = std::getenv("XDG_RUNTIME_DIR");
  if (szRuntime && szRuntime[0] == '/')
    return std::string(szRuntime) + "/calderwave." + szSuffix;
  return "/tmp/calderwave-" + std::to_string(getuid()) + "." + szSuffix;
}

} // namespace

std::string CInstanceLock::LockPath()
{
  return RuntimePath("lock"); // opened without following links: /tmp is shared
}

std::string CInstanceLock::WindowSocketPath()
{
  return RuntimePath("window");
}

std::unique_ptr<CInstanceLock> CInstanceLock::Acquire(int nWaitMs)
{
  const int nOpened = open(LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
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
