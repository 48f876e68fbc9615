#pragma once

// Which of two tones sounds where in a decoded track: for tests that split tones into tracks.

#include "Mp3Inspect.h"

#include <cmath>
#include <cstddef>

// The amplitude (0..1) of a frequency in the first channel over nFrames frames from nStart.
inline double ToneAmplitude(const DecodedAudio& audio, size_t nStart, size_t nFrames, double dHz)
{
  double dRe = 0;
  double dIm = 0;
  for (size_t k = 0; k < nFrames; ++k) {
    const double d = audio.samples[(nStart + k) * static_cast<size_t>(audio.nChannels)] / 32768.0;
    const double dPhase = 2 * M_PI * dHz * static_cast<double>(nStart + k) / audio.nSampleRateHz;
    dRe += d * std::cos(dPhase);
    dIm += d * std::sin(dPhase);
  }
  return 2.0 * std::hypot(dRe, dIm) / static_cast<double>(nFrames);
}

// Seconds at the start (or the end) of a track that belong to the other track: 20 ms windows,
// counted from the edge while the other tone is louder than the track's own (silence is no one's).
inline double OtherTrackSeconds(const DecodedAudio& audio, bool bAtEnd, double dOwnHz, double dOtherHz)
{
  const size_t nWindow = static_cast<size_t>(audio.nSampleRateHz / 50);
  const size_t nFrames = audio.samples.size() / static_cast<size_t>(audio.nChannels);
  double dSeconds = 0;
  for (size_t i = 0; (i + 1) * nWindow <= nFrames; ++i) {
    const size_t nStart = bAtEnd ? nFrames - (i + 1) * nWindow : i * nWindow;
    const double dOwn = ToneAmplitude(audio, nStart, nWindow, dOwnHz);
    const double dOther = ToneAmplitude(audio, nStart, nWindow, dOtherHz);
    if (dOwn > dOther || dOther < 0.02)
      break;
    dSeconds += 0.02;
  }
  return dSeconds;
}
