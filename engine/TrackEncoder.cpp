// One track's encoder: the MP3 binding, libFLAC and libopusenc behind one interface.
#include "TrackEncoder.h"

#include "RecorderSettings.h"
#include "TrackNames.h"

#include <QCoreApplication>

#include <FLAC/stream_encoder.h>
#include <opus.h>
#include <opusenc.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <stdio.h>
#include <unistd.h>

namespace {

// Frames converted and handed to a codec per call.
constexpr int kChunkFrames = 4096;
// How long Ogg Opus may keep encoded audio before it writes a page: short, so that a killed program
// loses little; and no decision delay, so the encoder holds no more input than its own look-ahead.
constexpr int kOpusMuxingDelaySamples = kOpusRateHz / 10;
// Room left after a FLAC track's header for the tags written when it closes (the flac command's
// default too), so that tagging rewrites the header in place instead of moving every frame.
constexpr unsigned kFlacPaddingBytes = 8192;

// MP3: the LAME binding as it is, one stream per track.
class CMp3Encoder final : public ITrackEncoder {
public:
  CMp3Encoder(const TrackFormat& format, int32_t nInSampleRateHz)
      : m_pStream(OpenEncoderStream(format.nMp3BitRateKbps, nInSampleRateHz, format.nMp3OutSampleRateHz)),
        m_loudness(GetEncoderStreamInfo(m_pStream.get()).nOutSampleRateHz)
  {
    MeasureEncoderStream(m_pStream.get(), &m_loudness);
  }
  bool Encode(const uint8_t* pData, size_t nBytes, int32_t nChannels, int32_t nBitsPerSample,
              std::FILE* pFile) override
  {
    return EncodeBlock(m_pStream.get(), pData, nBytes, nChannels, nBitsPerSample, pFile);
  }
  bool Finish(std::FILE* pFile) override
  {
    return FlushEncoderStream(m_pStream.get(), pFile) && WriteEncoderInfoFrame(m_pStream.get(), pFile);
  }
  TrackGain Loudness() const override { return m_loudness.Result(); }

private:
  EncoderStreamPtr m_pStream;
  CTrackLoudness m_loudness; // fed by the stream's own decoder
};

// Calls fn(pcm, nFrames) for the block in pieces of 16-bit stereo.
template <typename Fn>
bool ForEachStereoChunk(const uint8_t* pData, size_t nBytes, int32_t nChannels, int32_t nBitsPerSample,
                        std::array<int16_t, kChunkFrames * 2>& aPcm, Fn fn)
{
  if (!pData || nChannels < 1 || (nBitsPerSample != 8 && nBitsPerSample != 16))
    return true;
  const size_t nFrameBytes = static_cast<size_t>(nChannels) * static_cast<size_t>(nBitsPerSample / 8);
  size_t nFramesLeft = nBytes / nFrameBytes;
  while (nFramesLeft > 0) {
    const int nFrames = static_cast<int>(std::min<size_t>(nFramesLeft, kChunkFrames));
    ConvertFrames(pData, nFrames, nChannels, nBitsPerSample, aPcm.data());
    if (!fn(aPcm.data(), nFrames))
      return false;
    pData += static_cast<size_t>(nFrames) * nFrameBytes;
    nFramesLeft -= static_cast<size_t>(nFrames);
  }
  return true;
}

// Writes all of it to the unbuffered file; false with errno set when the file did not take it.
bool WriteToFile(std::FILE* pFile, const void* pBytes, size_t nBytes, int* pErrno)
{
  errno = 0;
  if (pFile && std::fwrite(pBytes, 1, nBytes, pFile) == nBytes)
    return true;
  *pErrno = errno != 0 ? errno : EIO;
  return false;
}

// FLAC: 16-bit stereo at the input rate. The stream begins with STREAMINFO saying "length unknown",
// so a file cut short decodes up to its last frame; Finish seeks back and fills in the total
// samples, the frame sizes and the MD5 of the audio.
class CFlacEncoder final : public ITrackEncoder {
public:
  CFlacEncoder(const TrackFormat& format, int32_t nInSampleRateHz)
      : m_pEncoder(FLAC__stream_encoder_new()), m_loudness(nInSampleRateHz)
  {
    if (!m_pEncoder)
      throw CEncoderError(
          QCoreApplication::translate("TrackEncoder", "The FLAC encoder could not be created.")
              .toStdString());
    const bool bSet =
        FLAC__stream_encoder_set_channels(m_pEncoder, 2) &&
        FLAC__stream_encoder_set_bits_per_sample(m_pEncoder, 16) && nInSampleRateHz > 0 &&
        FLAC__stream_encoder_set_sample_rate(m_pEncoder, static_cast<unsigned>(nInSampleRateHz)) &&
        FLAC__stream_encoder_set_compression_level(
            m_pEncoder, static_cast<unsigned>(std::clamp(format.nFlacLevel, RecorderSettings::kMinFlacLevel,
                                                         RecorderSettings::kMaxFlacLevel)));
    m_padding.type = FLAC__METADATA_TYPE_PADDING;
    m_padding.length = kFlacPaddingBytes;
    FLAC__StreamMetadata* apMetadata[] = {&m_padding}; // libFLAC keeps its own list of them
    if (!bSet || !FLAC__stream_encoder_set_metadata(m_pEncoder, apMetadata, 1))
      throw CEncoderError(QCoreApplication::translate("TrackEncoder", "The FLAC encoder does not take %1 Hz.")
                              .arg(nInSampleRateHz)
                              .toStdString());
  }
  ~CFlacEncoder() override
  {
    // A stream that was not finished is left as written (its header says "length unknown"): the
    // finish libFLAC runs on deleting it writes nowhere, since the file may be closed by now.
    m_pFile = nullptr;
    FLAC__stream_encoder_delete(m_pEncoder);
  }
  CFlacEncoder(const CFlacEncoder&) = delete;
  CFlacEncoder& operator=(const CFlacEncoder&) = delete;

  bool Encode(const uint8_t* pData, size_t nBytes, int32_t nChannels, int32_t nBitsPerSample,
              std::FILE* pFile) override
  {
    if (!Begin(pFile))
      return false;
    m_loudness.Add(pData, nBytes, nChannels, nBitsPerSample); // what it decodes to, exactly
    if (pData && nChannels == 2 && nBitsPerSample == 16) {
      // What the virtual device delivers: widened straight from the block, with no copy between.
      for (size_t nFramesLeft = nBytes / 4; nFramesLeft > 0;) {
        const size_t nFrames = std::min<size_t>(nFramesLeft, kChunkFrames);
        for (size_t i = 0; i < 2 * nFrames; ++i) {
          int16_t nSample;
          std::memcpy(&nSample, pData + 2 * i, 2);
          m_aWide[i] = nSample;
        }
        if (!Process(nFrames))
          return false;
        pData += 4 * nFrames;
        nFramesLeft -= nFrames;
      }
      return true;
    }
    return ForEachStereoChunk(pData, nBytes, nChannels, nBitsPerSample, m_aPcm,
                              [this](const int16_t* pPcm, int nFrames) {
                                std::copy(pPcm, pPcm + 2 * nFrames, m_aWide.begin());
                                return Process(static_cast<size_t>(nFrames));
                              });
  }

  bool Finish(std::FILE* pFile) override
  {
    if (!Begin(pFile))
      return false;
    m_bInitialised = false;
    return Check(FLAC__stream_encoder_finish(m_pEncoder));
  }
  TrackGain Loudness() const override { return m_loudness.Result(); }

private:
  // The header is written when the stream is bound to its file, at its first block.
  bool Begin(std::FILE* pFile)
  {
    m_pFile = pFile;
    if (m_bInitialised)
      return true;
    const FLAC__StreamEncoderInitStatus status = FLAC__stream_encoder_init_stream(
        m_pEncoder, &CFlacEncoder::Write, &CFlacEncoder::Seek, &CFlacEncoder::Tell, nullptr, this);
    if (status == FLAC__STREAM_ENCODER_INIT_STATUS_OK) {
      m_bInitialised = true;
      return true;
    }
    if (m_nWriteErrno != 0) {
      errno = m_nWriteErrno;
      return false;
    }
    throw CEncoderError(QCoreApplication::translate("TrackEncoder", "The FLAC encoder failed (%1).")
                            .arg(QString::fromUtf8(FLAC__StreamEncoderInitStatusString[status]))
                            .toStdString());
  }

  // Encodes the first nFrames frames of m_aWide.
  bool Process(size_t nFrames)
  {
    return Check(
        FLAC__stream_encoder_process_interleaved(m_pEncoder, m_aWide.data(), static_cast<unsigned>(nFrames)));
  }

  // A failed call is a failed write when the file refused a write, else the codec's own failure.
  bool Check(FLAC__bool bOk)
  {
    if (bOk)
      return true;
    if (m_nWriteErrno != 0) {
      errno = m_nWriteErrno;
      return false;
    }
    throw CEncoderError(QCoreApplication::translate("TrackEncoder", "The FLAC encoder failed (%1).")
                            .arg(QString::fromUtf8(
                                FLAC__StreamEncoderStateString[FLAC__stream_encoder_get_state(m_pEncoder)]))
                            .toStdString());
  }

  // libFLAC writes each metadata block and each frame with one call (nSamples > 0 for a frame).
  static FLAC__StreamEncoderWriteStatus Write(const FLAC__StreamEncoder*, const FLAC__byte pBytes[],
                                              size_t nBytes, uint32_t nSamples, uint32_t, void* pSelf)
  {
    auto* self = static_cast<CFlacEncoder*>(pSelf);
    const off_t nAt = self->m_pFile ? ftello(self->m_pFile) : -1;
    if (nAt < 0 || !WriteToFile(self->m_pFile, pBytes, nBytes, &self->m_nWriteErrno)) {
      if (self->m_nWriteErrno == 0)
        self->m_nWriteErrno = errno != 0 ? errno : EIO;
      self->CutToWholeFrames();
      return FLAC__STREAM_ENCODER_WRITE_STATUS_FATAL_ERROR;
    }
    if (nSamples > 0)
      self->m_nWholeSamples += nSamples;
    else if (self->m_nWholeSamples == 0 && nAt >= 4)
      self->m_nLastBlockAt = nAt; // a metadata block (the finish's rewrite of STREAMINFO comes after frames)
    self->m_nWholeEnd = std::max<off_t>(self->m_nWholeEnd, nAt + static_cast<off_t>(nBytes));
    return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
  }

  // After a failed write: the file ends with its last whole frame (a frame cut short fails every
  // strict decoder), and STREAMINFO tells the samples of the frames it holds, so a player knows the
  // length and `flac -t` passes (its MD5 stays "unknown", as written at the start). A file that got
  // no frame ends after its last whole metadata block. Best effort: cutting a file frees room, and
  // the header is rewritten in place.
  void CutToWholeFrames()
  {
    const int nFd = m_pFile ? fileno(m_pFile) : -1;
    if (nFd < 0 || ftruncate(nFd, m_nWholeEnd) != 0 || fseeko(m_pFile, m_nWholeEnd, SEEK_SET) != 0)
      return;
    std::array<unsigned char, 5> aField{};
    if (m_nWholeSamples == 0) {
      if (m_nLastBlockAt > 0 && pread(nFd, aField.data(), 1, m_nLastBlockAt) == 1) {
        aField[0] |= 0x80; // the last metadata block
        (void)!pwrite(nFd, aField.data(), 1, m_nLastBlockAt);
      }
      return;
    }
    // The 36-bit total samples: the low 4 bits of STREAMINFO's 14th byte and the 4 bytes after it.
    constexpr off_t kTotalSamplesAt = 4 + 4 + 13;
    if (m_nWholeEnd < kTotalSamplesAt + 5 || pread(nFd, aField.data(), 5, kTotalSamplesAt) != 5)
      return;
    aField[0] = static_cast<unsigned char>((aField[0] & 0xF0) | ((m_nWholeSamples >> 32) & 0x0F));
    for (int i = 1; i < 5; ++i)
      aField[static_cast<size_t>(i)] = static_cast<unsigned char>(m_nWholeSamples >> (8 * (4 - i)));
    (void)!pwrite(nFd, aField.data(), 5, kTotalSamplesAt);
  }
  static FLAC__StreamEncoderSeekStatus Seek(const FLAC__StreamEncoder*, FLAC__uint64 nOffset, void* pSelf)
  {
    auto* self = static_cast<CFlacEncoder*>(pSelf);
    if (self->m_pFile && fseeko(self->m_pFile, static_cast<off_t>(nOffset), SEEK_SET) == 0)
      return FLAC__STREAM_ENCODER_SEEK_STATUS_OK;
    self->m_nWriteErrno = errno != 0 ? errno : EIO;
    return FLAC__STREAM_ENCODER_SEEK_STATUS_ERROR;
  }
  static FLAC__StreamEncoderTellStatus Tell(const FLAC__StreamEncoder*, FLAC__uint64* pOffset, void* pSelf)
  {
    auto* self = static_cast<CFlacEncoder*>(pSelf);
    const off_t nOffset = self->m_pFile ? ftello(self->m_pFile) : -1;
    if (nOffset < 0)
      return FLAC__STREAM_ENCODER_TELL_STATUS_ERROR;
    *pOffset = static_cast<FLAC__uint64>(nOffset);
    return FLAC__STREAM_ENCODER_TELL_STATUS_OK;
  }

  FLAC__StreamEncoder* m_pEncoder;
  FLAC__StreamMetadata m_padding{}; // written at the stream's start, so it lives as long as the stream
  bool m_bInitialised = false;
  std::FILE* m_pFile = nullptr;
  int m_nWriteErrno = 0;
  off_t m_nWholeEnd = 0;        // where the last whole metadata block or frame ends in the file
  off_t m_nLastBlockAt = 0;     // where the last whole metadata block begins (0: none yet)
  uint64_t m_nWholeSamples = 0; // per channel, in the whole frames written
  CTrackLoudness m_loudness;
  std::array<int16_t, kChunkFrames * 2> m_aPcm{};
  std::array<FLAC__int32, kChunkFrames * 2> m_aWide{};
};

// Ogg Opus: stereo, decoded at 48 kHz (libopusenc resamples other input rates), variable bit rate
// around the chosen one. The head's pre-skip is the codec's look-ahead and the resampler's delay; the
// last page's granule position ends the stream at its last input sample.
class COpusEncoder final : public ITrackEncoder {
public:
  COpusEncoder(const TrackFormat& format, int32_t nInSampleRateHz)
      : m_pComments(ope_comments_create()), m_loudness(kOpusRateHz)
  {
    if (!m_pComments)
      throw CEncoderError(
          QCoreApplication::translate("TrackEncoder", "The Opus encoder could not be created.")
              .toStdString());
    const OpusEncCallbacks callbacks = {&COpusEncoder::Write, &COpusEncoder::Close};
    int nError = OPE_OK;
    m_pEncoder = nInSampleRateHz > 0 ? ope_encoder_create_callbacks(&callbacks, this, m_pComments,
                                                                    nInSampleRateHz, 2, 0, &nError)
                                     : nullptr;
    if (!m_pEncoder) {
      ope_comments_destroy(m_pComments);
      throw CEncoderError(
          QCoreApplication::translate("TrackEncoder", "The Opus encoder does not take %1 Hz (%2).")
              .arg(QString::number(nInSampleRateHz), QString::fromUtf8(ope_strerror(nError)))
              .toStdString());
    }
    const int32_t nKbps = std::clamp(format.nOpusBitRateKbps, RecorderSettings::kMinOpusBitRateKbps,
                                     RecorderSettings::kMaxOpusBitRateKbps);
    // As opusenc encodes by default: unconstrained VBR (the bit rate is the average, each frame takes
    // what it needs) and complexity 10, the best quality the bit rate allows. The input is 16-bit,
    // which spares the encoder the work below its noise floor (as opusenc tells it too).
    if (ope_encoder_ctl(m_pEncoder, OPUS_SET_BITRATE(nKbps * 1000)) != OPE_OK ||
        ope_encoder_ctl(m_pEncoder, OPUS_SET_VBR_CONSTRAINT(0)) != OPE_OK ||
        ope_encoder_ctl(m_pEncoder, OPUS_SET_COMPLEXITY(10)) != OPE_OK ||
        ope_encoder_ctl(m_pEncoder, OPUS_SET_LSB_DEPTH(16)) != OPE_OK ||
        ope_encoder_ctl(m_pEncoder, OPE_SET_MUXING_DELAY(kOpusMuxingDelaySamples)) != OPE_OK ||
        ope_encoder_ctl(m_pEncoder, OPE_SET_DECISION_DELAY(0)) != OPE_OK ||
        ope_encoder_ctl(m_pEncoder, OPE_SET_PACKET_CALLBACK(&COpusEncoder::Packet, this)) != OPE_OK) {
      ope_encoder_destroy(m_pEncoder);
      ope_comments_destroy(m_pComments);
      throw CEncoderError(
          QCoreApplication::translate("TrackEncoder", "The Opus encoder refused its settings.")
              .toStdString());
    }
  }
  ~COpusEncoder() override
  {
    m_pFile = nullptr; // an unfinished stream stays as written
    ope_encoder_destroy(m_pEncoder);
    ope_comments_destroy(m_pComments);
    if (m_pDecoder)
      opus_decoder_destroy(m_pDecoder);
  }
  COpusEncoder(const COpusEncoder&) = delete;
  COpusEncoder& operator=(const COpusEncoder&) = delete;

  bool Encode(const uint8_t* pData, size_t nBytes, int32_t nChannels, int32_t nBitsPerSample,
              std::FILE* pFile) override
  {
    m_pFile = pFile;
    return ForEachStereoChunk(pData, nBytes, nChannels, nBitsPerSample, m_aPcm,
                              [this](const int16_t* pPcm, int nFrames) {
                                return Check(ope_encoder_write(m_pEncoder, pPcm, nFrames));
                              });
  }

  bool Finish(std::FILE* pFile) override
  {
    m_pFile = pFile;
    return Check(ope_encoder_drain(m_pEncoder));
  }
  TrackGain Loudness() const override { return m_loudness.Result(); }

private:
  bool Check(int nResult)
  {
    if (nResult == OPE_OK)
      return true;
    if (m_nWriteErrno != 0) {
      errno = m_nWriteErrno;
      return false;
    }
    throw CEncoderError(QCoreApplication::translate("TrackEncoder", "The Opus encoder failed (%1).")
                            .arg(QString::fromUtf8(ope_strerror(nResult)))
                            .toStdString());
  }

  static int Write(void* pSelf, const unsigned char* pBytes, opus_int32 nBytes)
  {
    auto* self = static_cast<COpusEncoder*>(pSelf);
    return WriteToFile(self->m_pFile, pBytes, static_cast<size_t>(nBytes), &self->m_nWriteErrno) ? 0 : 1;
  }
  // The file belongs to the session.
  static int Close(void*) { return 0; }

  // Each packet as it is made: the audio ones are decoded for the loudness of what a player hears
  // (the header packets, if the library hands them out too, are told by their magic).
  static void Packet(void* pSelf, const unsigned char* pPacket, opus_int32 nBytes, opus_uint32)
  {
    auto* self = static_cast<COpusEncoder*>(pSelf);
    if (nBytes >= 8 && (std::memcmp(pPacket, "OpusHead", 8) == 0 || std::memcmp(pPacket, "OpusTags", 8) == 0))
      return;
    if (!self->m_pDecoder) {
      int nError = OPUS_OK;
      self->m_pDecoder = opus_decoder_create(kOpusRateHz, 2, &nError);
      if (!self->m_pDecoder)
        return; // no memory: the track gets no gain
    }
    const int nFrames = opus_decode_float(self->m_pDecoder, pPacket, nBytes, self->m_aDecoded.data(),
                                          kMaxOpusPacketFrames, 0);
    if (nFrames > 0)
      self->m_loudness.AddFloat(self->m_aDecoded.data(), static_cast<size_t>(nFrames));
  }

  // The longest Opus packet: 120 ms at 48 kHz.
  static constexpr int kMaxOpusPacketFrames = kOpusRateHz * 120 / 1000;

  OggOpusComments* m_pComments;
  OggOpusEnc* m_pEncoder = nullptr;
  std::FILE* m_pFile = nullptr;
  int m_nWriteErrno = 0;
  std::array<int16_t, kChunkFrames * 2> m_aPcm{};
  OpusDecoder* m_pDecoder = nullptr; // made at the first audio packet
  std::array<float, kMaxOpusPacketFrames * 2> m_aDecoded{};
  CTrackLoudness m_loudness;
};

} // namespace

TrackFormat TrackFormat::FromSettings(const RecorderSettings& settings)
{
  TrackFormat format;
  format.nFormat = settings.Format.load();
  format.nMp3BitRateKbps = RateNumber(settings.BitRateStr());
  format.nMp3OutSampleRateHz = RateNumber(settings.SampleRateStr());
  format.nFlacLevel = settings.FlacLevel.load();
  format.nOpusBitRateKbps = settings.OpusBitRateKbps.load();
  return format;
}

const char* TrackFormat::Extension() const
{
  return nFormat > 0 && static_cast<size_t>(nFormat) < kTrackExtensions.size() ? kTrackExtensions[nFormat]
                                                                               : kTrackExtensions[0];
}

std::unique_ptr<ITrackEncoder> OpenTrackEncoder(const TrackFormat& format, int32_t nInSampleRateHz)
{
  switch (format.nFormat) {
  case RecorderSettings::kFormatFlac:
    return std::make_unique<CFlacEncoder>(format, nInSampleRateHz);
  case RecorderSettings::kFormatOpus:
    return std::make_unique<COpusEncoder>(format, nInSampleRateHz);
  default:
    return std::make_unique<CMp3Encoder>(format, nInSampleRateHz);
  }
}
