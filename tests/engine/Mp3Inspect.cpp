/*
 * Supports engine tests that check written audio files. InspectMp3 walks an MP3 file frame by
 * frame through its header bits and reports the version, rates, flag bits and length, stopping at
 * the first irregularity. DecodeMp3 and DecodeMp3WithFfmpeg run an external decoder into a WAV
 * file in a temporary directory, and ReadWav loads that file's 16-bit samples. EstimateFrequencyHz
 * and SoundingSeconds measure the first channel of decoded audio. ProbeSeconds asks ffprobe for a
 * file's duration, and ProbeAudioSeconds takes the Opus pre-skip off it.
 */
#include "Mp3Inspect.h"

#include "SoundServer.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// These tables are indexed by the 4-bit bit-rate field. Index 0 maps to 0 and index 15 maps to -1,
// and InspectMp3 rejects both because they are not positive.
constexpr int kBitRatesMpeg1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1};
constexpr int kBitRatesMpeg2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1};
// This table is indexed by the 2-bit sample-rate field and holds the MPEG-1 rates. InspectMp3
// divides them for MPEG-2 and MPEG-2.5. Index 3 is -1 and gets rejected.
constexpr int kRatesMpeg1[4] = {44100, 48000, 32000, -1};

uint32_t ReadLe32(const char* p)
{
  uint32_t n;
  // memcpy reads the four bytes without needing aligned access.
  std::memcpy(&n, p, 4);
  return n;
}

} // namespace

Mp3Summary InspectMp3(const std::string& strPath, bool bSkipId3v2Tag)
{
  Mp3Summary summary;
  QFile file(QString::fromStdString(strPath));
  if (!file.open(QIODevice::ReadOnly)) {
    summary.strError = "cannot open";
    return summary;
  }
  const QByteArray data = file.readAll();
  const auto* p = reinterpret_cast<const uint8_t*>(data.constData());
  const size_t nSize = static_cast<size_t>(data.size());
  size_t nOffset = 0;
  int nSamples = 0;
  if (bSkipId3v2Tag && nSize >= 10 && p[0] == 'I' && p[1] == 'D' && p[2] == '3') {
    // The tag's size: four 7-bit bytes after the 10-byte header.
    summary.nId3v2Version = p[3];
    // Each size byte carries 7 bits. Example: size bytes 0, 0, 2, 1 give 2<<7 | 1 = 257, so the
    // first frame is expected at byte 10 + 257 = 267.
    nOffset = 10 + ((size_t{p[6]} << 21) | (size_t{p[7]} << 14) | (size_t{p[8]} << 7) | size_t{p[9]});
  }
  while (nOffset < nSize) {
    // Frame sync is 0xFF followed by a byte whose top three bits are set. Anything else ends the
    // walk with an error, so bytes after the last frame cause an error too, even an ID3v1 tag.
    if (nSize - nOffset < 4 || p[nOffset] != 0xFF || (p[nOffset + 1] & 0xE0) != 0xE0) {
      summary.strError = "no frame header at byte " + std::to_string(nOffset);
      return summary;
    }
    const uint8_t b1 = p[nOffset + 1], b2 = p[nOffset + 2], b3 = p[nOffset + 3];
    const int nVersionBits = (b1 >> 3) & 3;
    // Version bits value 1 is rejected, and the layer bits must be 01, which means Layer III. Of
    // the remaining version values, 3 becomes 1, 2 becomes 2 and 0 becomes 25, which is how
    // MPEG-2.5 is reported.
    if (nVersionBits == 1 || ((b1 >> 1) & 3) != 1) {
      summary.strError = "not a Layer III frame at byte " + std::to_string(nOffset);
      return summary;
    }
    const int nVersion = nVersionBits == 3 ? 1 : nVersionBits == 2 ? 2 : 25;
    const int nBitRate = (nVersion == 1 ? kBitRatesMpeg1 : kBitRatesMpeg2)[b2 >> 4];
    int nRate = kRatesMpeg1[(b2 >> 2) & 3];
    if (nBitRate <= 0 || nRate <= 0) {
      summary.strError = "bad bit rate or sample rate at byte " + std::to_string(nOffset);
      return summary;
    }
    // Example: sample-rate index 0 gives 44100 Hz for MPEG-1, 22050 Hz for MPEG-2 and 11025 Hz for
    // MPEG-2.5.
    nRate = nVersion == 1 ? nRate : nVersion == 2 ? nRate / 2 : nRate / 4;
    const bool bPadding = (b2 >> 1) & 1;
    // MPEG-1 frames hold 1152 samples and the others 576, which is why the factor halves for
    // MPEG-2 and MPEG-2.5. Example: MPEG-1 at 128 kbit/s and 44100 Hz gives 144000*128/44100 = 417
    // bytes after truncation, or 418 when the padding bit is set.
    const size_t nLength =
        static_cast<size_t>((nVersion == 1 ? 144000 : 72000) * nBitRate / nRate + (bPadding ? 1 : 0));
    // The first frame sets the values every later frame is compared against. The Xing or Info tag
    // is searched for only within the bytes of that first frame.
    if (summary.nFrames == 0) {
      summary.nMpegVersion = nVersion;
      summary.nBitRateKbps = nBitRate;
      summary.nSampleRateHz = nRate;
      const std::string strFirst(reinterpret_cast<const char*>(p + nOffset),
                                 std::min(nLength, nSize - nOffset));
      summary.bInfoFrame =
          strFirst.find("Xing") != std::string::npos || strFirst.find("Info") != std::string::npos;
    } else if (nBitRate != summary.nBitRateKbps) {
      // Once the bit rate is -1 it stays -1, because no real bit rate equals -1. A file with any
      // change in bit rate is therefore reported as -1 in the end.
      summary.nBitRateKbps = -1;
    }
    // For the first frame this compares against the values that were just stored, so the first
    // frame always passes.
    if (nVersion != summary.nMpegVersion || nRate != summary.nSampleRateHz) {
      summary.strError = "frames of different versions or rates";
      return summary;
    }
    summary.bAnyCrc |= (b1 & 1) == 0;
    summary.bAllPrivate &= (b2 & 1) != 0;
    summary.bAllJointStereo &= (b3 >> 6) == 1;
    summary.bAllCopyright &= ((b3 >> 3) & 1) != 0;
    summary.bAllOriginal &= ((b3 >> 2) & 1) != 0;
    // The flags above have already taken in this frame's header by the time a cut-short frame
    // returns its error.
    if (nOffset + nLength > nSize) {
      summary.strError = "last frame cut short";
      return summary;
    }
    ++summary.nFrames;
    // The Info frame counts as a frame here. Example: 100 MPEG-1 frames give 115200 samples, which
    // is about 2.612 s at 44100 Hz.
    nSamples += nVersion == 1 ? 1152 : 576;
    nOffset += nLength;
  }
  summary.bValid = summary.nFrames > 0;
  if (!summary.bValid)
    summary.strError = "empty file";
  summary.dSeconds = summary.nSampleRateHz ? static_cast<double>(nSamples) / summary.nSampleRateHz : 0.0;
  return summary;
}

double DecodedAudio::Seconds() const
{
  // Samples are interleaved, so the count is divided by the channel count as well as the sample
  // rate. A zero in either gives 0.
  return nSampleRateHz && nChannels ? static_cast<double>(samples.size()) / nChannels / nSampleRateHz : 0.0;
}

namespace {

DecodedAudio ReadWav(const std::string& strWav)
{
  DecodedAudio audio;
  QFile file(QString::fromStdString(strWav));
  if (!file.open(QIODevice::ReadOnly))
    return audio;
  const QByteArray raw = file.readAll();
  const std::vector<char> data(raw.begin(), raw.end());
  if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0)
    return audio;
  // Chunks begin after the 12-byte RIFF header. Each chunk has a 4-byte id and a 4-byte size,
  // which is read in host byte order.
  size_t nPos = 12;
  while (nPos + 8 <= data.size()) {
    const std::string strId(data.data() + nPos, 4);
    uint32_t nChunk = ReadLe32(data.data() + nPos + 4);
    const size_t nBody = nPos + 8;
    // In the fmt chunk body, the channel count is at offset 2 and the sample rate at offset 4.
    if (strId == "fmt " && nBody + 16 <= data.size()) {
      uint16_t nChannels;
      std::memcpy(&nChannels, data.data() + nBody + 2, 2);
      audio.nChannels = nChannels;
      audio.nSampleRateHz = static_cast<int>(ReadLe32(data.data() + nBody + 4));
    } else if (strId == "data") {
      // mpg123 may leave the size unset when it writes to a pipe; take what is there.
      nChunk = static_cast<uint32_t>(std::min<size_t>(nChunk, data.size() - nBody));
      // Samples are read two bytes each, and an odd trailing byte is dropped. bOk is set only if a
      // fmt chunk came before the data chunk.
      audio.samples.resize(nChunk / 2);
      std::memcpy(audio.samples.data(), data.data() + nBody, audio.samples.size() * 2);
      audio.bOk = audio.nChannels > 0 && audio.nSampleRateHz > 0;
      return audio;
    }
    // RIFF chunks with an odd size are followed by one padding byte, which is skipped here.
    nPos = nBody + nChunk + (nChunk & 1);
  }
  return audio;
}

} // namespace

DecodedAudio DecodeMp3(const std::string& strPath)
{
  QTemporaryDir dir;
  const std::string strWav = dir.path().toStdString() + "/decoded.wav";
  // A non-zero exit gives a default DecodedAudio. The temporary directory is deleted when the
  // function returns, after ReadWav has copied the samples out.
  if (RunCommand("mpg123 -q -w " + ShellQuote(strWav) + " " + ShellQuote(strPath) + " 2>/dev/null") != 0)
    return {};
  return ReadWav(strWav);
}

DecodedAudio DecodeMp3WithFfmpeg(const std::string& strPath, std::string* pComplaints)
{
  QTemporaryDir dir;
  const std::string strWav = dir.path().toStdString() + "/decoded.wav";
  const std::string strErr = dir.path().toStdString() + "/ffmpeg.err";
  const int nStatus = RunCommand("ffmpeg -nostdin -v warning -i " + ShellQuote(strPath) + " -c:a pcm_s16le " +
                                 ShellQuote(strWav) + " 2>" + ShellQuote(strErr));
  // ffmpeg's warnings go to a file, and that file is read into pComplaints whether or not the
  // decode succeeded.
  if (pComplaints)
    RunCommand("cat " + ShellQuote(strErr), pComplaints);
  if (nStatus != 0)
    return {};
  return ReadWav(strWav);
}

double ProbeSeconds(const std::string& strPath)
{
  std::string strOut;
  if (RunCommand("ffprobe -v error -show_entries format=duration -of csv=p=0 " + ShellQuote(strPath),
                 &strOut) != 0)
    return -1.0;
  // A command failure returns -1. Output that does not parse as a number gives 0 through atof.
  return std::atof(strOut.c_str());
}

int OpusPreSkip(const std::string& strPath)
{
  QFile file(QString::fromStdString(strPath));
  if (!file.open(QIODevice::ReadOnly))
    return -1;
  const QByteArray head = file.read(40);
  // One page header of 27 bytes and a one-entry segment table, then "OpusHead", version, channels.
  if (head.size() < 40 || head.mid(28, 8) != "OpusHead")
    return -1;
  // The 27-byte page header and the one segment byte put OpusHead at byte 28. The version is at
  // byte 36 and the channel count at 37. The pre-skip is the little-endian 16-bit value in bytes
  // 38 and 39.
  return static_cast<unsigned char>(head[38]) | (static_cast<unsigned char>(head[39]) << 8);
}

double ProbeAudioSeconds(const std::string& strPath)
{
  const double dSeconds = ProbeSeconds(strPath);
  const int nPreSkip = OpusPreSkip(strPath);
  // The pre-skip counts samples at 48 kHz. Example: a pre-skip of 312 takes 0.0065 s off the
  // probed duration.
  return nPreSkip > 0 ? dSeconds - nPreSkip / 48000.0 : dSeconds;
}

double EstimateFrequencyHz(const DecodedAudio& audio, double dFromSeconds, double dToSeconds)
{
  if (!audio.bOk || audio.nChannels <= 0)
    return 0.0;
  const size_t nChannels = static_cast<size_t>(audio.nChannels);
  const size_t nFrames = audio.samples.size() / nChannels;
  // The window is clamped to the decoded length, and only the first channel is read.
  const size_t nFrom = std::min(nFrames, static_cast<size_t>(dFromSeconds * audio.nSampleRateHz));
  const size_t nTo = std::min(nFrames, static_cast<size_t>(dToSeconds * audio.nSampleRateHz));
  int nPeak = 0;
  for (size_t i = nFrom; i < nTo; ++i)
    nPeak = std::max(nPeak, std::abs(static_cast<int>(audio.samples[i * nChannels])));
  // A rising crossing counts only after the signal went below a quarter of its peak: the encoder
  // turns a short gap in the sound into low-level ringing around zero, whose crossings are no periods.
  const int nArm = nPeak / 4;
  std::vector<double> crossings;
  bool bArmed = false;
  for (size_t i = nFrom + 1; i < nTo; ++i) {
    const int nPrev = audio.samples[(i - 1) * nChannels];
    const int nCur = audio.samples[i * nChannels];
    if (nCur <= -nArm)
      bArmed = true;
    if (bArmed && nPrev < 0 && nCur >= 0) {
      // The crossing point is interpolated linearly. Example: a previous sample of -100 and a
      // current sample of 300 at i = 10 place the crossing at 9 + 100/400 = 9.25.
      crossings.push_back(static_cast<double>(i - 1) + static_cast<double>(-nPrev) / (nCur - nPrev));
      bArmed = false;
    }
  }
  // At least three crossings are needed, which gives two periods, for a median to mean anything.
  // Fewer gives 0.
  if (crossings.size() < 3)
    return 0.0;
  // The median period: a gap or a jump in the sound changes only the periods around it.
  std::vector<double> periods;
  for (size_t i = 1; i < crossings.size(); ++i)
    periods.push_back(crossings[i] - crossings[i - 1]);
  std::nth_element(periods.begin(), periods.begin() + static_cast<std::ptrdiff_t>(periods.size() / 2),
                   periods.end());
  // With an even number of periods, nth_element picks the upper middle one. Example: a median
  // period of 44.1 samples at 44100 Hz gives 1000 Hz.
  return audio.nSampleRateHz / periods[periods.size() / 2];
}

double SoundingSeconds(const DecodedAudio& audio, double dThreshold)
{
  if (!audio.bOk)
    return 0.0;
  const size_t nChannels = static_cast<size_t>(audio.nChannels);
  // Windows are 10 ms long, for example 441 frames at 44100 Hz. A trailing partial window is
  // ignored.
  const size_t nWindow = static_cast<size_t>(audio.nSampleRateHz / 100);
  const size_t nFrames = audio.samples.size() / nChannels;
  int nLoud = 0;
  for (size_t nStart = 0; nStart + nWindow <= nFrames; nStart += nWindow) {
    double dSum = 0.0;
    for (size_t i = nStart; i < nStart + nWindow; ++i) {
      const double d = audio.samples[i * nChannels] / 32768.0;
      dSum += d * d;
    }
    // Only the first channel's RMS is measured. Loud windows are counted wherever they occur, not
    // as one contiguous stretch, and each one adds 0.01 s.
    if (std::sqrt(dSum / static_cast<double>(nWindow)) > dThreshold)
      ++nLoud;
  }
  return nLoud * 0.01;
}
