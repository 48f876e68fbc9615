#pragma once

/* The capture driver interface: reads the PCM audio that the virtual sound device receives.
   A C library of its own (libCaptureDriverApi.so), used only through these three functions.

   Audio is delivered only while at least one playback stream plays into the virtual device; the
   blocks are always 16-bit stereo at the virtual device's sample rate. What arrives between two
   calls is buffered, at least four seconds of it; a late call gets everything still buffered, and
   what a full buffer had to give up is counted in the next block's Reserved word. A caller that
   starts listening after a while (a new recording, a resumed one) takes and drops what is buffered
   first: it played while nobody recorded. While nobody has called GetDriverAudioData for ten seconds
   and nothing plays into the device, the library stops recording the device's monitor (an idle
   server can then sleep); the next call, or a stream that starts playing, starts it again. */

#include <stdint.h>

#if defined(__GNUC__)
#define CAPTURE_DRIVER_API __attribute__((visibility("default")))
#else
#define CAPTURE_DRIVER_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The read-mode handle; 0 means that no read mode is active. */
typedef uint32_t DriverReadHandle;

/* One block of audio, filled by GetDriverAudioData. The caller owns the record and zeroes it before
   each call; Data points into a buffer the library owns and stays valid until the next call with the
   same handle, or until EndDriverReadMode. */
typedef struct DriverAudioBlock {
  int32_t Channels;       /* 1 or 2 */
  int32_t BitsPerSample;  /* 8 or 16 */
  uint32_t Reserved;      /* bytes lost just before this block (0 normally): given up by a full
                             buffer, or dropped by the server while the library could not read */
  int32_t SampleRate;     /* frames per second */
  int32_t Serial;         /* changes when sound starts on the idle device or the format changes;
                             always positive */
  int32_t DataLength;     /* bytes at Data; 0 means no audio this time */
  const uint8_t* Data;    /* interleaved PCM bytes */
} DriverAudioBlock;

/* Enters read mode: connects to the sound server (never starting one), makes sure the virtual device
   exists and starts recording it. Returns 0 when no sound server answers. May block for a few
   seconds; any thread may call it. */
CAPTURE_DRIVER_API DriverReadHandle BeginDriverReadMode(void);

/* Hands out what arrived since the last call, one serial and format per block. Returns non-zero when
   the block was filled; 0 when nothing is new, the handle is not an active one, or the sound server
   has gone away. Never blocks on the sound server; call from one thread (the capture thread). */
CAPTURE_DRIVER_API unsigned char GetDriverAudioData(DriverReadHandle hRead,
                                                    DriverAudioBlock* pBlock);

/* Leaves read mode and releases the handle; an unknown handle is ignored. Must not run while a
   GetDriverAudioData call on the same handle is in progress. */
CAPTURE_DRIVER_API void EndDriverReadMode(DriverReadHandle hRead);

#ifdef __cplusplus
}
#endif
