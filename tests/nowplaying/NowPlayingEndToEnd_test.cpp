// The headless recorder following a fake media player on a private session bus, on the private
// sound server: one track per announced title, tagged and named by it, split where the tones meet.
#include "CPrivateBus.h"
#include "CTestDirs.h"
#include "Mp3Inspect.h"
#include "ToneChecks.h"
#include "RecorderSettings.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kTool = std::string(CALDERWAVE_BINARY_DIR) + "/tools/calderwave-record";
const std::string kPlayer = std::string(CALDERWAVE_BINARY_DIR) + "/tests/nowplaying/fake_mpris_player";
const std::string kHostilePlayer =
    std::string(CALDERWAVE_BINARY_DIR) + "/tests/nowplaying/hostile_mpris_player";
constexpr double kToneSeconds = 2.0;

// Seconds from the start of the decoded audio to its first sound, and from its last sound to its end
// (10 ms windows of the first channel above 5% of full scale).
std::pair<double, double> SilentEdges(const DecodedAudio& audio)
{
  const size_t nWindow = static_cast<size_t>(audio.nSampleRateHz / 100);
  const size_t nFrames = audio.samples.size() / static_cast<size_t>(audio.nChannels);
  size_t nFirst = nFrames;
  size_t nLast = 0;
  for (size_t nStart = 0; nStart + nWindow <= nFrames; nStart += nWindow) {
    double dSum = 0;
    for (size_t k = nStart; k < nStart + nWindow; ++k) {
      const double d = audio.samples[k * static_cast<size_t>(audio.nChannels)] / 32768.0;
      dSum += d * d;
    }
    if (std::sqrt(dSum / static_cast<double>(nWindow)) > 0.05) {
      nFirst = std::min(nFirst, nStart);
      nLast = nStart + nWindow;
    }
  }
  const double dRate = audio.nSampleRateHz;
  return {nFirst / dRate, (static_cast<double>(nFrames) - static_cast<double>(nLast)) / dRate};
}

class NowPlayingEndToEndTest : public testing::Test {
protected:
  void SetUp() override
  {
    REQUIRE_SOUND_SERVER();
    if (!m_bus.IsRunning())
      GTEST_SKIP() << "dbus-daemon could not start a private session bus";
    m_strFolder = CurrentTestDirs().MusicDir() + "/nowplaying/";
    RecorderSettings settings;
    settings.ResetToDefaults();
    settings.IsAutoNoSave = 0; // the tones are shorter than any minimum track length
    settings.SetSavedFold(m_strFolder);
    ASSERT_TRUE(SaveSettings(settings, SettingsFilePath()));
  }

  // Records while the fake player plays its titles; strOptions go to the recorder, strPlayerEnv
  // (assignments) to the player.
  void RecordPlayer(const std::string& strOptions, double dGapSeconds, double dToneSeconds = kToneSeconds,
                    const std::string& strPlayerEnv = {},
                    const std::string& strTones = ShellQuote("One|Artist A|Album|440") + " " +
                                                  ShellQuote("Two|Artist B|Album|880") + " " +
                                                  ShellQuote("Three|Artist/C|Album|1320"))
  {
    const std::string strLog = CurrentTestDirs().Home() + "/record.log";
    const std::string strScript =
        "export DBUS_SESSION_BUS_ADDRESS=" + ShellQuote(m_bus.Address()) + "; " + ShellQuote(kTool) +
        " --seconds 60 " + strOptions + " >" + ShellQuote(strLog) + " 2>&1 & P=$!; sleep 1.5; " +
        strPlayerEnv + " " + ShellQuote(kPlayer) + " fake " + std::to_string(dGapSeconds) + " " +
        std::to_string(dToneSeconds) + " " + strTones + "; sleep 0.5; kill -INT $P; wait $P";
    const int nStatus = RunCommand("sh -c " + ShellQuote(strScript));
    RunCommand("cat " + ShellQuote(strLog), &m_strLog);
    EXPECT_EQ(nStatus, 0) << m_strLog;
  }

  std::vector<std::string> Tracks() const
  {
    std::vector<std::string> tracks;
    for (const QString& strName :
         QDir(QString::fromStdString(m_strFolder)).entryList(QDir::Files, QDir::Time | QDir::Reversed))
      tracks.push_back(strName.toStdString());
    return tracks;
  }

  CPrivateBus m_bus;
  std::string m_strFolder;
  std::string m_strLog;
};

TEST_F(NowPlayingEndToEndTest, ThreeTitlesGiveThreeTaggedTracksNamedAndSplitAtTheirBoundaries)
{
  RecordPlayer("--name '%artist% - %title%'", 0.2);
  const std::vector<std::string> expected = {"Artist A - One.mp3", "Artist B - Two.mp3",
                                             "Artist-C - Three.mp3"};
  const std::vector<std::string> titles = {"One", "Two", "Three"};
  const double frequencies[] = {440.0, 880.0, 1320.0};
  std::vector<std::string> sorted = Tracks();
  ASSERT_EQ(sorted.size(), 3u) << m_strLog;
  double dTotal = 0;
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i]);
    const std::string strPath = m_strFolder + expected[i];
    ASSERT_TRUE(QFile::exists(QString::fromStdString(strPath))) << m_strLog;
    TagLib::MPEG::File file(strPath.c_str());
    ASSERT_NE(file.ID3v2Tag(), nullptr);
    EXPECT_EQ(file.ID3v2Tag()->title().to8Bit(true), titles[i]);
    EXPECT_EQ(file.ID3v2Tag()->album().to8Bit(true), "Album");
    EXPECT_EQ(file.ID3v2Tag()->track(), i + 1);
    EXPECT_EQ(InspectMp3(strPath, true).nId3v2Version, 4);

    const DecodedAudio audio = DecodeMp3(strPath);
    ASSERT_TRUE(audio.bOk);
    dTotal += audio.Seconds();
    EXPECT_NEAR(SoundingSeconds(audio), kToneSeconds, 0.1);
    EXPECT_NEAR(EstimateFrequencyHz(audio, 0.5, 1.5), frequencies[i], 5.0);
    const auto [dLead, dTrail] = SilentEdges(audio);
    std::printf("%s: %.3f s before the first sound, %.3f s after the last\n", expected[i].c_str(), dLead,
                dTrail);
    // The split lands at the end of the 0.2 s gap: each later track begins with its tone (the
    // encoder's own delay is about 0.03 s), each earlier one ends with the gap.
    if (i > 0) {
      EXPECT_LT(dLead, 0.1) << "split within 100 ms of the tone's start";
    }
    if (i < 2) {
      EXPECT_NEAR(dTrail, 0.2, 0.1) << "split within 100 ms of the tone's start";
    }
  }
  EXPECT_NE(m_strLog.find("Track closed: " + m_strFolder + expected[1] + " ("), std::string::npos)
      << m_strLog;
  EXPECT_NE(m_strLog.find(", kept): Artist B - Two\n"), std::string::npos) << m_strLog;
  // Nothing lost or repeated: the tones, the gaps between them, the silence after the last tone and
  // what came before the first.
  EXPECT_GT(dTotal, 3 * kToneSeconds + 2 * 0.2);
}

// Players that announce a title when they write it or only when it is heard through a stream that
// buffers 2 s (as paplay does), and titles that meet after a gap, gaplessly or in a 2 s crossfade:
// the split lands within 100 ms of where the tones meet, inside the fade for a crossfade.
TEST_F(NowPlayingEndToEndTest, SplitFollowsTheSoundWhateverThePlayerAnnounces)
{
  struct Case {
    const char* szName;
    double dGap;
    double dTone;
    const char* szEnv;
  };
  const Case cases[] = {
      {"gapless, announced when written", 0.0, 3.0, "FAKE_PLAYER_ANNOUNCE=written"},
      {"gapless, announced when heard through 2 s", 0.0, 3.0,
       "FAKE_PLAYER_ANNOUNCE=heard FAKE_PLAYER_LEAD_SECONDS=2"},
      {"0.2 s gap, announced when heard through 2 s", 0.2, 3.0,
       "FAKE_PLAYER_ANNOUNCE=heard FAKE_PLAYER_LEAD_SECONDS=2"},
      {"2 s crossfade, announced when heard through 2 s", 0.0, 4.0,
       "FAKE_PLAYER_ANNOUNCE=heard FAKE_PLAYER_LEAD_SECONDS=2 FAKE_PLAYER_CROSSFADE_SECONDS=2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.szName);
    QDir(QString::fromStdString(m_strFolder)).removeRecursively();
    RecordPlayer("--name '%title%'", c.dGap, c.dTone, c.szEnv,
                 ShellQuote("One|Artist A|Album|440") + " " + ShellQuote("Two|Artist B|Album|880"));
    const DecodedAudio one = DecodeMp3(m_strFolder + "One.mp3");
    const DecodedAudio two = DecodeMp3(m_strFolder + "Two.mp3");
    ASSERT_TRUE(one.bOk && two.bOk) << m_strLog;
    const double dEarly = OtherTrackSeconds(one, true, 440, 880);
    const double dLate = OtherTrackSeconds(two, false, 880, 440);
    std::printf("%s: One ends with %.2f s of Two, Two begins with %.2f s of One\n", c.szName, dEarly, dLate);
    if (c.dTone == 4.0) {
      // Both tones sound where the tracks meet.
      const size_t nWindow = static_cast<size_t>(one.nSampleRateHz / 50);
      const size_t nOneEnd = one.samples.size() / static_cast<size_t>(one.nChannels) - nWindow;
      EXPECT_GT(ToneAmplitude(one, nOneEnd, nWindow, 880), 0.03) << "inside the fade";
      EXPECT_GT(ToneAmplitude(one, nOneEnd, nWindow, 440), 0.03) << "inside the fade";
      EXPECT_GT(ToneAmplitude(two, 0, nWindow, 880), 0.03) << "inside the fade";
      EXPECT_GT(ToneAmplitude(two, 0, nWindow, 440), 0.03) << "inside the fade";
    } else {
      EXPECT_LE(dEarly, 0.1);
      EXPECT_LE(dLate, 0.1);
    }
    EXPECT_NEAR(SoundingSeconds(one) + SoundingSeconds(two), 2 * c.dTone - (c.dTone == 4.0 ? 2.0 : 0.0), 0.1)
        << "nothing lost or repeated";
  }
}

TEST_F(NowPlayingEndToEndTest, OptionsTurnSplittingAndTagsOff)
{
  RecordPlayer("--no-track-split --no-tags", 0.2);
  const std::vector<std::string> tracks = Tracks();
  ASSERT_EQ(tracks.size(), 1u) << m_strLog;
  EXPECT_EQ(tracks[0].rfind("Recorded_", 0), 0u) << "named by time";
  const Mp3Summary mp3 = InspectMp3(m_strFolder + tracks[0]);
  EXPECT_TRUE(mp3.bValid) << "no tag: " << mp3.strError;
  EXPECT_NEAR(SoundingSeconds(DecodeMp3(m_strFolder + tracks[0])), 3 * kToneSeconds, 0.15);
  // The run's options are not stored.
  RecorderSettings settings;
  LoadSettings(settings, SettingsFilePath());
  EXPECT_EQ(settings.IsWriteTags, 1);
  EXPECT_EQ(settings.IsSplitOnTrackChange, 1);
}

// A hostile player beside a recording of a tone: messages of every wrong type, a title that would
// drive the terminal and forge one of the recorder's lines, a flood of reports. The recorder never
// crashes, prints no control character it was sent, and ends when its time is up.
TEST_F(NowPlayingEndToEndTest, HostilePlayerCannotCrashDriveTheTerminalOrHoldTheRecorder)
{
  const std::string strTone = CurrentTestDirs().Home() + "/tone.wav";
  ASSERT_EQ(RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + ShellQuote(strTone) + " synth 30 sine 500 vol 0.5"),
            0);
  const std::string strForged = "x\nTrack closed: /forged.mp3 (9.9 s, kept)";
  struct Case {
    const char* szMode;
    std::string strArgument;
    int nSeconds;
    std::string strShown; // a line the log must hold
    std::string strOptions = {};
  };
  const std::string strLongTitle = "../" + std::string(100 * 1024, 'a');
  const Case cases[] = {
      {"all", "", 4, "Now playing: After\n"},
      {"title",
       "\x1B]0;owned\x07\x1B[2J\x1B[H" + strForged +
           "\xC2\x9B"
           "2J\xE2\x80\xAE",
       4,
       "Now playing: \\x1B]0;owned\\x07\\x1B[2J\\x1B[Hx\\x0ATrack closed: /forged.mp3 (9.9 s, kept)"
       "\\u009B2J\\u202E\n"},
      {"flood", "50000", 6, "Now playing: After\n"},
      // A title of 100 KB that climbs out of the folder names a track in it, cut to its longest name.
      {"title", strLongTitle, 4, "Now playing: " + strLongTitle + "\n", "--name %title%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.szMode);
    QDir(QString::fromStdString(m_strFolder)).removeRecursively();
    const std::string strLog = CurrentTestDirs().Home() + "/hostile.log";
    const std::string strScript = "export DBUS_SESSION_BUS_ADDRESS=" + ShellQuote(m_bus.Address()) + "; " +
                                  ShellQuote(kTool) + " --seconds " + std::to_string(c.nSeconds) + " " + c.strOptions + " >" +
                                  ShellQuote(strLog) + " 2>&1 & P=$!; sleep 1; paplay " +
                                  ShellQuote(strTone) + " & A=$!; " + ShellQuote(kHostilePlayer) +
                                  " hostile " + c.szMode + " " + ShellQuote(c.strArgument) +
                                  " >/dev/null & H=$!; wait $P; S=$?; kill $A $H; wait $H; exit $S";
    const auto start = std::chrono::steady_clock::now();
    const int nStatus = RunCommand("sh -c " + ShellQuote(strScript));
    const double dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string strOut = ReadBytes(strLog);
    std::printf("%s: the recorder ended after %.1f s (asked for %d s)\n", c.szMode, dSeconds, c.nSeconds);
    EXPECT_EQ(nStatus, 0) << strOut;
    EXPECT_LT(dSeconds, c.nSeconds + 6.0) << strOut;
    EXPECT_NE(strOut.find(c.strShown), std::string::npos) << strOut.substr(0, 2000);
    EXPECT_EQ(strOut.find('\x1B'), std::string::npos) << strOut;
    EXPECT_EQ(strOut.find("\xC2\x9B"), std::string::npos) << strOut;
    EXPECT_EQ(strOut.find("\nTrack closed: /forged"), std::string::npos) << strOut;
    // However often the player reports, a track is at least as long as the track-change rules allow.
    const std::vector<std::string> tracks = Tracks();
    const size_t nTracks = tracks.size();
    if (!c.strOptions.empty()) {
      EXPECT_NE(std::find(tracks.begin(), tracks.end(), "-" + std::string(190, 'a') + ".mp3"), tracks.end())
          << strOut.substr(0, 2000);
    }
    EXPECT_GE(nTracks, 1u) << strOut;
    EXPECT_LE(nTracks, static_cast<size_t>(c.nSeconds / 1.5) + 1) << strOut;
  }
}

} // namespace
