#pragma once

#include <signal.h>
#include <sys/resource.h>

// For a scope: writes past nBytes fail with EFBIG (the signal the limit raises is ignored), as on a
// full disk. The former limit and signal handling come back with Lift or at the end of the scope.
class CFileSizeLimit {
public:
  explicit CFileSizeLimit(rlim_t nBytes)
  {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &m_oldAction);
    getrlimit(RLIMIT_FSIZE, &m_oldLimit);
    rlimit limit = m_oldLimit;
    limit.rlim_cur = nBytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~CFileSizeLimit() { Lift(); }
  CFileSizeLimit(const CFileSizeLimit&) = delete;
  CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

  void Lift()
  {
    if (!m_bSet)
      return;
    m_bSet = false;
    setrlimit(RLIMIT_FSIZE, &m_oldLimit);
    sigaction(SIGXFSZ, &m_oldAction, nullptr);
  }

private:
  struct sigaction m_oldAction {};
  rlimit m_oldLimit{};
  bool m_bSet = true;
};
