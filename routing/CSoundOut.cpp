#include "CSoundOut.h"

#include "CBuffer.h"
#include "CWaveStream.h"
#include "SoundErrors.h"

CSoundOut::CSoundOut(CWaveBackend& backend) : CSoundDevice(backend, CWaveBackend::EDirection::Output)
{
  StartThread();
}

CSoundOut::~CSoundOut()
{
  Stop();
  QuitAndWait();
}

bool CSoundOut::Start(const CWaveFormat* pFormat)
{
  if (!CanStart())
    return false;
  // Held until started is set, so that a buffer the device finishes during the prefill waits for
  // the handler instead of being taken for one that came back after a stop.
  std::lock_guard handlerLock(m_handlerMutex);
  // What a failed stop left behind is given up now, before the buffers are made anew.
  if (!OpenDevice(pFormat, "in start()"))
    return false;
  const uint32_t nBytes = BufferBytes();
  for (size_t i = 0; i < kBufferCount; ++i) {
    // Zeroed, so that a buffer played before it was ever filled is silence.
    if (!MakeBuffer(i, nBytes))
      return false;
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
  // The device may still hold buffers: it stays open and the buffers stay allocated.
  if (!UnprepareBuffers("in Stop()"))
    return;
  if (m_pDevice->Close() != kWaveErrNone)
    ReportSoundError("CSoundOut waveoutClose failed!");
  // The reset handed every buffer back; those reports refer to buffers that are freed next.
  ReleaseDevice();
}

int CSoundOut::AddOutputBufferToQueue(CBuffer& buffer, CWaveHeader& header)
{
  return QueueBuffer(buffer, header, "in AddOutputBufferToQueue()");
}
