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

  // Enters read mode; 0 means that no read mode could be entered. Any thread; may block for a few
  // seconds (the routing runs it on a worker while it starts the pipe).
  virtual DriverReadHandle Begin() = 0;
  // Sets block (default-constructed by the caller) to what arrived since the last call; false when
  // nothing was filled. Capture thread only; block.pcm stays valid until the next call.
  virtual bool Get(DriverReadHandle hRead, AudioBlockView& block) = 0;
  // Forgets everything that arrived until now: what played while nobody recorded (before Record,
  // while paused) must never reach a track. The driver's interface has no call of its own for it, so
  // this takes blocks until none is left (a bounded number). Capture thread only, like Get.
  virtual void Discard(DriverReadHandle hRead)
  {
    // One block per serial and format run; the driver's buffer holds far fewer runs than this.
    constexpr int kMaxBlocks = 4096;
    for (int i = 0; i < kMaxBlocks; ++i) {
      AudioBlockView block;
      if (!Get(hRead, block))
        return;
    }
  }
  // Leaves read mode; never while a capture thread of this handle runs. User-interface thread.
  virtual void End(DriverReadHandle hRead) = 0;
};
