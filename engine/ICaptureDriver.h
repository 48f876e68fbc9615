#pragma once

#include "CaptureDriverApi.h"

// The seam between the recording session and the capture driver library: the three calls of the
// driver's C interface, with the same meaning. The real one is CDriverLibrary; tests script their own.
class ICaptureDriver {
public:
  virtual ~ICaptureDriver() = default;

  // Enters read mode; 0 means that no read mode could be entered. User-interface thread.
  virtual DriverReadHandle Begin() = 0;
  // Fills *pBlock (zeroed by the caller) with what arrived since the last call; false when nothing
  // was filled. Capture thread only; pBlock->Data stays valid until the next call.
  virtual bool Get(DriverReadHandle hRead, DriverAudioBlock* pBlock) = 0;
  // Leaves read mode; never while a capture thread of this handle runs. User-interface thread.
  virtual void End(DriverReadHandle hRead) = 0;
};
