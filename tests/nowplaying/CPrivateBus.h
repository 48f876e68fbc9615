/*
 * Starts a forked dbus-daemon, reads its printed address and process id, and sends that process
 * SIGTERM on destruction; copying is deleted so no two objects signal the same daemon.
 */
#pragma once

// A private session bus for one test (dbus-daemon), stopped by its process id.

#include "SoundServer.h"

#include <signal.h>

#include <sstream>
#include <string>

class CPrivateBus {
public:
  CPrivateBus()
  {
    std::string strOut;
    // On failure the pid stays 0, so IsRunning is false and the destructor kills nothing.
    if (RunCommand("dbus-daemon --session --fork --print-address=1 --print-pid=1", &strOut) != 0)
      return;
    std::istringstream in(strOut);
    // The address comes on the first line and the pid on the next.
    std::getline(in, m_strAddress);
    in >> m_nPid;
  }
  ~CPrivateBus()
  {
    if (m_nPid > 0)
      kill(m_nPid, SIGTERM);
  }
  CPrivateBus(const CPrivateBus&) = delete;
  CPrivateBus& operator=(const CPrivateBus&) = delete;
  bool IsRunning() const { return m_nPid > 0 && !m_strAddress.empty(); }
  const std::string& Address() const { return m_strAddress; }

private:
  std::string m_strAddress;
  pid_t m_nPid = 0;
};
