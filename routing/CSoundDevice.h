#pragma once

#include "CSoundBase.h"
#include "CSoundThread.h"
#include "CWaveBackend.h"
#include "CWaveClient.h"
#include "SoundCallback.h"

#include <atomic>
#include <functional>
#include <memory>

class CBuffer;
class CWaveStream;

// What CSoundIn and CSoundOut share: the wave device they open, the owner's callback, the started
// flag, the count of buffers the device holds, and the error reports. Six buffers circulate
// between the device and the object's thread; each buffer the device is done with comes back as
// one message (MM_WIM_DATA for input, MM_WOM_DONE for output), goes to the callback with its full
// length and straight back to the device. Start and Stop are the derived classes'; both are called
// on the owner's thread.
class CSoundDevice : public CSoundThread, public CSoundBase, private CWaveClient {
public:
  ~CSoundDevice() override;

  // The callback and its context, set before Start.
  void SetCallback(SoundCallback pCallback, void* pContext);
  // The device index (or kWaveMapper) that Start opens.
  void SetDevice(int nDevice) { m_nDevice = nDevice; }

  // Sound thread, once per start: the started device failed under its owner (the server ended
  // the stream, so a buffer could not be handed back to it). Only hand over from here: no device
  // calls, no waiting. Set before Start.
  using FailureHandler = std::function<void()>;
  void SetFailureHandler(FailureHandler handler) { m_failureHandler = std::move(handler); }
  // Whether the device failed since its last Start. Any thread.
  bool HasFailed() const { return m_bFailed.load(); }

  bool IsStarted() const { return m_bStarted.load(); }
  int QueuedCount() const { return m_nQueued.load(); }

protected:
  // The thread is started by the derived class (see CSoundThread::StartThread).
  CSoundDevice(CWaveBackend& backend, CWaveBackend::EDirection eDirection);

  // Whether Start may go ahead: not started, callback and context set.
  bool CanStart() const { return !m_bStarted.load() && m_pCallback && m_pContext; }
  // Owner's thread, handler lock held: takes the format over (byte for byte, when given), gives
  // up what a failed stop left behind and opens the device. False after reporting the failure
  // with the label.
  bool OpenDevice(const CWaveFormat* pFormat, const char* szLabel);
  // Owner's thread, handler lock held: makes buffer nIndex's header and zeroed block (a block
  // that cannot be had is reported and left empty). False, after AbandonStart, when the header
  // cannot be made.
  bool MakeBuffer(size_t nIndex, uint32_t nBytes);
  // Points the header at the buffer and hands it to the device. Returns the queued count before
  // the increment, or the unchanged count after reporting a failure with the label.
  int QueueBuffer(CBuffer& buffer, CWaveHeader& header, const char* szLabel);
  // Owner's thread, handler lock held, after a reset: unprepares every header. False after
  // reporting the first failure with the label (the device still holds buffers then).
  bool UnprepareBuffers(const char* szLabel);
  // Owner's thread, handler lock held: drops the device, its pending messages and the buffers.
  void ReleaseDevice();
  // Owner's thread, handler lock held: resets and drops the device after a failed start.
  void AbandonStart();
  // Reports a device error: "WAVEIN:..." or "WAVEOUT:..." with the backend's text and the label.
  void ReportError(uint32_t nError, const char* szLabel);

  void OnThreadMessage(uint32_t nMsg, CWaveHeader* pHeader) override;
  // Sound thread: a buffer the device is done with goes to the callback (with its full length,
  // whatever the device filled or the callback set) and back to the device.
  void OnBufferDone(CWaveHeader* pHeader);

  CWaveBackend& m_backend;
  const CWaveBackend::EDirection m_eDirection;
  SoundCallback m_pCallback = nullptr;
  void* m_pContext = nullptr;
  std::atomic<bool> m_bStarted{false};
  std::unique_ptr<CWaveStream> m_pDevice;
  std::atomic<int> m_nQueued{0};
  int m_nDevice = kWaveMapper;
  std::atomic<bool> m_bFailed{false};
  FailureHandler m_failureHandler;

private:
  // Backend thread: only posts the buffer to this object's thread.
  void OnWaveBufferDone(CWaveHeader* pHeader) override;
  uint32_t DoneMessage() const;
};
