#include "CSoundOut.h"

#include "CBuffer.h"
#include "CWaveStream.h"
#include "SoundErrors.h"

#include <cstring>
#include <new>

CSoundOut::CSoundOut(CWaveBackend& backend) : m_backend(backend)
{
  StartThread();
}

CSoundOut::~CSoundOut()
{
  Stop();
  QuitAndWait();
}

void CSoundOut::SetCallback(SoundCallback pCallback, void* pContext)
{
  m_pCallback = pCallback;
  m_pContext = pContext;
}

bool CSoundOut::Start(const CWaveFormat* pFormat)
{
  if (m_bStarted.load() || !m_pCallback || !m_pContext)
    return false;
  // Held until started is set, so that a buffer the device finishes during the prefill waits for
  // the handler instead of being taken for one that came back after a stop.
  std::lock_guard handlerLock(m_handlerMutex);
  if (pFormat)
    std::memcpy(&m_format, pFormat, sizeof m_format);
  // What a failed stop left behind is given up now, before the buffers are made anew.
  m_pDevice.reset();
  ReleaseBuffers();
  m_nQueued.store(0);

  const uint32_t nBytes = BufferBytes();
  const uint32_t nOpenError = m_backend.Open(CWaveBackend::EDirection::Output, m_nDevice, m_format, nBytes,
                                             nBytes * kBufferCount, this, m_pDevice);
  if (nOpenError != kWaveErrNone) {
    m_pDevice.reset();
    ReportError(nOpenError, "in start()");
    return false;
  }
  for (size_t i = 0; i < kBufferCount; ++i) {
    m_pHeaders[i].reset(new (std::nothrow) CWaveHeader());
    if (!m_pHeaders[i]) {
      AbandonStart();
      return false;
    }
    // Zeroed, so that a buffer played before it was ever filled is silence.
    m_pBlocks[i].reset(new (std::nothrow) uint8_t[nBytes]());
    if (!m_pBlocks[i] && nBytes > 0)
      ReportSoundError("Out of memory!");
    CBuffer buffer(m_pBlocks[i].get(), static_cast<int32_t>(nBytes));
    m_pCallback(&buffer, m_pContext);
    AddOutputBufferToQueue(buffer, *m_pHeaders[i]);
  }
  m_bStarted.store(true);
  return true;
}

void CSoundOut::Stop()
{
  if (!m_bStarted.exchange(false))
    return;
  // Waits for a handler already under way; later ones see started clear and leave their buffer.
  std::lock_guard handlerLock(m_handlerMutex);
  if (m_pDevice->Reset() != kWaveErrNone)
    ReportSoundError("CSoundOut waveinReset failed!");
  for (size_t i = 0; i < kBufferCount; ++i) {
    if (!m_pHeaders[i])
      continue;
    const uint32_t nError = m_pDevice->Unprepare(*m_pHeaders[i]);
    if (nError != kWaveErrNone) {
      // The device may still hold buffers: it stays open and the buffers stay allocated.
      ReportError(nError, "in Stop()");
      return;
    }
  }
  if (m_pDevice->Close() != kWaveErrNone)
    ReportSoundError("CSoundOut waveoutClose failed!");
  m_pDevice.reset();
  // The reset handed every buffer back; those reports refer to buffers that are freed next.
  PurgeMessages(MM_WOM_DONE);
  ReleaseBuffers();
  m_nQueued.store(0);
}

int CSoundOut::AddOutputBufferToQueue(CBuffer& buffer, CWaveHeader& header)
{
  header.pData = buffer.m_pData;
  header.nBufferLength = buffer.m_nSize > 0 ? static_cast<uint32_t>(buffer.m_nSize) : 0;
  uint32_t nError = m_pDevice->Prepare(header);
  if (nError == kWaveErrNone)
    nError = m_pDevice->Queue(header);
  if (nError != kWaveErrNone) {
    ReportError(nError, "in AddOutputBufferToQueue()");
    return m_nQueued.load();
  }
  return m_nQueued.fetch_add(1);
}

void CSoundOut::OnThreadMessage(uint32_t nMsg, CWaveHeader* pHeader)
{
  if (nMsg == MM_WOM_DONE)
    OnWOM_DONE(pHeader);
}

void CSoundOut::OnWOM_DONE(CWaveHeader* pHeader)
{
  if (!m_bStarted.load())
    return;
  m_nQueued.fetch_sub(1);
  // The buffer always plays its full length again, whatever size the callback set.
  CBuffer buffer(pHeader->pData, static_cast<int32_t>(pHeader->nBufferLength));
  m_pCallback(&buffer, m_pContext);
  if (m_pDevice->Queue(*pHeader) == kWaveErrNone)
    m_nQueued.fetch_add(1);
}

void CSoundOut::OnWaveBufferDone(CWaveHeader* pHeader)
{
  PostThreadMessage(MM_WOM_DONE, pHeader);
}

void CSoundOut::AbandonStart()
{
  m_pDevice->Reset();
  m_pDevice.reset();
  PurgeMessages(MM_WOM_DONE);
  ReleaseBuffers();
  m_nQueued.store(0);
}

void CSoundOut::ReportError(uint32_t nError, const char* szLabel)
{
  ReportSoundError(FormatWaveError(true, nError, m_backend.ErrorText(nError), szLabel));
}
