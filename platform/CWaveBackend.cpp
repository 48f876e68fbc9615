#include "CWaveBackend.h"

#include "CWaveActivityWatch.h"
#include "CWaveHeader.h"
#include "CWaveServerWatch.h"
#include "CWaveStream.h"

std::unique_ptr<CWaveActivityWatch> CWaveBackend::WatchInputActivity(int, CWaveActivityClient*)
{
  return nullptr;
}

std::unique_ptr<CWaveServerWatch> CWaveBackend::WatchServer(std::function<void()>)
{
  return nullptr;
}

std::string CWaveBackend::ErrorText(uint32_t nError)
{
  switch (nError) {
  case kWaveErrNone:
    return "No error.";
  case kWaveErrBadDevice:
    return "The device index is out of range.";
  case kWaveErrNotOpen:
    return "The device is not open.";
  case kWaveErrBadFormat:
    return "The format is not supported by the device.";
  case kWaveErrStillPlaying:
    return "The device still holds a buffer.";
  case kWaveErrUnprepared:
    return "The buffer was not prepared.";
  case kWaveErrQueueFull:
    return "The device holds as many buffers as it takes.";
  default:
    return "Unknown device error.";
  }
}

std::string WaveProductName(const std::string& strDescription)
{
  constexpr size_t kMaxUnits = 31;
  size_t nUnits = 0;
  size_t nPos = 0;
  while (nPos < strDescription.size()) {
    const auto c = static_cast<unsigned char>(strDescription[nPos]);
    size_t nLen = 1;
    if (c >= 0xF0)
      nLen = 4;
    else if (c >= 0xE0)
      nLen = 3;
    else if (c >= 0xC0)
      nLen = 2;
    const size_t nCharUnits = nLen == 4 ? 2 : 1;
    if (nUnits + nCharUnits > kMaxUnits || nPos + nLen > strDescription.size())
      break;
    nUnits += nCharUnits;
    nPos += nLen;
  }
  return strDescription.substr(0, nPos);
}

uint32_t CWaveStream::Prepare(CWaveHeader& header)
{
  header.bPrepared = true;
  return kWaveErrNone;
}

uint32_t CWaveStream::Unprepare(CWaveHeader& header)
{
  if (IsQueued(header))
    return kWaveErrStillPlaying;
  header.bPrepared = false;
  return kWaveErrNone;
}
