// The headless recorder on the private sound server, with the null sink "speakers" standing for the
// user's own output: while it runs, everything played goes to the virtual device, is recorded, and is
// still heard on speakers; when it ends, speakers is the default again.
#include "CTestDirs.h"
#include "Mp3Inspect.h"
#include "RecorderSettings.h"
#include "SoundServer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kTool = std::string(CALDERWAVE_BINARY_DIR) + "/tools/calderwave-record";

TEST(RecorderRouting, RecordsAndMonitorsWhilePlayingThenRestoresTheOutput)
{
  REQUIRE_SOUND_SERVER();
  ASSERT_EQ(RunCommand("pactl set-default-sink speakers"), 0);
  const std::string strHome = CurrentTestDirs().Home();
  const std::string strFolder = CurrentTestDirs().MusicDir() + "/routing/";
  RecorderSettings settings;
  settings.ResetToDefaults();
  settings.IsAutoNoSave = 0; // short tracks are kept (the shortest minimum is 5 s)
  settings.SetSavedFold(strFolder);
  ASSERT_TRUE(SaveSettings(settings, SettingsFilePath()));

  // A tone that is already playing on speakers when the recorder starts, and one played afterwards
  // to whatever the default output is then.
  ASSERT_EQ(RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + ShellQuote(strHome + "/before.wav") +
                       " synth 3 sine 1000 vol 0.5"),
            0);
  ASSERT_EQ(RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + ShellQuote(strHome + "/after.wav") +
                       " synth 2 sine 660 vol 0.5"),
            0);
  const std::string strScript =
      "cd " + ShellQuote(strHome) + " || exit 9; paplay before.wav & B=$!; sleep 0.5; " + ShellQuote(kTool) +
      " --seconds 60 >record.log 2>&1 & P=$!; sleep 1.5; " +
      "pactl get-default-sink >default-during.txt; cp " +
      ShellQuote(CurrentTestDirs().DataDir() + "/Temp/PlayDev.ini") + " playdev-during.ini; " +
      "wait $B; sleep 0.7; " +
      "parec --latency-msec=20 -d speakers.monitor --format=s16le --rate=44100 --channels=2 >heard.raw & "
      "R=$!; " +
      "paplay after.wav; sleep 0.3; kill $R; sleep 0.5; kill -INT $P; wait $P; echo $? >status.txt; " +
      "pactl get-default-sink >default-after.txt";
  ASSERT_EQ(RunCommand("sh -c " + ShellQuote(strScript)), 0);
  const std::string strLog = ReadBytes(strHome + "/record.log");

  EXPECT_EQ(Trimmed(ReadBytes(strHome + "/status.txt")), "0") << strLog;
  EXPECT_EQ(Trimmed(ReadBytes(strHome + "/default-during.txt")), "brindlecast_recorder");
  EXPECT_EQ(Trimmed(ReadBytes(strHome + "/default-after.txt")), "speakers");
  const std::string strSpeakers("S\0p\0e\0a\0k\0e\0r\0s\0", 16);
  EXPECT_EQ(ReadBytes(strHome + "/playdev-during.ini"), strSpeakers) << "UTF-16LE, no BOM, no end";

  // The stream that was playing before the start was moved to the virtual device and recorded; the
  // later one too, in a track of its own.
  std::vector<std::string> tracks;
  for (const QString& strName : QDir(QString::fromStdString(strFolder)).entryList(QDir::Files, QDir::Name))
    tracks.push_back(strFolder + strName.toStdString());
  ASSERT_GE(tracks.size(), 2u) << strLog;
  const DecodedAudio first = DecodeMp3(tracks.front());
  const DecodedAudio last = DecodeMp3(tracks.back());
  ASSERT_TRUE(first.bOk && last.bOk);
  EXPECT_GT(SoundingSeconds(first), 1.0) << strLog;
  EXPECT_NEAR(EstimateFrequencyHz(first, 0.2, 0.8), 1000.0, 5.0);
  EXPECT_NEAR(SoundingSeconds(last), 2.0, 0.15) << strLog;
  EXPECT_NEAR(EstimateFrequencyHz(last, 0.5, 1.5), 660.0, 5.0);

  // The later tone was heard on speakers through the monitoring pipe, at the same pitch. (parec asks
  // for short fragments: PipeWire otherwise hands a capture its sound 2 s at a time, and what it
  // still holds when parec is stopped never reaches the file.)
  const std::string strRaw = ReadBytes(strHome + "/heard.raw");
  DecodedAudio heard;
  heard.bOk = true;
  heard.nSampleRateHz = 44100;
  heard.nChannels = 2;
  heard.samples.resize(strRaw.size() / 2);
  std::memcpy(heard.samples.data(), strRaw.data(), heard.samples.size() * 2);
  EXPECT_GT(SoundingSeconds(heard), 1.5);
  EXPECT_NEAR(EstimateFrequencyHz(heard, 0.8, 1.6), 660.0, 5.0);
}

// --no-monitor with options for this run: only what is sent to the virtual device is recorded, into
// the folder given, at the rates given; the default output stays the user's, nothing is heard there,
// no PlayDev.ini is written, the settings file is left as it was, and standard output (not a
// terminal) carries one plain line per event.
TEST(RecorderRouting, NoMonitorRecordsWhatIsSentToTheVirtualDeviceAndLeavesTheOutputAlone)
{
  REQUIRE_SOUND_SERVER();
  ASSERT_EQ(RunCommand("pactl set-default-sink speakers"), 0);
  const std::string strHome = CurrentTestDirs().Home();
  const std::string strSavedFolder = CurrentTestDirs().MusicDir() + "/saved/";
  const std::string strFolder = strHome + "/given";
  RecorderSettings settings;
  settings.ResetToDefaults();
  settings.SetSavedFold(strSavedFolder);
  ASSERT_TRUE(SaveSettings(settings, SettingsFilePath()));
  const std::string strSettingsBefore = ReadBytes(SettingsFilePath());

  // Two tones with a gap that would split them with the loaded settings, in a track too short for them.
  ASSERT_EQ(RunCommand("sox -D -n -r 44100 -c 2 -b 16 " + ShellQuote(strHome + "/tones.wav") +
                       " synth 0.8 sine 440 vol 0.5 pad 0 0.8 : synth 0.8 sine 440 vol 0.5"),
            0);
  const std::string strScript =
      "cd " + ShellQuote(strHome) + " || exit 9; " +
      "parec -d speakers.monitor --format=s16le --rate=44100 --channels=2 >heard.raw & R=$!; " +
      ShellQuote(kTool) + " --no-monitor --seconds 5 --output " + ShellQuote(strFolder) +
      " --bitrate 192 --rate 48000 --no-split --keep-short >record.log 2>record.err & P=$!; sleep 0.8; " +
      "pactl get-default-sink >default-during.txt; paplay --device=brindlecast_recorder tones.wav; " +
      "wait $P; echo $? >status.txt; kill $R; pactl get-default-sink >default-after.txt";
  ASSERT_EQ(RunCommand("sh -c " + ShellQuote(strScript)), 0);
  const std::string strLog = ReadBytes(strHome + "/record.log");

  EXPECT_EQ(Trimmed(ReadBytes(strHome + "/status.txt")), "0") << strLog << ReadBytes(strHome + "/record.err");
  EXPECT_EQ(ReadBytes(strHome + "/record.err"), "");
  EXPECT_EQ(Trimmed(ReadBytes(strHome + "/default-during.txt")), "speakers");
  EXPECT_EQ(Trimmed(ReadBytes(strHome + "/default-after.txt")), "speakers");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(CurrentTestDirs().DataDir() + "/Temp/PlayDev.ini")));
  EXPECT_EQ(ReadBytes(SettingsFilePath()), strSettingsBefore) << "options are not saved";
  EXPECT_FALSE(QFile::exists(QString::fromStdString(strSavedFolder)));

  // Nothing reached the user's output.
  const std::string strRaw = ReadBytes(strHome + "/heard.raw");
  DecodedAudio heard;
  heard.bOk = true;
  heard.nSampleRateHz = 44100;
  heard.nChannels = 2;
  heard.samples.resize(strRaw.size() / 2);
  std::memcpy(heard.samples.data(), strRaw.data(), heard.samples.size() * 2);
  EXPECT_GT(heard.Seconds(), 2.0);
  EXPECT_EQ(SoundingSeconds(heard), 0.0);

  // One track (no split), at the given rates, with both tones.
  const QStringList names = QDir(QString::fromStdString(strFolder)).entryList(QDir::Files);
  ASSERT_EQ(names.size(), 1) << strLog;
  const std::string strTrack = strFolder + "/" + names.front().toStdString();
  const Mp3Summary mp3 = InspectMp3(strTrack, true);
  EXPECT_TRUE(mp3.bValid) << mp3.strError;
  EXPECT_EQ(mp3.nId3v2Version, 4) << "tagged after the audio was encoded";
  EXPECT_EQ(mp3.nBitRateKbps, 192);
  EXPECT_EQ(mp3.nSampleRateHz, 48000);
  const DecodedAudio audio = DecodeMp3(strTrack);
  ASSERT_TRUE(audio.bOk);
  EXPECT_NEAR(SoundingSeconds(audio), 1.6, 0.15);
  EXPECT_NEAR(EstimateFrequencyHz(audio, 0.2, 0.6), 440.0, 5.0);

  // Plain lines, one per event, in order.
  EXPECT_EQ(strLog.find('\r'), std::string::npos);
  const std::string strStart =
      "Output folder: " + strFolder +
      "\nFormat: MP3, 192 kbit/s, 48000 Hz, joint stereo\nTrack opened: " + strTrack +
      "\nTrack closed: " + strTrack + " (";
  EXPECT_EQ(strLog.substr(0, strStart.size()), strStart) << strLog;
  EXPECT_EQ(std::count(strLog.begin(), strLog.end(), '\n'), 4) << strLog;
  EXPECT_TRUE(strLog.ends_with(" s, kept)\n")) << strLog;
}

} // namespace
