#include "CRouting.h"

#include "CGuardian.h"
#include "CInstanceLock.h"
#include "CPulseMainLoop.h"
#include "CPulseServerWatch.h"
#include "CVirtualDevice.h"
#include "CWaveBackend.h"
#include "CWavePulseBackend.h"
#include "EndpointSwitcher.h"
#include "PlayDevFile.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

constexpr auto kDriverRetryPause = std::chrono::milliseconds(100);

} // namespace

CRouting::CRouting(ICaptureDriver& driver, CPreparedConnection prepared)
    : m_driver(driver), m_pOwnBackend(std::make_unique<CWavePulseBackend>()), m_backend(*m_pOwnBackend),
      m_preparedConnection(std::move(prepared)), m_bDesktop(true)
{
}

CRouting::CRouting(ICaptureDriver& driver, CWaveBackend& backend, CPreparedConnection prepared,
                   CBuffer::Allocate pAllocateRingSlot)
    : m_driver(driver), m_backend(backend), m_preparedConnection(std::move(prepared)),
      m_pAllocateRingSlot(pAllocateRingSlot)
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
    if (!m_pWatch)
      m_pWatch = std::make_unique<CPulseServerWatch>(m_serverEventHandler);
    if (!m_pGuardian)
      m_pGuardian = CGuardian::Start(m_pLock->Fd());
    // A server restarting between the steps below and the watch's first connection would go
    // unseen, and the routing would stay on the old server's devices.
    m_pWatch->WaitUntilConnected(kWatchWaitMs);
  }
  m_bExited = false;
  // The analogue of an installed device driver: the sink may be missing after a server restart.
  EnsureVirtualDeviceForStart();
  if (!m_bMonitor) {
    if (ChooseInputDevice(m_backend.ProductNames(CWaveBackend::EDirection::Input)) < 0)
      return EStart::NoVirtualInput;
  } else {
    SwitchPlaybackToVirtualDevice();
    if (StartPipe() == EPipeStart::NoVirtualInput) {
      // The user's sound must not stay on a device nobody listens to.
      StopPipe();
      RestorePlaybackDevice();
      return EStart::NoVirtualInput;
    }
  }
  m_hRead = m_driver.Begin();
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

EPipeStart CRouting::StartPipe()
{
  m_pPipe.reset();
  m_strPipeOutput.clear();
  auto pPipe = std::make_unique<CPipe>(m_backend, m_pAllocateRingSlot);
  if (pPipe->Start() == EPipeStart::NoVirtualInput)
    return EPipeStart::NoVirtualInput;
  m_pPipe = std::move(pPipe);
  const std::vector<std::string> names = m_backend.ProductNames(CWaveBackend::EDirection::Output);
  if (m_pPipe->m_nOutputDevice >= 0 && static_cast<size_t>(m_pPipe->m_nOutputDevice) < names.size())
    m_strPipeOutput = names[static_cast<size_t>(m_pPipe->m_nOutputDevice)];
  return EPipeStart::Started;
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
  ::SwitchPlaybackToVirtualDevice(m_backend);
  m_bSwitched = true;
}

void CRouting::RestorePlaybackDevice()
{
  ::RestorePlaybackDevice(m_backend);
  m_bSwitched = false;
  if (m_pGuardian)
    m_pGuardian->Tell(CGuardian::kRestored);
}

std::string CRouting::ChosenOutputName()
{
  const std::vector<std::string> names = m_backend.ProductNames(CWaveBackend::EDirection::Output);
  const int nChosen = ChooseOutputDevice(names, ReadOutputDevicePattern());
  return nChosen >= 0 && static_cast<size_t>(nChosen) < names.size() ? names[static_cast<size_t>(nChosen)]
                                                                     : std::string();
}

std::vector<std::string> CRouting::OnServerEvents()
{
  std::vector<std::string> lines;
  if (!m_pWatch || !m_bStarted)
    return lines;
  const uint32_t nEvents = m_pWatch->TakeEvents();
  if (nEvents & CPulseServerWatch::kServerRestarted) {
    // Streams and modules did not survive the restart: everything is made again as at start. The
    // capture driver reconnects by itself; a recording goes on (a new track may begin).
    StopPipe();
    EnsureVirtualDevice();
    SwitchPlaybackToVirtualDevice();
    if (StartPipe() == EPipeStart::NoVirtualInput)
      lines.push_back("The sound server restarted; the virtual device has no input now");
    else
      lines.push_back("The sound server restarted; sound routed again to " + m_strPipeOutput);
    return lines;
  }
  if (!(nEvents & CPulseServerWatch::kDevicesChanged) || !m_pPipe)
    return lines;
  const std::vector<std::string> names = m_backend.ProductNames(CWaveBackend::EDirection::Output);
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
