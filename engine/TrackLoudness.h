#pragma once

// A track's loudness for players that level tracks from different sources (ReplayGain 2.0 and, in
// Ogg Opus, R128_TRACK_GAIN): measured while the track records, from the PCM its encoder gets.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// ReplayGain 2.0 plays every track at -18 LUFS; Ogg Opus's R128 gains aim at -23 LUFS.
inline constexpr double kReplayGainReferenceLufs = -18.0;
inline constexpr double kR128ReferenceLufs = -23.0;

// One track's measurement.
struct TrackGain {
  bool bKnown = false;        // false: nothing measured, or too short or too quiet to have a loudness
  double dLoudnessLufs = 0.0; // EBU R128 integrated loudness (gated, ITU-R BS.1770)
  double dPeak = 0.0;         // the largest sample, 1.0 = full scale

  // ReplayGain 2.0 track gain, as its tag writes it: "-3.21 dB" (two decimals, '.' whatever the locale).
  std::string GainText() const;
  // ReplayGain track peak, as its tag writes it: "0.988123".
  std::string PeakText() const;
  // Ogg Opus's R128_TRACK_GAIN: the gain to -23 LUFS in 1/256 dB (Q7.8), as its tag writes it: "-1234".
  std::string R128GainText() const;
};

// Measures one track's stereo audio: the blocks a lossless encoder gets, in its format conversion
// (16-bit stereo; mono doubled, further channels left out), or what a lossy encoder's output decodes
// to, as a player will hear it. The integrated loudness is exact (no histogram): it keeps one small entry per
// 100 ms of audio (its 400 ms blocks overlap by three quarters), about 1 MB per hour of track. The peak is
// the sample peak. One thread at a time.
class CTrackLoudness {
public:
  explicit CTrackLoudness(int32_t nSampleRateHz);
  ~CTrackLoudness();
  CTrackLoudness(const CTrackLoudness&) = delete;
  CTrackLoudness& operator=(const CTrackLoudness&) = delete;

  // Interleaved PCM as the encoders take it: 1 or more channels, 8-bit unsigned or 16-bit signed LE.
  void Add(const uint8_t* pData, size_t nBytes, int32_t nChannels, int32_t nBitsPerSample);
  // Decoded audio: two channels, each its own array of 16-bit samples; or interleaved stereo floats
  // (1.0 = full scale, a decoder's output beyond it counts).
  void AddPlanar(const int16_t* pLeft, const int16_t* pRight, size_t nFrames);
  void AddFloat(const float* pStereo, size_t nFrames);
  // The loudness and peak of everything added so far.
  TrackGain Result() const;

private:
  struct Meter;
  std::unique_ptr<Meter> m_pMeter; // null when the meter could not be set up: nothing is measured
};
