#pragma once

#include "CSoundDevice.h"

// Records PCM blocks from a wave input device. Six buffers circulate between the device and this
// object's thread; each filled buffer goes to the callback and straight back to the device.
// Start and Stop are called on the owner's thread.
class CSoundIn : public CSoundDevice {
public:
  // Starts the thread at once, with the device closed, on the given wave layer (which must
  // outlive this object).
  explicit CSoundIn(CWaveBackend& backend);
  ~CSoundIn() override;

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
};
