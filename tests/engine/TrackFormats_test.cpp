// FLAC and Ogg Opus tracks: the same track rules as MP3, exact lengths, tags, and audio on disk as it
// is recorded. Driven by a scripted capture driver through the real encoders, read back by ffmpeg.
#include "CCollectingObserver.h"
#include "CFileSizeLimit.h"
#include "CRecordController.h"
#include "CScriptedDriver.h"
#include "CTestDirs.h"
#include "Mp3Inspect.h"
#include "RecorderSettings.h"
#include "SoundServer.h"
#include "TrackLoudness.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <taglib/fileref.h>
#include <taglib/tpropertymap.h>

#include <sys/resource.h>

#include <csignal>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Format = CScriptedDriver::Format;

struct FormatCase {
  int32_t nFormat;
  const char* szExtension;
  const char* szCodec; // as ffprobe names it
};
const FormatCase kFormats[] = {
    {RecorderSettings::kFormatFlac, ".flac", "flac"},
    {RecorderSettings::kFormatOpus, ".opus", "opus"},
};

std::string Probe(const std::string& strPath, const std::string& strEntries)
{
  std::string strOut;
  RunCommand("ffprobe -v error -show_entries " + strEntries + " -of default=nw=1 " + ShellQuote(strPath),
             &strOut);
  return strOut;
}

class TrackFormatsTest : public testing::TestWithParam<FormatCase> {
protected:
  TrackFormatsTest()
  {
    m_settings.ResetToDefaults();
    m_settings.NotSaveTime = 1;
    m_settings.Format = GetParam().nFormat;
    m_settings.SetSavedFold(CurrentTestDirs().MusicDir() + "/formats/");
    m_settings.SetTrackNamePattern("%artist% - %title%");
  }

  CScriptedDriver m_driver;
  RecorderSettings m_settings;
  CCollectingObserver m_observer;
  const Format m_format;
};

// Three tones with gaps: three tracks named by the pattern (the same name gets "_2" and "_3" before
// the format's extension), each as long as the audio kept in it, tagged with the details and the
// cover, at the tone's pitch; FLAC gives back the recorded samples bit for bit.
TEST_P(TrackFormatsTest, ThreeTonesGiveThreeExactTaggedTracks)
{
  const std::string strCover = CurrentTestDirs().Home() + "/cover.png";
  ASSERT_EQ(
      RunCommand("ffmpeg -nostdin -v error -f lavfi -i color=red:s=8x8 -frames:v 1 " + ShellQuote(strCover)),
      0);
  NowPlaying info;
  info.strTitle = "Tone";
  info.strArtist = "Sine";
  info.strAlbum = "Gaps";
  info.strArtUrl = "file://" + strCover;
  CRecordController controller(m_driver, m_driver.Begin(), m_settings, m_observer, 1);
  // The details name and tag every track; the silences alone split (the player-change split is the
  // same code for every format and has its own tests).
  m_settings.IsSplitOnTrackChange = 0;
  controller.OnTrackChange(info, std::chrono::steady_clock::now(), 0);
  const double frequencies[] = {440.0, 880.0, 1320.0};
  std::vector<uint8_t> stream;
  std::vector<size_t> toneStarts; // byte offsets in the stream
  for (const double dFrequency : frequencies) {
    toneStarts.push_back(stream.size());
    for (const std::vector<uint8_t>& bytes :
         {MakeTone(dFrequency, 1.5, m_format), MakeSilence(1.0, m_format)}) {
      m_driver.AddAudio(m_format, bytes);
      stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
  }
  ASSERT_TRUE(controller.StartRecording());
  ASSERT_TRUE(m_driver.WaitUntilPlayed());
  controller.StopRecording();

  const auto closed = m_observer.ClosedTracks();
  ASSERT_EQ(closed.size(), 3u);
  const std::string strFolder = m_settings.SavedFold();
  const std::string strExt = GetParam().szExtension;
  const std::string names[] = {"Sine - Tone" + strExt, "Sine - Tone_2" + strExt, "Sine - Tone_3" + strExt};
  for (size_t i = 0; i < closed.size(); ++i) {
    SCOPED_TRACE(closed[i].strPath);
    EXPECT_EQ(closed[i].strPath, strFolder + names[i]);
    const std::string strStream = Probe(closed[i].strPath, "stream=codec_name,codec_type");
    EXPECT_NE(strStream.find(std::string("codec_name=") + GetParam().szCodec), std::string::npos)
        << strStream;
    EXPECT_NE(strStream.find("codec_type=video"), std::string::npos)
        << "the cover is attached: " << strStream;
    std::string strTags = Probe(
        closed[i].strPath, "format_tags=title,artist,album,encoder:stream_tags=title,artist,album,encoder");
    std::transform(strTags.begin(), strTags.end(), strTags.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const char* szTag :
         {"tag:title=tone", "tag:artist=sine", "tag:album=gaps", "tag:encoder=calderwave"})
      EXPECT_NE(strTags.find(szTag), std::string::npos) << szTag << " in\n" << strTags;
    // The header's length is the audio kept in the track, to the millisecond (ffprobe's Ogg Opus
    // duration counts the pre-skip, as it does for a file of opusenc).
    if (GetParam().nFormat == RecorderSettings::kFormatOpus) {
      EXPECT_GT(OpusPreSkip(closed[i].strPath), 0);
    }
    EXPECT_NEAR(ProbeAudioSeconds(closed[i].strPath), closed[i].dSeconds, 0.001);
    std::string strComplaints;
    const DecodedAudio audio = DecodeMp3WithFfmpeg(closed[i].strPath, &strComplaints);
    ASSERT_TRUE(audio.bOk);
    EXPECT_EQ(strComplaints, "");
    EXPECT_NEAR(audio.Seconds(), closed[i].dSeconds, 0.001);
    EXPECT_NEAR(EstimateFrequencyHz(audio, 0.3, 1.2), frequencies[i], 2.0);
    if (GetParam().nFormat == RecorderSettings::kFormatFlac) {
      // A track split on silence begins at its first sound: the tone's first frame is 0, so the
      // second one (the first track begins with the recording).
      const size_t nStart = i == 0 ? 0 : toneStarts[i] + 4;
      const size_t nBytes = audio.samples.size() * 2;
      ASSERT_LE(nStart + nBytes, stream.size());
      EXPECT_EQ(std::memcmp(audio.samples.data(), stream.data() + nStart, nBytes), 0) << "not bit-identical";
    }
  }
}

// What a program killed now would leave: the open track decodes up to the last block but what the
// codec itself holds.
TEST_P(TrackFormatsTest, OpenTrackDecodesUpToTheLastBlock)
{
  m_settings.IsAutoSplitTime = 0;
  m_driver.AddAudio(m_format, MakeTone(440.0, 2.0, m_format));
  m_driver.AddEmptyPoll(); // played once the last block is encoded and written
  CRecordController controller(m_driver, 1, m_settings, m_observer, 1);
  ASSERT_TRUE(controller.StartRecording());
  ASSERT_TRUE(m_driver.WaitUntilPlayed());
  ASSERT_EQ(m_observer.Opened().size(), 1u);
  EXPECT_EQ(
      m_observer.Opened()[0].substr(m_observer.Opened()[0].size() - std::strlen(GetParam().szExtension)),
      GetParam().szExtension);
  const DecodedAudio audio = DecodeMp3WithFfmpeg(m_observer.Opened()[0]);
  controller.StopRecording();
  ASSERT_TRUE(audio.bOk);
  std::printf("%s: %.3f s of 2 s on disk while open\n", GetParam().szCodec, SoundingSeconds(audio));
  EXPECT_GE(SoundingSeconds(audio), 2.0 - 0.2);
}

// A write that fails (the file size limit, or a small file system that fills up) ends the session
// with the same message as in MP3; the track is kept and is valid up to its last whole frame or
// page: every frame decodes, the header's length is what decodes (FLAC: STREAMINFO's total samples;
// `flac -t` passes); the encoder, let go after its file was closed, writes nothing more.
TEST_P(TrackFormatsTest, FailedWriteEndsTheSessionAndTheTrackIsValidToItsLastFrame)
{
  struct Case {
    const char* szName;
    long nBytes; // what the file (size limit) or the file system (tmpfs) takes
    bool bTmpfs;
  };
  // FLAC tracks begin with 8 KiB of room for their tags: 70 KB still hold more than 0.3 s of audio.
  const Case cases[] = {{"file size limit", 70000, false}, {"full disk", 72 * 1024, true}};
  for (const Case& limit : cases) {
    SCOPED_TRACE(limit.szName);
    RecorderSettings settings;
    settings.ResetToDefaults();
    settings.Format = GetParam().nFormat;
    settings.IsAutoSplitTime = 0;
    const std::string strFolder = CurrentTestDirs().MusicDir() + "/cut-" + std::to_string(limit.nBytes);
    ASSERT_EQ(RunCommand("mkdir -p " + ShellQuote(strFolder)), 0);
    if (limit.bTmpfs && RunCommand("mount -t tmpfs -o size=" + std::to_string(limit.nBytes) + " tmpfs " +
                                   ShellQuote(strFolder) + " 2>/dev/null") != 0) {
      std::printf("mounting a small file system needs root: %s skipped\n", limit.szName);
      continue;
    }
    settings.SetSavedFold(strFolder + "/");
    CScriptedDriver driver;
    CCollectingObserver observer;
    std::optional<CFileSizeLimit> sizeLimit;
    if (!limit.bTmpfs)
      sizeLimit.emplace(static_cast<rlim_t>(limit.nBytes));
    driver.AddAudio(m_format, MakeNoise(6.0, m_format, 7)); // far beyond 70 KB in either format
    {
      CRecordController controller(driver, 1, settings, observer, 1);
      const bool bStarted = controller.StartRecording();
      for (int i = 0; i < 3000 && bStarted && !controller.HasSessionEnded(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      EXPECT_TRUE(controller.HasSessionEnded());
      controller.StopRecording();
    }
    sizeLimit.reset();

    const auto errors = observer.Errors();
    const auto closed = observer.ClosedTracks();
    std::string strPath;
    if (errors.size() == 1 && closed.size() == 1) {
      EXPECT_EQ(errors[0].rfind("Unable to write the track file " + settings.SavedFold() + "Recorded_", 0),
                0u)
          << errors[0];
      strPath = closed[0].strPath;
      EXPECT_LE(QFileInfo(QString::fromStdString(strPath)).size(), limit.nBytes);
      std::string strComplaints;
      const DecodedAudio audio = DecodeMp3WithFfmpeg(strPath, &strComplaints);
      EXPECT_TRUE(audio.bOk);
      EXPECT_GT(audio.Seconds(), 0.3);
      EXPECT_EQ(strComplaints, "") << "every frame whole";
      const double dHeader = ProbeAudioSeconds(strPath);
      std::printf("%s, %s: %.3f s decoded, %.3f s in the header\n", GetParam().szCodec, limit.szName,
                  audio.Seconds(), dHeader);
      EXPECT_NEAR(dHeader, audio.Seconds(), 0.001) << "the header's length is what decodes";
      if (GetParam().nFormat == RecorderSettings::kFormatFlac) {
        std::string strTest;
        EXPECT_EQ(RunCommand("flac -t -s " + ShellQuote(strPath) + " 2>&1", &strTest), 0) << strTest;
      }
    } else {
      ADD_FAILURE() << errors.size() << " errors, " << closed.size() << " tracks";
    }
    if (limit.bTmpfs) {
      EXPECT_EQ(RunCommand("umount " + ShellQuote(strFolder)), 0);
    }
  }
}

// The tags' texts, whatever the locale; a track too short or too quiet for a loudness gets none.
TEST(TrackLoudness, TagTextsAndTracksWithoutALoudness)
{
  TrackGain gain;
  gain.bKnown = true;
  gain.dLoudnessLufs = -21.214;
  gain.dPeak = 0.98812345;
  EXPECT_EQ(gain.GainText(), "3.21 dB");
  EXPECT_EQ(gain.PeakText(), "0.988123");
  EXPECT_EQ(gain.R128GainText(), "-457"); // -1.786 dB to -23 LUFS, in 1/256 dB
  gain.dLoudnessLufs = -7.5;
  EXPECT_EQ(gain.GainText(), "-10.50 dB");
  EXPECT_EQ(gain.R128GainText(), "-3968");
  gain.dLoudnessLufs = 200.0;
  EXPECT_EQ(gain.R128GainText(), "-32768") << "Q7.8 holds no more";

  const Format stereo;
  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"0.3 s: shorter than one block", MakeTone(440.0, 0.3, stereo, 0.5)},
      {"digital silence", MakeSilence(3.0, stereo)},
      {"below the absolute gate", MakeTone(440.0, 3.0, stereo, 0.0001)},
  };
  for (const auto& [szName, pcm] : cases) {
    CTrackLoudness loudness(stereo.nSampleRateHz);
    loudness.Add(pcm.data(), pcm.size(), stereo.nChannels, stereo.nBitsPerSample);
    EXPECT_FALSE(loudness.Result().bKnown) << szName;
  }
  CTrackLoudness loudness(stereo.nSampleRateHz);
  const std::vector<uint8_t> tone = MakeTone(997.0, 3.0, stereo, 0.5);
  loudness.Add(tone.data(), tone.size(), stereo.nChannels, stereo.nBitsPerSample);
  const TrackGain toneGain = loudness.Result();
  ASSERT_TRUE(toneGain.bKnown);
  // The standard's own check: a 997 Hz sine at full scale reads -3.01 LUFS in one channel, 0 LUFS in
  // both; at half the amplitude in both, -6.02 LUFS.
  EXPECT_NEAR(toneGain.dLoudnessLufs, -6.02, 0.05);
  EXPECT_NEAR(toneGain.dPeak, 0.5, 0.0001);
}

// The integrated loudness ffmpeg's EBU R128 meter gives the decoded track, in LUFS (NaN if none).
double FfmpegLoudness(const std::string& strPath)
{
  std::string strOut;
  RunCommand("ffmpeg -nostdin -v error -i " + ShellQuote(strPath) +
                 " -af ebur128=metadata=1,ametadata=mode=print:key=lavfi.r128.I:file=- -f null -",
             &strOut);
  const size_t nAt = strOut.rfind("lavfi.r128.I=");
  return nAt == std::string::npos ? std::nan("") : std::atof(strOut.c_str() + nAt + 13);
}

// Each kept track carries its loudness, measured while it recorded: ReplayGain 2.0 gain (to -18 LUFS)
// and sample peak in MP3 and FLAC, R128_TRACK_GAIN (Q7.8, to -23 LUFS) alone in Ogg Opus; the
// loudness they tell is ffmpeg's EBU R128 reading of the decoded track within 0.1 LU.
TEST(TrackLoudness, GainTagsMatchTheDecodedTracksLoudness)
{
  struct Material {
    const char* szName;
    Format format;
    std::vector<uint8_t> pcm;
  };
  Format mono;
  mono.nChannels = 1;
  Format stereo;
  std::vector<uint8_t> mixed = MakeNoise(5.0, stereo, 3, 0.3);
  const std::vector<uint8_t> quiet = MakeTone(997.0, 5.0, stereo, 0.02);
  mixed.insert(mixed.end(), quiet.begin(), quiet.end()); // a loud then a quiet part: the gates at work
  const Material materials[] = {
      {"loud noise, then a quiet tone", stereo, mixed},
      {"mono tone", mono, MakeTone(440.0, 6.0, mono, 0.1)},
  };
  const FormatCase formats[] = {{RecorderSettings::kFormatMp3, ".mp3", "mp3"}, kFormats[0], kFormats[1]};
  for (const FormatCase& format : formats) {
    for (const Material& material : materials) {
      SCOPED_TRACE(std::string(format.szCodec) + ", " + material.szName);
      RecorderSettings settings;
      settings.ResetToDefaults();
      settings.Format = format.nFormat;
      settings.IsAutoSplitTime = 0;
      settings.SetSavedFold(CurrentTestDirs().MusicDir() + "/loudness-" + format.szCodec + "/");
      CScriptedDriver driver;
      CCollectingObserver observer;
      driver.AddAudio(material.format, material.pcm);
      {
        CRecordController controller(driver, 1, settings, observer, 1);
        ASSERT_TRUE(controller.StartRecording());
        ASSERT_TRUE(driver.WaitUntilPlayed());
        controller.StopRecording();
      }
      const auto closed = observer.ClosedTracks();
      ASSERT_EQ(closed.size(), 1u);
      const std::string strPath = closed[0].strPath;
      const TagLib::FileRef file(strPath.c_str());
      ASSERT_FALSE(file.isNull());
      const TagLib::PropertyMap tags = file.file()->properties();
      const auto Tag = [&tags](const char* szKey) {
        return tags.contains(szKey) ? tags[szKey].toString().to8Bit(true) : std::string();
      };
      const double dReference = FfmpegLoudness(strPath);
      ASSERT_FALSE(std::isnan(dReference));
      double dTagged = 0.0;
      if (format.nFormat == RecorderSettings::kFormatOpus) {
        const std::string strR128 = Tag("R128_TRACK_GAIN");
        ASSERT_FALSE(strR128.empty());
        EXPECT_EQ(strR128.find_first_not_of("-0123456789"), std::string::npos) << strR128;
        dTagged = kR128ReferenceLufs - std::atoi(strR128.c_str()) / 256.0;
        EXPECT_EQ(Tag("REPLAYGAIN_TRACK_GAIN"), "") << "one scheme in Opus";
        EXPECT_EQ(Tag("REPLAYGAIN_TRACK_PEAK"), "");
      } else {
        const std::string strGain = Tag("REPLAYGAIN_TRACK_GAIN");
        const std::string strPeak = Tag("REPLAYGAIN_TRACK_PEAK");
        ASSERT_TRUE(strGain.ends_with(" dB")) << strGain;
        EXPECT_EQ(strGain.find('.'), strGain.size() - 6) << "two decimals: " << strGain;
        dTagged = kReplayGainReferenceLufs - std::atof(strGain.c_str());
        ASSERT_EQ(strPeak.find('.'), 1u) << strPeak;
        EXPECT_EQ(strPeak.size(), 8u) << "six decimals: " << strPeak;
        const DecodedAudio audio = DecodeMp3WithFfmpeg(strPath);
        ASSERT_TRUE(audio.bOk);
        int nMax = 0;
        for (const int16_t nSample : audio.samples)
          nMax = std::max(nMax, std::abs(static_cast<int>(nSample)));
        const double dDecodedPeak = nMax / 32768.0;
        // The recorded samples' peak: exactly FLAC's; a lossy decoder's may stray a little from it.
        EXPECT_NEAR(std::atof(strPeak.c_str()), dDecodedPeak,
                    format.nFormat == RecorderSettings::kFormatFlac ? 1e-6 : 0.1 * dDecodedPeak);
      }
      std::printf("%s, %s: %.3f LUFS tagged, %.3f LUFS by ffmpeg (%+.3f LU)\n", format.szCodec,
                  material.szName, dTagged, dReference, dTagged - dReference);
      EXPECT_NEAR(dTagged, dReference, 0.1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, TrackFormatsTest, testing::ValuesIn(kFormats),
                         [](const testing::TestParamInfo<FormatCase>& param) {
                           return std::string(param.param.szCodec);
                         });

} // namespace
