#pragma once

#include <cstdint>

// One buffer handed to a wave device. The owner keeps the memory; the device refers to it from
// Queue until it reports the buffer done through CWaveClient, and never after.
struct CWaveHeader {
  uint8_t* pData = nullptr;
  uint32_t nBufferLength = 0;  // bytes at pData
  uint32_t nBytesRecorded = 0; // input: bytes the device wrote before it handed the buffer back
  bool bPrepared = false;      // set by Prepare, cleared by Unprepare (owner's thread only)
  bool bQueued = false;        // between Queue and the done report; read and written under the device's lock
};
