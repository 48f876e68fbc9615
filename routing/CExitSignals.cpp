/*
 * Turns SIGINT, SIGTERM and SIGHUP into bytes on a non-blocking self-pipe: the handler records the
 * number and writes one byte, while TakeSignal and Wait drain the read end on the main thread.
 * Install must come first; until then ReadFd is -1, and TakeSignal and Wait return 0.
 */
#include "CExitSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

int g_fds[2] = {-1, -1};
volatile sig_atomic_t g_nLastSignal = 0;
struct sigaction g_previous[3];
bool g_bInstalled = false;

// Runs in signal context: only async-signal-safe calls, errno kept.
void OnSignal(int nSignal)
{
  const int nSavedErrno = errno;
  g_nLastSignal = nSignal;
  // One byte is enough for these small signal numbers; O_NONBLOCK makes a write to a full pipe
  // fail instead of blocking the handler.
  const unsigned char byte = static_cast<unsigned char>(nSignal);
  [[maybe_unused]] const ssize_t nWritten = write(g_fds[1], &byte, 1);
  errno = nSavedErrno;
}

} // namespace

bool CExitSignals::Install()
{
  if (g_bInstalled)
    return true;
  if (g_fds[0] < 0 && pipe2(g_fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    g_fds[0] = g_fds[1] = -1;
    return false;
  }
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < 3; ++i)
    sigaction(kSignals[i], &action, &g_previous[i]);
  g_bInstalled = true;
  return true;
}

void CExitSignals::Uninstall()
{
  if (!g_bInstalled)
    return;
  for (size_t i = 0; i < 3; ++i)
    sigaction(kSignals[i], &g_previous[i], nullptr);
  g_bInstalled = false;
}

int CExitSignals::ReadFd()
{
  return g_fds[0];
}

int CExitSignals::TakeSignal()
{
  if (g_fds[0] < 0)
    return 0;
  int nSignal = 0;
  unsigned char buffer[64];
  ssize_t nRead;
  while ((nRead = read(g_fds[0], buffer, sizeof buffer)) > 0)
    nSignal = buffer[nRead - 1];
  return nSignal;
}

int CExitSignals::Wait(int nTimeoutMs)
{
  if (g_fds[0] < 0)
    return 0;
  pollfd fd{g_fds[0], POLLIN, 0};
  int nResult;
  do
    nResult = poll(&fd, 1, nTimeoutMs);
  while (nResult < 0 && errno == EINTR);
  return nResult > 0 ? TakeSignal() : 0;
}

int CExitSignals::LastSignal()
{
  return g_nLastSignal;
}
