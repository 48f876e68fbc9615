// The sound server's layer for the routing: its connection, the devices by name, the monitor link
// (the server's loopback module) and error texts. Default switching is in
// CWavePulseBackendEndpoints.cpp.
#include "CWavePulseBackend.h"

#include "CPulseMainLoop.h"
#include "CPulseServerWatch.h"
#include "PulseDeviceList.h"
#include "PulseRequests.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <string_view>
#include <tuple>

namespace {

constexpr std::string_view kLoopbackModule = "module-loopback";
// PipeWire's loopback needs more room than PulseAudio's: with two busy loops on two cores, links of
// 40 and 60 ms lost 12-14 stretches of sound in 30 s, one of 70 ms none.
constexpr int kPipeWireMinLatencyMs = 70;

// A device name goes into the module's argument text as it is: only the characters that server
// device names are made of (ALSA, Bluetooth, null and network sinks) are taken, so that no name
// can end the value and add arguments of its own.
bool IsPlainDeviceName(const std::string& strName)
{
  return !strName.empty() && strName.size() <= 256 &&
         std::all_of(strName.begin(), strName.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  std::string_view("._-:@+").find(c) != std::string_view::npos;
         });
}

// The modules of the server: (index, name, argument).
struct CModuleListRequest {
  CPulseMainLoop* pLoop = nullptr;
  std::vector<std::tuple<uint32_t, std::string, std::string>> modules;
};

void ModuleListCallback(pa_context*, const pa_module_info* pInfo, int nEol, void* pUser)
{
  auto* pRequest = static_cast<CModuleListRequest*>(pUser);
  if (nEol != 0 || !pInfo) {
    pRequest->pLoop->Signal();
    return;
  }
  pRequest->modules.emplace_back(pInfo->index, pInfo->name ? pInfo->name : "",
                                 pInfo->argument ? pInfo->argument : "");
}

// Whether a module's argument is that of one of our links.
bool IsMonitorLinkArgument(const std::string& strName, const std::string& strArgument)
{
  return strName == kLoopbackModule && strArgument.find(std::string(kMonitorLinkProperty) + "=") != std::string::npos;
}

// Caller holds the lock.
bool UnloadModule(CPulseMainLoop& loop, uint32_t nIndex)
{
  CSuccessRequest request{&loop, false};
  loop.WaitForOperation(pa_context_unload_module(loop.Context(), nIndex, SuccessCallback, &request));
  return request.bSuccess;
}

// One link: the loopback module's index on the connection it was loaded over. The module lives
// in the server; the connection is kept only to ask about it and to unload it.
class CPulseMonitorLink : public CMonitorLink {
public:
  CPulseMonitorLink(std::shared_ptr<CPulseMainLoop> pLoop, uint32_t nModule)
      : m_pLoop(std::move(pLoop)), m_nModule(nModule)
  {
  }
  ~CPulseMonitorLink() override
  {
    if (!m_pLoop->IsConnected())
      return;
    CPulseMainLoop::Guard guard(*m_pLoop);
    UnloadModule(*m_pLoop, m_nModule);
  }

  bool IsRunning() override
  {
    if (!m_pLoop->IsConnected())
      return false;
    CPulseMainLoop::Guard guard(*m_pLoop);
    CModuleListRequest request{m_pLoop.get(), {}};
    if (!m_pLoop->WaitForOperation(
            pa_context_get_module_info(m_pLoop->Context(), m_nModule, ModuleListCallback, &request)))
      return false;
    return request.modules.size() == 1 && IsMonitorLinkArgument(std::get<1>(request.modules[0]),
                                                                 std::get<2>(request.modules[0]));
  }

private:
  std::shared_ptr<CPulseMainLoop> m_pLoop;
  uint32_t m_nModule;
};

} // namespace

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

std::vector<CWaveBackend::CDevice> CWavePulseBackend::Devices(EDirection eDirection)
{
  std::lock_guard lock(m_mutex);
  std::vector<CDevice> devices;
  auto pLoop = Connection();
  if (!pLoop)
    return devices;
  CPulseMainLoop::Guard guard(*pLoop);
  for (CDeviceEntry& entry : ListDevices(*pLoop, eDirection))
    devices.push_back({std::move(entry.strName), std::move(entry.strDescription)});
  return devices;
}

std::string CWavePulseBackend::MonitorLinkArgument(const std::string& strSource, const std::string& strSink,
                                                   int nLatencyMs)
{
  if (!IsPlainDeviceName(strSource) || !IsPlainDeviceName(strSink))
    return {};
  // Both streams carry the mark (a stream of ours is never moved with the user's streams), and
  // neither end follows a device change: the default output becomes the virtual device, which
  // must never play into itself. Both are passive: on PipeWire the link does not keep the graph
  // running, so that the virtual device and the output sleep while nothing plays into it, and wake
  // with the first stream that does, from its beginning (PulseAudio knows no such property).
  // On PipeWire the link also asks for a processing period of about half its latency (a power of
  // two of frames, as the graph's periods are; PipeWire's own choice is a third): the graph wakes
  // half as often while the link runs, and the sound is heard no later.
  int nPeriodFrames = 1;
  while (nPeriodFrames * 2 <= nLatencyMs * 44100 / 1000 / 2 * 4 / 3)
    nPeriodFrames *= 2;
  const std::string strPeriod = std::to_string(nPeriodFrames) + "/44100";
  const auto Properties = [&strPeriod](const char* szMediaName) {
    return "\"media.name='" + std::string(szMediaName) + "' application.name=Calderwave " +
           std::string(kMonitorLinkProperty) + "=1 node.passive=true node.latency=" + strPeriod + "\"";
  };
  return "source=" + strSource + " sink=" + strSink + " latency_msec=" + std::to_string(nLatencyMs) +
         " source_dont_move=true sink_dont_move=true sink_input_properties=" + Properties("Monitoring output") +
         " source_output_properties=" + Properties("Monitoring input");
}

bool CWavePulseBackend::CanLinkTo(const std::string& strName)
{
  return IsPlainDeviceName(strName);
}

uint32_t CWavePulseBackend::StartMonitorLink(const std::string& strSource, const std::string& strSink,
                                             int nLatencyMs, std::unique_ptr<CMonitorLink>& pLink)
{
  std::lock_guard lock(m_mutex);
  auto pLoop = Connection();
  if (!pLoop)
    return PA_ERR_CONNECTIONREFUSED;
  CPulseMainLoop::Guard guard(*pLoop);
  if (pLoop->IsPipeWireServer())
    nLatencyMs = std::max(nLatencyMs, kPipeWireMinLatencyMs);
  const std::string strArgument = MonitorLinkArgument(strSource, strSink, nLatencyMs);
  if (strArgument.empty())
    return kWaveErrBadDevice;
  CModuleLoadRequest request{pLoop.get(), PA_INVALID_INDEX};
  if (!pLoop->WaitForOperation(pa_context_load_module(pLoop->Context(), std::string(kLoopbackModule).c_str(),
                                                      strArgument.c_str(), ModuleLoadCallback, &request)) ||
      request.nIndex == PA_INVALID_INDEX) {
    const int nError = pa_context_errno(pLoop->Context());
    return nError > 0 ? static_cast<uint32_t>(nError) : static_cast<uint32_t>(PA_ERR_MODINITFAILED);
  }
  pLink = std::make_unique<CPulseMonitorLink>(pLoop, request.nIndex);
  return kWaveErrNone;
}

int CWavePulseBackend::RemoveLeftoverMonitorLinks()
{
  std::lock_guard lock(m_mutex);
  auto pLoop = Connection();
  if (!pLoop)
    return 0;
  CPulseMainLoop::Guard guard(*pLoop);
  CModuleListRequest request{pLoop.get(), {}};
  pLoop->WaitForOperation(pa_context_get_module_info_list(pLoop->Context(), ModuleListCallback, &request));
  int nRemoved = 0;
  for (const auto& [nIndex, strName, strArgument] : request.modules)
    if (IsMonitorLinkArgument(strName, strArgument) && UnloadModule(*pLoop, nIndex))
      ++nRemoved;
  return nRemoved;
}

std::unique_ptr<CWaveServerWatch> CWavePulseBackend::WatchServer(std::function<void()> handler)
{
  return std::make_unique<CPulseServerWatch>(std::move(handler));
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
