// The MP3 encoder binding over LAME, loaded at run time.
#include "EncoderStream.h"

#include "CDynamicLibrary.h"
#include "TrackLoudness.h"

#include <QCoreApplication>

#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include <unistd.h>

namespace {

constexpr const char* kLibraryPackage = "libmp3lame0";

// Frames handed to LAME per call.
constexpr int kChunkFrames = 16384;
// The most samples a channel one decoded frame gives (MPEG-1 Layer III: 1152), with room to spare.
constexpr size_t kMaxDecodedFrameSamples = 4 * 1152;
// What LAME may hold back and hand out with a later call: its look-ahead and one frame in the making.
constexpr int64_t kHeldBackSamples = 2 * 1152 + 576;

// The output buffer one call may need: LAME's own worst-case rule (1.25 bytes per sample plus 7200)
// and the constant bit rate's bytes per sample, whichever is more, counted in output samples, since
// a stream that resamples upward makes more samples than it was given.
size_t OutputBytesFor(int32_t nInRateHz, int32_t nOutRateHz, int32_t nBitRateKbps)
{
  const int64_t nOutSamples =
      (static_cast<int64_t>(kChunkFrames) * nOutRateHz + nInRateHz - 1) / nInRateHz + kHeldBackSamples;
  const double dCbrBytesPerSample = static_cast<double>(nBitRateKbps) * 1000.0 / 8.0 / nOutRateHz;
  const double dBytesPerSample = std::max(1.25, dCbrBytesPerSample);
  return static_cast<size_t>(static_cast<double>(nOutSamples) * dBytesPerSample) + 7200;
}

// The LAME functions the binding uses, resolved once per process.
struct LameApi {
  decltype(&lame_init) init = nullptr;
  decltype(&lame_close) close = nullptr;
  decltype(&lame_set_num_channels) set_num_channels = nullptr;
  decltype(&lame_set_in_samplerate) set_in_samplerate = nullptr;
  decltype(&lame_set_out_samplerate) set_out_samplerate = nullptr;
  decltype(&lame_set_VBR) set_VBR = nullptr;
  decltype(&lame_set_brate) set_brate = nullptr;
  decltype(&lame_set_mode) set_mode = nullptr;
  decltype(&lame_set_copyright) set_copyright = nullptr;
  decltype(&lame_set_original) set_original = nullptr;
  decltype(&lame_set_error_protection) set_error_protection = nullptr;
  decltype(&lame_set_extension) set_extension = nullptr;
  decltype(&lame_set_disable_reservoir) set_disable_reservoir = nullptr;
  decltype(&lame_set_bWriteVbrTag) set_bWriteVbrTag = nullptr;
  decltype(&lame_set_write_id3tag_automatic) set_write_id3tag_automatic = nullptr;
  decltype(&lame_init_params) init_params = nullptr;
  decltype(&lame_encode_buffer_interleaved) encode_buffer_interleaved = nullptr;
  decltype(&lame_encode_flush) encode_flush = nullptr;
  decltype(&lame_get_brate) get_brate = nullptr;
  decltype(&lame_get_out_samplerate) get_out_samplerate = nullptr;
  decltype(&lame_get_version) get_version = nullptr;
  decltype(&lame_get_lametag_frame) get_lametag_frame = nullptr;
  // The decoder (optional: the loudness of the frames).
  decltype(&hip_decode_init) hip_init = nullptr;
  decltype(&hip_decode1) hip_decode_frame = nullptr;
  decltype(&hip_decode_exit) hip_exit = nullptr;
};

std::mutex g_loadMutex;
bool g_bLoaded = false; // guarded by g_loadMutex; never cleared after a successful load
LameApi g_api;          // written once under g_loadMutex before g_bLoaded is set
// The loaded library (never closed: streams may run until exit).
std::unique_ptr<CDynamicLibrary> g_pLibrary;

const LameApi& Api()
{
  LoadEncoderLibrary();
  return g_api;
}

} // namespace

struct EncoderStream {
  lame_global_flags* pFlags = nullptr;
  int32_t nBitRateKbps = 0;
  int32_t nInSampleRateHz = 0;
  int32_t nOutSampleRateHz = 0;
  // Allocated once per stream, for its own rates: nothing on the encoding path allocates.
  std::array<int16_t, kChunkFrames * 2> aPcm{};
  std::vector<unsigned char> vecOutput;
  // Measuring: the frames decoded again, one at a time (at most 1152 samples a channel each).
  hip_t hip = nullptr;
  CTrackLoudness* pLoudness = nullptr;
  std::vector<short> vecLeft;
  std::vector<short> vecRight;
};

void LoadEncoderLibrary(const std::string& strFile)
{
  std::lock_guard lock(g_loadMutex);
  if (g_bLoaded)
    return;
  std::string strWhy;
  std::unique_ptr<CDynamicLibrary> pLibrary = CDynamicLibrary::Open(strFile, &strWhy);
  if (!pLibrary) {
    throw CEncoderError(QCoreApplication::translate("EncoderStream",
                                                    "Error loading lame_enc.DLL\nThe MP3 encoder %1 "
                                                    "could not be loaded (Debian package %2): %3")
                            .arg(QString::fromStdString(strFile), QString::fromLatin1(kLibraryPackage),
                                 QString::fromStdString(strWhy))
                            .toStdString());
  }
  LameApi api;
  const CDynamicLibrary& lib = *pLibrary;
  const bool bAll =
      lib.Resolve("lame_init", api.init) && lib.Resolve("lame_close", api.close) &&
      lib.Resolve("lame_set_num_channels", api.set_num_channels) &&
      lib.Resolve("lame_set_in_samplerate", api.set_in_samplerate) &&
      lib.Resolve("lame_set_out_samplerate", api.set_out_samplerate) &&
      lib.Resolve("lame_set_VBR", api.set_VBR) && lib.Resolve("lame_set_brate", api.set_brate) &&
      lib.Resolve("lame_set_mode", api.set_mode) && lib.Resolve("lame_set_copyright", api.set_copyright) &&
      lib.Resolve("lame_set_original", api.set_original) &&
      lib.Resolve("lame_set_error_protection", api.set_error_protection) &&
      lib.Resolve("lame_set_extension", api.set_extension) &&
      lib.Resolve("lame_set_disable_reservoir", api.set_disable_reservoir) &&
      lib.Resolve("lame_set_bWriteVbrTag", api.set_bWriteVbrTag) &&
      lib.Resolve("lame_set_write_id3tag_automatic", api.set_write_id3tag_automatic) &&
      lib.Resolve("lame_init_params", api.init_params) &&
      lib.Resolve("lame_encode_buffer_interleaved", api.encode_buffer_interleaved) &&
      lib.Resolve("lame_encode_flush", api.encode_flush) && lib.Resolve("lame_get_brate", api.get_brate) &&
      lib.Resolve("lame_get_out_samplerate", api.get_out_samplerate) &&
      lib.Resolve("lame_get_version", api.get_version) &&
      lib.Resolve("lame_get_lametag_frame", api.get_lametag_frame);
  if (!bAll)
    throw CEncoderError(QCoreApplication::translate("EncoderStream", "Unable to get LAME interfaces")
                            .toStdString()); // pLibrary unloads it again
  if (!lib.Resolve("hip_decode_init", api.hip_init) || !lib.Resolve("hip_decode1", api.hip_decode_frame) ||
      !lib.Resolve("hip_decode_exit", api.hip_exit))
    api.hip_init = nullptr;
  g_api = api;
  pLibrary->KeepLoaded();
  g_pLibrary = std::move(pLibrary);
  g_bLoaded = true;
}

int32_t Mp3OutSampleRate(int32_t nRequestedHz)
{
  static constexpr std::array<int32_t, 9> kRates = {8000,  11025, 12000, 16000, 22050,
                                                    24000, 32000, 44100, 48000};
  int32_t nBest = kRates.back();
  int64_t nBestDistance = INT64_MAX;
  for (const int32_t nRate : kRates) {
    const int64_t nDistance = std::llabs(static_cast<int64_t>(nRate) - nRequestedHz);
    if (nDistance < nBestDistance) {
      nBest = nRate;
      nBestDistance = nDistance;
    }
  }
  return nBest;
}

int32_t Mp3BitRate(int32_t nRequestedKbps, int32_t nOutSampleRateHz)
{
  // MPEG-1 (32000 Hz and up), MPEG-2 (16000 to 24000 Hz), MPEG-2.5 (below 16000 Hz).
  static constexpr std::array<int32_t, 14> kMpeg1 = {32,  40,  48,  56,  64,  80,  96,
                                                     112, 128, 160, 192, 224, 256, 320};
  static constexpr std::array<int32_t, 14> kMpeg2 = {8,  16, 24, 32,  40,  48,  56,
                                                     64, 80, 96, 112, 128, 144, 160};
  static constexpr std::array<int32_t, 8> kMpeg25 = {8, 16, 24, 32, 40, 48, 56, 64};
  const auto nearest = [nRequestedKbps](const auto& rates) {
    int32_t nBest = rates.front();
    for (const int32_t nRate : rates)
      if (std::llabs(static_cast<int64_t>(nRate) - nRequestedKbps) <
          std::llabs(static_cast<int64_t>(nBest) - nRequestedKbps))
        nBest = nRate;
    return nBest;
  };
  if (nOutSampleRateHz >= 32000)
    return nearest(kMpeg1);
  return nOutSampleRateHz >= 16000 ? nearest(kMpeg2) : nearest(kMpeg25);
}

EncoderStream* OpenEncoderStream(int32_t nBitRateKbps, int32_t nInSampleRateHz, int32_t nOutSampleRateHz)
{
  const LameApi& api = Api();
  // LAME accepts absurd input rates and then divides by them; refuse them here.
  if (nInSampleRateHz < 1000 || nInSampleRateHz > 768000)
    throw CEncoderError("ERRORR in beInitStream.");
  auto pStream = std::make_unique<EncoderStream>();
  pStream->nBitRateKbps = nBitRateKbps;
  pStream->nInSampleRateHz = nInSampleRateHz;
  // 0 lets LAME choose the output rate that suits the input rate and the bit rate.
  pStream->nOutSampleRateHz = nOutSampleRateHz > 0 ? Mp3OutSampleRate(nOutSampleRateHz) : 0;
  pStream->pFlags = api.init();
  if (!pStream->pFlags)
    throw CEncoderError("ERRORR in beInitStream.");
  lame_global_flags* g = pStream->pFlags;
  api.set_num_channels(g, 2);
  api.set_in_samplerate(g, nInSampleRateHz);
  api.set_out_samplerate(g, pStream->nOutSampleRateHz);
  api.set_VBR(g, vbr_off);
  api.set_brate(g, nBitRateKbps);
  api.set_mode(g, JOINT_STEREO);
  api.set_extension(g, 1); // the header's private bit
  api.set_copyright(g, 1);
  api.set_original(g, 1);
  api.set_error_protection(g, 0);
  api.set_disable_reservoir(g, 1);
  // LAME reserves the stream's first frame for the Info header (WriteEncoderInfoFrame fills it).
  api.set_bWriteVbrTag(g, 1);
  api.set_write_id3tag_automatic(g, 0);
  if (api.init_params(g) < 0) {
    CloseEncoderStream(pStream.release());
    throw CEncoderError("ERRORR in beInitStream.");
  }
  pStream->nOutSampleRateHz = api.get_out_samplerate(g);
  pStream->vecOutput.resize(OutputBytesFor(nInSampleRateHz, pStream->nOutSampleRateHz, api.get_brate(g)));
  return pStream.release();
}

void MeasureEncoderStream(EncoderStream* pStream, CTrackLoudness* pLoudness)
{
  if (!pStream || pStream->hip || !g_api.hip_init)
    return;
  pStream->hip = g_api.hip_init();
  if (!pStream->hip)
    return;
  pStream->pLoudness = pLoudness;
  pStream->vecLeft.resize(kMaxDecodedFrameSamples);
  pStream->vecRight.resize(kMaxDecodedFrameSamples);
}

namespace {

// Decodes frames the stream made into its loudness meter.
void MeasureFrames(EncoderStream* pStream, unsigned char* pBytes, int nBytes)
{
  if (!pStream->hip || nBytes <= 0)
    return;
  int nSamples = g_api.hip_decode_frame(pStream->hip, pBytes, static_cast<size_t>(nBytes),
                                        pStream->vecLeft.data(), pStream->vecRight.data());
  while (nSamples > 0) {
    pStream->pLoudness->AddPlanar(pStream->vecLeft.data(), pStream->vecRight.data(),
                                  static_cast<size_t>(nSamples));
    nSamples =
        g_api.hip_decode_frame(pStream->hip, pBytes, 0, pStream->vecLeft.data(), pStream->vecRight.data());
  }
}

// Writes LAME's output; false with errno set when the file did not take all of it.
bool WriteFrames(const unsigned char* pBytes, int nBytes, std::FILE* pFile)
{
  if (nBytes <= 0 || !pFile)
    return true;
  errno = 0;
  if (std::fwrite(pBytes, 1, static_cast<size_t>(nBytes), pFile) != static_cast<size_t>(nBytes)) {
    if (errno == 0)
      errno = EIO;
    return false;
  }
  return true;
}

void ThrowEncodeError(int nCode)
{
  throw CEncoderError(QCoreApplication::translate("EncoderStream", "The MP3 encoder failed (LAME error %1).")
                          .arg(nCode)
                          .toStdString());
}

} // namespace

bool EncodeBlock(EncoderStream* pStream, const uint8_t* pData, size_t nBytes, int32_t nChannels,
                 int32_t nBitsPerSample, std::FILE* pFile)
{
  if (!pStream || !pData || nChannels < 1 || (nBitsPerSample != 8 && nBitsPerSample != 16))
    return true;
  const LameApi& api = g_api; // loaded before any stream could be opened
  const size_t nFrameBytes = static_cast<size_t>(nChannels) * static_cast<size_t>(nBitsPerSample / 8);
  size_t nFramesLeft = nBytes / nFrameBytes;
  const uint8_t* pIn = pData;
  while (nFramesLeft > 0) {
    const int nFrames = static_cast<int>(std::min<size_t>(nFramesLeft, kChunkFrames));
    ConvertFrames(pIn, nFrames, nChannels, nBitsPerSample, pStream->aPcm.data());
    const int nOut =
        api.encode_buffer_interleaved(pStream->pFlags, pStream->aPcm.data(), nFrames,
                                      pStream->vecOutput.data(), static_cast<int>(pStream->vecOutput.size()));
    if (nOut < 0)
      ThrowEncodeError(nOut);
    if (!WriteFrames(pStream->vecOutput.data(), nOut, pFile))
      return false;
    MeasureFrames(pStream, pStream->vecOutput.data(), nOut);
    pIn += static_cast<size_t>(nFrames) * nFrameBytes;
    nFramesLeft -= static_cast<size_t>(nFrames);
  }
  return true;
}

bool FlushEncoderStream(EncoderStream* pStream, std::FILE* pFile)
{
  if (!pStream)
    return true;
  const int nOut = g_api.encode_flush(pStream->pFlags, pStream->vecOutput.data(),
                                      static_cast<int>(pStream->vecOutput.size()));
  if (nOut < 0)
    ThrowEncodeError(nOut);
  if (!WriteFrames(pStream->vecOutput.data(), nOut, pFile))
    return false;
  MeasureFrames(pStream, pStream->vecOutput.data(), nOut);
  return true;
}

bool WriteEncoderInfoFrame(EncoderStream* pStream, std::FILE* pFile)
{
  if (!pStream || !pFile)
    return true;
  // The Info frame of a CBR stream is one frame long: at most 1441 bytes (320 kbit/s at 32000 Hz).
  std::array<unsigned char, 2048> aFrame{};
  const size_t nBytes = g_api.get_lametag_frame(pStream->pFlags, aFrame.data(), aFrame.size());
  if (nBytes == 0 || nBytes > aFrame.size())
    return true; // LAME made none: the reserved frame stays a silent frame
  const int nFd = fileno(pFile);
  size_t nDone = 0;
  while (nDone < nBytes) {
    const ssize_t nWritten = pwrite(nFd, aFrame.data() + nDone, nBytes - nDone, static_cast<off_t>(nDone));
    if (nWritten < 0 && errno == EINTR)
      continue;
    if (nWritten <= 0) {
      if (nWritten == 0)
        errno = EIO;
      return false;
    }
    nDone += static_cast<size_t>(nWritten);
  }
  return true;
}

void CloseEncoderStream(EncoderStream* pStream)
{
  if (!pStream)
    return;
  if (pStream->pFlags)
    g_api.close(pStream->pFlags);
  if (pStream->hip)
    g_api.hip_exit(pStream->hip);
  delete pStream;
}

EncoderStreamInfo GetEncoderStreamInfo(const EncoderStream* pStream)
{
  EncoderStreamInfo info;
  if (!pStream)
    return info;
  info.nBitRateKbps = g_api.get_brate(pStream->pFlags);
  info.nOutSampleRateHz = g_api.get_out_samplerate(pStream->pFlags);
  const int nVersion = g_api.get_version(pStream->pFlags); // 0 = MPEG-2, 1 = MPEG-1, 2 = MPEG-2.5
  info.nMpegVersion = nVersion == 1 ? 1 : nVersion == 0 ? 2 : 25;
  return info;
}

void ConvertFrames(const uint8_t* pIn, int nFrames, int32_t nChannels, int32_t nBitsPerSample, int16_t* pOut)
{
  const size_t nFrameBytes = static_cast<size_t>(nChannels) * static_cast<size_t>(nBitsPerSample / 8);
  if (nBitsPerSample == 16 && nChannels == 2) {
    std::memcpy(pOut, pIn, static_cast<size_t>(nFrames) * 4);
    return;
  }
  for (int i = 0; i < nFrames; ++i) {
    const uint8_t* pFrame = pIn + static_cast<size_t>(i) * nFrameBytes;
    int16_t nLeft;
    int16_t nRight;
    if (nBitsPerSample == 16) {
      std::memcpy(&nLeft, pFrame, 2);
      if (nChannels >= 2)
        std::memcpy(&nRight, pFrame + 2, 2);
      else
        nRight = nLeft;
    } else {
      nLeft = static_cast<int16_t>((static_cast<int>(pFrame[0]) - 128) * 256);
      nRight = nChannels >= 2 ? static_cast<int16_t>((static_cast<int>(pFrame[1]) - 128) * 256) : nLeft;
    }
    pOut[2 * i] = nLeft;
    pOut[2 * i + 1] = nRight;
  }
}
