// The spectrum analysis: first channel, transform, band levels.
#include "CSpectrumAnalyzer.h"

#include "SpectrumTransform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

// 20 log10(power / reference), truncated toward zero; no energy gives the lowest int32.
int32_t LevelOf(double dPower, double dReference)
{
  if (!(dPower > 0.0))
    return std::numeric_limits<int32_t>::min();
  const double dLevel = 20.0 * std::log10(dPower / dReference);
  if (dLevel <= static_cast<double>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  if (dLevel >= static_cast<double>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(dLevel);
}

// The first channel's samples of signed 16-bit little-endian frames of nFrameBytes each. The
// stride is a constant so that the compiler turns the loop into vector code.
template <std::size_t nFrameBytes>
void ConvertFirstChannel16(const uint8_t* __restrict pBytes, uint32_t nCount, float* __restrict pSamples)
{
  for (uint32_t i = 0; i < nCount; ++i) {
    const uint8_t* p = pBytes + std::size_t{i} * nFrameBytes;
    pSamples[i] = static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8))));
  }
}

// The first channel's samples of unsigned 8-bit frames (128 is silence), scaled to 16 bits.
template <std::size_t nFrameBytes>
void ConvertFirstChannel8(const uint8_t* __restrict pBytes, uint32_t nCount, float* __restrict pSamples)
{
  for (uint32_t i = 0; i < nCount; ++i)
    pSamples[i] = static_cast<float>((static_cast<int>(pBytes[std::size_t{i} * nFrameBytes]) - 128) * 64);
}

} // namespace

CSpectrumAnalyzer::CSpectrumAnalyzer() = default;

void CSpectrumAnalyzer::Prepare()
{
  m_vecSamples.assign(kMaxSamples, 0.0f);
  m_vecReal.assign(kMaxSamples, 0.0f);
  m_vecImag.assign(kMaxSamples, 0.0f);
  m_vecPower.assign(kMaxSamples, 0.0f);
  m_nTransformSize = 0;
}

void CSpectrumAnalyzer::Release()
{
  for (std::vector<float>* pVec : {&m_vecSamples, &m_vecReal, &m_vecImag, &m_vecPower}) {
    pVec->clear();
    pVec->shrink_to_fit();
  }
  m_nTransformSize = 0;
}

bool CSpectrumAnalyzer::ExtractSamples(const AudioBlockView& block)
{
  m_nTransformSize = 0;
  if (!IsPrepared())
    Prepare();
  const int nBits = block.fmt.nBitsPerSample;
  const int nChannels = block.fmt.nChannels;
  if ((nBits != 8 && nBits != 16) || (nChannels != 1 && nChannels != 2) || block.nDataLength <= 0)
    return false;

  // Only bytes that are really there, and never more than the meter buffer holds.
  const std::size_t nBytes =
      std::min({static_cast<std::size_t>(block.nDataLength), block.pcm.size(), kMaxBlockBytes});
  const std::size_t nFrameBytes = static_cast<std::size_t>(nBits / 8 * nChannels);
  const uint32_t nCount = static_cast<uint32_t>(std::min<std::size_t>(nBytes / nFrameBytes, kMaxSamples));
  if (nCount == 0)
    return false;

  const uint8_t* pBytes = block.pcm.data();
  float* pSamples = m_vecSamples.data();
  if (nBits == 16) {
    if (nChannels == 2)
      ConvertFirstChannel16<4>(pBytes, nCount, pSamples);
    else
      ConvertFirstChannel16<2>(pBytes, nCount, pSamples);
  } else {
    if (nChannels == 2)
      ConvertFirstChannel8<2>(pBytes, nCount, pSamples);
    else
      ConvertFirstChannel8<1>(pBytes, nCount, pSamples);
  }

  m_nTransformSize = std::bit_ceil(nCount);
  // Samples left over from an earlier, longer block would otherwise enter this block's transform.
  std::fill(pSamples + nCount, pSamples + m_nTransformSize, 0.0f);
  return true;
}

uint32_t CSpectrumAnalyzer::BandBin(uint32_t nFrequencyHz, uint32_t nSize, uint32_t nSampleRateHz)
{
  return nSampleRateHz == 0 ? 0 : (nFrequencyHz * nSize) / nSampleRateHz;
}

bool CSpectrumAnalyzer::AnalyzeBlock(const AudioBlockView& block)
{
  if (!ExtractSamples(block))
    return false;
  const uint32_t nSize = m_nTransformSize;
  ForwardFFT(nSize, m_vecSamples.data(), m_vecReal.data(), m_vecImag.data());
  PowerSpectrum(m_vecReal.data(), m_vecImag.data(), nSize / 2, m_vecPower.data());

  const uint32_t nRate = block.fmt.nSampleRateHz > 0 ? static_cast<uint32_t>(block.fmt.nSampleRateHz) : 0;
  const uint32_t nHalfRate = nRate / 2;
  const double dReference = block.fmt.nBitsPerSample == 8 ? kReferencePower8Bit : kReferencePower16Bit;
  for (std::size_t nBand = 0; nBand < kBandCount; ++nBand) {
    const uint32_t nFrequency = kBandFrequenciesHz[nBand];
    if (nFrequency > nHalfRate) {
      m_anBandLevels[nBand] = 0;
      continue;
    }
    const uint32_t nBin = BandBin(nFrequency, nSize, nRate);
    // The power spectrum covers bins below N/2; a band at exactly half the rate reads the Nyquist
    // bin (and a one-sample block its only bin) straight from the transform.
    double dPower;
    if (nBin < nSize / 2) {
      dPower = m_vecPower[nBin];
    } else {
      const double dRe = m_vecReal[nBin];
      const double dIm = m_vecImag[nBin];
      dPower = static_cast<float>(dRe * dRe + dIm * dIm);
    }
    m_anBandLevels[nBand] = LevelOf(dPower, dReference);
  }
  m_nTransformSize = 0;
  return true;
}

std::array<int32_t, CSpectrumAnalyzer::kBandCount> CSpectrumAnalyzer::DisplayLevels(int32_t nRangeMax) const
{
  std::array<int32_t, kBandCount> anLevels{};
  for (std::size_t i = 0; i < kBandCount; ++i)
    anLevels[i] = std::clamp(m_anBandLevels[i], 0, std::max(nRangeMax, 0));
  return anLevels;
}
