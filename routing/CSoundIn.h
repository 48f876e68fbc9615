#pragma once

#include "CSoundBase.h"
#include "CSoundThread.h"
#include "CWaveBackend.h"
#include "CWaveClient.h"
#include "SoundCallback.h"

#include <atomic>
#include <memory>

class CBuffer;
class CWaveStream;

// Records PCM blocks from a wave input device. Six buffers circulate between the device and this
// object's thread; each filled buffer goes to the callback and straight back to the device.
// Start and Stop are called on the owner's thread.
class CSoundIn : public CSoundThread, public CSoundBase, private CWaveClient {
public:
  // Starts the thread at once, with the device closed.
  explicit CSoundIn(CWaveBackend& backend = ProcessWaveBackend());
  ~CSoundIn() override;

  // The callback and its context, set before Start.
  void SetCallback(SoundCallback pCallback, void* pContext);
  // The device index (or kWaveMapper) that Start opens.
  void SetDevice(int nDevice) { m_nDevice = nDevice; }

  // Resets and closes the device and frees the buffers; nothing when not started.
  virtual void Stop();
  // Opens the device with the format (copied byte for byte over the own format when given), queues
  // six buffers and starts recording. Returns false, changing nothing, when already started or
  // when no callback or context is set; returns false after reporting a device error when the
  // device cannot be opened or started (the device is then closed again).
  virtual bool Start(const CWaveFormat* pFormat);

  // Points the header at the buffer and hands it to the device. Returns the queued count before
  // the increment, or the unchanged count after reporting a failure.
  int AddInputBufferToQueue(CBuffer& buffer, CWaveHeader& header);

  bool IsStarted() const { return m_bStarted.load(); }
  int QueuedCount() const { return m_nQueued.load(); }

protected:
  void OnThreadMessage(uint32_t nMsg, CWaveHeader* pHeader) override;
  // Sound thread: a filled buffer goes to the callback (with its full length) and back to the device.
  void OnWIM_DATA(CWaveHeader* pHeader);

private:
  // Backend thread: only posts the buffer to this object's thread.
  void OnWaveBufferDone(CWaveHeader* pHeader) override;
  // Owner's thread, handler lock held: drops the device and the buffers after a failed start.
  void AbandonStart();
  void ReportError(uint32_t nError, const char* szLabel);

  CWaveBackend& m_backend;
  SoundCallback m_pCallback = nullptr;
  void* m_pContext = nullptr;
  std::atomic<bool> m_bStarted{false};
  std::unique_ptr<CWaveStream> m_pDevice;
  std::atomic<int> m_nQueued{0};
  int m_nDevice = kWaveMapper;
};
