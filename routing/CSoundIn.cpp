#include "CSoundIn.h"

#include "CBuffer.h"
#include "CWaveStream.h"
#include "SoundErrors.h"

CSoundIn::CSoundIn(CWaveBackend& backend) : CSoundDevice(backend, CWaveBackend::EDirection::Input)
{
  StartThread();
}

CSoundIn::~CSoundIn()
{
  Stop();
  QuitAndWait();
}

bool CSoundIn::Start(const CWaveFormat* pFormat)
{
  if (!CanStart())
    return false;
  // Held until started is set, so that no filled buffer is taken for one that came back after a stop.
  std::lock_guard handlerLock(m_handlerMutex);
  if (!OpenDevice(pFormat, "in Start()"))
    return false;
  const uint32_t nBytes = BufferBytes();
  for (size_t i = 0; i < kBufferCount; ++i) {
    if (!MakeBuffer(i, nBytes))
      return false;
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
  if (!UnprepareBuffers("in OnWIM_DATA()"))
    return;
  if (m_pDevice->Close() != kWaveErrNone)
    ReportSoundError("CSoundIn waveinClose failed!");
  ReleaseDevice();
}

int CSoundIn::AddInputBufferToQueue(CBuffer& buffer, CWaveHeader& header)
{
  return QueueBuffer(buffer, header, "in AddInputBufferToQueue()");
}
