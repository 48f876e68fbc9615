// Recording sessions driven by a scripted capture driver, through the real encoder and real files.
#include "CCollectingObserver.h"
#include "CFileSizeLimit.h"
#include "CRecordController.h"
#include "CRecordSession.h"
#include "CScriptedDriver.h"
#include "CTestDirs.h"
#include "IRecordObserver.h"
#include "Mp3Inspect.h"
#include "RecorderSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Format = CScriptedDriver::Format;

class RecordSessionTest : public testing::Test {
protected:
  RecordSessionTest()
  {
    m_settings.ResetToDefaults();
    m_settings.NotSaveTime = 1;
    m_settings.SetSavedFold(OutputFolder());
  }

  static std::string OutputFolder() { return CurrentTestDirs().MusicDir() + "/out/"; }

  // Plays the whole script through one recording and stops it.
  void Record()
  {
    CRecordController controller(m_driver, m_driver.Begin(), m_settings, m_observer, 1);
    ASSERT_TRUE(controller.StartRecording());
    ASSERT_TRUE(m_driver.WaitUntilPlayed());
    controller.StopRecording();
    EXPECT_FALSE(controller.IsRecording());
  }

  static std::vector<std::string> FilesOnDisk()
  {
    std::vector<std::string> files;
    for (const QString& strName :
         QDir(QString::fromStdString(OutputFolder())).entryList(QDir::Files, QDir::Name))
      files.push_back(OutputFolder() + strName.toStdString());
    return files;
  }

  CScriptedDriver m_driver;
  RecorderSettings m_settings;
  CCollectingObserver m_observer;
  const Format m_format;
};

TEST_F(RecordSessionTest, NothingPlayedLeavesNoFile)
{
  for (int i = 0; i < 5; ++i)
    m_driver.AddEmptyPoll();
  Record();
  EXPECT_TRUE(m_observer.Opened().empty());
  EXPECT_TRUE(FilesOnDisk().empty());
  EXPECT_TRUE(m_observer.Errors().empty());
}

TEST_F(RecordSessionTest, LongSilencesSplitOnceAndAreNotRecorded)
{
  const double frequencies[] = {440.0, 880.0, 1320.0};
  for (const double dFrequency : frequencies) {
    m_driver.AddAudio(m_format, MakeTone(dFrequency, 1.5, m_format));
    m_driver.AddAudio(m_format, MakeSilence(2.0, m_format));
  }
  Record();

  const std::vector<std::string> files = FilesOnDisk();
  ASSERT_EQ(files.size(), 3u) << "one file per tone, none for the silence beyond the threshold";
  ASSERT_EQ(m_observer.Opened().size(), 3u);
  const auto closed = m_observer.ClosedTracks();
  ASSERT_EQ(closed.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(closed[i].strPath);
    EXPECT_EQ(closed[i].strPath, m_observer.Opened()[i]);
    EXPECT_TRUE(closed[i].bKept);
    // The tone and the 300 ms of silence up to the split, nothing of the rest of the run.
    EXPECT_NEAR(closed[i].dSeconds, 1.8, 0.01);
    const DecodedAudio audio = DecodeMp3(closed[i].strPath);
    ASSERT_TRUE(audio.bOk);
    EXPECT_NEAR(SoundingSeconds(audio), 1.5, 0.03);
    EXPECT_LT(audio.Seconds(), 1.95);
    EXPECT_NEAR(EstimateFrequencyHz(audio, 0.4, 1.3), frequencies[i], 3.0);
  }
}

TEST_F(RecordSessionTest, SplittingOffRecordsOneTrackWithTheSilence)
{
  m_settings.IsAutoSplitTime = 0;
  m_driver.AddAudio(m_format, MakeTone(440.0, 1.0, m_format));
  m_driver.AddAudio(m_format, MakeSilence(2.0, m_format));
  m_driver.AddAudio(m_format, MakeTone(880.0, 1.0, m_format));
  Record();
  ASSERT_EQ(m_observer.ClosedTracks().size(), 1u);
  EXPECT_NEAR(m_observer.ClosedTracks()[0].dSeconds, 4.0, 0.01);
}

TEST_F(RecordSessionTest, SerialChangeSplitsAndRestartsTheSilenceRun)
{
  // 200 ms of silence before the serial change and 200 ms after: no run of 300 ms in one stream.
  Format second = m_format;
  second.nSerial = 2;
  m_driver.AddAudio(m_format, MakeTone(440.0, 1.0, m_format));
  m_driver.AddAudio(m_format, MakeSilence(0.2, m_format));
  m_driver.AddAudio(second, MakeSilence(0.2, second));
  m_driver.AddAudio(second, MakeTone(880.0, 1.0, second));
  Record();
  ASSERT_EQ(m_observer.Opened().size(), 2u);
  const auto closed = m_observer.ClosedTracks();
  ASSERT_EQ(closed.size(), 2u);
  EXPECT_NEAR(closed[0].dSeconds, 1.2, 0.01);
  EXPECT_NEAR(closed[1].dSeconds, 1.2, 0.01);
  EXPECT_EQ(FilesOnDisk().size(), 2u) << "same-second tracks get distinct names";
}

TEST_F(RecordSessionTest, ShortTracksAreDiscardedByRecordedDuration)
{
  for (const int32_t nAutoNoSave : {1, 0}) {
    SCOPED_TRACE(nAutoNoSave);
    CScriptedDriver driver;
    CCollectingObserver observer;
    m_settings.IsAutoNoSave = nAutoNoSave;
    m_settings.NotSaveTime = 2;
    // A deleted track's name is free again, so each run gets a folder of its own.
    const std::string strFolder = CurrentTestDirs().MusicDir() + "/run" + std::to_string(nAutoNoSave) + "/";
    m_settings.SetSavedFold(strFolder);
    Format format = m_format;
    format.nSerial = -1; // a first serial of -1 still opens a track
    driver.AddAudio(format, MakeTone(440.0, 1.5, format));
    format.nSerial = 7;
    driver.AddAudio(format, MakeTone(440.0, 2.5, format));
    CRecordController controller(driver, 1, m_settings, observer, 1);
    ASSERT_TRUE(controller.StartRecording());
    ASSERT_TRUE(driver.WaitUntilPlayed());
    controller.StopRecording();
    const auto closed = observer.ClosedTracks();
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[0].bKept, nAutoNoSave == 0) << "1.5 s of audio is under 2 s";
    EXPECT_TRUE(closed[1].bKept);
    EXPECT_EQ(QDir(QString::fromStdString(strFolder)).entryList(QDir::Files).size(),
              nAutoNoSave == 0 ? 2 : 1);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(closed[1].strPath)));
  }
}

TEST_F(RecordSessionTest, RateChangeBeginsATrackAndLosesNoAudio)
{
  // A track is one encoder stream, and a stream one input rate: each rate gets a track of its own,
  // each flushed whole into its file. A change of channels or bits alone keeps the track.
  Format high = m_format;
  high.nSampleRateHz = 48000;
  Format mono8 = m_format;
  mono8.nChannels = 1;
  mono8.nBitsPerSample = 8;
  m_driver.AddAudio(m_format, MakeTone(1000.0, 1.0, m_format));
  m_driver.AddAudio(high, MakeTone(1000.0, 1.0, high));
  m_driver.AddAudio(m_format, MakeTone(500.0, 1.0, m_format));
  m_driver.AddAudio(mono8, MakeTone(1000.0, 1.0, mono8));
  Record();
  const auto closed = m_observer.ClosedTracks();
  ASSERT_EQ(closed.size(), 3u);
  const double adSeconds[] = {1.0, 1.0, 2.0};
  for (size_t i = 0; i < closed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(closed[i].dSeconds, adSeconds[i]);
    const DecodedAudio audio = DecodeMp3(closed[i].strPath);
    ASSERT_TRUE(audio.bOk);
    EXPECT_NEAR(SoundingSeconds(audio), adSeconds[i], 0.03);
    EXPECT_NEAR(EstimateFrequencyHz(audio, 0.2, 0.8), i == 2 ? 500.0 : 1000.0, 3.0);
  }
  EXPECT_NEAR(EstimateFrequencyHz(DecodeMp3(closed[2].strPath), 1.2, 1.8), 1000.0, 3.0)
      << "mono 8-bit at its own speed";
}

TEST_F(RecordSessionTest, OversizedBlockIsRecordedWholeAndTheMeterGetsItsFirstMebibyte)
{
  std::vector<uint8_t> big = MakeTone(440.0, 3.0, m_format);
  big.resize(1500000, 0); // 3 s of tone, then zeros past the split threshold, in one block
  big.resize(12000000, 0x10);
  m_driver.AddBlock(m_format, MakeTone(440.0, 0.5, m_format));
  m_driver.AddBlock(m_format, big);
  Record();
  EXPECT_EQ(m_observer.LargestMeterBytes(), kMeterBufferBytes);
  EXPECT_EQ(m_observer.Opened().size(), 2u);
  EXPECT_TRUE(m_observer.Errors().empty());
}

TEST_F(RecordSessionTest, PauseReadsNothingUntilResumed)
{
  m_driver.AddAudio(m_format, MakeTone(440.0, 0.5, m_format));
  CRecordController controller(m_driver, 1, m_settings, m_observer, 30);
  ASSERT_TRUE(controller.StartRecording());
  controller.SetPause(true);
  // Pausing takes what arrived up to the press (at most one poll); then nothing is polled.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const int nCallsAtPause = m_driver.GetCalls();
  EXPECT_LE(nCallsAtPause, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(m_driver.GetCalls(), nCallsAtPause);
  controller.SetPause(false);
  ASSERT_TRUE(m_driver.WaitUntilPlayed());
  controller.SetPause(true);
  controller.StopRecording();
  ASSERT_EQ(m_observer.ClosedTracks().size(), 0u + 1u);
  EXPECT_NEAR(m_observer.ClosedTracks()[0].dSeconds, 0.5, 0.01);

  // A new session starts unpaused.
  m_driver.AddAudio(m_format, MakeTone(440.0, 0.2, m_format));
  ASSERT_TRUE(controller.StartRecording());
  EXPECT_FALSE(controller.IsPaused());
  EXPECT_TRUE(m_driver.WaitUntilPlayed());
  controller.StopRecording();
}

// A capture thread allowed to rest: once nothing has arrived for a while, it polls at the rest
// period; the first audio after the quiet is read at the next of those polls and the polls after it
// come at the usual period again. The audio before and after the quiet is one track, none of it lost.
TEST_F(RecordSessionTest, NothingArrivingLetsTheCaptureThreadRestUntilAudioComes)
{
  using namespace std::chrono;
  constexpr int kPeriodMs = 10;
  constexpr int kRestMs = 300;
  m_settings.IsAutoSplitTime = 0;
  m_driver.AddAudio(m_format, MakeTone(440.0, 0.24, m_format)); // 3 blocks
  CRecordController controller(m_driver, 1, m_settings, m_observer, kPeriodMs, kRestMs);
  ASSERT_TRUE(controller.StartRecording());
  ASSERT_TRUE(m_driver.WaitUntilPlayed());
  std::this_thread::sleep_for(milliseconds(kQuietBeforeRestMs + 4 * kRestMs));
  m_driver.AddAudio(m_format, MakeTone(440.0, 0.4, m_format)); // 5 blocks
  ASSERT_TRUE(m_driver.WaitUntilPlayed());
  controller.StopRecording();

  const std::vector<CScriptedDriver::Poll> polls = m_driver.Polls();
  std::vector<size_t> audio;
  for (size_t i = 0; i < polls.size(); ++i)
    if (polls[i].bData)
      audio.push_back(i);
  ASSERT_EQ(audio.size(), 8u);
  const size_t nLastBefore = audio[2];
  const size_t nFirstAfter = audio[3];
  const auto tQuiet = polls[nLastBefore].t;
  size_t nQuickPolls = 0;
  for (size_t i = nLastBefore + 1; i < nFirstAfter; ++i) {
    if (polls[i].t - tQuiet < milliseconds(kQuietBeforeRestMs - 2 * kPeriodMs)) {
      ++nQuickPolls;
    } else if (polls[i - 1].t - tQuiet >= milliseconds(kQuietBeforeRestMs + kPeriodMs)) {
      EXPECT_GE(polls[i].t - polls[i - 1].t, milliseconds(kRestMs - 1)) << "poll " << i << " of a rest";
    }
  }
  EXPECT_GE(nQuickPolls, 10u) << "no rest before the quiet has lasted";
  for (size_t i = 4; i < audio.size(); ++i)
    EXPECT_LT(polls[audio[i]].t - polls[audio[i - 1]].t, milliseconds(kRestMs)) << "audio wakes the polls";
  ASSERT_EQ(m_observer.ClosedTracks().size(), 1u);
  EXPECT_NEAR(m_observer.ClosedTracks()[0].dSeconds, 0.64, 0.01);
}

// Waits until the capture thread has made nCalls driver polls.
bool WaitForGetCalls(const CScriptedDriver& driver, int nCalls)
{
  for (int i = 0; i < 3000 && driver.GetCalls() < nCalls; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return driver.GetCalls() >= nCalls;
}

TEST_F(RecordSessionTest, SoundPlayedBeforeRecordOrWhilePausedNeverReachesATrack)
{
  // 880 Hz plays while nobody records (before Record, during the pause); 440 Hz while recording.
  const Format& f = m_format;
  m_driver.AddStale(f, MakeTone(880.0, 1.0, f));
  m_driver.AddAudio(f, MakeTone(440.0, 0.8, f));
  CRecordController controller(m_driver, 1, m_settings, m_observer, 5);
  ASSERT_TRUE(controller.StartRecording());
  ASSERT_TRUE(m_driver.WaitUntilPlayed());
  const int nCallsBeforePause = m_driver.GetCalls();
  controller.SetPause(true);
  ASSERT_TRUE(WaitForGetCalls(m_driver, nCallsBeforePause + 1)) << "the poll at the pause";
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  m_driver.AddStale(f, MakeTone(880.0, 2.0, f));
  m_driver.AddAudio(f, MakeTone(440.0, 0.8, f));
  controller.SetPause(false);
  ASSERT_TRUE(m_driver.WaitUntilPlayed());
  controller.StopRecording();

  EXPECT_EQ(m_driver.DiscardCalls(), 2) << "at Record and at Resume";
  const auto closed = m_observer.ClosedTracks();
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_NEAR(closed[0].dSeconds, 1.6, 0.01);
  const DecodedAudio audio = DecodeMp3(closed[0].strPath);
  ASSERT_TRUE(audio.bOk);
  EXPECT_NEAR(SoundingSeconds(audio), 1.6, 0.05);
  EXPECT_NEAR(EstimateFrequencyHz(audio, 0.2, 0.7), 440.0, 3.0);
  EXPECT_NEAR(EstimateFrequencyHz(audio, 0.9, 1.5), 440.0, 3.0);
}

TEST_F(RecordSessionTest, DriverOverflowIsReportedWithTheLostSeconds)
{
  m_driver.AddAudio(m_format, MakeTone(440.0, 0.5, m_format));
  m_driver.AddBlock(m_format, MakeTone(440.0, 0.08, m_format), 44100 * 4 * 3 / 2); // 1.5 s lost before it
  m_driver.AddAudio(m_format, MakeTone(440.0, 0.5, m_format));
  Record();
  EXPECT_EQ(m_observer.LostSeconds(), std::vector<double>{1.5});
  EXPECT_TRUE(m_observer.Errors().empty());
}

TEST_F(RecordSessionTest, TrackWhoseFolderIsRemovedIsLostAndRecordingGoesOnInANewTrack)
{
  struct Case {
    const char* szName;
    std::string strFolder;  // the output folder
    std::string strRemoved; // removed while the first track is written
    std::string strNewTrackFolder;
  };
  const std::string strMusic = CurrentTestDirs().MusicDir();
  const Case cases[] = {
      {"the folder itself: made again", strMusic + "/gone/", strMusic + "/gone", strMusic + "/gone/"},
      {"its parent too: the default folder", strMusic + "/parent/gone/", strMusic + "/parent",
       strMusic + "/Calderwave/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.szName);
    CScriptedDriver driver;
    CCollectingObserver observer;
    m_settings.SetSavedFold(c.strFolder);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(c.strFolder)));
    driver.AddAudio(m_format, MakeTone(440.0, 1.5, m_format));
    driver.AddAction([&] { QDir(QString::fromStdString(c.strRemoved)).removeRecursively(); });
    driver.AddAudio(m_format, MakeTone(880.0, 2.0, m_format));
    CRecordController controller(driver, 1, m_settings, observer, 1);
    ASSERT_TRUE(controller.StartRecording());
    ASSERT_TRUE(driver.WaitUntilPlayed());
    controller.StopRecording();

    const auto closed = observer.ClosedTracks();
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[0].end, ETrackEnd::Lost);
    EXPECT_EQ(closed[1].end, ETrackEnd::Kept);
    EXPECT_EQ(closed[1].strPath.rfind(c.strNewTrackFolder + "Recorded_", 0), 0u) << closed[1].strPath;
    const DecodedAudio audio = DecodeMp3(closed[1].strPath);
    ASSERT_TRUE(audio.bOk);
    // At most the block written into the lost file is missing.
    EXPECT_GE(SoundingSeconds(audio), 2.0 - 0.1);
    EXPECT_NEAR(EstimateFrequencyHz(audio, 0.5, 1.5), 880.0, 3.0);
    EXPECT_TRUE(observer.Errors().empty());
  }
}

TEST_F(RecordSessionTest, NoReadHandleMeansRecordingFails)
{
  CRecordController controller(m_driver, 0, m_settings, m_observer, 1);
  EXPECT_FALSE(controller.StartRecording());
  EXPECT_FALSE(controller.IsRecording());
  EXPECT_STREQ(CRecordController::kRecordingFailedText, "Recording failed.");
}

// Waits until the running session has ended itself.
bool WaitForEnd(const CRecordController& controller)
{
  for (int i = 0; i < 3000 && !controller.HasSessionEnded(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return controller.HasSessionEnded();
}

TEST_F(RecordSessionTest, EncoderErrorEndsTheSessionAndKeepsTheTrack)
{
  Format broken = m_format;
  broken.nSampleRateHz = 500; // no encoder stream can be opened for it
  m_settings.IsAutoNoSave = 0;
  m_driver.AddAudio(m_format, MakeTone(440.0, 1.0, m_format));
  m_driver.AddAudio(broken, MakeTone(100.0, 0.5, broken));
  m_driver.AddAudio(m_format, MakeTone(440.0, 1.0, m_format));
  CRecordController controller(m_driver, 1, m_settings, m_observer, 1);
  ASSERT_TRUE(controller.StartRecording());
  ASSERT_TRUE(WaitForEnd(controller));
  EXPECT_TRUE(controller.IsRecording()) << "ended, but not yet stopped by its front end";
  controller.StopRecording();
  EXPECT_EQ(m_observer.Errors(), std::vector<std::string>{"ERRORR in beInitStream."});
  ASSERT_EQ(m_observer.ClosedTracks().size(), 1u);
  EXPECT_TRUE(m_observer.ClosedTracks()[0].bKept);
  const DecodedAudio audio = DecodeMp3(m_observer.ClosedTracks()[0].strPath);
  EXPECT_NEAR(SoundingSeconds(audio), 1.0, 0.03) << "flushed before the failed open";
}

TEST_F(RecordSessionTest, TrackThatCannotBeCreatedEndsTheSessionAndKeepsEarlierTracks)
{
  // A folder whose own path fits the system's limit but whose track paths do not.
  std::string strDeep = CurrentTestDirs().MusicDir();
  const size_t nTarget = 4068;
  while (strDeep.size() + 201 < nTarget)
    strDeep += "/" + std::string(200, 'd');
  strDeep += "/" + std::string(nTarget - strDeep.size() - 1, 'e');
  ASSERT_EQ(strDeep.size(), nTarget);
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(strDeep)));

  m_observer.SetOnOpened([&] { m_settings.SetSavedFold(strDeep); });
  Format second = m_format;
  second.nSerial = 2;
  m_driver.AddAudio(m_format, MakeTone(440.0, 1.5, m_format));
  m_driver.AddAudio(second, MakeTone(880.0, 1.5, second));
  CRecordController controller(m_driver, 1, m_settings, m_observer, 1);
  ASSERT_TRUE(controller.StartRecording());
  ASSERT_TRUE(WaitForEnd(controller));
  controller.StopRecording();

  const auto errors = m_observer.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("Unable to create the track file " + strDeep + "/Recorded_", 0), 0u) << errors[0];
  ASSERT_EQ(m_observer.ClosedTracks().size(), 1u);
  // The track ends whole at the serial change: its encoder is flushed into it.
  const DecodedAudio audio = DecodeMp3(m_observer.ClosedTracks()[0].strPath);
  EXPECT_NEAR(SoundingSeconds(audio), 1.5, 0.03);
}

TEST_F(RecordSessionTest, FailedWriteEndsTheSessionWithAClearMessage)
{
  // The file size limit makes writes past 20,000 bytes fail (EFBIG instead of a signal).
  CFileSizeLimit sizeLimit(20000);

  m_driver.AddAudio(m_format, MakeTone(440.0, 4.0, m_format)); // 64 KB of MP3 at 128 kbit/s
  CRecordController controller(m_driver, 1, m_settings, m_observer, 1);
  const bool bStarted = controller.StartRecording();
  const bool bEnded = bStarted && WaitForEnd(controller);
  controller.StopRecording();
  sizeLimit.Lift();

  ASSERT_TRUE(bEnded);
  const auto errors = m_observer.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("Unable to write the track file " + OutputFolder() + "Recorded_", 0), 0u)
      << errors[0];
  ASSERT_EQ(m_observer.ClosedTracks().size(), 1u);
  EXPECT_TRUE(m_observer.ClosedTracks()[0].bKept);
  EXPECT_LE(QFileInfo(QString::fromStdString(m_observer.ClosedTracks()[0].strPath)).size(), 20000);
}

// The first channel of interleaved 16-bit stereo bytes.
std::vector<int16_t> FirstChannel(const std::vector<uint8_t>& bytes)
{
  std::vector<int16_t> out(bytes.size() / 4);
  for (size_t i = 0; i < out.size(); ++i)
    std::memcpy(&out[i], bytes.data() + 4 * i, 2);
  return out;
}

// Where a decoded track begins in the recorded stream: the frame in [nFrom, nTo] where its first
// 2048 frames match best (normalised correlation of the first channel), and how well.
std::pair<int64_t, double> FindInStream(const std::vector<int16_t>& stream, const DecodedAudio& track,
                                        int64_t nFrom, int64_t nTo)
{
  constexpr size_t kProbe = 2048;
  std::vector<double> probe;
  for (size_t i = 0; i < kProbe && i * 2 < track.samples.size(); ++i)
    probe.push_back(track.samples[i * 2]);
  double dProbeEnergy = 0;
  for (const double d : probe)
    dProbeEnergy += d * d;
  std::pair<int64_t, double> best{-1, 0.0};
  for (int64_t nAt = std::max<int64_t>(0, nFrom); nAt <= nTo; ++nAt) {
    if (static_cast<size_t>(nAt) + probe.size() > stream.size())
      break;
    double dDot = 0;
    double dEnergy = 0;
    for (size_t i = 0; i < probe.size(); ++i) {
      const double d = stream[static_cast<size_t>(nAt) + i];
      dDot += d * probe[i];
      dEnergy += d * d;
    }
    const double dCorrelation =
        dEnergy > 0 && dProbeEnergy > 0 ? dDot / std::sqrt(dEnergy * dProbeEnergy) : 0.0;
    if (dCorrelation > best.second)
      best = {nAt, dCorrelation};
  }
  return best;
}

TEST_F(RecordSessionTest, TracksJoinedGiveBackTheRecordingSampleForSample)
{
  // Four tracks of noise: split by a new serial, by a long silence and by the player's report.
  NowPlaying next;
  next.strTitle = "Next";
  next.strArtist = "Artist";
  Format second = m_format;
  second.nSerial = 2;
  std::vector<uint8_t> stream;
  const auto Add = [&](const Format& format, std::vector<uint8_t> bytes) {
    m_driver.AddAudio(format, bytes);
    stream.insert(stream.end(), bytes.begin(), bytes.end());
  };
  CRecordController controller(m_driver, m_driver.Begin(), m_settings, m_observer, 1);
  Add(m_format, MakeNoise(1.3, m_format, 1));
  Add(second, MakeNoise(0.9, second, 2));
  Add(second, MakeSilence(0.5, second));
  Add(second, MakeNoise(1.8, second, 3));
  m_driver.AddAction([&] { controller.OnTrackChange(next, std::chrono::steady_clock::now(), 0); });
  Add(second, MakeNoise(1.5, second, 4));
  ASSERT_TRUE(controller.StartRecording());
  ASSERT_TRUE(m_driver.WaitUntilPlayed());
  controller.StopRecording();

  const std::vector<int16_t> recorded = FirstChannel(stream);
  const auto closed = m_observer.ClosedTracks();
  ASSERT_EQ(closed.size(), 4u);
  constexpr int64_t kMs = 44; // frames in a millisecond
  int64_t nPreviousEnd = 0;
  for (size_t i = 0; i < closed.size(); ++i) {
    SCOPED_TRACE(closed[i].strPath);
    std::string strComplaints;
    const DecodedAudio audio = DecodeMp3WithFfmpeg(closed[i].strPath, &strComplaints);
    ASSERT_TRUE(audio.bOk);
    EXPECT_EQ(strComplaints, "") << "decodes from its first frame without a complaint";
    EXPECT_TRUE(InspectMp3(closed[i].strPath, true).bInfoFrame);
    const auto nFrames = static_cast<int64_t>(audio.samples.size() / 2);
    EXPECT_NEAR(static_cast<double>(nFrames), closed[i].dSeconds * 44100, kMs) << "exactly what was recorded";
    EXPECT_EQ(DecodeMp3(closed[i].strPath).samples.size(), audio.samples.size()) << "mpg123 agrees";
    // ffprobe counts the Info header's frames: the audio, the encoder's delay and its padding.
    const double dProbe = ProbeSeconds(closed[i].strPath);
    EXPECT_NEAR(std::remainder(dProbe * 44100, 1152), 0.0, 1.0) << dProbe << " s: not whole frames";
    EXPECT_GE(dProbe, audio.Seconds());
    EXPECT_LT(dProbe, audio.Seconds() + 2 * 1152.0 / 44100);
    // Noise is what MP3 keeps worst; at any other offset the match would be near 0.
    const auto [nStart, dMatch] =
        FindInStream(recorded, audio, nPreviousEnd - 100 * kMs, nPreviousEnd + 600 * kMs);
    EXPECT_GT(dMatch, 0.5);
    // Joined: no overlap and no gap beyond a millisecond, but the silence a split dropped.
    EXPECT_GE(nStart, nPreviousEnd - kMs) << "overlap of " << nPreviousEnd - nStart << " frames";
    for (int64_t n = nPreviousEnd + kMs; n < nStart; ++n)
      ASSERT_EQ(recorded[static_cast<size_t>(n)], 0) << "lost audio at frame " << n;
    std::printf("track %zu: frames %lld..%lld (%.4f s), joined at %+lld frames, match %.3f\n", i,
                static_cast<long long>(nStart), static_cast<long long>(nStart + nFrames),
                static_cast<double>(nFrames) / 44100, static_cast<long long>(nStart - nPreviousEnd), dMatch);
    nPreviousEnd = nStart + nFrames;
  }
  EXPECT_NEAR(static_cast<double>(nPreviousEnd), static_cast<double>(recorded.size()), kMs)
      << "to the last frame";
}

TEST_F(RecordSessionTest, PlayerHeardLateSplitsWhereTheSoundChanges)
{
  // A player that announces the next title when it is heard, through a stream of 2 s latency: the
  // report plus the latency lies 2 s late; the split goes where the tone changes, with no gap.
  NowPlaying first;
  first.strTitle = "First";
  NowPlaying next;
  next.strTitle = "Second";
  m_driver.AddAudio(m_format, MakeTone(440.0, 5.0, m_format));
  CRecordController controller(m_driver, m_driver.Begin(), m_settings, m_observer, 1);
  controller.OnTrackChange(first, std::chrono::steady_clock::now(), 0); // followed from the start
  m_driver.AddAction([&] { controller.OnTrackChange(next, std::chrono::steady_clock::now(), 2000000); });
  m_driver.AddAudio(m_format, MakeTone(1320.0, 5.0, m_format, 0.3));
  ASSERT_TRUE(controller.StartRecording());
  ASSERT_TRUE(m_driver.WaitUntilPlayed());
  controller.StopRecording();
  const auto closed = m_observer.ClosedTracks();
  ASSERT_EQ(closed.size(), 2u);
  EXPECT_NEAR(closed[0].dSeconds, 5.0, 0.1) << "split within 100 ms of the change";
  EXPECT_NEAR(closed[0].dSeconds + closed[1].dSeconds, 10.0, 1e-9);
  EXPECT_NEAR(EstimateFrequencyHz(DecodeMp3(closed[1].strPath), 0.2, 4.5), 1320.0, 3.0);
  const auto details = m_observer.TrackDetails();
  ASSERT_EQ(details.size(), 2u);
  EXPECT_EQ(details[0].strTitle, "First");
  EXPECT_EQ(details[1].strTitle, "Second");
}

// Later details of the reported song (its album and track number after the title) tag its track and
// split nothing; a change that follows a split too soon for the piece to be kept (a player that
// corrected its title) renames the piece instead of cutting it off to be deleted as too short.
TEST_F(RecordSessionTest, LaterDetailsTagTheTrackAndNoPieceIsCutTooShort)
{
  m_settings.IsAutoNoSave = 1;
  m_settings.NotSaveTime = 3;
  m_settings.SetTrackNamePattern("%track% %title% (%album%)");
  NowPlaying first;
  first.strTitle = "First";
  first.strAlbum = "Album";
  first.nTrackNumber = 1;
  NowPlaying second;
  second.strTitle = "Second";
  NowPlaying details = second;
  details.strAlbum = "Album";
  details.nTrackNumber = 2;
  NowPlaying corrected = details;
  corrected.strTitle = "Second (corrected)";
  m_driver.AddAudio(m_format, MakeTone(440.0, 5.0, m_format));
  CRecordController controller(m_driver, m_driver.Begin(), m_settings, m_observer, 1);
  controller.OnTrackChange(first, std::chrono::steady_clock::now(), 0);
  m_driver.AddAction([&] { controller.OnTrackChange(second, std::chrono::steady_clock::now(), 0); });
  m_driver.AddAudio(m_format, MakeTone(1320.0, 1.8, m_format, 0.3));
  m_driver.AddAction([&] { controller.OnTrackChange(details, std::chrono::steady_clock::now(), 0); });
  m_driver.AddAudio(m_format, MakeTone(1320.0, 0.2, m_format, 0.3));
  m_driver.AddAction([&] { controller.OnTrackChange(corrected, std::chrono::steady_clock::now(), 0); });
  m_driver.AddAudio(m_format, MakeTone(1320.0, 3.0, m_format, 0.3));
  ASSERT_TRUE(controller.StartRecording());
  ASSERT_TRUE(m_driver.WaitUntilPlayed());
  controller.StopRecording();
  const auto closed = m_observer.ClosedTracks();
  ASSERT_EQ(closed.size(), 2u);
  EXPECT_NEAR(closed[0].dSeconds, 5.0, 0.1);
  EXPECT_NEAR(closed[1].dSeconds, 5.0, 0.1);
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(OutputFolder() + "1 First (Album).mp3")));
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(OutputFolder() + "2 Second (corrected) (Album).mp3")));
}

TEST_F(RecordSessionTest, FullDiskWhileTaggingKeepsTheAudioUntaggedAndSaysWhy)
{
  // The file size limit stands for a full disk: the tracks (16 KB a second) fit, their tagged copies
  // with a 300 KB cover do not.
  const std::string strCover = CurrentTestDirs().Home() + "/big-cover.png";
  {
    std::FILE* pCover = std::fopen(strCover.c_str(), "wb");
    ASSERT_NE(pCover, nullptr);
    const std::string strPng = std::string("\x89PNG\r\n\x1A\n", 8) + std::string(300000, 'p');
    std::fwrite(strPng.data(), 1, strPng.size(), pCover);
    std::fclose(pCover);
  }
  CFileSizeLimit sizeLimit(100000);

  NowPlaying info;
  info.strTitle = "Title";
  info.strArtUrl = "file://" + strCover;
  // Two tracks: the first one ends on the capture thread, at the silence (beyond the reach of the
  // report at the start).
  m_settings.IsAutoNoSave = 0;
  m_driver.AddAudio(m_format, MakeTone(440.0, 3.0, m_format));
  m_driver.AddAudio(m_format, MakeSilence(1.0, m_format));
  m_driver.AddAudio(m_format, MakeTone(880.0, 1.0, m_format));
  m_driver.AddAudio(m_format, MakeSilence(3.0, m_format)); // moves both tracks out of the hold
  {
    CRecordController controller(m_driver, 1, m_settings, m_observer, 1);
    controller.OnTrackChange(info, std::chrono::steady_clock::now(), 0);
    const bool bStarted = controller.StartRecording();
    const bool bPlayed = bStarted && m_driver.WaitUntilPlayed();
    controller.StopRecording();
    sizeLimit.Lift();
    ASSERT_TRUE(bPlayed);
  }

  EXPECT_TRUE(m_observer.Errors().empty()) << "never a session error";
  const auto closed = m_observer.ClosedTracks();
  const auto details = m_observer.TrackDetails();
  ASSERT_EQ(closed.size(), 2u);
  ASSERT_EQ(details.size(), 2u);
  EXPECT_NE(details[0].thread, m_observer.CaptureThread()) << "tagged off the capture thread";
  for (size_t i = 0; i < closed.size(); ++i) {
    SCOPED_TRACE(closed[i].strPath);
    EXPECT_TRUE(closed[i].bKept) << details[i].strNote;
    EXPECT_EQ(details[i].strPath, closed[i].strPath);
    EXPECT_NE(details[i].strNote.find("not tagged"), std::string::npos) << details[i].strNote;
    EXPECT_NE(details[i].strNote.find("kept untagged"), std::string::npos) << details[i].strNote;
    const Mp3Summary mp3 = InspectMp3(closed[i].strPath);
    EXPECT_TRUE(mp3.bValid) << "the untagged track, whole: " << mp3.strError;
    EXPECT_NEAR(SoundingSeconds(DecodeMp3(closed[i].strPath)), i == 0 ? 3.0 : 1.0, 0.03);
  }
  EXPECT_EQ(FilesOnDisk().size(), 2u) << "no tagged copy left behind";
  // Hidden copies too.
  EXPECT_EQ(QDir(QString::fromStdString(OutputFolder())).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(RecordSessionTest, EachBlocksFramesAreOnDiskWhileTheTrackIsStillOpen)
{
  m_settings.IsAutoSplitTime = 0;
  m_driver.AddAudio(m_format, MakeTone(440.0, 2.0, m_format));
  m_driver.AddEmptyPoll(); // played once the last block is encoded and written
  CRecordController controller(m_driver, 1, m_settings, m_observer, 1);
  ASSERT_TRUE(controller.StartRecording());
  ASSERT_TRUE(m_driver.WaitUntilPlayed());
  ASSERT_EQ(m_observer.Opened().size(), 1u);
  // Read as a program killed now would leave it: only what the encoder itself holds is missing.
  const DecodedAudio audio = DecodeMp3(m_observer.Opened()[0]);
  controller.StopRecording();
  ASSERT_TRUE(audio.bOk);
  EXPECT_GE(SoundingSeconds(audio), 2.0 - 0.06);
}

TEST_F(RecordSessionTest, FullDiskEndsTheSessionWithAClearMessageAndTheTrackDecodes)
{
  // A real file system that fills up: a small tmpfs over the output folder.
  const std::string strFull = CurrentTestDirs().MusicDir() + "/full";
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(strFull)));
  if (std::system(("mount -t tmpfs -o size=48k tmpfs '" + strFull + "' 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "mounting a small file system needs root";
  m_settings.SetSavedFold(strFull + "/");
  m_driver.AddAudio(m_format, MakeTone(440.0, 8.0, m_format)); // 128 KB of MP3 at 128 kbit/s
  CRecordController controller(m_driver, 1, m_settings, m_observer, 1);
  const bool bStarted = controller.StartRecording();
  const bool bEnded = bStarted && WaitForEnd(controller);
  controller.StopRecording();

  const auto closed = m_observer.ClosedTracks();
  DecodedAudio audio;
  if (closed.size() == 1)
    audio = DecodeMp3(closed[0].strPath);
  EXPECT_EQ(std::system(("umount '" + strFull + "'").c_str()), 0);

  ASSERT_TRUE(bEnded);
  const auto errors = m_observer.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("Unable to write the track file " + strFull + "/Recorded_", 0), 0u) << errors[0];
  EXPECT_NE(errors[0].find("No space left on device"), std::string::npos) << errors[0];
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].end, ETrackEnd::Kept);
  ASSERT_TRUE(audio.bOk);
  EXPECT_GT(SoundingSeconds(audio), 2.0) << "what fitted on the disk stays playable";
}

} // namespace
