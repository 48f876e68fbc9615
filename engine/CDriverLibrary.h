#pragma once

#include "ICaptureDriver.h"

// The real capture driver: the C functions of the CaptureDriverApi library.
class CDriverLibrary : public ICaptureDriver {
public:
  // Calls BeginDriverReadMode.
  DriverReadHandle Begin() override;
  // Calls GetDriverAudioData; only the low byte of its result counts. Capture thread.
  bool Get(DriverReadHandle hRead, DriverAudioBlock* pBlock) override;
  // Calls EndDriverReadMode when the handle is not 0.
  void End(DriverReadHandle hRead) override;
};
