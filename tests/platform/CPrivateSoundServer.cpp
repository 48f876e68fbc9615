#include "CPrivateSoundServer.h"

#include "SoundServer.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

CPrivateSoundServer::CPrivateSoundServer()
{
  char szTemplate[] = "/tmp/cw-pulse.XXXXXX";
  if (!mkdtemp(szTemplate))
    return;
  m_strFolder = szTemplate;
  if (const char* szOld = std::getenv("PULSE_SERVER")) {
    m_bHadOldServer = true;
    m_strOldServer = szOld;
  }
  Launch();
}

void CPrivateSoundServer::Launch()
{
  m_bStarted = false;
  const std::string strSocket = m_strFolder + "/native";
  const std::string strProtocol =
      "module-native-protocol-unix auth-anonymous=1 socket=" + strSocket;
  const std::string strSpeakers =
      "module-null-sink sink_name=speakers sink_properties=device.description=Speakers";
  // Everything the child needs is made before fork: other threads may hold locks at that moment.
  const std::string strLogArg = "--log-target=file:" + m_strFolder + "/pulse.log";
  const std::string strLoad1 = "--load=" + strProtocol;
  const std::string strLoad2 = "--load=" + strSpeakers;

  m_nPid = fork();
  if (m_nPid == 0) {
    // The daemon must not outlive a test that crashes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("HOME", m_strFolder.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", m_strFolder.c_str(), 1);
    unsetenv("PULSE_SERVER");
    const int nNull = open("/dev/null", O_RDWR);
    dup2(nNull, 0);
    dup2(nNull, 1);
    dup2(nNull, 2);
    execlp("pulseaudio", "pulseaudio", "--daemonize=no", "--exit-idle-time=-1",
           "--use-pid-file=no", "--system=no", "-n", "--disable-shm=yes", strLogArg.c_str(),
           strLoad1.c_str(), strLoad2.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (m_nPid < 0)
    return;
  setenv("PULSE_SERVER", ("unix:" + strSocket).c_str(), 1);
  for (int i = 0; i < 100 && !m_bStarted; ++i) {
    if (waitpid(m_nPid, nullptr, WNOHANG) == m_nPid) {
      m_nPid = -1;
      return;
    }
    m_bStarted = RunCommand("pactl info >/dev/null 2>&1") == 0;
    if (!m_bStarted)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (m_bStarted)
    m_bStarted = RunCommand("pactl set-default-sink speakers") == 0;
}

bool CPrivateSoundServer::Restart()
{
  Stop();
  Launch();
  return m_bStarted;
}

void CPrivateSoundServer::Stop()
{
  if (m_nPid > 0) {
    kill(m_nPid, SIGTERM);
    waitpid(m_nPid, nullptr, 0);
    m_nPid = -1;
  }
}

CPrivateSoundServer::~CPrivateSoundServer()
{
  Stop();
  if (m_bHadOldServer)
    setenv("PULSE_SERVER", m_strOldServer.c_str(), 1);
  else
    unsetenv("PULSE_SERVER");
  if (!m_strFolder.empty())
    RunCommand("rm -rf " + ShellQuote(m_strFolder));
}
