#include "CWaveBackend.h"

#include "CWaveServerWatch.h"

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
    return "There is no such device.";
  default:
    return "Unknown device error.";
  }
}
