// The headless recorder on the private sound server: sound played into the virtual device comes out
// as one MP3 file per track.
#include "CTestDirs.h"
#include "Mp3Inspect.h"
#include "RecorderSettings.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

#include <QDir>

#include <string>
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
    settings.NotSaveTime = 1;
    settings.SetSavedFold(m_strFolder);
    ASSERT_TRUE(SaveSettings(settings, SettingsFilePath()));
  }

  // Runs the recorder, plays strPlay (a shell command) once it records, then stops it with SIGINT.
  void RecordWhile(const std::string& strPlay)
  {
    const std::string strLog = CurrentTestDirs().Home() + "/record.log";
    const std::string strScript = ShellQuote(kTool) + " --seconds 60 >" + ShellQuote(strLog) +
                                  " 2>&1 & P=$!; sleep 1.5; " + strPlay +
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

TEST_F(RecordEndToEndTest, NothingPlayedGivesNoFile)
{
  RecordWhile("sleep 1");
  EXPECT_TRUE(Tracks().empty()) << m_strLog;
  EXPECT_EQ(m_strLog.find("Track opened"), std::string::npos) << m_strLog;
}

} // namespace
