#pragma once

// The spectrum analysis behind the level display (plain C++).

#include "AudioBlock.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The spectrum analysis behind the level display: the first channel of a block, a radix-2 FFT,
// the power of each bin, and 31 band levels (20 log10 of one bin's power against full scale).
// Not thread-safe: one owner thread (the window's UI thread, or the headless recorder's loop).
class CSpectrumAnalyzer {
public:
  static constexpr std::size_t kBandCount = 31;
  // The largest block looked at; bytes beyond it are ignored (the first part is analysed). Only the
  // bytes present in a block's pcm are ever read, never more than its nDataLength.
  static constexpr std::size_t kMaxBlockBytes = kMeterBufferBytes;
  // The largest transform; samples beyond it are ignored (the first part is analysed).
  static constexpr uint32_t kMaxSamples = 524288;
  // Band centre frequencies in Hz, band i at entry i.
  static constexpr std::array<uint32_t, kBandCount> kBandFrequenciesHz = {
      10,  20,  30,  40,  50,  60,  70,  80,  90,   100,  110,  120,  160,  200,  240, 270,
      300, 320, 350, 400, 440, 500, 600, 800, 1000, 1500, 2000, 2600, 3000, 4000, 6000};
  // Full-scale power for 8-bit blocks and for every other block.
  static constexpr double kReferencePower8Bit = 16129.0;
  static constexpr double kReferencePower16Bit = 1073676289.0;

  CSpectrumAnalyzer();

  // Gives the four work arrays their full size, all zero (done when a recording starts, so that
  // no block allocates). AnalyzeBlock calls it itself when it was not done.
  void Prepare();
  // Frees the work arrays (a recording has stopped). The band levels keep their values.
  void Release();
  bool IsPrepared() const { return !m_vecSamples.empty(); }

  // Step 1: converts the first channel of the block into the sample buffer and sets the transform
  // size. Returns false for an unsupported format (bits other than 8/16, channels other than 1/2)
  // or a block without samples; the size then stays 0.
  bool ExtractSamples(const AudioBlockView& block);

  // The whole analysis of one block. Returns true when new band levels were made (hand them to the
  // meter); false leaves the levels as they were.
  bool AnalyzeBlock(const AudioBlockView& block);

  // The raw levels of the last analysed block; very negative for bins without energy, not clamped.
  const std::array<int32_t, kBandCount>& BandLevels() const { return m_anBandLevels; }
  // The last levels limited to 0..nRangeMax (the meter's scale; 100 by default).
  std::array<int32_t, kBandCount> DisplayLevels(int32_t nRangeMax = 100) const;

  // Transform size of the block being analysed; 0 between blocks.
  uint32_t TransformSize() const { return m_nTransformSize; }
  // The work arrays, for inspection.
  std::span<const float> Samples() const { return m_vecSamples; }
  std::span<const float> Power() const { return m_vecPower; }

  // The bin a band of nFrequencyHz reads for a transform of nSize at nSampleRateHz.
  static uint32_t BandBin(uint32_t nFrequencyHz, uint32_t nSize, uint32_t nSampleRateHz);

private:
  std::vector<float> m_vecSamples;
  std::vector<float> m_vecReal;
  std::vector<float> m_vecImag;
  std::vector<float> m_vecPower;
  std::array<int32_t, kBandCount> m_anBandLevels{};
  uint32_t m_nTransformSize = 0;
};
