#pragma once

#include <memory>
#include <string>

// One Calderwave per user session, the window and the headless recorder together: an exclusive
// flock on a file in the session's runtime folder ($XDG_RUNTIME_DIR/calderwave.lock; without one,
// /tmp/calderwave-<uid>.lock). The lock belongs to the open file, so the guardian (CGuardian), which
// inherits it, keeps it until it has put the user's output back after the program died: a new
// start waits for it instead of switching while the guardian restores. Main thread.
class CInstanceLock {
public:
  // Takes the lock, waiting up to nWaitMs for a holder that is finishing. Null when another
  // instance holds it (or the file cannot be opened: then running twice cannot be ruled out, and
  // the caller is told the same).
  static std::unique_ptr<CInstanceLock> Acquire(int nWaitMs);
  ~CInstanceLock();
  CInstanceLock(const CInstanceLock&) = delete;
  CInstanceLock& operator=(const CInstanceLock&) = delete;

  // The locked file's descriptor (close-on-exec), for handing to the guardian.
  int Fd() const { return m_nFd; }

  // The lock file's path, and the path of the window's socket through which a second start asks
  // the running window to come to the front (beside the lock).
  static std::string LockPath();
  static std::string WindowSocketPath();

private:
  explicit CInstanceLock(int nFd) : m_nFd(nFd) {}
  int m_nFd = -1;
};
