// The engine's capture driver: the CaptureDriverApi library's C functions.
#include "CDriverLibrary.h"

DriverReadHandle CDriverLibrary::Begin()
{
  return BeginDriverReadMode();
}

// Capture thread: no Qt, no allocation.
bool CDriverLibrary::Get(DriverReadHandle hRead, AudioBlockView& block)
{
  // Value-initialized, so any field the driver leaves unset reads as zero or null.
  DriverAudioBlock driverBlock{};
  // A result of 0x100, for example, counts as no block, since its low byte is 0.
  if ((GetDriverAudioData(hRead, &driverBlock) & 0xFF) == 0)
    return false;
  block.fmt = AudioFormat{driverBlock.Channels, driverBlock.BitsPerSample, driverBlock.SampleRate};
  block.nSerial = driverBlock.Serial;
  block.nDataLength = driverBlock.DataLength;
  block.nLostBytes = driverBlock.Reserved;
  // A null Data or a length of 0 or less gives an empty span, so the cast never turns a negative
  // length into a huge size.
  block.pcm = driverBlock.Data && driverBlock.DataLength > 0
                  ? std::span<const uint8_t>(driverBlock.Data, static_cast<size_t>(driverBlock.DataLength))
                  : std::span<const uint8_t>();
  return true;
}

void CDriverLibrary::End(DriverReadHandle hRead)
{
  if (hRead != 0)
    EndDriverReadMode(hRead);
}
