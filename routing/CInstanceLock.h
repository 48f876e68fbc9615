#pragma once

#include <memory>
#include <string>

// One Calderwave per user session, the window and the headless recorder together: an exclusive
// flock on a file in the session's runtime folder ($XDG_RUNTIME_DIR/calderwave.lock; without one,
// in a private folder calderwave-<uid>/ in $TMPDIR or /tmp, which must be the user's own with mode 0700: a
// name another user made first is refused, never shared). The lock belongs to the open file, so the guardian
// (CGuardian), which inherits it, keeps it until it has put the user's output back after the program died: a
// new start waits for it instead of switching while the guardian restores. Main thread.
class CInstanceLock {
public:
  // Takes the lock, waiting up to nWaitMs for a holder that is finishing. Null when another
  // instance holds it (or the file cannot be opened, or there is no usable runtime folder: then
  // running twice cannot be ruled out, and the caller is told the same; RuntimeFolderProblem says
  // which).
  static std::unique_ptr<CInstanceLock> Acquire(int nWaitMs);
  ~CInstanceLock();
  CInstanceLock(const CInstanceLock&) = delete;
  CInstanceLock& operator=(const CInstanceLock&) = delete;

  // The locked file's descriptor (close-on-exec), for handing to the guardian.
  int Fd() const { return m_nFd; }

  // The lock file's path, and the path of the window's socket through which a second start asks
  // the running window to come to the front (beside the lock); empty without a usable runtime folder.
  static std::string LockPath();
  static std::string WindowSocketPath();
  // Why there is no usable runtime folder (the private folder in /tmp is not the user's own, or is
  // open to others, or is a link), for the user; empty when there is one.
  static std::string RuntimeFolderProblem();

private:
  explicit CInstanceLock(int nFd) : m_nFd(nFd) {}
  int m_nFd = -1;
};
