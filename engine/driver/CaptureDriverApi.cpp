#include "CaptureDriverApi.h"

// Placeholder until the sound-server implementation lands: no read mode can be entered.
extern "C" DriverReadHandle BeginDriverReadMode(void)
{
  return 0;
}

extern "C" unsigned char GetDriverAudioData(DriverReadHandle, DriverAudioBlock*)
{
  return 0;
}

extern "C" void EndDriverReadMode(DriverReadHandle) {}
