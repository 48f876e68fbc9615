#pragma once

#include "CWaveBackend.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CPulseMainLoop;

// One sink or source of the sound server.
struct CDeviceEntry {
  uint32_t nIndex = 0;
  std::string strName;
  std::string strDescription;
};

// Lists sinks (output) or sources (input, monitors included) sorted by the server's index (the
// order in which the server made them). The caller holds the loop's lock. Backend files only.
std::vector<CDeviceEntry> ListDevices(CPulseMainLoop& loop, CWaveBackend::EDirection eDirection);

// The index of the device of that name in the list; PA_INVALID_INDEX when there is none.
uint32_t DeviceIndex(const std::vector<CDeviceEntry>& devices, const std::string& strName);

// The default sink's name as the server gives it on that connection; none when it does not answer.
// The caller holds the loop's lock.
std::optional<std::string> DefaultSinkName(CPulseMainLoop& loop);
