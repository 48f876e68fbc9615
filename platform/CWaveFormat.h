#pragma once

#include <cstdint>

// The PCM format record handed to a wave device when it is opened. The layout is the classic
// 18-byte wave format record, so a caller may copy one over another byte for byte; the two
// derived fields are only recomputed by the owner (CSoundBase), never here.
#pragma pack(push, 1)
struct CWaveFormat {
  uint16_t wFormatTag = 1; // 1: integer PCM
  uint16_t nChannels = 2;
  uint32_t nSamplesPerSec = 44100;
  uint32_t nAvgBytesPerSec = 176400;
  uint16_t nBlockAlign = 4;
  uint16_t wBitsPerSample = 16;
  uint16_t cbSize = 0;
};
#pragma pack(pop)

static_assert(sizeof(CWaveFormat) == 18, "the wave format record is 18 bytes");
