/*
 * A fake sound server for tests that keeps its devices, streams, links and per-program device
 * memory in vectors guarded by one mutex. Monitor links are handed out as CFakeLink objects that
 * share a CLinkState with the backend, so EndLinks and RemoveOutputDevice can stop a link its
 * owner still holds, and destroying the link drops its state from the list. One server watch is
 * recorded in m_pWatch under a second mutex. Device and link changes release the main mutex before
 * ReportServerEvents raises events, so the watch handler may call methods that take the main
 * mutex. Stream numbers index the parallel m_streamEndpoints and m_streamPrograms vectors, are
 * never reused, and an ended stream keeps its slot with an empty endpoint.
 */
#include "CWaveFakeBackend.h"

#include "CWaveServerWatch.h"

#include <algorithm>
#include <atomic>
#include <utility>

// The backend's m_links holds the same CLinkState, so the running flag seen here is the one
// EndLinks and RemoveOutputDevice clear.
class CWaveFakeBackend::CFakeLink final : public CMonitorLink {
public:
  CFakeLink(CWaveFakeBackend& backend, std::shared_ptr<CLinkState> pState)
      : m_backend(backend), m_pState(std::move(pState))
  {
  }
  ~CFakeLink() override
  {
    std::lock_guard lock(m_backend.m_mutex);
    // Erasing compares shared_ptr identity, so only this link's own state leaves the list, even
    // when two links have equal endpoints.
    std::erase(m_backend.m_links, m_pState);
  }
  bool IsRunning() override
  {
    std::lock_guard lock(m_backend.m_mutex);
    // Read under the backend mutex because other threads clear the flag.
    return m_pState->bRunning;
  }

private:
  CWaveFakeBackend& m_backend;
  std::shared_ptr<CLinkState> m_pState;
};

class CWaveFakeBackend::CFakeServerWatch final : public CWaveServerWatch {
public:
  CFakeServerWatch(CWaveFakeBackend& backend, std::function<void()> handler)
      : m_backend(backend), m_handler(std::move(handler))
  {
  }
  // Clearing m_pWatch under the watch mutex waits for a Raise in progress, so no later report
  // reaches this watch once it is destroyed.
  ~CFakeServerWatch() override
  {
    std::lock_guard lock(m_backend.m_watchMutex);
    m_backend.m_pWatch = nullptr;
  }
  // Returns every bit raised since the last take and clears them, so each event is seen once;
  // kDevicesChanged and kLinksChanged raised before one take come back together.
  uint32_t TakeEvents() override { return m_nEvents.exchange(0); }
  bool WaitUntilConnected(int) override { return true; }
  // Caller holds the backend's watch lock.
  void Raise(uint32_t nEvents)
  {
    // The bits are stored before the handler runs, so a handler that wakes a reader finds them
    // already in place.
    m_nEvents.fetch_or(nEvents);
    if (m_handler)
      m_handler();
  }

private:
  CWaveFakeBackend& m_backend;
  std::function<void()> m_handler;
  std::atomic<uint32_t> m_nEvents{0};
};

CWaveFakeBackend::CWaveFakeBackend() = default;

CWaveFakeBackend::~CWaveFakeBackend() = default;

void CWaveFakeBackend::AddOutputDevice(const std::string& strDescription, const std::string& strName)
{
  {
    std::lock_guard lock(m_mutex);
    // The name falls back to the description: AddOutputDevice("Speakers") gives a device named and
    // described "Speakers".
    m_outputs.push_back({strName.empty() ? strDescription : strName, strDescription});
  }
  // Reported after the main lock is released; adding an input device reports nothing.
  ReportServerEvents(CWaveServerWatch::kDevicesChanged);
}

void CWaveFakeBackend::AddInputDevice(const std::string& strDescription, const std::string& strName)
{
  std::lock_guard lock(m_mutex);
  m_inputs.push_back({strName.empty() ? strDescription : strName, strDescription});
}

std::string CWaveFakeBackend::DefaultEndpoint() const
{
  std::lock_guard lock(m_mutex);
  return m_strDefault;
}

void CWaveFakeBackend::SetDefaultEndpoint(const std::string& strId)
{
  std::lock_guard lock(m_mutex);
  m_strDefault = strId;
}

void CWaveFakeBackend::SetServerAvailable(bool bAvailable)
{
  std::lock_guard lock(m_mutex);
  m_bAvailable = bAvailable;
}

void CWaveFakeBackend::FailNextLink(uint32_t nError)
{
  std::lock_guard lock(m_mutex);
  m_nFailNextLink = nError;
}

void CWaveFakeBackend::FailSetDefault(bool bFail)
{
  std::lock_guard lock(m_mutex);
  m_bFailSetDefault = bFail;
}

std::vector<CWaveFakeBackend::CLink> CWaveFakeBackend::RunningLinks() const
{
  std::lock_guard lock(m_mutex);
  std::vector<CLink> links;
  for (const auto& pState : m_links)
    if (pState->bRunning)
      links.push_back(pState->link);
  return links;
}

int CWaveFakeBackend::LinkCount() const
{
  std::lock_guard lock(m_mutex);
  return m_nLinkCount;
}

void CWaveFakeBackend::EndLinks()
{
  {
    std::lock_guard lock(m_mutex);
    for (const auto& pState : m_links)
      pState->bRunning = false;
  }
  ReportServerEvents(CWaveServerWatch::kLinksChanged);
}

std::vector<std::string> CWaveFakeBackend::DefaultEndpointCalls() const
{
  std::lock_guard lock(m_mutex);
  return m_defaultCalls;
}

std::vector<CWaveBackend::CDevice> CWaveFakeBackend::Devices(EDirection eDirection)
{
  std::lock_guard lock(m_mutex);
  if (!m_bAvailable)
    return {};
  // Returns a copy, so callers may keep it after the lock is released.
  return eDirection == EDirection::Output ? m_outputs : m_inputs;
}

uint32_t CWaveFakeBackend::StartMonitorLink(const std::string& strSource, const std::string& strSink,
                                            int nLatencyMs, std::unique_ptr<CMonitorLink>& pLink)
{
  std::lock_guard lock(m_mutex);
  // std::exchange makes the failure one-shot: after FailNextLink(25) the next call returns 25 and
  // resets it to 0. The check comes before availability and device checks.
  if (const uint32_t nFail = std::exchange(m_nFailNextLink, 0))
    return nFail;
  const auto Has = [](const std::vector<CDevice>& devices, const std::string& strName) {
    return std::any_of(devices.begin(), devices.end(), [&](const CDevice& d) { return d.strName == strName; });
  };
  // The source must match an input's name and the sink an output's name; descriptions are not
  // matched.
  if (!m_bAvailable || !Has(m_inputs, strSource) || !Has(m_outputs, strSink))
    return kWaveErrBadDevice;
  auto pState = std::make_shared<CLinkState>();
  pState->link = {strSource, strSink, nLatencyMs};
  m_links.push_back(pState);
  // Counts every link ever started; ending or destroying a link does not lower it.
  ++m_nLinkCount;
  // The caller owns the link; destroying it removes its state from m_links.
  pLink = std::make_unique<CFakeLink>(*this, std::move(pState));
  return kWaveErrNone;
}

std::string CWaveFakeBackend::ErrorText(uint32_t nError)
{
  // Error 25 gives "Fake device error."; 0 and values of 0x100 and above go to the base class.
  if (nError != kWaveErrNone && nError < 0x100)
    return "Fake device error.";
  return CWaveBackend::ErrorText(nError);
}

bool CWaveFakeBackend::EnumerateRenderEndpoints(std::vector<CRenderEndpoint>& endpoints)
{
  std::lock_guard lock(m_mutex);
  endpoints.clear();
  if (!m_bAvailable)
    return false;
  for (const CDevice& device : m_outputs)
    endpoints.push_back({device.strName, device.strDescription, device.strName == m_strDefault});
  return true;
}

bool CWaveFakeBackend::SetDefaultRenderEndpoint(const std::string& strId)
{
  std::lock_guard lock(m_mutex);
  // Every call is recorded before the checks, including calls that fail.
  m_defaultCalls.push_back(strId);
  if (!m_bAvailable || m_bFailSetDefault)
    return false;
  if (std::none_of(m_outputs.begin(), m_outputs.end(), [&](const CDevice& d) { return d.strName == strId; }))
    return false;
  m_strDefault = strId;
  return true;
}

int CWaveFakeBackend::MovePlaybackStreams(const std::string& strFromId, const std::string& strToId)
{
  std::lock_guard lock(m_mutex);
  if (!m_bAvailable || strFromId == strToId ||
      std::none_of(m_outputs.begin(), m_outputs.end(), [&](const CDevice& d) { return d.strName == strToId; }))
    return 0;
  int nMoved = 0;
  for (std::string& strEndpoint : m_streamEndpoints) {
    if (strEndpoint == strFromId) {
      strEndpoint = strToId;
      ++nMoved;
    }
  }
  return nMoved;
}

int CWaveFakeBackend::AddPlaybackStream(const std::string& strEndpointId, const std::string& strProgram)
{
  std::lock_guard lock(m_mutex);
  m_streamEndpoints.push_back(strEndpointId);
  m_streamPrograms.push_back(strProgram);
  // The number is the slot index, so the first stream is 0.
  return static_cast<int>(m_streamEndpoints.size()) - 1;
}

int CWaveFakeBackend::StartProgramStream(const std::string& strProgram)
{
  // Each call takes the lock on its own, so the memory lookup, the default and the insertion are
  // not one atomic step.
  const std::string strRemembered = RememberedDevice(strProgram);
  return AddPlaybackStream(strRemembered.empty() ? DefaultEndpoint() : strRemembered, strProgram);
}

std::string CWaveFakeBackend::RememberedDevice(const std::string& strProgram) const
{
  std::lock_guard lock(m_mutex);
  for (const auto& [strName, strDevice] : m_memory)
    if (strName == strProgram)
      return strDevice;
  return {};
}

void CWaveFakeBackend::Remember(const std::string& strProgram, const std::string& strDevice)
{
  // The program keeps at most one entry. An empty device, or the current default, leaves none, so
  // a later stream follows whatever the default then is.
  std::erase_if(m_memory, [&strProgram](const auto& entry) { return entry.first == strProgram; });
  // A move to the default is no device of its own.
  if (!strDevice.empty() && strDevice != m_strDefault)
    m_memory.emplace_back(strProgram, strDevice);
}

void CWaveFakeBackend::EndPlaybackStream(int nStream)
{
  std::lock_guard lock(m_mutex);
  // at() throws std::out_of_range for an unknown number; an ended stream keeps its slot with an
  // empty endpoint.
  m_streamEndpoints.at(static_cast<size_t>(nStream)).clear();
}

std::vector<int> CWaveFakeBackend::ReleasedStreams() const
{
  std::lock_guard lock(m_mutex);
  return m_released;
}

std::vector<std::string> CWaveFakeBackend::ForgottenPrograms() const
{
  std::lock_guard lock(m_mutex);
  return m_forgotten;
}

std::vector<CWaveBackend::CPlaybackStream> CWaveFakeBackend::PlaybackStreams()
{
  std::lock_guard lock(m_mutex);
  std::vector<CPlaybackStream> streams;
  // An unavailable server lists nothing. Each stream's server index is its slot number, and its
  // program name fills two fields.
  for (size_t i = 0; m_bAvailable && i < m_streamEndpoints.size(); ++i)
    if (!m_streamEndpoints[i].empty())
      streams.push_back({static_cast<uint32_t>(i),
                         m_streamEndpoints[i],
                         m_streamPrograms[i],
                         m_streamPrograms[i],
                         {},
                         {},
                         {}});
  return streams;
}

bool CWaveFakeBackend::MovePlaybackStream(uint32_t nIndex, const std::string& strSinkId)
{
  std::lock_guard lock(m_mutex);
  // Fails for an ended or unknown stream and for a sink that is not a current output.
  if (!m_bAvailable || nIndex >= m_streamEndpoints.size() || m_streamEndpoints[nIndex].empty() ||
      std::none_of(m_outputs.begin(), m_outputs.end(),
                   [&](const CDevice& d) { return d.strName == strSinkId; }))
    return false;
  m_streamEndpoints[nIndex] = strSinkId;
  // Updates the memory as a user's move would; a move onto the current default clears it.
  Remember(m_streamPrograms[nIndex], strSinkId);
  return true;
}

bool CWaveFakeBackend::ReleasePlaybackStream(uint32_t nIndex)
{
  std::lock_guard lock(m_mutex);
  if (!m_bAvailable || nIndex >= m_streamEndpoints.size() || m_streamEndpoints[nIndex].empty() ||
      m_strDefault.empty())
    return false;
  // Needs a default. The stream goes onto it, is logged in m_released, and the program's memory is
  // dropped.
  m_streamEndpoints[nIndex] = m_strDefault;
  m_released.push_back(static_cast<int>(nIndex));
  Remember(m_streamPrograms[nIndex], {});
  return true;
}

bool CWaveFakeBackend::ReturnProgramDevice(const CPlaybackStream& stream, const std::string& strMovedTo,
                                           const std::string& strBackTo)
{
  std::lock_guard lock(m_mutex);
  if (!m_bAvailable)
    return false;
  // The stand-in is placed where the server remembers, else on the default.
  std::string strPlaced = m_strDefault;
  for (const auto& [strName, strDevice] : m_memory)
    if (strName == stream.strProgram)
      strPlaced = strDevice;
  // If the program would now land elsewhere than strMovedTo, its device was chosen again, so
  // nothing changes and the call counts as success. Example: memory holds a headset, strMovedTo is
  // the virtual device, and true is returned untouched.
  if (!strMovedTo.empty() && strPlaced != strMovedTo)
    return true;
  // A strBackTo that is not a current output counts as no device: the memory is cleared and the
  // program is logged in m_forgotten.
  const bool bBack = !strBackTo.empty() && std::any_of(m_outputs.begin(), m_outputs.end(), [&](const CDevice& d) {
    return d.strName == strBackTo;
  });
  Remember(stream.strProgram, bBack ? strBackTo : std::string());
  if (!bBack)
    m_forgotten.push_back(stream.strProgram);
  return true;
}

std::string CWaveFakeBackend::PlaybackStreamEndpoint(int nStream) const
{
  std::lock_guard lock(m_mutex);
  // Returns "" for an ended stream; at() throws for an unknown number.
  return m_streamEndpoints.at(static_cast<size_t>(nStream));
}

void CWaveFakeBackend::RemoveOutputDevice(const std::string& strName)
{
  {
    std::lock_guard lock(m_mutex);
    // The device's streams end, links to it stop, and a matching default is cleared. Memory
    // entries that name it stay.
    std::erase_if(m_outputs, [&](const CDevice& d) { return d.strName == strName; });
    for (std::string& strEndpoint : m_streamEndpoints)
      if (strEndpoint == strName)
        strEndpoint.clear();
    for (const auto& pState : m_links)
      if (pState->link.strSink == strName)
        pState->bRunning = false;
    if (m_strDefault == strName)
      m_strDefault.clear();
  }
  ReportServerEvents(CWaveServerWatch::kDevicesChanged);
}

void CWaveFakeBackend::ReportServerEvents(uint32_t nEvents)
{
  // The handler runs with this mutex held, so it must not call ReportServerEvents or WatchServer,
  // which take the same non-recursive mutex.
  std::lock_guard lock(m_watchMutex);
  if (m_pWatch)
    m_pWatch->Raise(nEvents);
}

std::unique_ptr<CWaveServerWatch> CWaveFakeBackend::WatchServer(std::function<void()> handler)
{
  // Built before the lock is taken; the lock covers only publishing the raw pointer, and the
  // caller owns the watch.
  auto pWatch = std::make_unique<CFakeServerWatch>(*this, std::move(handler));
  std::lock_guard lock(m_watchMutex);
  m_pWatch = pWatch.get();
  return pWatch;
}
