// The track-change split: held audio, and the search for where two tracks meet: a silence, else a
// change in the sound.
#include "CTrackChangeSplitter.h"

#include <array>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace {

// The sound is described every 10 ms by the loudness (cube root of the energy) of kBands bands of a
// kFftSize-point spectrum. Loudness rather than decibels: a track fading in from nothing counts by
// how loud it is, not by how far it rose above nothing, so a crossfade splits near its middle.
constexpr int kHopsPerSecond = 100;
constexpr int kFftSize = 1024;
constexpr int kBands = 20;
constexpr double kLowestHz = 60.0;
constexpr double kHighestHz = 16000.0;
// The old and the new track's sound must differ by this share of their mean loudness (about a
// 3 dB change of level alone) for a change in the sound to count.
constexpr double kMinContrast = 0.25;
// How far after the searched range the new track's sound is taken from, where held.
constexpr int kNewReferenceMs = 1000;

using Levels = std::array<double, kBands>;

void Fft(std::vector<std::complex<double>>& a)
{
  const std::size_t n = a.size();
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1)
      j ^= bit;
    j ^= bit;
    if (i < j)
      std::swap(a[i], a[j]);
  }
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> wk(1.0, 0.0);
      for (std::size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> u = a[i + k];
        const std::complex<double> v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        wk *= w;
      }
    }
  }
}

double MeanDistance(const Levels& a, const Levels& b)
{
  double dSum = 0.0;
  for (int i = 0; i < kBands; ++i)
    dSum += std::abs(a[static_cast<std::size_t>(i)] - b[static_cast<std::size_t>(i)]);
  return dSum / kBands;
}

} // namespace

void CTrackChangeSplitter::Reset(std::size_t nFrameBytes, int64_t nWindowBytes, int64_t nMinRunBytes,
                                 int64_t nHoldBytes, const AudioFormat& fmt)
{
  m_nFrameBytes = std::max<int64_t>(1, static_cast<int64_t>(nFrameBytes));
  m_nWindowBytes = std::max<int64_t>(0, nWindowBytes);
  m_nMinRunBytes = std::max<int64_t>(1, nMinRunBytes);
  m_nHoldBytes = std::max<int64_t>(0, nHoldBytes);
  const bool bKnown = fmt.nChannels > 0 && (fmt.nBitsPerSample == 8 || fmt.nBitsPerSample == 16) &&
                      fmt.nSampleRateHz >= 8000 && static_cast<int64_t>(fmt.FrameBytes()) == m_nFrameBytes;
  m_fmt = bKnown ? fmt : AudioFormat{};
  m_nBytesPerSecond = bKnown ? m_nFrameBytes * fmt.nSampleRateHz : 0;
  m_nStart = 0;
  m_nLastSplit = -1;
  m_held.clear();
  m_changes.clear();
  // One allocation for the hold and a few blocks beyond it, not one per block.
  m_held.reserve(static_cast<std::size_t>(m_nHoldBytes + m_nWindowBytes * 2));
}

void CTrackChangeSplitter::Push(const uint8_t* pData, std::size_t nBytes)
{
  m_held.insert(m_held.end(), pData, pData + nBytes);
}

void CTrackChangeSplitter::AddChange(int64_t nPosition, NowPlaying info, int64_t nLatencyBytes, bool bSplit)
{
  m_changes.push_back(Change{nPosition, std::move(info), std::max<int64_t>(0, nLatencyBytes), bSplit});
}

int64_t CTrackChangeSplitter::NewReferenceBytes() const
{
  return m_nBytesPerSecond * kNewReferenceMs / 1000;
}

int64_t CTrackChangeSplitter::FindSilence(int64_t nFirst, int64_t nLast, int64_t nFrom, int64_t nTo) const
{
  int64_t nBest = -1;
  int64_t nBestDistance = 0;
  int64_t nRunStart = -1;
  for (int64_t nPos = nFirst; nPos <= nLast; ++nPos) {
    const bool bZero = nPos < nLast && m_held[static_cast<std::size_t>(nPos - m_nStart)] == 0;
    if (bZero) {
      if (nRunStart < 0)
        nRunStart = nPos;
      continue;
    }
    if (nRunStart < 0)
      continue;
    // A run of zero bytes [nRunStart, nPos): its whole frames count, and the split goes where the
    // silence ends, so the next track begins with its first sound.
    const int64_t nRunFirst = AlignUp(nRunStart);
    const int64_t nRunLast = AlignDown(nPos);
    nRunStart = -1;
    if (nRunLast - nRunFirst < m_nMinRunBytes)
      continue;
    const int64_t nDistance = nTo < nRunFirst ? nRunFirst - nTo : (nFrom > nRunLast ? nFrom - nRunLast : 0);
    if (nBest < 0 || nDistance < nBestDistance) {
      nBest = nRunLast;
      nBestDistance = nDistance;
    }
  }
  return nBest;
}

int64_t CTrackChangeSplitter::FindSoundChange(int64_t nFrom, int64_t nTo) const
{
  const int64_t nHop = m_nBytesPerSecond / kHopsPerSecond / m_nFrameBytes; // frames per hop
  const int64_t nRefHops = kReferenceMs * kHopsPerSecond / 1000;
  // The new track's reference reaches as far as the audio held: the further from the change, the
  // purer its sound after a crossfade.
  const int64_t nNewRefHops = std::max<int64_t>(nRefHops, kNewReferenceMs * kHopsPerSecond / 1000);
  // Hop k describes the sound around frame position nFirstCentre + k hops; the old track's
  // reference hops come before nFrom, the new track's after nTo.
  const int64_t nHeldFrames = static_cast<int64_t>(m_held.size()) / m_nFrameBytes;
  const int64_t nFromFrame = (nFrom - m_nStart) / m_nFrameBytes;
  const int64_t nToFrame = (nTo - m_nStart) / m_nFrameBytes;
  const int64_t nFirstCentre = std::max<int64_t>(kFftSize / 2, nFromFrame - nRefHops * nHop);
  const int64_t nLastCentre = std::min<int64_t>(nHeldFrames - kFftSize / 2, nToFrame + nNewRefHops * nHop);
  if (nHop <= 0 || nLastCentre - nFirstCentre < 2 * nRefHops * nHop)
    return -1;
  const int64_t nHops = (nLastCentre - nFirstCentre) / nHop + 1;

  // Band edges in FFT bins, spaced evenly on a log scale up to the band the rate allows.
  const double dBinHz = static_cast<double>(m_fmt.nSampleRateHz) / kFftSize;
  const double dTopHz = std::min(kHighestHz, m_fmt.nSampleRateHz / 2.0);
  std::array<int, kBands + 1> anEdge{};
  for (int i = 0; i <= kBands; ++i) {
    const double dHz = kLowestHz * std::pow(dTopHz / kLowestHz, static_cast<double>(i) / kBands);
    anEdge[static_cast<std::size_t>(i)] = std::max(1, static_cast<int>(std::lround(dHz / dBinHz)));
  }
  std::array<double, kFftSize> adWindow{};
  for (int i = 0; i < kFftSize; ++i)
    adWindow[static_cast<std::size_t>(i)] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / kFftSize);

  const int nChannels = std::min(m_fmt.nChannels, 2);
  const auto Sample = [&](int64_t nFrame) {
    const uint8_t* pFrame = m_held.data() + nFrame * m_nFrameBytes;
    double dSum = 0.0;
    for (int c = 0; c < nChannels; ++c) {
      if (m_fmt.nBitsPerSample == 16) {
        int16_t n;
        std::memcpy(&n, pFrame + 2 * c, 2);
        dSum += n / 32768.0;
      } else {
        dSum += (pFrame[c] - 128) / 128.0;
      }
    }
    return dSum / nChannels;
  };

  std::vector<Levels> levels(static_cast<std::size_t>(nHops));
  std::vector<std::complex<double>> spectrum(kFftSize);
  for (int64_t k = 0; k < nHops; ++k) {
    const int64_t nStartFrame = nFirstCentre + k * nHop - kFftSize / 2;
    for (int i = 0; i < kFftSize; ++i)
      spectrum[static_cast<std::size_t>(i)] = Sample(nStartFrame + i) * adWindow[static_cast<std::size_t>(i)];
    Fft(spectrum);
    Levels& out = levels[static_cast<std::size_t>(k)];
    for (int b = 0; b < kBands; ++b) {
      double dEnergy = 0.0;
      const int nEnd =
          std::max(anEdge[static_cast<std::size_t>(b) + 1], anEdge[static_cast<std::size_t>(b)] + 1);
      for (int bin = anEdge[static_cast<std::size_t>(b)]; bin < nEnd && bin < kFftSize / 2; ++bin)
        dEnergy += std::norm(spectrum[static_cast<std::size_t>(bin)]);
      // Relative to a full-scale sine filling one band.
      out[static_cast<std::size_t>(b)] = std::cbrt(dEnergy / (kFftSize * kFftSize / 16.0));
    }
  }

  // The references: the mean levels of the hops before nFrom and after nTo (at least a few).
  const int64_t nSearchFirst =
      std::clamp<int64_t>((nFromFrame - nFirstCentre + nHop - 1) / nHop, nRefHops / 3, nHops - 1);
  const int64_t nSearchLast =
      std::clamp<int64_t>((nToFrame - nFirstCentre) / nHop, nSearchFirst + 1, nHops - 1 - nRefHops / 3);
  if (nSearchLast <= nSearchFirst)
    return -1;
  const auto Mean = [&levels](int64_t nFirst, int64_t nEnd) {
    Levels mean{};
    for (int64_t k = nFirst; k < nEnd; ++k)
      for (int b = 0; b < kBands; ++b)
        mean[static_cast<std::size_t>(b)] += levels[static_cast<std::size_t>(k)][static_cast<std::size_t>(b)];
    for (double& d : mean)
      d /= static_cast<double>(nEnd - nFirst);
    return mean;
  };
  const Levels oldRef = Mean(0, nSearchFirst);
  const Levels newRef = Mean(nSearchLast + 1, nHops);
  double dLoudness = 0.0;
  for (int b = 0; b < kBands; ++b)
    dLoudness += (oldRef[static_cast<std::size_t>(b)] + newRef[static_cast<std::size_t>(b)]) / 2.0 / kBands;
  if (dLoudness <= 0.0 || MeanDistance(oldRef, newRef) < kMinContrast * dLoudness)
    return -1;

  // Each hop in the range leans to the old or the new sound; the split is where everything before
  // leans old and everything after leans new as much as can be: the least prefix sum of the leanings.
  double dSum = 0.0;
  double dBest = 0.0;
  int64_t nBest = nSearchFirst;
  for (int64_t k = nSearchFirst; k <= nSearchLast; ++k) {
    const Levels& l = levels[static_cast<std::size_t>(k)];
    dSum += MeanDistance(l, oldRef) - MeanDistance(l, newRef);
    if (dSum < dBest) {
      dBest = dSum;
      nBest = k + 1;
    }
  }
  // Between the last old-leaning hop and the first new-leaning one.
  const int64_t nFrame = nFirstCentre + nBest * nHop - nHop / 2;
  return std::clamp(m_nStart + nFrame * m_nFrameBytes, nFrom, nTo);
}

int64_t CTrackChangeSplitter::FindSplit(int64_t nPosition, int64_t nLatencyBytes) const
{
  const int64_t nReport = nPosition - std::max<int64_t>(0, nLatencyBytes);
  // Nothing before the last split and the old sound that stands before it.
  const int64_t nFloor =
      m_nLastSplit < 0 ? m_nStart : std::max(m_nStart, AlignUp(m_nLastSplit + ReferenceBytes()));
  const int64_t nEnd = AlignDown(End());
  const auto Silence = [&](int64_t nFirst, int64_t nLast) {
    nFirst = std::max(nFloor, nFirst);
    nLast = std::min(End(), nLast);
    return nFirst <= nLast ? FindSilence(nFirst, nLast, nReport, nPosition) : -1;
  };
  const auto SoundChange = [&](int64_t nFrom, int64_t nTo) -> int64_t {
    nFrom = std::max(nFloor, AlignDown(nFrom));
    nTo = std::min(nEnd, AlignDown(nTo));
    if (m_nBytesPerSecond <= 0 || nFrom >= nTo)
      return -1;
    const int64_t nSound = FindSoundChange(nFrom, nTo);
    return nSound < 0 ? -1 : AlignDown(nSound);
  };
  // A title reported as the stream begins begins with it (as early as what is still held).
  if (m_nBytesPerSecond > 0 && nReport - MarginBytes() <= 0)
    return m_nStart;
  // Where the change must be: from the report moment (widened by the margin) to where its sound
  // arrives. A silence there, else a change in the sound there, else a silence further off.
  if (const int64_t nSilence = Silence(nReport - MarginBytes(), nPosition + MarginBytes()); nSilence >= 0)
    return nSilence;
  if (const int64_t nSound = SoundChange(nReport - MarginBytes(), nPosition + MarginBytes()); nSound >= 0)
    return nSound;
  if (const int64_t nSilence = Silence(std::min(nPosition - m_nWindowBytes, nReport - LateBytes()),
                                       std::max(nPosition + m_nWindowBytes, nPosition + EarlyBytes()));
      nSilence >= 0)
    return nSilence;
  // A player that reported late (the change lies before the report) or announced early (after the
  // position): each direction on its own, so that its references are the two songs around it.
  const int64_t nLate = SoundChange(nReport - LateBytes(), nPosition + MarginBytes());
  const int64_t nEarly = SoundChange(nReport - MarginBytes(), nPosition + EarlyBytes());
  const auto Distance = [&](int64_t n) {
    return n < nReport ? nReport - n : (n > nPosition ? n - nPosition : 0);
  };
  if (nLate >= 0 && (nEarly < 0 || Distance(nLate) <= Distance(nEarly)))
    return nLate;
  if (nEarly >= 0)
    return nEarly;
  return std::clamp(AlignDown(nPosition), m_nStart, nEnd);
}
