#pragma once

#include "CWaveFormat.h"
#include "CWaveHeader.h"

#include <array>
#include <cstdint>
#include <memory>

// The wave format and the six device buffers shared by CSoundIn and CSoundOut.
class CSoundBase {
public:
  static constexpr int kBufferCount = 6;

  // 16-bit stereo at 44100 Hz, buffers of 1024 frames.
  CSoundBase();
  virtual ~CSoundBase();

  // Each setter writes its field and recomputes nBlockAlign and nAvgBytesPerSec.
  void SetSampleRate(uint32_t nSampleRateHz);
  void SetBitsPerSample(uint16_t nBits);
  void SetChannels(uint16_t nChannels);
  const CWaveFormat& Format() const { return m_format; }

  // Length of each device buffer in frames.
  void SetBufferLength(int32_t nFrames) { m_nBufferLength = nFrames; }
  int32_t BufferLength() const { return m_nBufferLength; }
  // Bytes of each device buffer: nBlockAlign x buffer length.
  uint32_t BufferBytes() const;

protected:
  void RecomputeDerived();
  // Frees the six headers and blocks.
  void ReleaseBuffers();

  CWaveFormat m_format;
  int32_t m_nBufferLength = 1024;
  std::array<std::unique_ptr<CWaveHeader>, kBufferCount> m_pHeaders;
  std::array<std::unique_ptr<uint8_t[]>, kBufferCount> m_pBlocks;
};
