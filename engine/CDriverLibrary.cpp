#include "CDriverLibrary.h"

DriverReadHandle CDriverLibrary::Begin()
{
  return BeginDriverReadMode();
}

// Capture thread: no Qt, no allocation.
bool CDriverLibrary::Get(DriverReadHandle hRead, DriverAudioBlock* pBlock)
{
  return (GetDriverAudioData(hRead, pBlock) & 0xFF) != 0;
}

void CDriverLibrary::End(DriverReadHandle hRead)
{
  if (hRead != 0)
    EndDriverReadMode(hRead);
}
