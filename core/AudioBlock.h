#pragma once

// The one value type that carries recorded audio between the layers: the capture driver's block as
// the engine hands it to the session, the session to its observers, and the observers to the UI's
// slot and the spectrum analysis. A view: it never owns the bytes.

#include <cstddef>
#include <cstdint>
#include <span>

// The format words of a block of interleaved PCM (8-bit unsigned or 16-bit signed little-endian).
struct AudioFormat {
  int32_t nChannels = 0;
  int32_t nBitsPerSample = 0;
  int32_t nSampleRateHz = 0;

  // Bytes of one frame (all channels of one sample); 0 for a format without channels or bits.
  std::size_t FrameBytes() const
  {
    return nChannels > 0 && nBitsPerSample > 0
               ? static_cast<std::size_t>(nChannels) * static_cast<std::size_t>(nBitsPerSample / 8)
               : 0;
  }
};

// One block of recorded audio. pcm points into a buffer someone else owns and is valid only as long
// as the call that hands the view out says; a receiver that needs the bytes later copies them.
struct AudioBlockView {
  AudioFormat fmt;
  int32_t nSerial = 0;     // the driver's stream serial: changes when a new stream begins
  int32_t nDataLength = 0; // bytes of the block as delivered; pcm may hold only its first part
  std::span<const uint8_t> pcm;
  uint32_t nLostBytes = 0; // bytes of this format the driver lost to a full buffer just before it

  // The same block with pcm cut to its first nMaxBytes bytes (no copy).
  AudioBlockView Head(std::size_t nMaxBytes) const
  {
    AudioBlockView head = *this;
    if (head.pcm.size() > nMaxBytes)
      head.pcm = head.pcm.first(nMaxBytes);
    return head;
  }
};

// The most bytes of a block the level and spectrum display look at; the UI's copy is this large.
inline constexpr std::size_t kMeterBufferBytes = 1048576;
