// The sound server's wave layer: its connection, the devices by product name, opening streams
// (CPulseWaveStream, or CPipeWireWaveStream for 16-bit sound on PipeWire) and error texts. Default
// switching is in CWavePulseBackendEndpoints.cpp.
#include "CWavePulseBackend.h"

#include "CPipeWireWaveStream.h"
#include "CPulseActivityWatch.h"
#include "CPulseMainLoop.h"
#include "CPulseServerWatch.h"
#include "CPulseWaveStream.h"
#include "PulseDeviceList.h"

#include <pulse/pulseaudio.h>

#include <cstdlib>
#include <string_view>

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
  bool bPipeWire = false;
  {
    std::lock_guard lock(m_mutex);
    pLoop = Connection();
    if (!pLoop)
      return PA_ERR_CONNECTIONREFUSED;
    CPulseMainLoop::Guard guard(*pLoop);
    bPipeWire = pLoop->IsPipeWireServer();
    if (nDevice != kWaveMapper) {
      const std::vector<CDeviceEntry> devices = ListDevices(*pLoop, eDirection);
      if (nDevice < 0 || static_cast<size_t>(nDevice) >= devices.size())
        return kWaveErrBadDevice;
      strDevice = devices[static_cast<size_t>(nDevice)].strName;
    }
  }
  // On PipeWire, 16-bit sound goes through PipeWire's own protocol when its socket is found beside
  // the PulseAudio service's; otherwise (and should that fail) through the PulseAudio service.
  if (bPipeWire && spec.format == PA_SAMPLE_S16LE) {
    const std::string strSocket =
        CPipeWireWaveStream::SocketForPulseServer(std::getenv("PULSE_SERVER"), std::getenv("XDG_RUNTIME_DIR"));
    if (!strSocket.empty()) {
      // A source that is a sink's monitor ("<sink>.monitor") records what that sink plays.
      constexpr std::string_view kMonitor = ".monitor";
      const bool bMonitor = eDirection == EDirection::Input && strDevice.size() > kMonitor.size() &&
                            strDevice.compare(strDevice.size() - kMonitor.size(), kMonitor.size(), kMonitor) == 0;
      const std::string strTarget = bMonitor ? strDevice.substr(0, strDevice.size() - kMonitor.size()) : strDevice;
      auto pNative = std::make_unique<CPipeWireWaveStream>(eDirection == EDirection::Output, pClient);
      if (pNative->Connect(strSocket, strTarget, bMonitor, spec.rate, spec.channels, nBufferBytes) == kWaveErrNone) {
        pStream = std::move(pNative);
        return kWaveErrNone;
      }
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
