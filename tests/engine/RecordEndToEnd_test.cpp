// The headless recorder on the private sound server: sound played into the virtual device comes out
// as one MP3 file per track.
#include "CCollectingObserver.h"
#include "CDriverLibrary.h"
#include "CRecordController.h"
#include "CTestDirs.h"
#include "IRecordObserver.h"
#include "Mp3Inspect.h"
#include "RecorderSettings.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

#include <QDir>

#include <chrono>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::string kTool = std::string(CALDERWAVE_BINARY_DIR) + "/tools/calderwave-record";

class RecordEndToEndTest : public testing::Test {
protected:
  void SetUp() override
  {
    REQUIRE_SOUND_SERVER();
    m_strFolder = CurrentTestDirs().MusicDir() + "/e2e/";
    RecorderSettings settings;
    settings.ResetToDefaults();
    settings.IsAutoNoSave = 0; // the 1.5 s tracks are kept (the shortest minimum is 5 s)
    settings.SetSavedFold(m_strFolder);
    ASSERT_TRUE(SaveSettings(settings, SettingsFilePath()));
  }

  // Runs the recorder, plays strPlay (a shell command) once it records, then stops it with SIGINT.
  void RecordWhile(const std::string& strPlay, const std::string& strOptions = "")
  {
    const std::string strLog = CurrentTestDirs().Home() + "/record.log";
    const std::string strScript = ShellQuote(kTool) + " --seconds 60 " + strOptions + " >" +
                                  ShellQuote(strLog) + " 2>&1 & P=$!; sleep 1.5; " + strPlay +
                                  "; sleep 0.5; kill -INT $P; wait $P";
    const int nStatus = RunCommand("sh -c " + ShellQuote(strScript));
    RunCommand("cat " + ShellQuote(strLog), &m_strLog);
    EXPECT_EQ(nStatus, 0) << m_strLog;
  }

  std::vector<std::string> Tracks() const
  {
    std::vector<std::string> tracks;
    for (const QString& strName :
         QDir(QString::fromStdString(m_strFolder)).entryList(QDir::Files, QDir::Name))
      tracks.push_back(m_strFolder + strName.toStdString());
    return tracks;
  }

  std::string m_strFolder;
  std::string m_strLog;
};

TEST_F(RecordEndToEndTest, ThreeTonesInOneStreamGiveThreeTracks)
{
  // Without dither (-D): the gaps must be digital silence, as a player sends it.
  const std::string strWav = CurrentTestDirs().Home() + "/tones.wav";
  ASSERT_EQ(RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + ShellQuote(strWav) +
                       " synth 1.5 sine 440 vol 0.5 pad 0 1 : synth 1.5 sine 880 vol 0.5 pad 0 1 :"
                       " synth 1.5 sine 1320 vol 0.5 pad 0 1"),
            0);
  RecordWhile("paplay -d brindlecast_recorder " + ShellQuote(strWav));

  const std::vector<std::string> tracks = Tracks();
  ASSERT_EQ(tracks.size(), 3u) << m_strLog;
  const double frequencies[] = {440.0, 880.0, 1320.0};
  for (size_t i = 0; i < tracks.size(); ++i) {
    SCOPED_TRACE(tracks[i]);
    const Mp3Summary mp3 = InspectMp3(tracks[i], true);
    EXPECT_TRUE(mp3.bValid) << mp3.strError;
    EXPECT_EQ(mp3.nId3v2Version, 4) << "every kept track is tagged";
    const DecodedAudio audio = DecodeMp3(tracks[i]);
    ASSERT_TRUE(audio.bOk);
    EXPECT_NEAR(SoundingSeconds(audio), 1.5, 0.1);
    EXPECT_LT(audio.Seconds(), 2.2) << "the silence beyond the split is not recorded";
    EXPECT_NEAR(EstimateFrequencyHz(audio, 0.5, 1.2), frequencies[i], 5.0);
  }
  EXPECT_NE(m_strLog.find("Track closed: " + tracks[2]), std::string::npos) << "stopped cleanly:\n"
                                                                            << m_strLog;
}

// The same through FLAC and Ogg Opus: three tracks of the format, each as long as ffprobe reads it
// from its header (to the millisecond), tagged, at the tone's pitch.
TEST_F(RecordEndToEndTest, ThreeTonesGiveThreeFlacOrOpusTracks)
{
  const std::string strWav = CurrentTestDirs().Home() + "/tones.wav";
  ASSERT_EQ(RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + ShellQuote(strWav) +
                       " synth 1.5 sine 440 vol 0.5 pad 0 1 : synth 1.5 sine 880 vol 0.5 pad 0 1 :"
                       " synth 1.5 sine 1320 vol 0.5 pad 0 1"),
            0);
  for (const std::string strFormat : {"flac", "opus"}) {
    SCOPED_TRACE(strFormat);
    QDir(QString::fromStdString(m_strFolder)).removeRecursively();
    RecordWhile("paplay -d brindlecast_recorder " + ShellQuote(strWav), "--format " + strFormat);
    const std::vector<std::string> tracks = Tracks();
    ASSERT_EQ(tracks.size(), 3u) << m_strLog;
    const double frequencies[] = {440.0, 880.0, 1320.0};
    for (size_t i = 0; i < tracks.size(); ++i) {
      SCOPED_TRACE(tracks[i]);
      EXPECT_EQ(tracks[i].substr(tracks[i].size() - strFormat.size() - 1), "." + strFormat);
      std::string strTags;
      RunCommand("ffprobe -v error -show_entries format_tags=encoder:stream_tags=encoder -of csv=p=0 " +
                     ShellQuote(tracks[i]),
                 &strTags);
      EXPECT_NE(strTags.find("Calderwave"), std::string::npos) << "tagged: " << strTags;
      std::string strComplaints;
      const DecodedAudio audio = DecodeMp3WithFfmpeg(tracks[i], &strComplaints);
      ASSERT_TRUE(audio.bOk);
      EXPECT_EQ(strComplaints, "");
      EXPECT_NEAR(ProbeAudioSeconds(tracks[i]), audio.Seconds(), 0.001);
      EXPECT_NEAR(SoundingSeconds(audio), 1.5, 0.1);
      EXPECT_LT(audio.Seconds(), 2.2) << "the silence beyond the split is not recorded";
      EXPECT_NEAR(EstimateFrequencyHz(audio, 0.5, 1.2), frequencies[i], 5.0);
    }
  }
}

TEST_F(RecordEndToEndTest, NothingPlayedGivesNoFile)
{
  RecordWhile("sleep 1");
  EXPECT_TRUE(Tracks().empty()) << m_strLog;
  EXPECT_EQ(m_strLog.find("Track opened"), std::string::npos) << m_strLog;
}

TEST_F(RecordEndToEndTest, KilledRecorderLeavesEverythingButTheLastFractionOnDisk)
{
  const std::string strWav = CurrentTestDirs().Home() + "/killed.wav";
  ASSERT_EQ(RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + ShellQuote(strWav) + " synth 3 sine 440 vol 0.5"),
            0);
  // Splitting off: the track is still open when the recorder is killed, just after the tone.
  RecorderSettings settings;
  LoadSettings(settings, SettingsFilePath());
  settings.IsAutoSplitTime = 0;
  ASSERT_TRUE(SaveSettings(settings, SettingsFilePath()));
  // Frames reach the file as each block is encoded: only what the encoder itself still holds is
  // missing, not a stdio buffer's worth (up to a quarter of a second in MP3). FLAC holds up to one
  // block of 4096 samples; Opus up to its 100 ms page delay, a frame and its look-ahead.
  const struct {
    const char* szOptions;
    double dMaxMissing;
  } formats[] = {{"", 0.08}, {"--format flac", 0.1}, {"--format opus", 0.15}};
  for (const auto& format : formats) {
    SCOPED_TRACE(format.szOptions);
    QDir(QString::fromStdString(m_strFolder)).removeRecursively();
    const std::string strLog = CurrentTestDirs().Home() + "/killed.log";
    const std::string strScript = ShellQuote(kTool) + " --seconds 60 " + format.szOptions + " >" +
                                  ShellQuote(strLog) +
                                  " 2>&1 & P=$!; sleep 1.5; paplay -d brindlecast_recorder " +
                                  ShellQuote(strWav) + "; sleep 0.25; kill -KILL $P; wait $P";
    RunCommand("sh -c " + ShellQuote(strScript));
    RunCommand("cat " + ShellQuote(strLog), &m_strLog);

    const std::vector<std::string> tracks = Tracks();
    ASSERT_EQ(tracks.size(), 1u) << m_strLog;
    const DecodedAudio audio = *format.szOptions ? DecodeMp3WithFfmpeg(tracks[0]) : DecodeMp3(tracks[0]);
    ASSERT_TRUE(audio.bOk);
    const double dSounding = SoundingSeconds(audio);
    std::cout << tracks[0] << ": sounding after SIGKILL: " << dSounding << " s of 3 s\n";
    EXPECT_GE(dSounding, 3.0 - format.dMaxMissing);
    EXPECT_LE(dSounding, 3.0 + 0.02);
  }
}

// The real driver while one tone plays throughout: what plays before Record, while paused and between
// Stop and the next Record never reaches a track.
TEST_F(RecordEndToEndTest, SoundPlayedWhilePausedOrStoppedNeverReachesATrack)
{
  using namespace std::chrono_literals;
  const std::string strWav = CurrentTestDirs().Home() + "/long.wav";
  ASSERT_EQ(RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + ShellQuote(strWav) + " synth 9 sine 440 vol 0.5"),
            0);
  CDriverLibrary driver;
  const DriverReadHandle hRead = driver.Begin();
  ASSERT_NE(hRead, 0u);
  RecorderSettings settings;
  settings.ResetToDefaults();
  settings.IsAutoNoSave = 0; // the second track is about as long as the shortest minimum
  settings.SetSavedFold(m_strFolder);
  CCollectingObserver observer;
  {
    CRecordController controller(driver, hRead, settings, observer);
    std::thread player([&] { RunCommand("paplay -d brindlecast_recorder " + ShellQuote(strWav)); });
    std::this_thread::sleep_for(1000ms); // before Record
    ASSERT_TRUE(controller.StartRecording());
    std::this_thread::sleep_for(1500ms);
    controller.SetPause(true);
    std::this_thread::sleep_for(2000ms); // paused
    controller.SetPause(false);
    std::this_thread::sleep_for(1500ms);
    controller.StopRecording();
    std::this_thread::sleep_for(1000ms); // stopped
    ASSERT_TRUE(controller.StartRecording());
    std::this_thread::sleep_for(1000ms);
    controller.StopRecording();
    player.join();
  }
  driver.End(hRead);

  const auto closed = observer.ClosedTracks();
  ASSERT_EQ(closed.size(), 2u);
  const double expected[] = {3.0, 1.0};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(closed[i].strPath);
    EXPECT_NEAR(closed[i].dSeconds, expected[i], 0.2);
    const DecodedAudio audio = DecodeMp3(closed[i].strPath);
    ASSERT_TRUE(audio.bOk);
    EXPECT_NEAR(SoundingSeconds(audio), expected[i], 0.2);
  }
  EXPECT_TRUE(observer.Errors().empty());
}

} // namespace
