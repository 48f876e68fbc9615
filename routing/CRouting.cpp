#include "CRouting.h"

#include "CGuardian.h"
#include "CInstanceLock.h"
#include "CPulseMainLoop.h"
#include "CVirtualDevice.h"
#include "CWaveBackend.h"
#include "CWavePulseBackend.h"
#include "CWaveServerWatch.h"
#include "EndpointSwitcher.h"
#include "PlayDevFile.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

namespace {

constexpr auto kDriverRetryPause = std::chrono::milliseconds(100);

} // namespace

CRouting::CRouting(ICaptureDriver& driver, CPreparedConnection prepared)
    : m_driver(driver), m_pOwnBackend(std::make_unique<CWavePulseBackend>()), m_backend(*m_pOwnBackend),
      m_preparedConnection(std::move(prepared)), m_bDesktop(true)
{
}

CRouting::CRouting(ICaptureDriver& driver, CWaveBackend& backend, CPreparedConnection prepared)
    : m_driver(driver), m_backend(backend), m_preparedConnection(std::move(prepared))
{
}

CRouting::~CRouting()
{
  Exit();
}

void CRouting::EnsureVirtualDeviceForStart()
{
  if (m_preparedConnection.IsPending()) {
    if (const std::unique_ptr<CPulseMainLoop> pLoop = m_preparedConnection.Take()) {
      EnsureVirtualDevice(*pLoop);
      return;
    }
  }
  EnsureVirtualDevice();
}

CRouting::EStart CRouting::Start()
{
  if (m_bStarted)
    return EStart::Started;
  if (m_bDesktop) {
    // Before anything touches the default output, PlayDev.ini or the pipe.
    if (!m_pLock)
      m_pLock = CInstanceLock::Acquire(kLockWaitMs);
    if (!m_pLock) {
      m_preparedConnection = {};
      m_bExited = true; // nothing to undo
      return EStart::AlreadyRunning;
    }
  }
  if (!m_pWatch)
    m_pWatch = m_backend.WatchServer(m_serverEventHandler);
  // The guardian is started while the watch connects; it is there before the output is switched.
  std::future<std::unique_ptr<CGuardian>> guardianStarted;
  if (m_bDesktop && !m_pGuardian)
    guardianStarted =
        std::async(std::launch::async, [nLockFd = m_pLock->Fd()] { return CGuardian::Start(nLockFd); });
  // A server restarting between the steps below and the watch's first connection would go
  // unseen, and the routing would stay on the old server's devices.
  if (m_pWatch)
    m_pWatch->WaitUntilConnected(kWatchWaitMs);
  m_bExited = false;
  // The analogue of an installed device driver: the sink may be missing after a server restart.
  EnsureVirtualDeviceForStart();
  if (guardianStarted.valid())
    m_pGuardian = guardianStarted.get();
  const bool bVirtualInput = ChooseInputDevice(Descriptions(m_backend.Devices(CWaveBackend::EDirection::Input))) >= 0;
  if (!m_bMonitor && !bVirtualInput)
    return EStart::NoVirtualInput;
  // Read mode is entered on a connection of the driver's own while the output is switched and the
  // pipe starts.
  std::future<DriverReadHandle> readModeEntered;
  if (bVirtualInput)
    readModeEntered = std::async(std::launch::async, [this] { return m_driver.Begin(); });
  if (m_bMonitor) {
    // A monitoring link of an instance that was killed would play the sound twice.
    m_backend.RemoveLeftoverMonitorLinks();
    SwitchPlaybackToVirtualDevice();
    EPipeStart ePipe = StartPipe();
    // The virtual input was there a moment ago: the server is restarting under the start. It is
    // waited for, bounded, and the steps are made again on it (the watch then reports the restart).
    const auto pipeDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDriverWaitMs);
    while (m_bDesktop && bVirtualInput && ePipe == EPipeStart::NoVirtualInput &&
           std::chrono::steady_clock::now() < pipeDeadline) {
      std::this_thread::sleep_for(kDriverRetryPause);
      EnsureVirtualDevice();
      SwitchPlaybackToVirtualDevice();
      ePipe = StartPipe();
    }
    if (ePipe == EPipeStart::NoVirtualInput) {
      // The user's sound must not stay on a device nobody listens to.
      StopPipe();
      RestorePlaybackDevice();
      if (const DriverReadHandle hRead = readModeEntered.valid() ? readModeEntered.get() : 0)
        m_driver.End(hRead);
      return EStart::NoVirtualInput;
    }
  }
  m_hRead = readModeEntered.valid() ? readModeEntered.get() : m_driver.Begin();
  // The driver's connection fails while the server restarts; the watch then has the routing
  // made again, and read mode can be had as soon as the server answers.
  const auto driverDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDriverWaitMs);
  while (m_bDesktop && m_hRead == 0 && std::chrono::steady_clock::now() < driverDeadline) {
    std::this_thread::sleep_for(kDriverRetryPause);
    m_hRead = m_driver.Begin();
  }
  m_bStarted = true;
  return EStart::Started;
}

void CRouting::Exit()
{
  if (m_bExited)
    return;
  m_bExited = true;
  m_pWatch.reset();          // no handler call after this
  m_preparedConnection = {}; // prepared but never used: closed here
  StopPipe();
  if (m_bSwitched)
    RestorePlaybackDevice();
  if (const DriverReadHandle hRead = m_hRead) {
    m_hRead = 0;
    m_driver.End(hRead);
  }
  m_bStarted = false;
  // The guardian ends once it has read the end of its socket; the lock goes with it.
  m_pGuardian.reset();
  m_pLock.reset();
}

EPipeStart CRouting::StartPipe(const std::string& strAvoidedOutput)
{
  m_pPipe.reset();
  m_strPipeOutput.clear();
  m_bPipeAfterFailure = false;
  m_bPipeGivenUp = false;
  m_pipeStarted = std::chrono::steady_clock::now();
  auto pPipe = std::make_unique<CPipe>(m_backend);
  if (pPipe->Start(strAvoidedOutput) == EPipeStart::NoVirtualInput)
    return EPipeStart::NoVirtualInput;
  m_pPipe = std::move(pPipe);
  m_strPipeOutput = m_pPipe->OutputDescription();
  // A link that could not start is followed up like one that fails later.
  if (m_pPipe->HasFailed() && m_serverEventHandler)
    m_serverEventHandler();
  return EPipeStart::Started;
}

void CRouting::SetRecordSource(int32_t nSource, std::vector<std::string> programs)
{
  m_nRecordSource = nSource;
  m_recordPrograms = std::move(programs);
}

void CRouting::StopPipe()
{
  if (!m_pPipe)
    return;
  m_pPipe->Stop();
  m_pPipe.reset();
  m_strPipeOutput.clear();
}

void CRouting::SwitchPlaybackToVirtualDevice()
{
  // Told first: a death in the middle of the switch is put right too.
  if (m_pGuardian)
    m_pGuardian->Tell(CGuardian::kSwitched);
  const bool bAsked = ::SwitchPlaybackToVirtualDevice(m_backend);
  m_bSwitched = true;
  if (m_pGuardian && !bAsked)
    m_pGuardian->Tell(CGuardian::kRestored); // nothing changed: nothing for it to put back
}

void CRouting::RestorePlaybackDevice()
{
  // Every stream on the virtual device must come back, those that started a moment ago too.
  m_backend.RefreshView();
  const bool bRestored = ::RestorePlaybackDevice(m_backend);
  m_bSwitched = false;
  // Otherwise the guardian, which outlives this process, goes on trying once it ends.
  if (m_pGuardian && bRestored)
    m_pGuardian->Tell(CGuardian::kRestored);
}

std::string CRouting::ChosenOutputName()
{
  const std::vector<std::string> names = Descriptions(m_backend.Devices(CWaveBackend::EDirection::Output));
  const int nChosen = ChooseOutputDevice(names, ReadOutputDevicePattern());
  return nChosen >= 0 && static_cast<size_t>(nChosen) < names.size() ? names[static_cast<size_t>(nChosen)]
                                                                     : std::string();
}

void CRouting::OnPipeFailed(std::vector<std::string>& lines)
{
  const std::string strFailed = m_strPipeOutput;
  const bool bFailsAgain = m_bPipeAfterFailure && std::chrono::steady_clock::now() - m_pipeStarted <
                                                      std::chrono::milliseconds(kPipeFailsAgainMs);
  StopPipe();
  const std::vector<std::string> names = Descriptions(m_backend.Devices(CWaveBackend::EDirection::Output));
  if (names.empty()) {
    // The server is gone: its restart makes the routing again (the watch reports it).
    m_bPipeGivenUp = true;
    return;
  }
  if (bFailsAgain) {
    m_bPipeGivenUp = true;
    lines.push_back("Sound output " + strFailed +
                    " failed again; the sound is not monitored until an "
                    "output device comes or goes");
    return;
  }
  m_strFailedOutput = strFailed;
  if (StartPipe(m_strFailedOutput) == EPipeStart::NoVirtualInput) {
    m_bPipeGivenUp = true;
    lines.push_back("The virtual device has no input now; the sound is not monitored");
    return;
  }
  m_bPipeAfterFailure = true;
  const bool bGone = std::find(names.begin(), names.end(), strFailed) == names.end();
  if (m_strPipeOutput == strFailed)
    lines.push_back("Sound output " + strFailed + " failed; playing on it again");
  else
    lines.push_back("Sound output " + (strFailed.empty() ? std::string("device") : strFailed) +
                    (bGone ? " is gone" : " failed") + "; playing on " + m_strPipeOutput + " meanwhile");
}

void CRouting::RestartPipeAfterFailure(std::vector<std::string>& lines)
{
  if (StartPipe() == EPipeStart::NoVirtualInput) {
    m_bPipeGivenUp = true;
    return;
  }
  lines.push_back("Playing the sound on " + m_strPipeOutput + " again");
}

std::vector<std::string> CRouting::OnServerEvents()
{
  std::vector<std::string> lines;
  if (!m_bStarted)
    return lines;
  const uint32_t nEvents = m_pWatch ? m_pWatch->TakeEvents() : 0;
  if (nEvents & CWaveServerWatch::kServerRestarted) {
    // Streams and modules did not survive the restart: everything is made again as at start. The
    // capture driver reconnects by itself; a recording goes on (a new track may begin). A pipe
    // that failed with the old server is replaced here too.
    m_strFailedOutput.clear();
    StopPipe();
    EnsureVirtualDevice();
    if (!m_bMonitor) { // as at start: the user's output stays, no pipe
      lines.push_back("The sound server restarted; the virtual device is there again");
      return lines;
    }
    SwitchPlaybackToVirtualDevice();
    if (StartPipe() == EPipeStart::NoVirtualInput)
      lines.push_back("The sound server restarted; the virtual device has no input now");
    else
      lines.push_back("The sound server restarted; sound routed again to " + m_strPipeOutput);
    return lines;
  }
  // The devices as they are now: a device that just came must be seen.
  if (nEvents & CWaveServerWatch::kDevicesChanged)
    m_backend.RefreshView();
  if (m_pPipe && m_pPipe->HasFailed())
    OnPipeFailed(lines);
  if (!(nEvents & CWaveServerWatch::kDevicesChanged))
    return lines;
  // A device came or went: a failed output gets another chance.
  m_strFailedOutput.clear();
  if (!m_pPipe) {
    if (m_bPipeGivenUp && m_bMonitor)
      RestartPipeAfterFailure(lines);
    return lines;
  }
  const std::vector<std::string> names = Descriptions(m_backend.Devices(CWaveBackend::EDirection::Output));
  const std::string strWas = m_strPipeOutput;
  const bool bPresent = std::find(names.begin(), names.end(), strWas) != names.end();
  const std::string strChosen = ChosenOutputName();
  if (strChosen.empty() || strChosen == strWas)
    return lines;
  // The pipe's device went away (it plays on the first real output meanwhile), or the saved
  // device is back: the pipe is made again on the chosen output.
  const std::u16string strPattern = ReadOutputDevicePattern();
  const bool bSavedBack =
      bPresent && !strPattern.empty() && strChosen.find(Utf16ToUtf8(strPattern)) != std::string::npos;
  if (bPresent && !bSavedBack)
    return lines;
  StopPipe();
  if (StartPipe() == EPipeStart::NoVirtualInput) {
    lines.push_back("The virtual device has no input now; the sound is not monitored");
    return lines;
  }
  if (bSavedBack)
    lines.push_back("Sound output back on " + m_strPipeOutput);
  else
    lines.push_back("Sound output " + (strWas.empty() ? std::string("device") : strWas) +
                    " is gone; playing on " + m_strPipeOutput + " meanwhile");
  return lines;
}
