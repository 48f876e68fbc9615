#pragma once

// The MP3 encoder binding.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

class CTrackLoudness;

// The MP3 encoder binding: LAME's own library, loaded at run time from libmp3lame.so.0.
// A stream is opened, used and closed by one thread at a time (the capture thread, or the thread
// that stops the session after the capture thread has ended).

// An error of the encoder binding; what() is the message shown to the user.
class CEncoderError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// One open encoder stream with its settings and its own output buffers (opaque outside the binding).
struct EncoderStream;

// What LAME made of the requested settings (the MPEG version follows the output sample rate).
struct EncoderStreamInfo {
  int32_t nBitRateKbps = 0;     // the frames' bit rate
  int32_t nOutSampleRateHz = 0; // the frames' sample rate
  int32_t nMpegVersion = 0;     // 1 = MPEG-1, 2 = MPEG-2, 25 = MPEG-2.5
};

// The file the encoder library is loaded from.
inline constexpr const char* kEncoderLibraryFile = "libmp3lame.so.0";

// Loads the library from strFile and looks up its functions, once per process (a call after a
// successful load does nothing, whatever the file); safe to call from any thread. Throws
// CEncoderError("Error loading lame_enc.DLL\n...") when the library cannot be loaded and
// CEncoderError("Unable to get LAME interfaces") when a function is missing; a failed load is
// retried by the next call. OpenEncoderStream calls it with the default file.
void LoadEncoderLibrary(const std::string& strFile = kEncoderLibraryFile);

// Opens a stream: constant bit rate, joint stereo, private/copyright/original bits set, no CRC, no
// bit reservoir, no ID3 tags. The stream's first frame is reserved for LAME's Info header (frame
// count, bytes, encoder delay and padding), so one stream makes one standalone, gapless file: the
// stream's first output goes at the start of a file, and WriteEncoderInfoFrame fills it in at the end. An
// output rate that MP3 cannot carry is replaced by the nearest one it can; 0 lets LAME choose the one that
// suits the input rate and the bit rate (44100 Hz for 44100 Hz input at 128 to 320 kbit/s). Throws
// CEncoderError (load errors, or "ERRORR in beInitStream.").
EncoderStream* OpenEncoderStream(int32_t nBitRateKbps, int32_t nInSampleRateHz, int32_t nOutSampleRateHz);

// Encodes interleaved PCM (1 or 2 channels, 8-bit unsigned or 16-bit signed little-endian; other
// channel counts use their first two channels) and appends the frames to pFile. A trailing partial
// frame is not encoded. Any block size is accepted: it is encoded in pieces through fixed buffers.
// Returns false when writing to pFile failed (errno tells why); throws CEncoderError when LAME fails.
bool EncodeBlock(EncoderStream* pStream, const uint8_t* pData, size_t nBytes, int32_t nChannels,
                 int32_t nBitsPerSample, std::FILE* pFile);

// Hands out the samples the encoder still holds as final frames, written to pFile when it is not
// null (discarded otherwise). The stream must be closed afterwards. Returns false when writing failed.
bool FlushEncoderStream(EncoderStream* pStream, std::FILE* pFile);

// Writes the stream's Info header over the frame reserved for it at the start of pFile (offset 0,
// through the descriptor; the file's own position is left alone). Call after FlushEncoderStream,
// when the whole stream went into pFile. Returns false when writing failed (errno tells why). A
// file that never gets it keeps a silent frame there.
bool WriteEncoderInfoFrame(EncoderStream* pStream, std::FILE* pFile);

// From now on the frames the stream makes are also decoded in memory (LAME's own decoder) and the
// decoded sound is added to *pLoudness, which must outlive the stream: the loudness of what a
// player will hear. Nothing is measured when the library has no decoder.
void MeasureEncoderStream(EncoderStream* pStream, CTrackLoudness* pLoudness);

// Closes the stream and frees it (no flush). Null is allowed.
void CloseEncoderStream(EncoderStream* pStream);

// The settings LAME chose for an open stream.
EncoderStreamInfo GetEncoderStreamInfo(const EncoderStream* pStream);

// The output sample rate used for a requested one: itself when MP3 carries it, else the nearest MP3 rate.
int32_t Mp3OutSampleRate(int32_t nRequestedHz);

// The bit rate the frames get for a requested one at an MP3 output rate: itself when that MPEG
// version has it, else the nearest one it has (the lower of two as near), as LAME chooses.
int32_t Mp3BitRate(int32_t nRequestedKbps, int32_t nOutSampleRateHz);

// Converts nFrames frames of a block format the encoders take (1 or more channels, 8-bit unsigned or
// 16-bit signed little-endian) to 16-bit interleaved stereo: mono is doubled, further channels are
// left out, 8-bit samples are shifted up without loss.
void ConvertFrames(const uint8_t* pIn, int nFrames, int32_t nChannels, int32_t nBitsPerSample, int16_t* pOut);

struct EncoderStreamCloser {
  void operator()(EncoderStream* pStream) const { CloseEncoderStream(pStream); }
};
using EncoderStreamPtr = std::unique_ptr<EncoderStream, EncoderStreamCloser>;
