// The spectrum analysis: sample extraction, every transform path against the plain one, band levels.
#include "CSpectrumAnalyzer.h"
#include "SpectrumTransform.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Little-endian 16-bit PCM: -2 becomes the bytes 0xFE, 0xFF.
std::vector<uint8_t> Pcm16(const std::vector<int16_t>& vecSamples)
{
  std::vector<uint8_t> vecBytes;
  for (int16_t n : vecSamples) {
    vecBytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(n) & 0xFF));
    vecBytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(n) >> 8));
  }
  return vecBytes;
}

AudioBlockView Block(int nChannels, int nBits, int nRate, const std::vector<uint8_t>& vecBytes)
{
  // nDataLength matches the bytes handed over; some tests overwrite it afterwards to reach
  // mismatched lengths.
  return AudioBlockView{AudioFormat{nChannels, nBits, nRate}, 1, static_cast<int32_t>(vecBytes.size()), vecBytes};
}

// Only std::invalid_argument is caught; any other exception escapes and fails the test, and "no
// exception" marks a call that returned.
std::string ThrownText(const std::function<void()>& fn)
{
  try {
    fn();
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "no exception";
}

// The transform written out one butterfly at a time, the way the algorithm reads: the fast
// transform must give the same bits, whatever vector unit the processor has.
void PlainForwardFFT(uint32_t n, const float* pIn, float* pRe, float* pIm)
{
  // Bit-reversed placement: for n = 8, nBits is 3, so input 1 (001) lands at 4 (100).
  const int nBits = std::countr_zero(n);
  for (uint32_t i = 0; i < n; ++i) {
    uint32_t r = 0;
    for (int b = 0; b < nBits; ++b)
      r |= ((i >> b) & 1u) << (nBits - 1 - b);
    pRe[r] = pIn[i];
    pIm[r] = 0.0f;
  }
  for (uint32_t nBlock = 2; nBlock <= n; nBlock <<= 1) {
    const double d = 6.283185307179586 / nBlock;
    // The twiddles follow x(m) = 2cos(d)·x(m-1) - x(m-2), seeded with the angles -2d and -d, so
    // the first one computed has angle 0 (cos 1, sin 0), the next d, and so on: e^(+i 2 pi m /
    // nBlock).
    const double sm2 = std::sin(-2 * d), sm1 = std::sin(-d), cm2 = std::cos(-2 * d), cm1 = std::cos(-d);
    const double w = 2 * cm1;
    for (uint32_t i = 0; i < n; i += nBlock) {
      double ar2 = cm2, ar1 = cm1, ai2 = sm2, ai1 = sm1;
      for (uint32_t m = 0; m < nBlock / 2; ++m) {
        const uint32_t j = i + m, k = j + nBlock / 2;
        const double ar0 = w * ar1 - ar2;
        ar2 = ar1;
        ar1 = ar0;
        const double ai0 = w * ai1 - ai2;
        ai2 = ai1;
        ai1 = ai0;
        const double tr = ar0 * pRe[k] - ai0 * pIm[k];
        const double ti = ar0 * pIm[k] + ai0 * pRe[k];
        // Each result is rounded to float straight away, so the bitwise comparison also pins down
        // where rounding happens.
        pRe[k] = static_cast<float>(pRe[j] - tr);
        pIm[k] = static_cast<float>(pIm[j] - ti);
        pRe[j] = static_cast<float>(pRe[j] + tr);
        pIm[j] = static_cast<float>(pIm[j] + ti);
      }
    }
  }
}

} // namespace

TEST(ForwardFFT, GivesTheBitsOfThePlainTransform)
{
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> dist(-32768, 32767);
  // Each vector path the processor offers (the wider ones fall back when it lacks them).
  for (TransformVectorUnit eUnit : {TransformVectorUnit::Scalar, TransformVectorUnit::Avx2, TransformVectorUnit::Avx512}) {
    LimitTransformVectorUnit(eUnit);
    // Seventeen sizes, from 1 to 65536, including the trivial sizes 1 and 2.
    for (uint32_t n = 1; n <= 65536; n <<= 1) {
      std::vector<float> vecIn(n), vecRe(n), vecIm(n), vecPlainRe(n), vecPlainIm(n);
      for (float& f : vecIn)
        f = static_cast<float>(dist(rng));
      ForwardFFT(n, vecIn.data(), vecRe.data(), vecIm.data());
      PlainForwardFFT(n, vecIn.data(), vecPlainRe.data(), vecPlainIm.data());
      const int nUnit = static_cast<int>(eUnit);
      // memcmp requires identical bits, not a tolerance: every vector path must round exactly like
      // the plain loop.
      ASSERT_EQ(std::memcmp(vecRe.data(), vecPlainRe.data(), n * sizeof(float)), 0) << "n=" << n << " unit " << nUnit;
      ASSERT_EQ(std::memcmp(vecIm.data(), vecPlainIm.data(), n * sizeof(float)), 0) << "n=" << n << " unit " << nUnit;
    }
  }
  // Lifts the limit back to the widest unit for the tests that follow.
  LimitTransformVectorUnit(TransformVectorUnit::Avx512);
}

TEST(ForwardFFT, MatchesDirectDftForSmallSizes)
{
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> dist(-32768.0f, 32767.0f);
  for (uint32_t n : {1u, 2u, 4u, 8u, 16u, 32u, 128u, 512u}) {
    std::vector<float> vecIn(n), vecRe(n, -1.0f), vecIm(n, -1.0f);
    for (float& f : vecIn)
      f = dist(rng);
    ForwardFFT(n, vecIn.data(), vecRe.data(), vecIm.data());
    // The sum of |x| bounds the magnitude of every bin, so the tolerance grows with the input.
    double dScale = 0.0;
    for (float f : vecIn)
      dScale += std::abs(f);
    for (uint32_t k = 0; k < n; ++k) {
      std::complex<double> sum;
      for (uint32_t t = 0; t < n; ++t)
        sum += static_cast<double>(vecIn[t]) * std::polar(1.0, 2.0 * kPi * k * t / n);
      // The transform turns with e^(+i 2 pi k t / N) (the power is the same either way) and keeps
      // no normalisation; float storage bounds the error relative to the sum.
      EXPECT_NEAR(vecRe[k], sum.real(), dScale * 2e-6) << "n=" << n << " k=" << k;
      EXPECT_NEAR(vecIm[k], sum.imag(), dScale * 2e-6) << "n=" << n << " k=" << k;
    }
  }
}

TEST(ForwardFFT, RejectsMissingArraysBeforeBadSizes)
{
  float afIn[4] = {}, afRe[4] = {}, afIm[4] = {};
  // Size 3 is invalid too, yet the null array is reported, so the argument check must come before
  // the size check.
  EXPECT_EQ(ThrownText([&] { ForwardFFT(3, nullptr, afRe, afIm); }), "Invalid argument");
  EXPECT_EQ(ThrownText([&] { ForwardFFT(4, afIn, nullptr, afIm); }), "Invalid argument");
  EXPECT_EQ(ThrownText([&] { ForwardFFT(4, afIn, afRe, nullptr); }), "Invalid argument");
  // Zero counts as not a power of two.
  EXPECT_EQ(ThrownText([&] { ForwardFFT(0, afIn, afRe, afIm); }), "Number of samples must be power of 2");
  EXPECT_EQ(ThrownText([&] { ForwardFFT(3, afIn, afRe, afIm); }), "Number of samples must be power of 2");
  EXPECT_EQ(ThrownText([&] { PowerSpectrum(afRe, nullptr, 2, afIn); }), "Invalid argument");
}

TEST(PowerSpectrum, SquaresMagnitudesUpToCountOnly)
{
  const float afRe[3] = {3.0f, -1.0f, 9.0f};
  const float afIm[3] = {4.0f, 2.0f, 9.0f};
  float afOut[3] = {0.0f, 0.0f, -7.0f};
  // With a count of 2: 3² + 4² = 25 and (-1)² + 2² = 5; the third slot keeps its -7.
  PowerSpectrum(afRe, afIm, 2, afOut);
  EXPECT_EQ(afOut[0], 25.0f);
  EXPECT_EQ(afOut[1], 5.0f);
  EXPECT_EQ(afOut[2], -7.0f);
}

TEST(ExtractSamples, ConvertsTheFirstChannel)
{
  CSpectrumAnalyzer analyzer;
  // Unsigned 8-bit samples: only the first channel of each frame is read. 128 maps to 0 and 255 to
  // (255 - 128) · 64 = 8128.
  const std::vector<uint8_t> vec8Stereo = {128, 0, 255, 0};
  ASSERT_TRUE(analyzer.ExtractSamples(Block(2, 8, 44100, vec8Stereo)));
  EXPECT_EQ(analyzer.TransformSize(), 2u);
  EXPECT_EQ(analyzer.Samples()[0], 0.0f);
  EXPECT_EQ(analyzer.Samples()[1], 8128.0f);

  const std::vector<uint8_t> vec8Mono = {0, 128, 129};
  // Three mono samples pad to four: 0 maps to -128 · 64 = -8192 and 129 maps to 64.
  ASSERT_TRUE(analyzer.ExtractSamples(Block(1, 8, 44100, vec8Mono)));
  EXPECT_EQ(analyzer.TransformSize(), 4u);
  EXPECT_EQ(analyzer.Samples()[0], -8192.0f);
  EXPECT_EQ(analyzer.Samples()[2], 64.0f);

  // Five 16-bit values make two full stereo frames plus one leftover value, so the transform size
  // is 2.
  const std::vector<uint8_t> vec16Stereo = Pcm16({-32768, 5, 32767, -5, 1}); // trailing half frame
  ASSERT_TRUE(analyzer.ExtractSamples(Block(2, 16, 44100, vec16Stereo)));
  EXPECT_EQ(analyzer.TransformSize(), 2u);
  EXPECT_EQ(analyzer.Samples()[0], -32768.0f);
  EXPECT_EQ(analyzer.Samples()[1], 32767.0f);
}

TEST(ExtractSamples, PadsToAPowerOfTwoWithZeros)
{
  CSpectrumAnalyzer analyzer;
  analyzer.Prepare();
  // A longer block first: its samples must not leak into the padding of the next one.
  ASSERT_TRUE(analyzer.ExtractSamples(Block(1, 16, 44100, Pcm16(std::vector<int16_t>(300, 1000)))));
  ASSERT_TRUE(analyzer.ExtractSamples(Block(1, 16, 44100, Pcm16(std::vector<int16_t>(100, -7)))));
  EXPECT_EQ(analyzer.TransformSize(), 128u);
  for (uint32_t i = 0; i < 100; ++i)
    ASSERT_EQ(analyzer.Samples()[i], -7.0f);
  for (uint32_t i = 100; i < 128; ++i)
    ASSERT_EQ(analyzer.Samples()[i], 0.0f) << i;
}

TEST(AnalyzeBlock, UnsupportedOrEmptyBlocksLeaveTheLevelsAlone)
{
  CSpectrumAnalyzer analyzer;
  const std::vector<uint8_t> vecTone = Pcm16(std::vector<int16_t>(4096, 20000));
  ASSERT_TRUE(analyzer.AnalyzeBlock(Block(1, 16, 44100, vecTone)));
  const auto anBefore = analyzer.BandLevels();
  const std::vector<uint8_t> vecBytes(600, 200);
  const struct {
    int nChannels, nBits, nDataLength;
  } aCases[] = {{3, 8, 600}, {1, 24, 600}, {0, 16, 600}, {2, 16, 0}, {2, 16, -4}, {2, 16, 3}};
  for (const auto& c : aCases) {
    AudioBlockView block = Block(c.nChannels, c.nBits, 44100, vecBytes);
    block.nDataLength = c.nDataLength;
    EXPECT_FALSE(analyzer.AnalyzeBlock(block)) << c.nChannels << "ch " << c.nBits << "bit";
    // A refused block still resets the transform size to 0 and leaves the earlier levels
    // untouched.
    EXPECT_EQ(analyzer.TransformSize(), 0u);
    EXPECT_EQ(analyzer.BandLevels(), anBefore);
  }
}

TEST(AnalyzeBlock, BandsReadOneBinAgainstFullScale)
{
  // 1000 · 2048 / 44100 ≈ 46.4 lands on bin 46.
  EXPECT_EQ(CSpectrumAnalyzer::BandBin(1000, 2048, 44100), 46u);

  // A full-scale cosine exactly on bin 46 of a 2048-point transform: that bin holds (A N / 2)^2.
  std::vector<int16_t> vecSamples(2048);
  for (std::size_t i = 0; i < vecSamples.size(); ++i)
    vecSamples[i] = static_cast<int16_t>(std::lround(32767.0 * std::cos(2.0 * kPi * 46.0 * i / 2048.0)));
  CSpectrumAnalyzer analyzer;
  ASSERT_TRUE(analyzer.AnalyzeBlock(Block(1, 16, 44100, Pcm16(vecSamples))));
  EXPECT_EQ(analyzer.TransformSize(), 0u); // back to 0 between blocks
  const auto& anLevels = analyzer.BandLevels();
  // 20 · log10(1024²) ≈ 120.4, cut to 120 by the cast; the check allows 1 either way.
  const int32_t nExpected = static_cast<int32_t>(20.0 * std::log10(1024.0 * 1024.0)); // 120
  // Band 24 is the band that reads bin 46 at this size and rate.
  EXPECT_NEAR(anLevels[24], nExpected, 1);
  // Other bands read bins far from the tone: far below it.
  EXPECT_LT(anLevels[23], nExpected - 60);
  // A level this high shows as 100 on the display.
  EXPECT_EQ(analyzer.DisplayLevels()[24], 100);

  // At 11025 Hz only the 6000 Hz band lies above half the rate.
  ASSERT_TRUE(analyzer.AnalyzeBlock(Block(1, 16, 11025, Pcm16(vecSamples))));
  EXPECT_EQ(analyzer.BandLevels()[30], 0);
  EXPECT_NE(analyzer.BandLevels()[29], 0);
  // A rate of 0 puts every band above half the rate.
  ASSERT_TRUE(analyzer.AnalyzeBlock(Block(1, 16, 0, Pcm16(vecSamples))));
  EXPECT_EQ(analyzer.BandLevels(), (std::array<int32_t, 31>{}));
}

TEST(AnalyzeBlock, SilenceGivesTheLowestLevelAndAnEmptyDisplay)
{
  CSpectrumAnalyzer analyzer;
  // Both blocks hold 3528 frames: 14112 bytes of 16-bit stereo and 3528 bytes of 8-bit mono, where
  // 128 is silence.
  const std::vector<uint8_t> vecSilent16(14112, 0);
  const std::vector<uint8_t> vecSilent8(3528, 128);
  for (const AudioBlockView& block : {Block(2, 16, 44100, vecSilent16), Block(1, 8, 44100, vecSilent8)}) {
    ASSERT_TRUE(analyzer.AnalyzeBlock(block));
    // Silence reads as the lowest int32 value, and the display shows 0 in every band.
    for (int32_t nLevel : analyzer.BandLevels())
      EXPECT_EQ(nLevel, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(analyzer.DisplayLevels(), (std::array<int32_t, 31>{}));
  }
}

TEST(AnalyzeBlock, StaysWithinItsLimits)
{
  CSpectrumAnalyzer analyzer;
  // DataLength beyond the bytes handed over: only the bytes present are read.
  std::vector<uint8_t> vecShort(6, 128);
  AudioBlockView block = Block(1, 8, 44100, vecShort);
  // A declared length of 2^30 with only 6 bytes present gives 6 samples, padded to a transform of
  // 8.
  block.nDataLength = 1 << 30;
  ASSERT_TRUE(analyzer.ExtractSamples(block));
  EXPECT_EQ(analyzer.TransformSize(), 8u);

  // More bytes than the meter buffer and more samples than the work arrays: the first part counts.
  std::vector<uint8_t> vecHuge(CSpectrumAnalyzer::kMaxBlockBytes + 4096);
  std::mt19937 rng(3);
  for (uint8_t& n : vecHuge)
    n = static_cast<uint8_t>(rng());
  // 8-bit samples: more bytes than kMaxBlockBytes cap the transform at kMaxSamples.
  ASSERT_TRUE(analyzer.ExtractSamples(Block(1, 8, 44100, vecHuge)));
  EXPECT_EQ(analyzer.TransformSize(), CSpectrumAnalyzer::kMaxSamples);
  // The same random bytes read as 16-bit samples give noise, so the first band must rise above the
  // silence minimum.
  ASSERT_TRUE(analyzer.AnalyzeBlock(Block(1, 16, 44100, vecHuge)));
  EXPECT_GT(analyzer.BandLevels()[0], std::numeric_limits<int32_t>::min());
}
