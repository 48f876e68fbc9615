#pragma once

#include <string>
#include <sys/types.h>

// A sound server of the test's own: a PulseAudio daemon in a fresh temporary folder with a null sink
// "speakers" as its default sink, and PULSE_SERVER pointing at it for as long as the object lives
// (commands run by the test, such as pactl or paplay, reach it too). Tests that load and unload the
// virtual device or count its streams use one, so that tests running beside them on the shared test
// server neither disturb them nor are disturbed. The daemon is stopped by its own process id.
class CPrivateSoundServer {
public:
  CPrivateSoundServer();
  ~CPrivateSoundServer();
  CPrivateSoundServer(const CPrivateSoundServer&) = delete;
  CPrivateSoundServer& operator=(const CPrivateSoundServer&) = delete;

  // True when the daemon started and answers.
  bool Started() const { return m_bStarted; }

  // Stops the daemon now (the server going away under its clients).
  void Stop();

  // Starts it again at the same address (a restarted sound server); returns Started().
  bool Restart();

  // The temporary folder, removed at the end; tests may put their files in it.
  const std::string& Folder() const { return m_strFolder; }

private:
  void Launch();

  std::string m_strFolder;
  std::string m_strOldServer;
  bool m_bHadOldServer = false;
  bool m_bStarted = false;
  pid_t m_nPid = -1;
};
