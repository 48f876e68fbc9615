/*
 * Keeps the wave format's block alignment and byte rate in step with its sample rate, sample size
 * and channel count, sizes each device buffer from them, and frees the buffers.
 */
#include "CSoundBase.h"

CSoundBase::CSoundBase()
{
  SetBitsPerSample(16);
  SetSampleRate(44100);
  SetChannels(2);
}

CSoundBase::~CSoundBase() = default;

void CSoundBase::SetSampleRate(uint32_t nSampleRateHz)
{
  m_format.nSamplesPerSec = nSampleRateHz;
  RecomputeDerived();
}

void CSoundBase::SetBitsPerSample(uint16_t nBits)
{
  m_format.wBitsPerSample = nBits;
  RecomputeDerived();
}

void CSoundBase::SetChannels(uint16_t nChannels)
{
  m_format.nChannels = nChannels;
  RecomputeDerived();
}

uint32_t CSoundBase::BufferBytes() const
{
  return m_nBufferLength > 0 ? static_cast<uint32_t>(m_format.nBlockAlign) * static_cast<uint32_t>(m_nBufferLength) : 0;
}

void CSoundBase::RecomputeDerived()
{
  // Bytes per frame: 16-bit stereo gives (16 / 8) x 2 = 4, and 4 x 44100 = 176400 bytes a second.
  m_format.nBlockAlign = static_cast<uint16_t>((m_format.wBitsPerSample / 8) * m_format.nChannels);
  m_format.nAvgBytesPerSec = static_cast<uint32_t>(m_format.nBlockAlign) * m_format.nSamplesPerSec;
}

void CSoundBase::ReleaseBuffers()
{
  for (int i = 0; i < kBufferCount; ++i) {
    m_pHeaders[static_cast<size_t>(i)].reset();
    m_pBlocks[static_cast<size_t>(i)].reset();
  }
}
