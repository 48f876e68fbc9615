// Track loudness by EBU R128 (libebur128), written as ReplayGain 2.0 and Opus R128 gains.
#include "TrackLoudness.h"

#include "EncoderStream.h"

#include <ebur128.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// Frames per pass; each pass's stereo buffer holds twice this many 16-bit samples, 8192 samples or
// 16 KiB on the stack.
constexpr int kChunkFrames = 4096;

// Fixed-point text with nDecimals, independent of the locale (a recorder in a German desktop still
// writes "-3.21", never "-3,21").
std::string Fixed(double dValue, int nDecimals)
{
  std::array<char, 64> aText{};
  const auto result =
      std::to_chars(aText.data(), aText.data() + aText.size(), dValue, std::chars_format::fixed, nDecimals);
  // to_chars writes no terminator, so the text runs from the buffer's start to result.ptr; 64
  // bytes is ample for gains and peaks at 2 or 6 decimals.
  return std::string(aText.data(), result.ptr);
}

} // namespace

std::string TrackGain::GainText() const
{
  // Gain is reference minus loudness: a track at -14.79 LUFS gives -18 - (-14.79) = -3.21, written
  // "-3.21 dB".
  return Fixed(kReplayGainReferenceLufs - dLoudnessLufs, 2) + " dB";
}

std::string TrackGain::PeakText() const
{
  return Fixed(dPeak, 6);
}

std::string TrackGain::R128GainText() const
{
  // Q7.8 counts 1/256 dB: -18.18 LUFS gives (-23 + 18.18) * 256 = -1233.92, rounded to -1234; the
  // clamp keeps it within a signed 16-bit value.
  const double dQ78 = std::round((kR128ReferenceLufs - dLoudnessLufs) * 256.0);
  return std::to_string(static_cast<int>(std::clamp(dQ78, -32768.0, 32767.0)));
}

struct CTrackLoudness::Meter {
  explicit Meter(ebur128_state* pState) : m_pState(pState) {}
  ~Meter() { ebur128_destroy(&m_pState); }
  Meter(const Meter&) = delete;
  Meter& operator=(const Meter&) = delete;
  ebur128_state* m_pState;
};

CTrackLoudness::CTrackLoudness(int32_t nSampleRateHz)
{
  // The meter always takes two channels; a rate of zero or less leaves m_pMeter null.
  ebur128_state* pState = nSampleRateHz > 0 ? ebur128_init(2, static_cast<unsigned long>(nSampleRateHz),
                                                           EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK)
                                            : nullptr;
  if (pState)
    m_pMeter = std::make_unique<Meter>(pState);
}

CTrackLoudness::~CTrackLoudness() = default;

void CTrackLoudness::Add(const uint8_t* pData, size_t nBytes, int32_t nChannels, int32_t nBitsPerSample)
{
  if (!m_pMeter || !pData || nChannels < 1 || (nBitsPerSample != 8 && nBitsPerSample != 16))
    return;
  // Bytes per interleaved frame: 16-bit stereo is 4, 8-bit mono is 1.
  const size_t nFrameBytes = static_cast<size_t>(nChannels) * static_cast<size_t>(nBitsPerSample / 8);
  std::array<int16_t, kChunkFrames * 2> aPcm{};
  // Whole frames only: 10 bytes of 16-bit stereo give 2 frames, and the 2 bytes left over are not
  // measured.
  for (size_t nFramesLeft = nBytes / nFrameBytes; nFramesLeft > 0;) {
    // At most kChunkFrames per pass, so the frames fit aPcm.
    const int nFrames = static_cast<int>(std::min<size_t>(nFramesLeft, kChunkFrames));
    ConvertFrames(pData, nFrames, nChannels, nBitsPerSample, aPcm.data());
    if (ebur128_add_frames_short(m_pMeter->m_pState, aPcm.data(), static_cast<size_t>(nFrames)) !=
        EBUR128_SUCCESS)
      return; // out of memory: the figure covers what came before
    pData += static_cast<size_t>(nFrames) * nFrameBytes;
    nFramesLeft -= static_cast<size_t>(nFrames);
  }
}

void CTrackLoudness::AddPlanar(const int16_t* pLeft, const int16_t* pRight, size_t nFrames)
{
  std::array<int16_t, kChunkFrames * 2> aPcm{};
  while (m_pMeter && nFrames > 0) {
    const size_t nChunk = std::min<size_t>(nFrames, kChunkFrames);
    for (size_t i = 0; i < nChunk; ++i) {
      // Interleaves as L R L R, the order the meter's two channels expect.
      aPcm[2 * i] = pLeft[i];
      aPcm[2 * i + 1] = pRight[i];
    }
    if (ebur128_add_frames_short(m_pMeter->m_pState, aPcm.data(), nChunk) != EBUR128_SUCCESS)
      return;
    pLeft += nChunk;
    pRight += nChunk;
    nFrames -= nChunk;
  }
}

void CTrackLoudness::AddFloat(const float* pStereo, size_t nFrames)
{
  if (m_pMeter && nFrames > 0)
    ebur128_add_frames_float(m_pMeter->m_pState, pStereo, nFrames);
}

TrackGain CTrackLoudness::Result() const
{
  TrackGain gain;
  double dLoudness = 0.0;
  if (!m_pMeter || ebur128_loudness_global(m_pMeter->m_pState, &dLoudness) != EBUR128_SUCCESS ||
      !std::isfinite(dLoudness))
    return gain; // shorter than one 400 ms block, or all of it below the absolute gate (-70 LUFS)
  double dPeak = 0.0;
  // Peak is the larger of the two channels' peaks; a channel whose query fails counts as 0.
  for (unsigned int nChannel = 0; nChannel < 2; ++nChannel) {
    double dChannelPeak = 0.0;
    if (ebur128_sample_peak(m_pMeter->m_pState, nChannel, &dChannelPeak) == EBUR128_SUCCESS)
      dPeak = std::max(dPeak, dChannelPeak);
  }
  // Set only once a finite integrated loudness exists; otherwise the default unknown gain is
  // returned.
  gain.bKnown = true;
  gain.dLoudnessLufs = dLoudness;
  gain.dPeak = dPeak;
  return gain;
}
