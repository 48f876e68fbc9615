#include "CPrivateSoundServer.h"

#include "SoundServer.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// How long a server may take to answer, and how often it is asked meanwhile.
constexpr int kTries = 200;
constexpr auto kTryPeriod = std::chrono::milliseconds(50);

// Variables that would lead a server process to the user's own servers, bus, home or configuration;
// the servers get values of their own instead.
constexpr const char* kPrivateVariables[] = {"PULSE_SERVER",
                                             "PULSE_RUNTIME_PATH",
                                             "PULSE_COOKIE",
                                             "PIPEWIRE_REMOTE",
                                             "PIPEWIRE_RUNTIME_DIR",
                                             "DBUS_SESSION_BUS_ADDRESS",
                                             "HOME",
                                             "XDG_RUNTIME_DIR",
                                             "XDG_CONFIG_HOME",
                                             "XDG_STATE_HOME"};

bool IsPrivateVariable(const char* szEntry)
{
  for (const char* szName : kPrivateVariables) {
    const size_t nLength = std::strlen(szName);
    if (std::strncmp(szEntry, szName, nLength) == 0 && szEntry[nLength] == '=')
      return true;
  }
  return false;
}

// The full path of a program found in PATH, or "" when there is none.
std::string FindProgram(const std::string& strName)
{
  const char* szPath = std::getenv("PATH");
  std::string strDirs = szPath ? szPath : "/usr/bin:/bin";
  size_t nStart = 0;
  while (nStart <= strDirs.size()) {
    const size_t nEnd = std::min(strDirs.find(':', nStart), strDirs.size());
    const std::string strCandidate = strDirs.substr(nStart, nEnd - nStart) + "/" + strName;
    if (access(strCandidate.c_str(), X_OK) == 0)
      return strCandidate;
    nStart = nEnd + 1;
  }
  return {};
}

bool Exists(const std::string& strPath)
{
  struct stat info;
  return stat(strPath.c_str(), &info) == 0;
}

} // namespace

CPrivateSoundServer::CPrivateSoundServer()
{
  char szTemplate[] = "/tmp/cw-sound.XXXXXX";
  if (!mkdtemp(szTemplate))
    return;
  m_strFolder = szTemplate;
  if (const char* szOld = std::getenv("PULSE_SERVER")) {
    m_bHadOldServer = true;
    m_strOldServer = szOld;
  }
  m_bPipeWire = TestServerKind() == "pipewire";
  Launch();
}

void CPrivateSoundServer::Launch(bool bSpeakersDefault)
{
  m_bStarted = m_bPipeWire ? LaunchPipeWire() : LaunchPulseAudio();
  // Both servers start with "speakers" as the default sink, as a desktop starts on its own output.
  if (bSpeakersDefault)
    m_bStarted = m_bStarted &&
                 WaitFor("pactl set-default-sink speakers && [ \"$(pactl get-default-sink)\" = speakers ]");
  else
    m_bStarted =
        m_bStarted && WaitFor("pactl list short sinks | awk '$2 == \"speakers\" { f = 1 } END { exit !f }'");
}

bool CPrivateSoundServer::LaunchPulseAudio()
{
  const std::string strSocket = m_strFolder + "/native";
  m_serverPids.push_back(
      Spawn({"pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--system=no", "-n",
             "--disable-shm=yes", "--log-target=stderr",
             "--load=module-native-protocol-unix auth-anonymous=1 socket=" + strSocket,
             "--load=module-null-sink sink_name=speakers sink_properties=device.description=Speakers"},
            "pulseaudio.log"));
  setenv("PULSE_SERVER", ("unix:" + strSocket).c_str(), 1);
  return m_serverPids.back() > 0 && WaitFor("pactl info");
}

// The session a desktop runs, without systemd: WirePlumber wants a session bus; our configuration
// (tests/support/pipewire) keeps it away from the machine's sound cards. The Speakers sink is loaded
// through pipewire-pulse as a user's program would load it.
bool CPrivateSoundServer::LaunchPipeWire()
{
  if (m_nBusPid < 0) {
    const std::string strBus = m_strFolder + "/bus";
    m_nBusPid = Spawn(
        {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + strBus}, "dbus.log");
    if (m_nBusPid < 0 || !WaitForFile(strBus, m_nBusPid))
      return false;
  }
  // A socket left by a server that was killed would be taken for the new one's.
  unlink((m_strFolder + "/pipewire-0").c_str());
  const pid_t nPipeWire = Spawn({"pipewire"}, "pipewire.log");
  m_serverPids.push_back(nPipeWire);
  if (nPipeWire < 0 || !WaitForFile(m_strFolder + "/pipewire-0", nPipeWire))
    return false;
  m_serverPids.push_back(Spawn({"wireplumber"}, "wireplumber.log"));
  m_serverPids.push_back(Spawn({"pipewire-pulse"}, "pipewire-pulse.log"));
  setenv("PULSE_SERVER", ("unix:" + m_strFolder + "/pulse/native").c_str(), 1);
  return m_serverPids.back() > 0 && WaitFor("pactl info") &&
         RunCommand("pactl load-module module-null-sink sink_name=speakers "
                    "sink_properties=device.description=Speakers >/dev/null") == 0;
}

pid_t CPrivateSoundServer::Spawn(const std::vector<std::string>& args, const std::string& strLogName)
{
  const std::string strProgram = FindProgram(args.front());
  if (strProgram.empty())
    return -1;
  // Everything the child needs is made before fork: other threads may hold locks at that moment.
  std::vector<std::string> environment;
  for (char** ppEntry = environ; *ppEntry; ++ppEntry)
    if (!IsPrivateVariable(*ppEntry))
      environment.emplace_back(*ppEntry);
  environment.push_back("HOME=" + m_strFolder);
  environment.push_back("XDG_RUNTIME_DIR=" + m_strFolder);
  environment.push_back("XDG_STATE_HOME=" + m_strFolder + "/state");
  if (m_bPipeWire) {
    environment.push_back("XDG_CONFIG_HOME=" CALDERWAVE_SOURCE_DIR "/tests/support/pipewire");
    environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + m_strFolder + "/bus");
  } else {
    environment.push_back("XDG_CONFIG_HOME=" + m_strFolder + "/config");
  }
  std::vector<char*> argv, envp;
  for (const std::string& strArg : args)
    argv.push_back(const_cast<char*>(strArg.c_str()));
  argv.push_back(nullptr);
  for (const std::string& strEntry : environment)
    envp.push_back(const_cast<char*>(strEntry.c_str()));
  envp.push_back(nullptr);
  const int nNull = open("/dev/null", O_RDWR | O_CLOEXEC);
  int nLog = open((m_strFolder + "/" + strLogName).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (nLog < 0)
    nLog = nNull;
  const pid_t nParent = getpid();

  const pid_t nPid = fork();
  if (nPid == 0) {
    // A server must not outlive a test that crashes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != nParent)
      _exit(127);
    dup2(nNull, 0);
    dup2(nLog, 1);
    dup2(nLog, 2);
    execve(strProgram.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  if (nLog != nNull)
    close(nLog);
  close(nNull);
  return nPid;
}

bool CPrivateSoundServer::WaitFor(const std::string& strCommand)
{
  for (int i = 0; i < kTries; ++i) {
    if (RunCommand("{ " + strCommand + "; } >/dev/null 2>&1") == 0)
      return true;
    for (pid_t& nPid : m_serverPids)
      if (nPid > 0 && waitpid(nPid, nullptr, WNOHANG) == nPid) {
        nPid = -1; // ended: nothing is left to stop
        return false;
      }
    std::this_thread::sleep_for(kTryPeriod);
  }
  return false;
}

bool CPrivateSoundServer::WaitForFile(const std::string& strPath, pid_t nPid)
{
  for (int i = 0; i < kTries; ++i) {
    if (Exists(strPath))
      return true;
    if (waitpid(nPid, nullptr, WNOHANG) == nPid) {
      if (nPid == m_nBusPid)
        m_nBusPid = -1;
      for (pid_t& nServer : m_serverPids)
        if (nServer == nPid)
          nServer = -1;
      return false;
    }
    std::this_thread::sleep_for(kTryPeriod);
  }
  return false;
}

void CPrivateSoundServer::StopProcess(pid_t& nPid)
{
  if (nPid <= 0)
    return;
  kill(nPid, SIGTERM);
  // A server that does not end within a few seconds is killed.
  bool bEnded = false;
  for (int i = 0; i < 100 && !bEnded; ++i) {
    bEnded = waitpid(nPid, nullptr, WNOHANG) == nPid;
    if (!bEnded)
      std::this_thread::sleep_for(kTryPeriod);
  }
  if (!bEnded) {
    kill(nPid, SIGKILL);
    waitpid(nPid, nullptr, 0);
  }
  nPid = -1;
}

bool CPrivateSoundServer::Restart(bool bSpeakersDefault)
{
  Stop();
  Launch(bSpeakersDefault);
  return m_bStarted;
}

void CPrivateSoundServer::Stop()
{
  for (auto it = m_serverPids.rbegin(); it != m_serverPids.rend(); ++it)
    StopProcess(*it);
  m_serverPids.clear();
  m_bStarted = false;
}

void CPrivateSoundServer::Freeze(bool bFrozen)
{
  for (const pid_t nPid : m_serverPids)
    kill(nPid, bFrozen ? SIGSTOP : SIGCONT);
}

std::string CPrivateSoundServer::Logs() const
{
  std::string strLogs;
  RunCommand("cd " + ShellQuote(m_strFolder) +
                 " && for f in *.log; do [ -s \"$f\" ] && echo \"--- $f\" && tail -n 20 \"$f\"; done",
             &strLogs);
  return strLogs;
}

CPrivateSoundServer::~CPrivateSoundServer()
{
  Stop();
  StopProcess(m_nBusPid);
  if (m_bHadOldServer)
    setenv("PULSE_SERVER", m_strOldServer.c_str(), 1);
  else
    unsetenv("PULSE_SERVER");
  if (!m_strFolder.empty())
    RunCommand("rm -rf " + ShellQuote(m_strFolder));
}
