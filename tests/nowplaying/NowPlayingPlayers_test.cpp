// The headless recorder following real players and the player habits real players show, on a
// private session bus and the private sound server: one whole track per song, split where the songs
// meet, with the song's tags and cover. mpv with mpv-mpris plays a gapless album of tagged FLAC files
// and an internet radio from a tiny ICY server on loopback; the fake player shows the habits real
// players have around a change of song.
#include "CPrivateBus.h"
#include "CTestDirs.h"
#include "Mp3Inspect.h"
#include "RecorderSettings.h"
#include "SoundServer.h"
#include "ToneChecks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string kTool = std::string(CALDERWAVE_BINARY_DIR) + "/tools/calderwave-record";
const std::string kPlayer = std::string(CALDERWAVE_BINARY_DIR) + "/tests/nowplaying/fake_mpris_player";
const std::string kRadioServer = std::string(CALDERWAVE_SOURCE_DIR) + "/tests/nowplaying/icy_radio_server.py";
// mpv with the MPRIS plugin as Debian installs it, loaded on its own (no configuration, so the
// system's copy of the plugin is not loaded a second time), playing into the virtual device.
const std::string kMprisPlugin = "/usr/lib/mpv-mpris/mpris.so";
const std::string kMpv = "mpv --no-config --script=" + kMprisPlugin +
                         " --no-video --ao=pulse --audio-device=pulse/brindlecast_recorder --really-quiet ";

const char* const kNames[] = {"One", "Two", "Three"};
const double kFrequencies[] = {440.0, 880.0, 1320.0};

class NowPlayingPlayersTest : public testing::Test {
protected:
  void SetUp() override
  {
    REQUIRE_SOUND_SERVER();
    if (!m_bus.IsRunning())
      GTEST_SKIP() << "dbus-daemon could not start a private session bus";
    m_strFolder = CurrentTestDirs().MusicDir() + "/players/";
    RecorderSettings settings;
    settings.ResetToDefaults();
    settings.IsAutoNoSave = 0; // the tones are shorter than any minimum track length
    settings.SetSavedFold(m_strFolder);
    ASSERT_TRUE(SaveSettings(settings, SettingsFilePath()));
  }

  bool HasMpv() const
  {
    return RunCommand("command -v mpv >/dev/null") == 0 && access(kMprisPlugin.c_str(), R_OK) == 0;
  }

  // Records, naming tracks by title, while strPlayer (a shell command) plays.
  void Record(const std::string& strPlayer)
  {
    QDir(QString::fromStdString(m_strFolder)).removeRecursively();
    const std::string strLog = CurrentTestDirs().Home() + "/record.log";
    const std::string strScript = "export DBUS_SESSION_BUS_ADDRESS=" + ShellQuote(m_bus.Address()) + "; " +
                                  ShellQuote(kTool) + " --seconds 60 --name %title% >" + ShellQuote(strLog) +
                                  " 2>&1 & P=$!; sleep 1.5; " + strPlayer +
                                  "; sleep 0.5; kill -INT $P; wait $P";
    const int nStatus = RunCommand("sh -c " + ShellQuote(strScript));
    RunCommand("cat " + ShellQuote(strLog), &m_strLog);
    EXPECT_EQ(nStatus, 0) << m_strLog;
  }

  // Three tracks One, Two and Three, each its own tone of dTone seconds, split within dWithin of
  // where the tones meet, tagged Artist A..C (with the album when bAlbum, the track number when
  // bTrackNumber), with a cover when bCover; prints what it found under szRow.
  void CheckAlbum(const char* szRow, double dTone, double dWithin, bool bAlbum, bool bTrackNumber,
                  bool bCover)
  {
    std::vector<std::string> tracks;
    for (const QString& strName : QDir(QString::fromStdString(m_strFolder)).entryList(QDir::Files))
      tracks.push_back(strName.toStdString());
    std::string strFigures;
    double dSounding = 0;
    for (size_t i = 0; i < 3; ++i) {
      const std::string strPath = m_strFolder + kNames[i] + ".mp3";
      const DecodedAudio audio = DecodeMp3(strPath);
      EXPECT_TRUE(audio.bOk) << kNames[i] << " missing\n" << m_strLog;
      if (!audio.bOk)
        continue;
      dSounding += SoundingSeconds(audio);
      const double dBefore =
          i > 0 ? OtherTrackSeconds(audio, false, kFrequencies[i], kFrequencies[i - 1]) : 0.0;
      const double dAfter =
          i < 2 ? OtherTrackSeconds(audio, true, kFrequencies[i], kFrequencies[i + 1]) : 0.0;
      char szFigure[160];
      std::snprintf(szFigure, sizeof szFigure, " %s %.2f s (%.2f s of the one before, %.2f s of the next);",
                    kNames[i], audio.Seconds(), dBefore, dAfter);
      strFigures += szFigure;
      EXPECT_LE(dBefore, dWithin) << kNames[i];
      EXPECT_LE(dAfter, dWithin) << kNames[i];
      TagLib::MPEG::File file(strPath.c_str());
      ASSERT_NE(file.ID3v2Tag(), nullptr);
      EXPECT_EQ(file.ID3v2Tag()->title().to8Bit(true), kNames[i]);
      EXPECT_EQ(file.ID3v2Tag()->artist().to8Bit(true), std::string("Artist ") + static_cast<char>('A' + i));
      if (bAlbum) {
        EXPECT_EQ(file.ID3v2Tag()->album().to8Bit(true), "Album");
      }
      if (bTrackNumber) {
        EXPECT_EQ(file.ID3v2Tag()->track(), i + 1);
      }
      if (bCover) {
        EXPECT_FALSE(file.ID3v2Tag()->frameListMap()["APIC"].isEmpty()) << kNames[i] << " has no cover";
      }
    }
    std::printf("%s: %zu tracks;%s\n", szRow, tracks.size(), strFigures.c_str());
    EXPECT_EQ(tracks.size(), 3u) << m_strLog;
    EXPECT_NEAR(dSounding, 3 * dTone, 0.15) << "nothing lost or repeated";
  }

  CPrivateBus m_bus;
  std::string m_strFolder;
  std::string m_strLog;
};

// What real players do around a change of title, played as a gapless album of three steady tones:
// a burst of partial reports, Stopped and Playing around the change, announcing 1.5 s early or
// 0.6 s late, leaving the bus and coming back under a new name, two names on one connection, a cover
// the player deletes at the next title, the track number as a text. Every row gives one whole track
// per song, split within 100 ms of where the tones meet, with the song's final tags (and cover).
TEST_F(NowPlayingPlayersTest, EachPlayerHabitGivesOneWholeTaggedTrackPerSong)
{
  struct Row {
    const char* szHabit;
    bool bCover;
    const char* szEnv = ""; // more of the player's environment
  };
  // A burst and a flap also through a stream that buffers 2 s, as paplay's does.
  const Row rows[] = {{"burst", true},     {"burst", true, "FAKE_PLAYER_LEAD_SECONDS=2"},
                      {"flap", false},     {"flap", false, "FAKE_PLAYER_LEAD_SECONDS=2"},
                      {"early", false},    {"late", false},
                      {"vanish", false},   {"twonames", false},
                      {"tempcover", true}, {"stringtrack", false}};
  constexpr double kTone = 3.5;
  for (const Row& row : rows) {
    const std::string strRow = std::string(row.szHabit) + (*row.szEnv ? std::string(", ") + row.szEnv : "");
    SCOPED_TRACE(strRow);
    const std::string strTones = ShellQuote("One|Artist A|Album|440") + " " +
                                 ShellQuote("Two|Artist B|Album|880") + " " +
                                 ShellQuote("Three|Artist C|Album|1320");
    Record("FAKE_PLAYER_HABIT=" + std::string(row.szHabit) + " " + row.szEnv + " " + ShellQuote(kPlayer) +
           " fake 0 " + std::to_string(kTone) + " " + strTones);
    CheckAlbum(strRow.c_str(), kTone, 0.1, true, true, row.bCover);
  }
}

// mpv with mpv-mpris plays a gapless album of three tagged FLAC files with a cover beside them.
TEST_F(NowPlayingPlayersTest, MpvAlbumGivesTaggedTracksWithCoverSplitWhereTheSongsMeet)
{
  if (!HasMpv())
    GTEST_SKIP() << "mpv with mpv-mpris is not installed (scripts/setup.sh test)";
  constexpr double kTone = 3.0;
  const std::string strAlbum = CurrentTestDirs().Home() + "/album/";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(strAlbum)));
  std::string strFiles;
  for (int i = 0; i < 3; ++i) {
    const std::string strFile = strAlbum + std::to_string(i + 1) + ".flac";
    ASSERT_EQ(RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + ShellQuote(strFile) + " synth " +
                         std::to_string(kTone) + " sine " + std::to_string(kFrequencies[i]) + " vol 0.5"),
              0);
    ASSERT_EQ(RunCommand("metaflac --set-tag=TITLE=" + std::string(kNames[i]) + " " +
                         ShellQuote(std::string("--set-tag=ARTIST=Artist ") + static_cast<char>('A' + i)) +
                         " --set-tag=ALBUM=Album --set-tag=TRACKNUMBER=" + std::to_string(i + 1) + " " +
                         ShellQuote(strFile)),
              0);
    strFiles += " " + ShellQuote(strFile);
  }
  // mpv-mpris offers a cover.jpg beside the files.
  ASSERT_EQ(RunCommand("ffmpeg -loglevel error -y -f lavfi -i color=c=red:s=16x16 -frames:v 1 " +
                       ShellQuote(strAlbum + "cover.jpg")),
            0);
  Record(kMpv + "--gapless-audio=yes" + strFiles);
  // mpv-mpris 0.7 sends no track number.
  CheckAlbum("mpv album", kTone, 0.05, true, false, true);
}

// mpv plays an internet radio from a server on loopback whose titles come as ICY "Artist - Title"
// (the first title mpv reports is the stream's name, 'stream'): one track per title, named and
// tagged with the title and the artist apart, split within 100 ms of where the songs meet.
TEST_F(NowPlayingPlayersTest, MpvInternetRadioGivesOneTrackPerTitleWithTheArtistApart)
{
  if (!HasMpv())
    GTEST_SKIP() << "mpv with mpv-mpris is not installed (scripts/setup.sh test)";
  constexpr double kTone = 3.0;
  const std::string strHome = CurrentTestDirs().Home();
  const std::string strWav = strHome + "/radio.wav";
  const std::string strMp3 = strHome + "/radio.mp3";
  // Three tones one after another, then a second of silence.
  ASSERT_EQ(
      RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + ShellQuote(strHome + "/t1.wav") + " synth " +
                 std::to_string(kTone) + " sine 440 vol 0.5 && sox -D -n -r 44100 -c 2 -b 16 " +
                 ShellQuote(strHome + "/t2.wav") + " synth " + std::to_string(kTone) +
                 " sine 880 vol 0.5 && sox -D -n -r 44100 -c 2 -b 16 " + ShellQuote(strHome + "/t3.wav") +
                 " synth " + std::to_string(kTone) + " sine 1320 vol 0.5 && sox -D -n -r 44100 -c 2 -b 16 " +
                 ShellQuote(strHome + "/t4.wav") + " trim 0 1 && sox " + ShellQuote(strHome + "/t1.wav") +
                 " " + ShellQuote(strHome + "/t2.wav") + " " + ShellQuote(strHome + "/t3.wav") + " " +
                 ShellQuote(strHome + "/t4.wav") + " " + ShellQuote(strWav) +
                 " && lame --quiet --cbr -b 128 " + ShellQuote(strWav) + " " + ShellQuote(strMp3)),
      0);
  const std::string strPortFile = strHome + "/radio.port";
  const std::string strServer = "python3 " + ShellQuote(kRadioServer) + " " + ShellQuote(strPortFile) + " " +
                                ShellQuote(strMp3) + " " + std::to_string(kTone) +
                                " 'Artist A - One' 'Artist B - Two' 'Artist C - Three'";
  Record(strServer + " & R=$!; while [ ! -s " + ShellQuote(strPortFile) + " ]; do sleep 0.05; done; " + kMpv +
         "http://127.0.0.1:$(cat " + ShellQuote(strPortFile) + ")/stream; wait $R");
  CheckAlbum("mpv radio", kTone, 0.1, false, false, false);
}

} // namespace
