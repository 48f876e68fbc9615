#include "SpectrumTransform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace {

// Twiddle factors are produced in chunks of this many, so one pass needs no heap memory and the
// butterflies of a chunk run as one simple loop over contiguous elements.
constexpr uint32_t kTwiddleChunk = 512;

uint32_t ReverseBits32(uint32_t v)
{
  v = ((v >> 1) & 0x55555555u) | ((v & 0x55555555u) << 1);
  v = ((v >> 2) & 0x33333333u) | ((v & 0x33333333u) << 2);
  v = ((v >> 4) & 0x0F0F0F0Fu) | ((v & 0x0F0F0F0Fu) << 4);
  v = ((v >> 8) & 0x00FF00FFu) | ((v & 0x00FF00FFu) << 8);
  return (v >> 16) | (v << 16);
}

// The butterflies of one block for the twiddles [0, nCount). Products and sums are carried in double
// precision and every element is stored back as float.
inline void Butterflies(float* __restrict pReJ, float* __restrict pImJ, float* __restrict pReK,
                        float* __restrict pImK, const double* __restrict pWr, const double* __restrict pWi,
                        uint32_t nCount)
{
  for (uint32_t n = 0; n < nCount; ++n) {
    const double dReK = pReK[n];
    const double dImK = pImK[n];
    const double dTr = pWr[n] * dReK - pWi[n] * dImK;
    const double dTi = pWr[n] * dImK + pWi[n] * dReK;
    const double dReJ = pReJ[n];
    const double dImJ = pImJ[n];
    pReK[n] = static_cast<float>(dReJ - dTr);
    pImK[n] = static_cast<float>(dImJ - dTi);
    pReJ[n] = static_cast<float>(dReJ + dTr);
    pImJ[n] = static_cast<float>(dImJ + dTi);
  }
}

} // namespace

void ForwardFFT(uint32_t n, const float* pInput, float* pReal, float* pImag)
{
  if (pInput == nullptr || pReal == nullptr || pImag == nullptr)
    throw std::invalid_argument("Invalid argument");
  if (n == 0 || !std::has_single_bit(n))
    throw std::invalid_argument("Number of samples must be power of 2");

  const int nBits = std::countr_zero(n);
  if (nBits == 0) {
    pReal[0] = pInput[0];
    pImag[0] = 0.0f;
    return;
  }
  const int nShift = 32 - nBits;
  for (uint32_t i = 0; i < n; ++i) {
    const uint32_t r = ReverseBits32(i) >> nShift;
    pReal[r] = pInput[i];
    pImag[r] = 0.0f;
  }

  double adWr[kTwiddleChunk];
  double adWi[kTwiddleChunk];
  for (uint64_t nBlock = 2; nBlock <= n; nBlock <<= 1) {
    const uint32_t nHalf = static_cast<uint32_t>(nBlock / 2);
    const double dDelta = 6.283185307179586 / static_cast<double>(nBlock);
    const double dSm2 = std::sin(-2.0 * dDelta);
    const double dSm1 = std::sin(-dDelta);
    const double dCm2 = std::cos(-2.0 * dDelta);
    const double dCm1 = std::cos(-dDelta);
    const double dW = 2.0 * dCm1;
    // The recurrence restarts identically at every block start, so its values depend on the
    // position within the block only: computing them once per chunk gives the same numbers.
    double dAr2 = dCm2, dAr1 = dCm1, dAi2 = dSm2, dAi1 = dSm1;
    for (uint32_t nFirst = 0; nFirst < nHalf; nFirst += kTwiddleChunk) {
      const uint32_t nCount = std::min(kTwiddleChunk, nHalf - nFirst);
      for (uint32_t m = 0; m < nCount; ++m) {
        const double dAr0 = dW * dAr1 - dAr2;
        dAr2 = dAr1;
        dAr1 = dAr0;
        const double dAi0 = dW * dAi1 - dAi2;
        dAi2 = dAi1;
        dAi1 = dAi0;
        adWr[m] = dAr0;
        adWi[m] = dAi0;
      }
      for (uint64_t i = 0; i < n; i += nBlock) {
        const uint64_t j = i + nFirst;
        Butterflies(pReal + j, pImag + j, pReal + j + nHalf, pImag + j + nHalf, adWr, adWi, nCount);
      }
    }
  }
}

void PowerSpectrum(const float* pReal, const float* pImag, uint32_t nCount, float* pOut)
{
  if (pReal == nullptr || pImag == nullptr || pOut == nullptr)
    throw std::invalid_argument("Invalid argument");
  for (uint32_t i = 0; i < nCount; ++i)
    pOut[i] = pReal[i] * pReal[i] + pImag[i] * pImag[i];
}
