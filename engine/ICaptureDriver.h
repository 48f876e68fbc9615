#pragma once

// The seam between the recording session and the capture driver.

#include "AudioBlock.h"
#include "CaptureDriverApi.h"

// The three calls of the driver's C interface, with the same meaning; a block comes out as the
// program's own AudioBlockView instead of the driver's record. The real one is CDriverLibrary; tests
// script their own.
class ICaptureDriver {
public:
  virtual ~ICaptureDriver() = default;

  // Enters read mode; 0 means that no read mode could be entered. User-interface thread.
  virtual DriverReadHandle Begin() = 0;
  // Sets block (default-constructed by the caller) to what arrived since the last call; false when
  // nothing was filled. Capture thread only; block.pcm stays valid until the next call.
  virtual bool Get(DriverReadHandle hRead, AudioBlockView& block) = 0;
  // Leaves read mode; never while a capture thread of this handle runs. User-interface thread.
  virtual void End(DriverReadHandle hRead) = 0;
};
