#include "CRouting.h"

#include "CPulseMainLoop.h"
#include "CVirtualDevice.h"
#include "CWaveBackend.h"
#include "CWavePulseBackend.h"
#include "EndpointSwitcher.h"

CRouting::CRouting(ICaptureDriver& driver, CPreparedConnection prepared)
    : m_driver(driver), m_pOwnBackend(std::make_unique<CWavePulseBackend>()), m_backend(*m_pOwnBackend),
      m_preparedConnection(std::move(prepared))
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
  m_bStarted = true;
  return EStart::Started;
}

void CRouting::Exit()
{
  if (m_bExited)
    return;
  m_bExited = true;
  m_preparedConnection = {}; // prepared but never used: closed here
  StopPipe();
  if (m_bSwitched)
    RestorePlaybackDevice();
  if (const DriverReadHandle hRead = m_hRead) {
    m_hRead = 0;
    m_driver.End(hRead);
  }
  m_bStarted = false;
}

EPipeStart CRouting::StartPipe()
{
  m_pPipe.reset();
  auto pPipe = std::make_unique<CPipe>(m_backend, m_pAllocateRingSlot);
  if (pPipe->Start() == EPipeStart::NoVirtualInput)
    return EPipeStart::NoVirtualInput;
  m_pPipe = std::move(pPipe);
  return EPipeStart::Started;
}

void CRouting::StopPipe()
{
  if (!m_pPipe)
    return;
  m_pPipe->Stop();
  m_pPipe.reset();
}

void CRouting::SwitchPlaybackToVirtualDevice()
{
  ::SwitchPlaybackToVirtualDevice(m_backend);
  m_bSwitched = true;
}

void CRouting::RestorePlaybackDevice()
{
  ::RestorePlaybackDevice(m_backend);
  m_bSwitched = false;
}
