#pragma once

// The real capture driver behind the engine's seam.

#include "ICaptureDriver.h"

// The C functions of the CaptureDriverApi library; the driver's DriverAudioBlock is turned into an
// AudioBlockView here and goes no further.
class CDriverLibrary : public ICaptureDriver {
public:
  // Calls BeginDriverReadMode.
  DriverReadHandle Begin() override;
  // Calls GetDriverAudioData; only the low byte of its result counts. Capture thread.
  bool Get(DriverReadHandle hRead, AudioBlockView& block) override;
  // Calls EndDriverReadMode when the handle is not 0.
  void End(DriverReadHandle hRead) override;
};
