#include "CGuardian.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* kProgramName = "calderwave-guardian";
constexpr int kLowestFd = 10; // see CInstanceLock: the copies to 0 and 3 are never no-ops
constexpr auto kReapWait = std::chrono::milliseconds(1000);

// The folder of the running program, with a trailing slash; empty when unknown.
std::string ProgramFolder()
{
  char szPath[PATH_MAX];
  const ssize_t nLength = readlink("/proc/self/exe", szPath, sizeof szPath - 1);
  if (nLength <= 0)
    return {};
  std::string strPath(szPath, static_cast<size_t>(nLength));
  const size_t nSlash = strPath.rfind('/');
  return nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash + 1);
}

bool IsExecutable(const std::string& strPath)
{
  return access(strPath.c_str(), X_OK) == 0;
}

} // namespace

std::string CGuardian::FindProgram()
{
  const std::string strFolder = ProgramFolder();
  if (strFolder.empty())
    return {};
  if (IsExecutable(strFolder + kProgramName))
    return strFolder + kProgramName;
#ifdef CALDERWAVE_PRIVATE_LIBDIR_FROM_BINDIR
  const std::string strPrivate = strFolder + CALDERWAVE_PRIVATE_LIBDIR_FROM_BINDIR + "/" + kProgramName;
  if (IsExecutable(strPrivate))
    return strPrivate;
#endif
  return {};
}

std::unique_ptr<CGuardian> CGuardian::Start(int nLockFd)
{
  const std::string strPath = FindProgram();
  if (strPath.empty())
    return nullptr;
  return Start(strPath, nLockFd);
}

std::unique_ptr<CGuardian> CGuardian::Start(const std::string& strPath, int nLockFd)
{
  // A socket pair rather than a pipe: writing to a guardian that is gone must not raise SIGPIPE.
  int fds[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
    return nullptr;
  // Both ends above the descriptors the child gets, so the copies below are real copies.
  const int nRead = fcntl(fds[0], F_DUPFD_CLOEXEC, kLowestFd);
  const int nWrite = fcntl(fds[1], F_DUPFD_CLOEXEC, kLowestFd);
  close(fds[0]);
  close(fds[1]);
  if (nRead < 0 || nWrite < 0) {
    if (nRead >= 0)
      close(nRead);
    if (nWrite >= 0)
      close(nWrite);
    return nullptr;
  }

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  posix_spawn_file_actions_adddup2(&actions, nRead, 0);
  if (nLockFd >= 0)
    posix_spawn_file_actions_adddup2(&actions, nLockFd, 3);
  // Default signal handling and an empty mask in the child, whatever this process blocks.
  sigset_t noSignals;
  sigset_t allSignals;
  sigemptyset(&noSignals);
  sigfillset(&allSignals);
  posix_spawnattr_setsigmask(&attributes, &noSignals);
  posix_spawnattr_setsigdefault(&attributes, &allSignals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  char* argv[] = {const_cast<char*>(kProgramName), nullptr};
  pid_t nPid = -1;
  const int nError = posix_spawn(&nPid, strPath.c_str(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(nRead);
  if (nError != 0) {
    close(nWrite);
    return nullptr;
  }
  return std::unique_ptr<CGuardian>(new CGuardian(nPid, nWrite));
}

void CGuardian::Tell(const char* szLine)
{
  if (m_nWriteFd < 0)
    return;
  const size_t nLength = std::strlen(szLine);
  ssize_t nWritten;
  do
    nWritten = send(m_nWriteFd, szLine, nLength, MSG_NOSIGNAL);
  while (nWritten < 0 && errno == EINTR);
}

CGuardian::~CGuardian()
{
  if (m_nWriteFd >= 0)
    close(m_nWriteFd);
  if (m_nPid <= 0)
    return;
  // After "restored" the guardian ends as soon as it reads the end of the socket.
  const auto deadline = std::chrono::steady_clock::now() + kReapWait;
  while (waitpid(m_nPid, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline)
      return; // left to run; init takes it over when this process ends
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}
