/*
 * Opens a wave stream on the backend, then makes and queues the buffers and keeps them cycling.
 * The backend thread posts each finished header as a message, and this object's thread hands it to
 * the callback and requeues it. m_nQueued counts the buffers the device holds, and m_bFailed
 * records the first requeue refusal since OpenDevice.
 */
#include "CSoundDevice.h"

#include "CBuffer.h"
#include "CWaveStream.h"
#include "SoundErrors.h"

#include <cstring>
#include <new>

CSoundDevice::CSoundDevice(CWaveBackend& backend, CWaveBackend::EDirection eDirection)
    : m_backend(backend), m_eDirection(eDirection)
{
}

CSoundDevice::~CSoundDevice() = default;

void CSoundDevice::SetCallback(SoundCallback pCallback, void* pContext)
{
  m_pCallback = pCallback;
  m_pContext = pContext;
}

bool CSoundDevice::OpenDevice(const CWaveFormat* pFormat, const char* szLabel)
{
  if (pFormat)
    std::memcpy(&m_format, pFormat, sizeof m_format);
  // Whatever a failed stop left behind (device, buffers, count, failure flag) is cleared before
  // opening, so the new stream starts with nothing queued.
  m_pDevice.reset();
  ReleaseBuffers();
  m_nQueued.store(0);
  m_bFailed.store(false);

  const uint32_t nBytes = BufferBytes();
  // Passes the size of one buffer and six times it; with the default format these are 4096 and
  // 24576 bytes.
  const uint32_t nOpenError =
      m_backend.Open(m_eDirection, m_nDevice, m_format, nBytes, nBytes * kBufferCount, this, m_pDevice);
  if (nOpenError != kWaveErrNone) {
    m_pDevice.reset();
    ReportError(nOpenError, szLabel);
    return false;
  }
  return true;
}

bool CSoundDevice::MakeBuffer(size_t nIndex, uint32_t nBytes)
{
  m_pHeaders[nIndex].reset(new (std::nothrow) CWaveHeader());
  if (!m_pHeaders[nIndex]) {
    AbandonStart();
    return false;
  }
  m_pBlocks[nIndex].reset(new (std::nothrow) uint8_t[nBytes]());
  if (!m_pBlocks[nIndex] && nBytes > 0)
    ReportSoundError("Out of memory!");
  return true;
}

int CSoundDevice::QueueBuffer(CBuffer& buffer, CWaveHeader& header, const char* szLabel)
{
  header.pData = buffer.m_pData;
  header.nBufferLength = buffer.m_nSize > 0 ? static_cast<uint32_t>(buffer.m_nSize) : 0;
  uint32_t nError = m_pDevice->Prepare(header);
  if (nError == kWaveErrNone)
    nError = m_pDevice->Queue(header);
  if (nError != kWaveErrNone) {
    ReportError(nError, szLabel);
    return m_nQueued.load();
  }
  // fetch_add returns the old count, so the first of six buffers yields 0 and the last yields 5.
  return m_nQueued.fetch_add(1);
}

bool CSoundDevice::UnprepareBuffers(const char* szLabel)
{
  for (size_t i = 0; i < kBufferCount; ++i) {
    if (!m_pHeaders[i])
      continue;
    const uint32_t nError = m_pDevice->Unprepare(*m_pHeaders[i]);
    if (nError != kWaveErrNone) {
      ReportError(nError, szLabel);
      return false;
    }
  }
  return true;
}

void CSoundDevice::ReleaseDevice()
{
  m_pDevice.reset();
  // Done messages are purged once the device is gone, so no queued header still points at a block
  // freed on the next line.
  PurgeMessages(DoneMessage());
  ReleaseBuffers();
  m_nQueued.store(0);
}

void CSoundDevice::AbandonStart()
{
  m_pDevice->Reset();
  ReleaseDevice();
}

void CSoundDevice::ReportError(uint32_t nError, const char* szLabel)
{
  ReportSoundError(FormatWaveError(m_eDirection == CWaveBackend::EDirection::Output, nError,
                                   m_backend.ErrorText(nError), szLabel));
}

void CSoundDevice::OnThreadMessage(uint32_t nMsg, CWaveHeader* pHeader)
{
  if (nMsg == DoneMessage())
    OnBufferDone(pHeader);
}

void CSoundDevice::OnBufferDone(CWaveHeader* pHeader)
{
  // Once Stop has cleared the started flag, a leftover message leaves its buffer alone; Stop's
  // reset and unprepare take care of it.
  if (!m_bStarted.load())
    return;
  m_nQueued.fetch_sub(1);
  CBuffer buffer(pHeader->pData, static_cast<int32_t>(pHeader->nBufferLength));
  m_pCallback(&buffer, m_pContext);
  // A buffer the device refuses is not counted again, so each refusal lowers the count by one.
  if (m_pDevice->Queue(*pHeader) == kWaveErrNone) {
    m_nQueued.fetch_add(1);
    return;
  }
  // A started device takes every buffer back unless it has failed (its stream ended by the
  // server): the owner is told once and decides; the device thread just goes idle.
  if (!m_bFailed.exchange(true) && m_failureHandler)
    m_failureHandler();
}

void CSoundDevice::OnWaveBufferDone(CWaveHeader* pHeader)
{
  PostThreadMessage(DoneMessage(), pHeader);
}

uint32_t CSoundDevice::DoneMessage() const
{
  return m_eDirection == CWaveBackend::EDirection::Output ? MM_WOM_DONE : MM_WIM_DATA;
}
