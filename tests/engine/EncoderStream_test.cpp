// The LAME binding against the real library: frames decoded back, header bits, every offered rate pair.
#include "CScriptedDriver.h"
#include "CTestDirs.h"
#include "EncoderStream.h"
#include "Mp3Inspect.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Format = CScriptedDriver::Format;

// Encodes the bytes in blocks of nBlockBytes, flushes, writes the Info header and returns the file's path.
std::string EncodeToFile(const std::string& strName, int32_t nBitRate, int32_t nOutRate, const Format& format,
                         const std::vector<uint8_t>& bytes, size_t nBlockBytes = 14112)
{
  const std::string strPath = CurrentTestDirs().MusicDir() + "/" + strName;
  std::FILE* pFile = std::fopen(strPath.c_str(), "wb");
  EXPECT_NE(pFile, nullptr);
  EncoderStreamPtr pStream(OpenEncoderStream(nBitRate, format.nSampleRateHz, nOutRate));
  for (size_t nOffset = 0; nOffset < bytes.size(); nOffset += nBlockBytes)
    EXPECT_TRUE(EncodeBlock(pStream.get(), bytes.data() + nOffset,
                            std::min(nBlockBytes, bytes.size() - nOffset), format.nChannels,
                            format.nBitsPerSample, pFile));
  EXPECT_TRUE(FlushEncoderStream(pStream.get(), pFile));
  EXPECT_TRUE(WriteEncoderInfoFrame(pStream.get(), pFile));
  std::fclose(pFile);
  return strPath;
}

TEST(Encoder, SineSurvivesWithTheFixedHeaderBits)
{
  const Format format;
  const std::string strPath = EncodeToFile("sine.mp3", 128, 44100, format, MakeTone(1000.0, 2.0, format));

  const Mp3Summary mp3 = InspectMp3(strPath);
  ASSERT_TRUE(mp3.bValid) << mp3.strError;
  EXPECT_EQ(mp3.nMpegVersion, 1);
  EXPECT_EQ(mp3.nBitRateKbps, 128) << "constant bit rate";
  EXPECT_EQ(mp3.nSampleRateHz, 44100);
  EXPECT_TRUE(mp3.bAllPrivate);
  EXPECT_TRUE(mp3.bAllCopyright);
  EXPECT_TRUE(mp3.bAllOriginal);
  EXPECT_FALSE(mp3.bAnyCrc);
  EXPECT_TRUE(mp3.bAllJointStereo);
  EXPECT_TRUE(mp3.bInfoFrame) << "the Info header"; // InspectMp3 also rejects any ID3 tag

  const DecodedAudio audio = DecodeMp3(strPath);
  ASSERT_TRUE(audio.bOk);
  EXPECT_EQ(audio.nChannels, 2);
  // The flush hands out the last samples, and the Info header tells the decoder the encoder's delay
  // and padding: exactly the 2 s come back.
  EXPECT_EQ(audio.samples.size(), 2u * 88200);
  EXPECT_NEAR(SoundingSeconds(audio), 2.0, 0.03);
  EXPECT_NEAR(EstimateFrequencyHz(audio, 0.3, 1.7), 1000.0, 2.0);
}

TEST(Encoder, MonoAnd8BitBlocksBecomeStereo16Bit)
{
  const Format formats[] = {{1, 16, 44100, 1}, {2, 8, 44100, 1}, {1, 8, 22050, 1}, {2, 16, 48000, 1}};
  for (const Format& format : formats) {
    SCOPED_TRACE(testing::Message() << format.nChannels << "ch " << format.nBitsPerSample << "bit "
                                    << format.nSampleRateHz << "Hz");
    const std::string strPath = EncodeToFile("conv.mp3", 128, 44100, format, MakeTone(440.0, 1.0, format));
    const DecodedAudio audio = DecodeMp3(strPath);
    ASSERT_TRUE(audio.bOk);
    EXPECT_NEAR(SoundingSeconds(audio), 1.0, 0.03) << "played at its own speed";
    EXPECT_NEAR(EstimateFrequencyHz(audio, 0.2, 0.8), 440.0, 2.0);
  }
}

TEST(Encoder, BlockFarLargerThanTheBuffersIsEncodedWhole)
{
  const Format format;
  const std::vector<uint8_t> tone = MakeTone(500.0, 6.0, format); // 1,058,400 bytes in one call
  const std::string strPath = EncodeToFile("large.mp3", 128, 44100, format, tone, tone.size());
  const DecodedAudio audio = DecodeMp3(strPath);
  ASSERT_TRUE(audio.bOk);
  EXPECT_NEAR(SoundingSeconds(audio), 6.0, 0.03);
}

TEST(Encoder, EveryOfferedBitRateAndSampleRateGivesAValidFile)
{
  const int32_t bitRates[] = {16, 32, 40, 48, 64, 96, 128, 160, 192, 256, 320};
  const int32_t sampleRates[] = {22050, 32000, 44100, 48000, 96000};
  const Format format;
  const std::vector<uint8_t> tone = MakeTone(1000.0, 0.5, format);
  std::cout << "requested -> written (MPEG version, kbit/s, Hz)\n";
  for (const int32_t nRate : sampleRates) {
    for (const int32_t nBitRate : bitRates) {
      SCOPED_TRACE(testing::Message() << nBitRate << "kbps " << nRate << "Hz");
      const std::string strPath = EncodeToFile("pair.mp3", nBitRate, nRate, format, tone);
      const Mp3Summary mp3 = InspectMp3(strPath);
      ASSERT_TRUE(mp3.bValid) << mp3.strError;
      EXPECT_GT(mp3.nBitRateKbps, 0) << "constant bit rate";
      // The MPEG version follows the output rate; 96000 Hz is beyond MP3 and becomes 48000 Hz.
      EXPECT_EQ(mp3.nSampleRateHz, nRate == 96000 ? 48000 : nRate);
      EXPECT_EQ(mp3.nMpegVersion, nRate == 22050 ? 2 : 1);
      // Rates the version cannot carry become the nearest it can (MPEG-1: 32..320, MPEG-2: 8..160).
      const int32_t nExpected = mp3.nMpegVersion == 1 ? std::max(nBitRate, 32) : std::min(nBitRate, 160);
      EXPECT_EQ(mp3.nBitRateKbps, nExpected);
      // LAME leaves the Info header out of a stream whose frames are too small to hold it (seen at
      // 48 kbit/s and below); such a file decodes with the encoder's delay and padding.
      if (mp3.nBitRateKbps >= 64) {
        EXPECT_TRUE(mp3.bInfoFrame);
      }
      // What the window and the recorder show beforehand is what the file gets.
      EXPECT_EQ(Mp3OutSampleRate(nRate), mp3.nSampleRateHz);
      EXPECT_EQ(Mp3BitRate(nBitRate, Mp3OutSampleRate(nRate)), mp3.nBitRateKbps);
      const DecodedAudio audio = DecodeMp3(strPath);
      ASSERT_TRUE(audio.bOk);
      const bool bFits = mp3.bInfoFrame;
      if (bFits) {
        EXPECT_NEAR(audio.Seconds(), 0.5, 0.001) << "the length the Info header gives";
      }
      EXPECT_NEAR(EstimateFrequencyHz(audio, 0.1, 0.45), 1000.0, 5.0);
      std::cout << "  " << nBitRate << "kbps " << nRate << "Hz -> MPEG-"
                << (mp3.nMpegVersion == 25 ? 2.5 : mp3.nMpegVersion) << " " << mp3.nBitRateKbps << " "
                << mp3.nSampleRateHz << "\n";
    }
  }
}

TEST(Encoder, OutputRateZeroLetsTheEncoderChooseTheInputRate)
{
  const Format format;
  const std::vector<uint8_t> tone = MakeTone(1000.0, 0.5, format);
  for (const int32_t nBitRate : {128, 160, 192, 256, 320}) {
    SCOPED_TRACE(testing::Message() << nBitRate << "kbps");
    const std::string strPath = EncodeToFile("auto.mp3", nBitRate, 0, format, tone);
    const Mp3Summary mp3 = InspectMp3(strPath);
    ASSERT_TRUE(mp3.bValid) << mp3.strError;
    EXPECT_EQ(mp3.nSampleRateHz, 44100);
    EXPECT_EQ(mp3.nMpegVersion, 1);
    EXPECT_EQ(mp3.nBitRateKbps, nBitRate);
  }
}

TEST(Encoder, LongBlocksThatTheEncoderResamplesUpwardFitTheOutputBuffer)
{
  struct Case {
    int32_t nInRateHz;
    int32_t nOutRateHz;
    int32_t nBitRateKbps;
  };
  // Upward resampling makes more output than input samples; the lowest rates have the most bytes
  // per sample at their highest bit rate.
  const Case cases[] = {{16000, 48000, 320}, {22050, 48000, 320}, {8000, 48000, 320},
                        {11025, 44100, 320}, {8000, 8000, 320},   {48000, 22050, 320}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nInRateHz << " -> " << c.nOutRateHz << " Hz, " << c.nBitRateKbps);
    Format format;
    format.nSampleRateHz = c.nInRateHz;
    const std::vector<uint8_t> tone = MakeTone(440.0, 3.0, format); // one block, as after a pause
    std::string strPath;
    ASSERT_NO_THROW(strPath =
                        EncodeToFile("up.mp3", c.nBitRateKbps, c.nOutRateHz, format, tone, tone.size()));
    const DecodedAudio audio = DecodeMp3(strPath);
    ASSERT_TRUE(audio.bOk);
    EXPECT_NEAR(SoundingSeconds(audio), 3.0, 0.06);
  }
}

} // namespace
