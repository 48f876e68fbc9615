#pragma once

/* The capture driver interface: reads the PCM audio that the virtual sound device receives.
   A C library of its own (libCaptureDriverApi.so), used only through these three functions. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The read-mode handle; 0 means that no read mode is active. */
typedef uint32_t DriverReadHandle;

/* One block of audio, filled by GetDriverAudioData. The caller owns the record and zeroes it before
   each call; Data points into a buffer the library owns and stays valid until the next call. */
typedef struct DriverAudioBlock {
  int32_t Channels;       /* 1 or 2 */
  int32_t BitsPerSample;  /* 8 or 16 */
  uint32_t Reserved;      /* not read */
  int32_t SampleRate;     /* frames per second */
  int32_t Serial;         /* changes when the delivered stream changes */
  int32_t DataLength;     /* bytes at Data; 0 means no audio this time */
  const uint8_t* Data;    /* interleaved PCM bytes */
} DriverAudioBlock;

/* Enters read mode; returns 0 when no sound server answers. */
DriverReadHandle BeginDriverReadMode(void);

/* Hands out what arrived since the last call. Returns non-zero when the block was filled. */
unsigned char GetDriverAudioData(DriverReadHandle hRead, DriverAudioBlock* pBlock);

/* Leaves read mode and releases the handle. */
void EndDriverReadMode(DriverReadHandle hRead);

#ifdef __cplusplus
}
#endif
