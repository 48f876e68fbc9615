#pragma once

#include <cstdint>

struct CWaveHeader;

// One open wave device (an output or an input). All calls come from the owner's threads; the
// device reports finished buffers through the CWaveClient given when it was opened. Destroying
// the stream closes the device without reporting the buffers still queued.
class CWaveStream {
public:
  virtual ~CWaveStream() = default;

  // Marks a header as ready for Queue. Returns 0 or an error code (CWaveBackend::ErrorText).
  virtual uint32_t Prepare(CWaveHeader& header);
  // Fails with kWaveErrStillPlaying while the device still holds the header.
  virtual uint32_t Unprepare(CWaveHeader& header);
  // Hands a prepared header to the device: output plays pData[0..nBufferLength), input fills it.
  virtual uint32_t Queue(CWaveHeader& header) = 0;
  // Input: begins recording into the queued buffers. Output: nothing to do.
  virtual uint32_t Start() = 0;
  // Stops the device and reports every queued buffer done, before returning. No buffer is
  // queued afterwards; an output device takes no further buffers until it is opened again.
  virtual uint32_t Reset() = 0;
  // Closes the device; fails with kWaveErrStillPlaying while buffers are queued.
  virtual uint32_t Close() = 0;

protected:
  // Whether the device still holds the header; the backend answers under its own lock.
  virtual bool IsQueued(const CWaveHeader& header) = 0;
};
