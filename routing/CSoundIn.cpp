#include "CSoundIn.h"

#include "CBuffer.h"
#include "CWaveStream.h"
#include "SoundErrors.h"

#include <cstring>
#include <new>

CSoundIn::CSoundIn(CWaveBackend& backend) : m_backend(backend)
{
  StartThread();
}

CSoundIn::~CSoundIn()
{
  Stop();
  QuitAndWait();
}

void CSoundIn::SetCallback(SoundCallback pCallback, void* pContext)
{
  m_pCallback = pCallback;
  m_pContext = pContext;
}

bool CSoundIn::Start(const CWaveFormat* pFormat)
{
  if (m_bStarted.load() || !m_pCallback || !m_pContext)
    return false;
  // Held until started is set, so that no filled buffer is taken for one that came back after a stop.
  std::lock_guard handlerLock(m_handlerMutex);
  if (pFormat)
    std::memcpy(&m_format, pFormat, sizeof m_format);
  m_pDevice.reset();
  ReleaseBuffers();
  m_nQueued.store(0);

  const uint32_t nBytes = BufferBytes();
  const uint32_t nOpenError = m_backend.Open(CWaveBackend::EDirection::Input, m_nDevice, m_format, nBytes,
                                             nBytes * kBufferCount, this, m_pDevice);
  if (nOpenError != kWaveErrNone) {
    m_pDevice.reset();
    ReportError(nOpenError, "in Start()");
    return false;
  }
  for (size_t i = 0; i < kBufferCount; ++i) {
    m_pHeaders[i].reset(new (std::nothrow) CWaveHeader());
    if (!m_pHeaders[i]) {
      AbandonStart();
      return false;
    }
    m_pBlocks[i].reset(new (std::nothrow) uint8_t[nBytes]());
    if (!m_pBlocks[i] && nBytes > 0)
      ReportSoundError("Out of memory!");
    CBuffer buffer(m_pBlocks[i].get(), static_cast<int32_t>(nBytes));
    AddInputBufferToQueue(buffer, *m_pHeaders[i]);
  }
  const uint32_t nStartError = m_pDevice->Start();
  if (nStartError != kWaveErrNone) {
    ReportError(nStartError, "in Start()");
    AbandonStart();
    return false;
  }
  m_bStarted.store(true);
  return true;
}

void CSoundIn::Stop()
{
  if (!m_bStarted.exchange(false))
    return;
  // Waits for a handler already under way; later ones see started clear and leave their buffer.
  std::lock_guard handlerLock(m_handlerMutex);
  if (m_pDevice->Reset() != kWaveErrNone) {
    ReportSoundError("CSoundIn waveInReset failed!");
    return;
  }
  for (size_t i = 0; i < kBufferCount; ++i) {
    if (!m_pHeaders[i])
      continue;
    const uint32_t nError = m_pDevice->Unprepare(*m_pHeaders[i]);
    if (nError != kWaveErrNone) {
      ReportError(nError, "in OnWIM_DATA()");
      return;
    }
  }
  if (m_pDevice->Close() != kWaveErrNone)
    ReportSoundError("CSoundIn waveinClose failed!");
  m_pDevice.reset();
  PurgeMessages(MM_WIM_DATA);
  ReleaseBuffers();
  m_nQueued.store(0);
}

int CSoundIn::AddInputBufferToQueue(CBuffer& buffer, CWaveHeader& header)
{
  header.pData = buffer.m_pData;
  header.nBufferLength = buffer.m_nSize > 0 ? static_cast<uint32_t>(buffer.m_nSize) : 0;
  uint32_t nError = m_pDevice->Prepare(header);
  if (nError == kWaveErrNone)
    nError = m_pDevice->Queue(header);
  if (nError != kWaveErrNone) {
    ReportError(nError, "in AddInputBufferToQueue()");
    return m_nQueued.load();
  }
  return m_nQueued.fetch_add(1);
}

void CSoundIn::OnThreadMessage(uint32_t nMsg, CWaveHeader* pHeader)
{
  if (nMsg == MM_WIM_DATA)
    OnWIM_DATA(pHeader);
}

void CSoundIn::OnWIM_DATA(CWaveHeader* pHeader)
{
  if (!m_bStarted.load())
    return;
  m_nQueued.fetch_sub(1);
  // The whole buffer is passed, also when the device filled only part of it.
  CBuffer buffer(pHeader->pData, static_cast<int32_t>(pHeader->nBufferLength));
  m_pCallback(&buffer, m_pContext);
  if (m_pDevice->Queue(*pHeader) == kWaveErrNone)
    m_nQueued.fetch_add(1);
}

void CSoundIn::OnWaveBufferDone(CWaveHeader* pHeader)
{
  PostThreadMessage(MM_WIM_DATA, pHeader);
}

void CSoundIn::AbandonStart()
{
  m_pDevice->Reset();
  m_pDevice.reset();
  PurgeMessages(MM_WIM_DATA);
  ReleaseBuffers();
  m_nQueued.store(0);
}

void CSoundIn::ReportError(uint32_t nError, const char* szLabel)
{
  ReportSoundError(FormatWaveError(false, nError, m_backend.ErrorText(nError), szLabel));
}
