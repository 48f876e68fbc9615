// The spectrum transform: radix-2 FFT with vector paths chosen at run time, and the power spectrum.
#include "SpectrumTransform.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// What a transform of one size needs besides its arrays: the bit-reversal permutation and the
// twiddle factors of every pass. Both depend on the size only, so they are made once and reused,
// which keeps the per-block work to the butterflies (like a planned FFT). The twiddles of the pass
// with half size H sit at [H - 1, 2H - 1); a table made for a size holds every smaller size too.
struct TransformPlan {
  uint32_t nPermutationSize = 0;
  // vecPairStarts[m] = the input index that lands at 2m; the one at 2m + 1 is n / 2 further on.
  std::vector<uint32_t> vecPairStarts;
  uint32_t nTwiddleSize = 0;
  std::vector<double> vecWr;
  std::vector<double> vecWi;
};

uint32_t ReverseBits32(uint32_t v)
{
  v = ((v >> 1) & 0x55555555u) | ((v & 0x55555555u) << 1);
  v = ((v >> 2) & 0x33333333u) | ((v & 0x33333333u) << 2);
  v = ((v >> 4) & 0x0F0F0F0Fu) | ((v & 0x0F0F0F0Fu) << 4);
  v = ((v >> 8) & 0x00FF00FFu) | ((v & 0x00FF00FFu) << 8);
  return (v >> 16) | (v << 16);
}

// Each thread that analyses keeps its own plan (the UI thread, or the headless recorder's loop), so
// no lock is needed; it grows only when a larger size first appears.
TransformPlan& PlanFor(uint32_t n)
{
  thread_local TransformPlan plan;
  if (plan.nPermutationSize != n) {
    const int nShift = 32 - std::countr_zero(n);
    plan.vecPairStarts.resize(n / 2);
    for (uint32_t m = 0; m < n / 2; ++m)
      plan.vecPairStarts[m] = ReverseBits32(2 * m) >> nShift;
    plan.nPermutationSize = n;
  }
  if (plan.nTwiddleSize < n) {
    plan.vecWr.resize(n);
    plan.vecWi.resize(n);
    for (uint64_t nBlock = 2; nBlock <= n; nBlock <<= 1) {
      const uint32_t nHalf = static_cast<uint32_t>(nBlock / 2);
      // The recurrence: four sine and cosine evaluations per pass, none per butterfly; it yields
      // cos(2 pi m / B) + i sin(2 pi m / B) for m = 0 .. H - 1, carried in double precision.
      const double dDelta = 6.283185307179586 / static_cast<double>(nBlock);
      const double dSm2 = std::sin(-2.0 * dDelta);
      const double dSm1 = std::sin(-dDelta);
      const double dCm2 = std::cos(-2.0 * dDelta);
      const double dCm1 = std::cos(-dDelta);
      const double dW = 2.0 * dCm1;
      double dAr2 = dCm2, dAr1 = dCm1, dAi2 = dSm2, dAi1 = dSm1;
      double* pWr = plan.vecWr.data() + (nHalf - 1);
      double* pWi = plan.vecWi.data() + (nHalf - 1);
      for (uint32_t m = 0; m < nHalf; ++m) {
        const double dAr0 = dW * dAr1 - dAr2;
        dAr2 = dAr1;
        dAr1 = dAr0;
        const double dAi0 = dW * dAi1 - dAi2;
        dAi2 = dAi1;
        dAi1 = dAi0;
        pWr[m] = dAr0;
        pWi[m] = dAi0;
      }
    }
    plan.nTwiddleSize = n;
  }
  return plan;
}

// The widest vector unit the transform may use; lowered only by tests that compare the paths.
std::atomic<TransformVectorUnit> g_eVectorUnitLimit{TransformVectorUnit::Avx512};

#if defined(__x86_64__)
bool HasAvx2()
{
  static const bool bAvx2 = __builtin_cpu_supports("avx2");
  return bAvx2 && g_eVectorUnitLimit.load(std::memory_order_relaxed) >= TransformVectorUnit::Avx2;
}
#endif

// One butterfly: products and sums carried in double precision, stored back as float.
inline void Butterfly(float& fReJ, float& fImJ, float& fReK, float& fImK, double dWr, double dWi)
{
  const double dReK = fReK;
  const double dImK = fImK;
  const double dTr = dWr * dReK - dWi * dImK;
  const double dTi = dWr * dImK + dWi * dReK;
  const double dReJ = fReJ;
  const double dImJ = fImJ;
  fReK = static_cast<float>(dReJ - dTr);
  fImK = static_cast<float>(dImJ - dTi);
  fReJ = static_cast<float>(dReJ + dTr);
  fImJ = static_cast<float>(dImJ + dTi);
}

#if defined(__x86_64__)
// Four butterflies at once (twiddles m .. m + 3 of a pass): the same double-precision products and
// float stores as Butterfly, four lanes wide.
__attribute__((target("avx2"))) inline void Butterfly4(float* pReJ, float* pImJ, float* pReK, float* pImK,
                                                       __m256d vWr, __m256d vWi)
{
  const __m256d vReK = _mm256_cvtps_pd(_mm_loadu_ps(pReK));
  const __m256d vImK = _mm256_cvtps_pd(_mm_loadu_ps(pImK));
  const __m256d vTr = _mm256_sub_pd(_mm256_mul_pd(vWr, vReK), _mm256_mul_pd(vWi, vImK));
  const __m256d vTi = _mm256_add_pd(_mm256_mul_pd(vWr, vImK), _mm256_mul_pd(vWi, vReK));
  const __m256d vReJ = _mm256_cvtps_pd(_mm_loadu_ps(pReJ));
  const __m256d vImJ = _mm256_cvtps_pd(_mm_loadu_ps(pImJ));
  _mm_storeu_ps(pReK, _mm256_cvtpd_ps(_mm256_sub_pd(vReJ, vTr)));
  _mm_storeu_ps(pImK, _mm256_cvtpd_ps(_mm256_sub_pd(vImJ, vTi)));
  _mm_storeu_ps(pReJ, _mm256_cvtpd_ps(_mm256_add_pd(vReJ, vTr)));
  _mm_storeu_ps(pImJ, _mm256_cvtpd_ps(_mm256_add_pd(vImJ, vTi)));
}

// The passes from block size 8 on, four butterflies at a time.
__attribute__((target("avx2"))) void WidePassesAvx2(uint32_t n, float* pRe, float* pIm, const double* pWr,
                                                    const double* pWi)
{
  for (uint64_t nBlock = 8; nBlock <= n; nBlock <<= 1) {
    const uint32_t nHalf = static_cast<uint32_t>(nBlock / 2);
    const double* pPassWr = pWr + (nHalf - 1);
    const double* pPassWi = pWi + (nHalf - 1);
    if (nHalf == 4) {
      const __m256d vWr = _mm256_loadu_pd(pPassWr);
      const __m256d vWi = _mm256_loadu_pd(pPassWi);
      for (uint32_t i = 0; i < n; i += 8)
        Butterfly4(pRe + i, pIm + i, pRe + i + 4, pIm + i + 4, vWr, vWi);
      continue;
    }
    for (uint32_t i = 0; i < n; i += static_cast<uint32_t>(nBlock)) {
      for (uint32_t m = 0; m < nHalf; m += 4) {
        Butterfly4(pRe + i + m, pIm + i + m, pRe + i + nHalf + m, pIm + i + nHalf + m,
                   _mm256_loadu_pd(pPassWr + m), _mm256_loadu_pd(pPassWi + m));
      }
    }
  }
}
#endif

#if defined(__x86_64__)
// The bit-reversal copy and the first pass for four pairs at a time; pStarts[m] is the input index
// of the pair at 2m (its partner lies n / 2 further on). The imaginary inputs are zeros, taken
// through the same operations as in Butterfly.
__attribute__((target("avx2"))) void FirstPassAvx2(uint32_t n, const float* pInput, const uint32_t* pStarts,
                                                   float* pRe, float* pIm, double dWr, double dWi)
{
  const __m256d vWr = _mm256_set1_pd(dWr);
  const __m256d vWi = _mm256_set1_pd(dWi);
  const __m256d vZero = _mm256_setzero_pd();
  const float* pSecond = pInput + n / 2;
  for (uint32_t j = 0; j < n; j += 8) {
    const __m128i vIdx = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pStarts + j / 2));
    const __m256d vReJ = _mm256_cvtps_pd(_mm_i32gather_ps(pInput, vIdx, 4));
    const __m256d vReK = _mm256_cvtps_pd(_mm_i32gather_ps(pSecond, vIdx, 4));
    const __m256d vTr = _mm256_sub_pd(_mm256_mul_pd(vWr, vReK), _mm256_mul_pd(vWi, vZero));
    const __m256d vTi = _mm256_add_pd(_mm256_mul_pd(vWr, vZero), _mm256_mul_pd(vWi, vReK));
    const __m128 vOutReJ = _mm256_cvtpd_ps(_mm256_add_pd(vReJ, vTr));
    const __m128 vOutReK = _mm256_cvtpd_ps(_mm256_sub_pd(vReJ, vTr));
    const __m128 vOutImJ = _mm256_cvtpd_ps(_mm256_add_pd(vZero, vTi));
    const __m128 vOutImK = _mm256_cvtpd_ps(_mm256_sub_pd(vZero, vTi));
    _mm_storeu_ps(pRe + j, _mm_unpacklo_ps(vOutReJ, vOutReK));
    _mm_storeu_ps(pRe + j + 4, _mm_unpackhi_ps(vOutReJ, vOutReK));
    _mm_storeu_ps(pIm + j, _mm_unpacklo_ps(vOutImJ, vOutImK));
    _mm_storeu_ps(pIm + j + 4, _mm_unpackhi_ps(vOutImJ, vOutImK));
  }
}
#endif

#if defined(__x86_64__)
// GCC 12's AVX-512 conversion intrinsics start from an "undefined" register that its own
// flow analysis then reports as maybe uninitialised.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
bool HasAvx512()
{
  static const bool bAvx512 = __builtin_cpu_supports("avx512f");
  return bAvx512 && g_eVectorUnitLimit.load(std::memory_order_relaxed) >= TransformVectorUnit::Avx512;
}

// Eight butterflies at once (twiddles m .. m + 7 of a pass), the arithmetic of Butterfly.
__attribute__((target("avx512f"))) inline void Butterfly8(float* pReJ, float* pImJ, float* pReK, float* pImK,
                                                          __m512d vWr, __m512d vWi)
{
  const __m512d vReK = _mm512_cvtps_pd(_mm256_loadu_ps(pReK));
  const __m512d vImK = _mm512_cvtps_pd(_mm256_loadu_ps(pImK));
  const __m512d vTr = _mm512_sub_pd(_mm512_mul_pd(vWr, vReK), _mm512_mul_pd(vWi, vImK));
  const __m512d vTi = _mm512_add_pd(_mm512_mul_pd(vWr, vImK), _mm512_mul_pd(vWi, vReK));
  const __m512d vReJ = _mm512_cvtps_pd(_mm256_loadu_ps(pReJ));
  const __m512d vImJ = _mm512_cvtps_pd(_mm256_loadu_ps(pImJ));
  _mm256_storeu_ps(pReK, _mm512_cvtpd_ps(_mm512_sub_pd(vReJ, vTr)));
  _mm256_storeu_ps(pImK, _mm512_cvtpd_ps(_mm512_sub_pd(vImJ, vTi)));
  _mm256_storeu_ps(pReJ, _mm512_cvtpd_ps(_mm512_add_pd(vReJ, vTr)));
  _mm256_storeu_ps(pImJ, _mm512_cvtpd_ps(_mm512_add_pd(vImJ, vTi)));
}

// A pass with half size nHalf of 1, 2 or 4 over n >= 16 values: sixteen values (eight
// butterflies) per step, the J and K halves of each block picked out of one register by index.
template <uint32_t nHalf>
__attribute__((target("avx512f"))) void SmallPassAvx512(uint32_t n, float* pRe, float* pIm, const double* pWr,
                                                        const double* pWi)
{
  alignas(64) int32_t anJ[16] = {};
  alignas(64) int32_t anK[16] = {};
  alignas(64) int32_t anOut[16];
  alignas(64) double adWr[8];
  alignas(64) double adWi[8];
  for (int32_t t = 0; t < 8; ++t) {
    const int32_t nBlockIdx = t / static_cast<int32_t>(nHalf);
    const int32_t nM = t % static_cast<int32_t>(nHalf);
    const int32_t nPosJ = nBlockIdx * 2 * static_cast<int32_t>(nHalf) + nM;
    anJ[t] = nPosJ;
    anK[t] = nPosJ + static_cast<int32_t>(nHalf);
    anOut[nPosJ] = t;
    anOut[nPosJ + static_cast<int32_t>(nHalf)] = 16 + t;
    adWr[t] = pWr[nHalf - 1 + static_cast<uint32_t>(nM)];
    adWi[t] = pWi[nHalf - 1 + static_cast<uint32_t>(nM)];
  }
  const __m512i vIdxJ = _mm512_load_si512(anJ);
  const __m512i vIdxK = _mm512_load_si512(anK);
  const __m512i vIdxOut = _mm512_load_si512(anOut);
  const __m512d vWr = _mm512_load_pd(adWr);
  const __m512d vWi = _mm512_load_pd(adWi);
  for (uint32_t i = 0; i < n; i += 16) {
    const __m512 vRe = _mm512_loadu_ps(pRe + i);
    const __m512 vIm = _mm512_loadu_ps(pIm + i);
    const __m512d vReK = _mm512_cvtps_pd(_mm512_castps512_ps256(_mm512_permutexvar_ps(vIdxK, vRe)));
    const __m512d vImK = _mm512_cvtps_pd(_mm512_castps512_ps256(_mm512_permutexvar_ps(vIdxK, vIm)));
    const __m512d vTr = _mm512_sub_pd(_mm512_mul_pd(vWr, vReK), _mm512_mul_pd(vWi, vImK));
    const __m512d vTi = _mm512_add_pd(_mm512_mul_pd(vWr, vImK), _mm512_mul_pd(vWi, vReK));
    const __m512d vReJ = _mm512_cvtps_pd(_mm512_castps512_ps256(_mm512_permutexvar_ps(vIdxJ, vRe)));
    const __m512d vImJ = _mm512_cvtps_pd(_mm512_castps512_ps256(_mm512_permutexvar_ps(vIdxJ, vIm)));
    const __m512 vOutReJ = _mm512_zextps256_ps512(_mm512_cvtpd_ps(_mm512_add_pd(vReJ, vTr)));
    const __m512 vOutReK = _mm512_zextps256_ps512(_mm512_cvtpd_ps(_mm512_sub_pd(vReJ, vTr)));
    const __m512 vOutImJ = _mm512_zextps256_ps512(_mm512_cvtpd_ps(_mm512_add_pd(vImJ, vTi)));
    const __m512 vOutImK = _mm512_zextps256_ps512(_mm512_cvtpd_ps(_mm512_sub_pd(vImJ, vTi)));
    _mm512_storeu_ps(pRe + i, _mm512_permutex2var_ps(vOutReJ, vIdxOut, vOutReK));
    _mm512_storeu_ps(pIm + i, _mm512_permutex2var_ps(vOutImJ, vIdxOut, vOutImK));
  }
}

// The passes from block size 4 on for n >= 16, eight butterflies at a time.
__attribute__((target("avx512f"))) void LaterPassesAvx512(uint32_t n, float* pRe, float* pIm, const double* pWr,
                                                          const double* pWi)
{
  SmallPassAvx512<2>(n, pRe, pIm, pWr, pWi);
  SmallPassAvx512<4>(n, pRe, pIm, pWr, pWi);
  for (uint64_t nBlock = 16; nBlock <= n; nBlock <<= 1) {
    const uint32_t nHalf = static_cast<uint32_t>(nBlock / 2);
    const double* pPassWr = pWr + (nHalf - 1);
    const double* pPassWi = pWi + (nHalf - 1);
    for (uint32_t i = 0; i < n; i += static_cast<uint32_t>(nBlock)) {
      for (uint32_t m = 0; m < nHalf; m += 8) {
        Butterfly8(pRe + i + m, pIm + i + m, pRe + i + nHalf + m, pIm + i + nHalf + m,
                   _mm512_loadu_pd(pPassWr + m), _mm512_loadu_pd(pPassWi + m));
      }
    }
  }
}
#pragma GCC diagnostic pop
#endif

#if defined(__x86_64__)
// Rows r0..r7 of an 8 x 8 block become its columns.
__attribute__((target("avx2"))) inline void Transpose8x8(__m256* pRows)
{
  __m256 t[8];
  for (int q = 0; q < 8; q += 2) {
    t[q] = _mm256_unpacklo_ps(pRows[q], pRows[q + 1]);
    t[q + 1] = _mm256_unpackhi_ps(pRows[q], pRows[q + 1]);
  }
  __m256 u[8];
  for (int q = 0; q < 8; q += 4) {
    u[q] = _mm256_shuffle_ps(t[q], t[q + 2], 0x44);
    u[q + 1] = _mm256_shuffle_ps(t[q], t[q + 2], 0xEE);
    u[q + 2] = _mm256_shuffle_ps(t[q + 1], t[q + 3], 0x44);
    u[q + 3] = _mm256_shuffle_ps(t[q + 1], t[q + 3], 0xEE);
  }
  for (int q = 0; q < 4; ++q) {
    pRows[q] = _mm256_permute2f128_ps(u[q], u[q + 4], 0x20);
    pRows[q + 4] = _mm256_permute2f128_ps(u[q], u[q + 4], 0x31);
  }
}

// The bit-reversal copy and the first pass for n >= 128 when that pass's twiddle is exactly 1 + 0i:
// each butterfly is then a float sum and difference of two inputs (double rounding of a sum is
// harmless, so the bits are those of the double-precision butterfly) and every imaginary part is
// +0. The inputs are read as 8 x 8 blocks in natural order and transposed into place. Returns
// false when an input is not finite (0 x inf would differ); the caller then takes the general path.
__attribute__((target("avx2"))) bool FirstPassUnitTwiddleAvx2(uint32_t n, const float* pInput, float* pRe,
                                                              float* pIm)
{
  static constexpr uint32_t kRev3[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const uint32_t nHalf = n / 2;
  const uint32_t nRowStride = nHalf / 8;
  const uint32_t nMidCount = nHalf / 64;
  const int nMidBits = std::countr_zero(nMidCount);
  __m256 vNonFinite = _mm256_setzero_ps();
  for (uint32_t nMid = 0; nMid < nMidCount; ++nMid) {
    const uint32_t nRevMid = nMidBits == 0 ? 0 : ReverseBits32(nMid) >> (32 - nMidBits);
    __m256 avSum[8];
    __m256 avDiff[8];
    for (uint32_t t = 0; t < 8; ++t) {
      const float* p = pInput + kRev3[t] * nRowStride + nMid * 8;
      const __m256 vJ = _mm256_loadu_ps(p);
      const __m256 vK = _mm256_loadu_ps(p + nHalf);
      vNonFinite = _mm256_or_ps(vNonFinite, _mm256_or_ps(_mm256_sub_ps(vJ, vJ), _mm256_sub_ps(vK, vK)));
      avSum[t] = _mm256_add_ps(vJ, vK);
      avDiff[t] = _mm256_sub_ps(vJ, vK);
    }
    Transpose8x8(avSum);
    Transpose8x8(avDiff);
    for (uint32_t l = 0; l < 8; ++l) {
      float* pOut = pRe + 2 * (kRev3[l] * nRowStride + nRevMid * 8);
      const __m256 vLo = _mm256_unpacklo_ps(avSum[l], avDiff[l]);
      const __m256 vHi = _mm256_unpackhi_ps(avSum[l], avDiff[l]);
      _mm256_storeu_ps(pOut, _mm256_permute2f128_ps(vLo, vHi, 0x20));
      _mm256_storeu_ps(pOut + 8, _mm256_permute2f128_ps(vLo, vHi, 0x31));
    }
  }
  std::fill(pIm, pIm + n, 0.0f);
  return _mm256_movemask_ps(_mm256_cmp_ps(vNonFinite, _mm256_setzero_ps(), _CMP_NEQ_UQ)) == 0;
}
#endif

#if defined(__x86_64__)
// The pass of block size 4, four butterflies (two blocks) at a time: of eight values, 0, 1, 4, 5
// are the J halves and 2, 3, 6, 7 the K halves.
__attribute__((target("avx2"))) void PassOfFourAvx2(uint32_t n, float* pRe, float* pIm, const double* pWr,
                                                    const double* pWi)
{
  const __m256d vWr = _mm256_setr_pd(pWr[1], pWr[2], pWr[1], pWr[2]);
  const __m256d vWi = _mm256_setr_pd(pWi[1], pWi[2], pWi[1], pWi[2]);
  for (uint32_t i = 0; i < n; i += 8) {
    const __m128 vReLo = _mm_loadu_ps(pRe + i);
    const __m128 vReHi = _mm_loadu_ps(pRe + i + 4);
    const __m128 vImLo = _mm_loadu_ps(pIm + i);
    const __m128 vImHi = _mm_loadu_ps(pIm + i + 4);
    const __m256d vReK = _mm256_cvtps_pd(_mm_movehl_ps(vReHi, vReLo));
    const __m256d vImK = _mm256_cvtps_pd(_mm_movehl_ps(vImHi, vImLo));
    const __m256d vTr = _mm256_sub_pd(_mm256_mul_pd(vWr, vReK), _mm256_mul_pd(vWi, vImK));
    const __m256d vTi = _mm256_add_pd(_mm256_mul_pd(vWr, vImK), _mm256_mul_pd(vWi, vReK));
    const __m256d vReJ = _mm256_cvtps_pd(_mm_movelh_ps(vReLo, vReHi));
    const __m256d vImJ = _mm256_cvtps_pd(_mm_movelh_ps(vImLo, vImHi));
    const __m128 vOutReJ = _mm256_cvtpd_ps(_mm256_add_pd(vReJ, vTr));
    const __m128 vOutReK = _mm256_cvtpd_ps(_mm256_sub_pd(vReJ, vTr));
    const __m128 vOutImJ = _mm256_cvtpd_ps(_mm256_add_pd(vImJ, vTi));
    const __m128 vOutImK = _mm256_cvtpd_ps(_mm256_sub_pd(vImJ, vTi));
    _mm_storeu_ps(pRe + i, _mm_movelh_ps(vOutReJ, vOutReK));
    _mm_storeu_ps(pRe + i + 4, _mm_movehl_ps(vOutReK, vOutReJ));
    _mm_storeu_ps(pIm + i, _mm_movelh_ps(vOutImJ, vOutImK));
    _mm_storeu_ps(pIm + i + 4, _mm_movehl_ps(vOutImK, vOutImJ));
  }
}
#endif

// The pass of block size 4: two butterflies per block, two lanes wide where SSE2 is there (always
// on x86-64), with the same arithmetic as Butterfly.
void PassOfFour(uint32_t n, float* __restrict pRe, float* __restrict pIm, const double* pWr,
                const double* pWi)
{
#if defined(__x86_64__)
  const __m128d vWr = _mm_loadu_pd(pWr + 1);
  const __m128d vWi = _mm_loadu_pd(pWi + 1);
  const auto Load2 = [](const float* p) {
    return _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
  };
  const auto Store2 = [](float* p, __m128d v) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_castps_si128(_mm_cvtpd_ps(v)));
  };
  for (uint32_t i = 0; i < n; i += 4) {
    const __m128d vReK = Load2(pRe + i + 2);
    const __m128d vImK = Load2(pIm + i + 2);
    const __m128d vTr = _mm_sub_pd(_mm_mul_pd(vWr, vReK), _mm_mul_pd(vWi, vImK));
    const __m128d vTi = _mm_add_pd(_mm_mul_pd(vWr, vImK), _mm_mul_pd(vWi, vReK));
    const __m128d vReJ = Load2(pRe + i);
    const __m128d vImJ = Load2(pIm + i);
    Store2(pRe + i + 2, _mm_sub_pd(vReJ, vTr));
    Store2(pIm + i + 2, _mm_sub_pd(vImJ, vTi));
    Store2(pRe + i, _mm_add_pd(vReJ, vTr));
    Store2(pIm + i, _mm_add_pd(vImJ, vTi));
  }
#else
  const double dWr0 = pWr[1], dWi0 = pWi[1], dWr1 = pWr[2], dWi1 = pWi[2];
  for (uint32_t i = 0; i < n; i += 4) {
    Butterfly(pRe[i], pIm[i], pRe[i + 2], pIm[i + 2], dWr0, dWi0);
    Butterfly(pRe[i + 1], pIm[i + 1], pRe[i + 3], pIm[i + 3], dWr1, dWi1);
  }
#endif
}

// The passes from block size 8 on, one butterfly at a time.
void WidePasses(uint32_t n, float* __restrict pRe, float* __restrict pIm, const double* pWr,
                const double* pWi)
{
  for (uint64_t nBlock = 8; nBlock <= n; nBlock <<= 1) {
    const uint32_t nHalf = static_cast<uint32_t>(nBlock / 2);
    const double* __restrict pPassWr = pWr + (nHalf - 1);
    const double* __restrict pPassWi = pWi + (nHalf - 1);
    for (uint64_t i = 0; i < n; i += nBlock) {
      float* __restrict pReJ = pRe + i;
      float* __restrict pImJ = pIm + i;
      float* __restrict pReK = pReJ + nHalf;
      float* __restrict pImK = pImJ + nHalf;
      for (uint32_t m = 0; m < nHalf; ++m)
        Butterfly(pReJ[m], pImJ[m], pReK[m], pImK[m], pPassWr[m], pPassWi[m]);
    }
  }
}

// The passes from block size 4 on. The AVX2 and AVX-512 paths do the same arithmetic (no fused
// multiply-add), so the results do not depend on the processor.
void LaterPasses(uint32_t n, float* pRe, float* pIm, const double* pWr, const double* pWi)
{
  if (n < 4)
    return;
#if defined(__x86_64__)
  if (n >= 16 && HasAvx512()) {
    LaterPassesAvx512(n, pRe, pIm, pWr, pWi);
    return;
  }
  if (n >= 8 && HasAvx2()) {
    PassOfFourAvx2(n, pRe, pIm, pWr, pWi);
    WidePassesAvx2(n, pRe, pIm, pWr, pWi);
    return;
  }
#endif
  PassOfFour(n, pRe, pIm, pWr, pWi);
  WidePasses(n, pRe, pIm, pWr, pWi);
}

} // namespace

void ForwardFFT(uint32_t n, const float* pInput, float* pReal, float* pImag)
{
  if (pInput == nullptr || pReal == nullptr || pImag == nullptr)
    throw std::invalid_argument("Invalid argument");
  if (n == 0 || !std::has_single_bit(n))
    throw std::invalid_argument("Number of samples must be power of 2");
  if (n == 1) {
    pReal[0] = pInput[0];
    pImag[0] = 0.0f;
    return;
  }

  const TransformPlan& plan = PlanFor(n);
  const uint32_t* pStarts = plan.vecPairStarts.data();
  // The bit-reversal copy fused with the first pass (block size 2): the pair at 2m, 2m + 1 comes
  // straight from the input, with imaginary parts 0.
  const double dWr = plan.vecWr[0];
  const double dWi = plan.vecWi[0];
  uint32_t nDone = 0;
#if defined(__x86_64__)
  const bool bUnitTwiddle = dWr == 1.0 && dWi == 0.0 && !std::signbit(dWi);
  if (HasAvx2() && n >= 128 && bUnitTwiddle && FirstPassUnitTwiddleAvx2(n, pInput, pReal, pImag)) {
    nDone = n;
  } else if (HasAvx2() && n >= 8) {
    FirstPassAvx2(n, pInput, pStarts, pReal, pImag, dWr, dWi);
    nDone = n;
  }
#endif
  for (uint32_t j = nDone; j < n; j += 2) {
    float fReJ = pInput[pStarts[j / 2]];
    float fImJ = 0.0f;
    float fReK = pInput[pStarts[j / 2] + n / 2];
    float fImK = 0.0f;
    Butterfly(fReJ, fImJ, fReK, fImK, dWr, dWi);
    pReal[j] = fReJ;
    pImag[j] = fImJ;
    pReal[j + 1] = fReK;
    pImag[j + 1] = fImK;
  }
  LaterPasses(n, pReal, pImag, plan.vecWr.data(), plan.vecWi.data());
}

void LimitTransformVectorUnit(TransformVectorUnit eUnit)
{
  g_eVectorUnitLimit.store(eUnit, std::memory_order_relaxed);
}

void PowerSpectrum(const float* pReal, const float* pImag, uint32_t nCount, float* pOut)
{
  if (pReal == nullptr || pImag == nullptr || pOut == nullptr)
    throw std::invalid_argument("Invalid argument");
  for (uint32_t i = 0; i < nCount; ++i)
    pOut[i] = pReal[i] * pReal[i] + pImag[i] * pImag[i];
}
