#pragma once

// One track's encoder, whatever the format: MP3 (LAME), FLAC (libFLAC) or Ogg Opus (libopusenc).

#include "EncoderStream.h"
#include "TrackLoudness.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

class RecorderSettings;

// What a track is encoded to; taken from the settings when a session begins.
struct TrackFormat {
  int32_t nFormat = 0;             // RecorderSettings::kFormatMp3, kFormatFlac or kFormatOpus
  int32_t nMp3BitRateKbps = 128;   // MP3: the requested bit rate
  int32_t nMp3OutSampleRateHz = 0; // MP3: the requested output rate; 0 lets LAME choose
  int32_t nFlacLevel = 5;          // FLAC: compression level 0-8
  int32_t nOpusBitRateKbps = 160;  // Opus: bit rate 32-256 kbit/s

  static TrackFormat FromSettings(const RecorderSettings& settings);
  // The track files' extension: ".mp3", ".flac" or ".opus".
  const char* Extension() const;
};

// The rate Ogg Opus always decodes at; granule positions count at it.
inline constexpr int32_t kOpusRateHz = 48000;

// One track's encoder stream: opened at the track's first sample, finished at its last, so every
// track is a standalone file that tells its exact length (MP3: the Info header; FLAC: STREAMINFO's
// total samples and MD5; Opus: the pre-skip in the head and the end granule on the last page).
// Input: interleaved PCM, 1 or more channels, 8-bit unsigned or 16-bit signed little-endian; every
// format records 16-bit stereo (mono doubled, further channels left out) at one input rate per stream.
// Everything encoded goes to the file as it is made, with no buffering of its own beyond what the
// codec needs to make a frame or a page, so a killed program leaves a file that decodes up to there.
// One thread at a time.
class ITrackEncoder {
public:
  virtual ~ITrackEncoder() = default;
  // Encodes a block and writes what it makes to pFile (the same file for the whole stream). Returns
  // false when writing failed (errno tells why); throws CEncoderError when the codec fails.
  virtual bool Encode(const uint8_t* pData, size_t nBytes, int32_t nChannels, int32_t nBitsPerSample,
                      std::FILE* pFile) = 0;
  // Ends the stream in pFile: the samples the codec still holds, then the header fields that tell
  // the exact length (written in place through the descriptor). Returns false when writing failed.
  virtual bool Finish(std::FILE* pFile) = 0;
  // The loudness of what the stream decodes to, measured as it was encoded (no pass over the file):
  // FLAC's input (lossless), MP3's and Opus's own output decoded in memory, so the gain and peak are
  // those of the sound a player plays. Complete after Finish.
  virtual TrackGain Loudness() const = 0;
};

// Opens an encoder for a track of nInSampleRateHz input. Throws CEncoderError (MP3: the binding's own
// texts; FLAC and Opus: "The FLAC encoder ..." / "The Opus encoder ...").
std::unique_ptr<ITrackEncoder> OpenTrackEncoder(const TrackFormat& format, int32_t nInSampleRateHz);
