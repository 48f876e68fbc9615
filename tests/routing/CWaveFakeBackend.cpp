#include "CWaveFakeBackend.h"

#include "CWaveClient.h"
#include "CWaveHeader.h"
#include "CWaveServerWatch.h"
#include "CWaveStream.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>

class CWaveFakeBackend::CFakeStream final : public CWaveStream {
public:
  CFakeStream(CWaveFakeBackend& backend, EDirection eDirection, CWaveClient* pClient)
      : m_backend(backend), m_eDirection(eDirection), m_pClient(pClient)
  {
  }

  ~CFakeStream() override
  {
    std::lock_guard lock(m_backend.m_mutex);
    CDirectionState& state = m_backend.State(m_eDirection);
    if (state.pOpen == this)
      state.pOpen = nullptr;
  }

  uint32_t Queue(CWaveHeader& header) override
  {
    std::lock_guard lock(m_backend.m_mutex);
    if (m_bClosed)
      return kWaveErrNotOpen;
    if (!header.bPrepared)
      return kWaveErrUnprepared;
    if (header.bQueued)
      return kWaveErrStillPlaying;
    if (const uint32_t nFail = m_backend.State(m_eDirection).nFailQueue)
      return nFail;
    header.nBytesRecorded = 0;
    header.bQueued = true;
    m_queue.push_back(&header);
    return kWaveErrNone;
  }

  uint32_t Start() override
  {
    std::lock_guard lock(m_backend.m_mutex);
    if (m_bClosed)
      return kWaveErrNotOpen;
    if (m_backend.m_nFailStart)
      return m_backend.m_nFailStart;
    m_bStarted = true;
    return kWaveErrNone;
  }

  uint32_t Reset() override
  {
    std::deque<CWaveHeader*> returned;
    {
      std::lock_guard lock(m_backend.m_mutex);
      m_bClosed = true;
      m_bStarted = false;
      returned.swap(m_queue);
      for (CWaveHeader* pHeader : returned)
        pHeader->bQueued = false;
    }
    for (CWaveHeader* pHeader : returned)
      m_pClient->OnWaveBufferDone(pHeader);
    return kWaveErrNone;
  }

  uint32_t Close() override
  {
    std::lock_guard lock(m_backend.m_mutex);
    if (!m_queue.empty())
      return kWaveErrStillPlaying;
    m_bClosed = true;
    return kWaveErrNone;
  }

  // Caller holds the backend's lock: the stream takes nothing any more; returns what it held.
  std::deque<CWaveHeader*> FailLocked()
  {
    m_bClosed = true;
    m_bStarted = false;
    std::deque<CWaveHeader*> returned;
    returned.swap(m_queue);
    for (CWaveHeader* pHeader : returned)
      pHeader->bQueued = false;
    return returned;
  }

  // Caller holds the backend's lock.
  CWaveHeader* TakeFrontLocked()
  {
    if (m_queue.empty())
      return nullptr;
    CWaveHeader* pHeader = m_queue.front();
    m_queue.pop_front();
    pHeader->bQueued = false;
    return pHeader;
  }

  int QueuedLocked() const { return static_cast<int>(m_queue.size()); }
  bool StartedLocked() const { return m_bStarted; }
  CWaveClient* Client() const { return m_pClient; }

protected:
  bool IsQueued(const CWaveHeader& header) override
  {
    std::lock_guard lock(m_backend.m_mutex);
    return header.bQueued;
  }

private:
  CWaveFakeBackend& m_backend;
  const EDirection m_eDirection;
  CWaveClient* const m_pClient;
  std::deque<CWaveHeader*> m_queue;
  bool m_bStarted = false;
  bool m_bClosed = false;
};

class CWaveFakeBackend::CFakeServerWatch final : public CWaveServerWatch {
public:
  CFakeServerWatch(CWaveFakeBackend& backend, std::function<void()> handler)
      : m_backend(backend), m_handler(std::move(handler))
  {
  }
  ~CFakeServerWatch() override
  {
    std::lock_guard lock(m_backend.m_watchMutex);
    m_backend.m_pWatch = nullptr;
  }
  uint32_t TakeEvents() override { return m_nEvents.exchange(0); }
  bool WaitUntilConnected(int) override { return true; }
  // Caller holds the backend's watch lock.
  void Raise(uint32_t nEvents)
  {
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

void CWaveFakeBackend::AddOutputDevice(const std::string& strDescription, const std::string& strId)
{
  {
    std::lock_guard lock(m_mutex);
    State(EDirection::Output).descriptions.push_back(strDescription);
    State(EDirection::Output).ids.push_back(strId.empty() ? strDescription : strId);
  }
  ReportServerEvents(CWaveServerWatch::kDevicesChanged);
}

void CWaveFakeBackend::AddInputDevice(const std::string& strDescription)
{
  std::lock_guard lock(m_mutex);
  State(EDirection::Input).descriptions.push_back(strDescription);
  State(EDirection::Input).ids.push_back(strDescription);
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

void CWaveFakeBackend::FailNextOpen(EDirection eDirection, uint32_t nError)
{
  std::lock_guard lock(m_mutex);
  State(eDirection).nFailNextOpen = nError;
}

void CWaveFakeBackend::FailQueue(EDirection eDirection, uint32_t nError)
{
  std::lock_guard lock(m_mutex);
  State(eDirection).nFailQueue = nError;
}

void CWaveFakeBackend::FailStart(uint32_t nError)
{
  std::lock_guard lock(m_mutex);
  m_nFailStart = nError;
}

void CWaveFakeBackend::FailSetDefault(bool bFail)
{
  std::lock_guard lock(m_mutex);
  m_bFailSetDefault = bFail;
}

int CWaveFakeBackend::OpenCount(EDirection eDirection) const
{
  std::lock_guard lock(m_mutex);
  return State(eDirection).nOpenCount;
}

CWaveFormat CWaveFakeBackend::LastFormat(EDirection eDirection) const
{
  std::lock_guard lock(m_mutex);
  return State(eDirection).lastFormat;
}

int CWaveFakeBackend::LastDevice(EDirection eDirection) const
{
  std::lock_guard lock(m_mutex);
  return State(eDirection).nLastDevice;
}

int CWaveFakeBackend::QueuedCount(EDirection eDirection) const
{
  std::lock_guard lock(m_mutex);
  const CFakeStream* pStream = State(eDirection).pOpen;
  return pStream ? pStream->QueuedLocked() : 0;
}

bool CWaveFakeBackend::IsInputStarted() const
{
  std::lock_guard lock(m_mutex);
  const CFakeStream* pStream = State(EDirection::Input).pOpen;
  return pStream && pStream->StartedLocked();
}

std::vector<std::string> CWaveFakeBackend::DefaultEndpointCalls() const
{
  std::lock_guard lock(m_mutex);
  return m_defaultCalls;
}

int CWaveFakeBackend::CompleteOutput(int nBuffers, std::vector<std::vector<uint8_t>>* pPlayed)
{
  int nDone = 0;
  for (; nDone < nBuffers; ++nDone) {
    CWaveHeader* pHeader = nullptr;
    CWaveClient* pClient = nullptr;
    {
      std::lock_guard lock(m_mutex);
      CFakeStream* pStream = State(EDirection::Output).pOpen;
      if (!pStream || !(pHeader = pStream->TakeFrontLocked()))
        break;
      pClient = pStream->Client();
      // The bytes are read before the header is reported done: afterwards they belong to the owner.
      if (pPlayed)
        pPlayed->emplace_back(pHeader->pData, pHeader->pData + pHeader->nBufferLength);
    }
    pClient->OnWaveBufferDone(pHeader);
  }
  return nDone;
}

bool CWaveFakeBackend::DeliverInput(const std::vector<uint8_t>& bytes)
{
  CWaveHeader* pHeader = nullptr;
  CWaveClient* pClient = nullptr;
  {
    std::lock_guard lock(m_mutex);
    CFakeStream* pStream = State(EDirection::Input).pOpen;
    if (!pStream || !pStream->StartedLocked() || !(pHeader = pStream->TakeFrontLocked()))
      return false;
    pClient = pStream->Client();
    const size_t nBytes = std::min<size_t>(bytes.size(), pHeader->nBufferLength);
    if (nBytes > 0)
      std::memcpy(pHeader->pData, bytes.data(), nBytes);
    pHeader->nBytesRecorded = static_cast<uint32_t>(nBytes);
  }
  pClient->OnWaveBufferDone(pHeader);
  return true;
}

std::vector<std::string> CWaveFakeBackend::ProductNames(EDirection eDirection)
{
  std::lock_guard lock(m_mutex);
  std::vector<std::string> names;
  if (!m_bAvailable)
    return names;
  for (const std::string& strDescription : State(eDirection).descriptions)
    names.push_back(WaveProductName(strDescription));
  return names;
}

uint32_t CWaveFakeBackend::Open(EDirection eDirection, int nDevice, const CWaveFormat& format, uint32_t,
                                uint32_t, CWaveClient* pClient, std::unique_ptr<CWaveStream>& pStream)
{
  std::lock_guard lock(m_mutex);
  CDirectionState& state = State(eDirection);
  ++state.nOpenCount;
  state.lastFormat = format;
  state.nLastDevice = nDevice;
  if (!m_bAvailable)
    return 6; // as the sound server backend: connection refused
  if (const uint32_t nFail = state.nFailNextOpen) {
    state.nFailNextOpen = 0;
    return nFail;
  }
  if (!pClient)
    return kWaveErrBadFormat;
  if (nDevice != kWaveMapper && (nDevice < 0 || static_cast<size_t>(nDevice) >= state.descriptions.size()))
    return kWaveErrBadDevice;
  auto pNew = std::make_unique<CFakeStream>(*this, eDirection, pClient);
  state.pOpen = pNew.get();
  pStream = std::move(pNew);
  return kWaveErrNone;
}

std::string CWaveFakeBackend::ErrorText(uint32_t nError)
{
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
  const CDirectionState& state = State(EDirection::Output);
  for (size_t i = 0; i < state.ids.size(); ++i)
    endpoints.push_back({state.ids[i], state.descriptions[i], state.ids[i] == m_strDefault});
  return true;
}

bool CWaveFakeBackend::SetDefaultRenderEndpoint(const std::string& strId)
{
  std::lock_guard lock(m_mutex);
  m_defaultCalls.push_back(strId);
  if (!m_bAvailable || m_bFailSetDefault)
    return false;
  const auto& ids = State(EDirection::Output).ids;
  if (std::find(ids.begin(), ids.end(), strId) == ids.end())
    return false;
  m_strDefault = strId;
  return true;
}

int CWaveFakeBackend::MovePlaybackStreams(const std::string& strFromId, const std::string& strToId)
{
  std::lock_guard lock(m_mutex);
  const auto& ids = State(EDirection::Output).ids;
  if (!m_bAvailable || strFromId == strToId || std::find(ids.begin(), ids.end(), strToId) == ids.end())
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

int CWaveFakeBackend::AddPlaybackStream(const std::string& strEndpointId)
{
  std::lock_guard lock(m_mutex);
  m_streamEndpoints.push_back(strEndpointId);
  return static_cast<int>(m_streamEndpoints.size()) - 1;
}

std::string CWaveFakeBackend::PlaybackStreamEndpoint(int nStream) const
{
  std::lock_guard lock(m_mutex);
  return m_streamEndpoints.at(static_cast<size_t>(nStream));
}

void CWaveFakeBackend::RemoveOutputDevice(const std::string& strId)
{
  {
    std::lock_guard lock(m_mutex);
    CDirectionState& state = State(EDirection::Output);
    for (size_t i = 0; i < state.ids.size(); ++i) {
      if (state.ids[i] == strId) {
        state.ids.erase(state.ids.begin() + static_cast<std::ptrdiff_t>(i));
        state.descriptions.erase(state.descriptions.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
    for (std::string& strEndpoint : m_streamEndpoints)
      if (strEndpoint == strId)
        strEndpoint.clear();
    if (m_strDefault == strId)
      m_strDefault.clear();
  }
  ReportServerEvents(CWaveServerWatch::kDevicesChanged);
}

bool CWaveFakeBackend::LoseStream(EDirection eDirection)
{
  std::deque<CWaveHeader*> returned;
  CWaveClient* pClient = nullptr;
  {
    std::lock_guard lock(m_mutex);
    CFakeStream* pStream = State(eDirection).pOpen;
    if (!pStream)
      return false;
    returned = pStream->FailLocked();
    pClient = pStream->Client();
  }
  for (CWaveHeader* pHeader : returned)
    pClient->OnWaveBufferDone(pHeader);
  return true;
}

void CWaveFakeBackend::ReportServerEvents(uint32_t nEvents)
{
  std::lock_guard lock(m_watchMutex);
  if (m_pWatch)
    m_pWatch->Raise(nEvents);
}

std::unique_ptr<CWaveServerWatch> CWaveFakeBackend::WatchServer(std::function<void()> handler)
{
  auto pWatch = std::make_unique<CFakeServerWatch>(*this, std::move(handler));
  std::lock_guard lock(m_watchMutex);
  m_pWatch = pWatch.get();
  return pWatch;
}
