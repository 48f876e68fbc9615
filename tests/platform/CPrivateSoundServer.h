#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A sound server of the test's own, in a fresh temporary folder, with a null sink "speakers" as its
// default sink, and PULSE_SERVER pointing at it for as long as the object lives (commands run by the
// test, such as pactl or paplay, reach it too). It is the kind of server the whole run is on
// (TestServerKind()): a PulseAudio daemon, or a PipeWire session (a session bus of its own,
// pipewire, wireplumber and pipewire-pulse). Tests that load and unload the virtual device, count its
// streams or restart the server use one, so that tests running beside them on the shared test server
// neither disturb them nor are disturbed. Every process is stopped by its own process id, and is
// killed by the kernel if the thread that made the object dies first.
class CPrivateSoundServer {
public:
  CPrivateSoundServer();
  ~CPrivateSoundServer();
  CPrivateSoundServer(const CPrivateSoundServer&) = delete;
  CPrivateSoundServer& operator=(const CPrivateSoundServer&) = delete;

  // True when the server started, answers, and "speakers" is its default sink.
  bool Started() const { return m_bStarted; }

  // True when the server is a PipeWire session.
  bool IsPipeWire() const { return m_bPipeWire; }

  // Stops the sound server now (the server going away under its clients). A PipeWire session's bus
  // stays, as a desktop session's does when its sound server restarts.
  void Stop();

  // Stops every process of the server where it stands (SIGSTOP), or lets them go on (SIGCONT): a
  // server that hangs and answers nobody for a while. Its clients stay connected.
  void Freeze(bool bFrozen);

  // Starts it again at the same address (a restarted sound server); returns Started(). With
  // bSpeakersDefault false the default sink is left to the server and its clients, as on a desktop
  // whose programs follow the restart (a program that makes its own sink the default again must not
  // be overruled by the harness): it returns once "speakers" is there.
  bool Restart(bool bSpeakersDefault = true);

  // The temporary folder, removed at the end; tests may put their files in it.
  const std::string& Folder() const { return m_strFolder; }

  // The end of the servers' logs, to show when the server did not start or failed a test.
  std::string Logs() const;

private:
  void Launch(bool bSpeakersDefault = true);
  bool LaunchPulseAudio();
  bool LaunchPipeWire();
  // Starts a program with the servers' environment, its output going to the log file named; returns
  // its process id, or -1.
  pid_t Spawn(const std::vector<std::string>& args, const std::string& strLogName);
  // Waits (bounded) until the shell command succeeds; false when it did not or a server ended.
  bool WaitFor(const std::string& strCommand);
  // Waits (bounded) until the file exists; false when it did not or nPid ended meanwhile.
  bool WaitForFile(const std::string& strPath, pid_t nPid);
  static void StopProcess(pid_t& nPid);

  std::string m_strFolder;
  std::string m_strOldServer;
  bool m_bHadOldServer = false;
  bool m_bPipeWire = false;
  bool m_bStarted = false;
  pid_t m_nBusPid = -1;
  std::vector<pid_t> m_serverPids; // in start order
};
