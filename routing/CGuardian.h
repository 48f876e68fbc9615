#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

// The guardian: a small process of its own (calderwave-guardian) started with the routing, so
// that the user's sound never stays on the virtual device when the program dies without running
// its exit (SIGKILL, a crash). It reads what the routing tells it from a socket whose only other
// end is this process's; when that ends (the program is gone) while the default output is switched, it
// restores the default output and the streams on the virtual device as the exit would, then ends.
// It also holds the session's instance lock (CInstanceLock) until then.
//
// It is started with posix_spawn (an exec, nothing run after fork in this threaded program), in a
// session of its own so that a terminal's Ctrl-C does not take it down with the program; every
// descriptor of ours is close-on-exec, so it inherits only its end of the socket (as standard input) and the
// lock (as descriptor 3). Main thread.
class CGuardian {
public:
  // Lines of the protocol, written in this order.
  static constexpr const char* kSwitched = "switched\n"; // the default output is (being) switched
  static constexpr const char* kRestored = "restored\n"; // the exit has put it back

  // Starts the guardian found beside the program or in its private library folder. Null when it
  // cannot be found or started (the program runs without one).
  static std::unique_ptr<CGuardian> Start(int nLockFd);
  // Starts the guardian at that path.
  static std::unique_ptr<CGuardian> Start(const std::string& strPath, int nLockFd);
  // Where the guardian program is: "calderwave-guardian" beside the running program, else in the
  // private library folder relative to it; empty when neither exists.
  static std::string FindProgram();

  // Closes the socket, which tells the guardian to end, and reaps it (bounded).
  ~CGuardian();
  CGuardian(const CGuardian&) = delete;
  CGuardian& operator=(const CGuardian&) = delete;

  // Writes one line of the protocol; a guardian that is gone is ignored.
  void Tell(const char* szLine);

  pid_t Pid() const { return m_nPid; }

private:
  CGuardian(pid_t nPid, int nWriteFd) : m_nPid(nPid), m_nWriteFd(nWriteFd) {}
  pid_t m_nPid = -1;
  int m_nWriteFd = -1;
};
