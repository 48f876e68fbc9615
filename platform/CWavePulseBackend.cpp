// The sound server's wave layer: its connection, the devices by product name, opening streams
// (CPulseWaveStream) and error texts. Default switching is in CWavePulseBackendEndpoints.cpp.
#include "CWavePulseBackend.h"

#include "CPulseActivityWatch.h"
#include "CPulseMainLoop.h"
#include "CPulseServerWatch.h"
#include "CPulseWaveStream.h"
#include "PulseDeviceList.h"

#include <pulse/pulseaudio.h>

CWavePulseBackend::CWavePulseBackend() = default;

CWavePulseBackend::~CWavePulseBackend() = default;

std::shared_ptr<CPulseMainLoop> CWavePulseBackend::Connection()
{
  if (m_pLoop && m_pLoop->IsConnected())
    return m_pLoop;
  auto pLoop = std::make_shared<CPulseMainLoop>();
  if (!pLoop->Connect("Calderwave"))
    return nullptr;
  m_pLoop = pLoop;
  return m_pLoop;
}

void CWavePulseBackend::RefreshView()
{
  std::lock_guard lock(m_mutex);
  m_pLoop.reset();
}

std::vector<std::string> CWavePulseBackend::ProductNames(EDirection eDirection)
{
  std::lock_guard lock(m_mutex);
  std::vector<std::string> names;
  auto pLoop = Connection();
  if (!pLoop)
    return names;
  CPulseMainLoop::Guard guard(*pLoop);
  for (const CDeviceEntry& entry : ListDevices(*pLoop, eDirection))
    names.push_back(WaveProductName(entry.strDescription.empty() ? entry.strName : entry.strDescription));
  return names;
}

uint32_t CWavePulseBackend::Open(EDirection eDirection, int nDevice, const CWaveFormat& format,
                                 uint32_t nBufferBytes, uint32_t nQueuedBytes, CWaveClient* pClient,
                                 std::unique_ptr<CWaveStream>& pStream)
{
  pa_sample_spec spec{};
  if (!pClient || !CPulseWaveStream::ToSampleSpec(format, spec))
    return kWaveErrBadFormat;
  std::shared_ptr<CPulseMainLoop> pLoop;
  std::string strDevice;
  {
    std::lock_guard lock(m_mutex);
    pLoop = Connection();
    if (!pLoop)
      return PA_ERR_CONNECTIONREFUSED;
    if (nDevice != kWaveMapper) {
      CPulseMainLoop::Guard guard(*pLoop);
      const std::vector<CDeviceEntry> devices = ListDevices(*pLoop, eDirection);
      if (nDevice < 0 || static_cast<size_t>(nDevice) >= devices.size())
        return kWaveErrBadDevice;
      strDevice = devices[static_cast<size_t>(nDevice)].strName;
    }
  }
  auto pNew = std::make_unique<CPulseWaveStream>(pLoop, eDirection == EDirection::Output, pClient);
  const uint32_t nError = pNew->Connect(strDevice, spec, nBufferBytes, nQueuedBytes);
  if (nError != kWaveErrNone)
    return nError;
  pStream = std::move(pNew);
  return kWaveErrNone;
}

std::unique_ptr<CWaveServerWatch> CWavePulseBackend::WatchServer(std::function<void()> handler)
{
  return std::make_unique<CPulseServerWatch>(std::move(handler));
}

std::unique_ptr<CWaveActivityWatch> CWavePulseBackend::WatchInputActivity(int nDevice,
                                                                          CWaveActivityClient* pClient)
{
  uint32_t nSourceIndex = PA_INVALID_INDEX;
  {
    std::lock_guard lock(m_mutex);
    auto pLoop = Connection();
    if (!pLoop || nDevice < 0)
      return nullptr;
    CPulseMainLoop::Guard guard(*pLoop);
    const std::vector<CDeviceEntry> devices = ListDevices(*pLoop, EDirection::Input);
    if (static_cast<size_t>(nDevice) >= devices.size())
      return nullptr;
    nSourceIndex = devices[static_cast<size_t>(nDevice)].nIndex;
  }
  // A connection of its own: its event subscription is nobody else's business.
  return CPulseActivityWatch::Start(nSourceIndex, pClient);
}

std::string CWavePulseBackend::ErrorText(uint32_t nError)
{
  if (nError == kWaveErrNone || nError >= 0x100)
    return CWaveBackend::ErrorText(nError);
  const char* szText = pa_strerror(static_cast<int>(nError));
  std::string strText = szText ? szText : "Unknown sound server error.";
  if (strText.size() > 100)
    strText.resize(100);
  return strText;
}
