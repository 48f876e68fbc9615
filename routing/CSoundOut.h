#pragma once

#include "CSoundDevice.h"

// Plays PCM blocks on a wave output device. Six buffers circulate between the device and this
// object's thread; for each played buffer the thread asks the callback to fill it again and
// requeues it at once. Start and Stop are called on the owner's thread.
class CSoundOut : public CSoundDevice {
public:
  // Starts the thread at once, with the device closed, on the given wave layer (which must
  // outlive this object).
  explicit CSoundOut(CWaveBackend& backend);
  ~CSoundOut() override;

  // Resets and closes the device and frees the buffers; nothing when not started.
  virtual void Stop();
  // Opens the device with the format (copied byte for byte over the own format when given) and
  // queues six buffers, each filled by the callback on the calling thread first. Returns false,
  // changing nothing, when already started or when no callback or context is set; returns false
  // after reporting a device error when the device cannot be opened.
  virtual bool Start(const CWaveFormat* pFormat);

  // Points the header at the buffer and hands it to the device. Returns the queued count before
  // the increment, or the unchanged count after reporting a failure.
  int AddOutputBufferToQueue(CBuffer& buffer, CWaveHeader& header);
};
