// The engine's pure rules: byte rate and split threshold, the silence scan, track names and folders.
#include "CRecordSession.h"
#include "CSilenceSplitter.h"
#include "CTestDirs.h"
#include "RecorderSettings.h"
#include "TrackFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

struct RateCase {
  int32_t nChannels, nBits, nRate, nSplitMs;
  int32_t nByteRate;
  int64_t nThreshold;
};

TEST(ByteRate, TruncatesLikeThe32BitFormula)
{
  const RateCase cases[] = {
      {2, 16, 44100, 300, 176, 52800}, // not 176.4 / 52,920
      {2, 16, 48000, 300, 192, 57600}, {1, 16, 44100, 300, 88, 26400},   {2, 8, 22050, 1000, 44, 44000},
      {1, 8, 8000, 300, 8, 2400},      {2, 16, 96000, 300, 384, 115200}, {2, 16, 44100, 0, 176, 0},
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nChannels << "ch " << c.nBits << "bit " << c.nRate << "Hz");
    EXPECT_EQ(CRecordSession::ByteRatePerMs(c.nChannels, c.nBits, c.nRate), c.nByteRate);
    EXPECT_EQ(CRecordSession::SilenceThresholdBytes(c.nChannels, c.nBits, c.nRate, c.nSplitMs), c.nThreshold);
  }
}

// Records what the scan asks for, with offsets counted from the first scanned block.
struct CEventSink {
  struct Event {
    char cKind; // 'K' keep, 'S' split
    size_t nOffset;
    size_t nLength;
  };
  std::vector<Event> events;
  size_t nBase = 0;
  void Keep(size_t nOffset, size_t nLength) { events.push_back({'K', nBase + nOffset, nLength}); }
  void Split() { events.push_back({'S', 0, 0}); }
  size_t Splits() const
  {
    size_t n = 0;
    for (const Event& e : events)
      n += e.cKind == 'S';
    return n;
  }
};

// Scans a stream cut into blocks of nBlockBytes.
void ScanInBlocks(CSilenceSplitter& splitter, const std::vector<uint8_t>& stream, size_t nBlockBytes,
                  int64_t nThreshold, size_t nFrameBytes, CEventSink& sink)
{
  for (size_t nOffset = 0; nOffset < stream.size(); nOffset += nBlockBytes) {
    sink.nBase = nOffset;
    splitter.Scan(stream.data() + nOffset, std::min(nBlockBytes, stream.size() - nOffset), nThreshold,
                  nFrameBytes, sink);
  }
}

TEST(SilenceScan, SplitsOnceAtTheFirstByteBeyondTheThresholdAcrossBlocks)
{
  // 16-bit stereo at 44100 Hz, 300 ms: T = 52,800. Sound, a long zero run over many 80 ms blocks, sound.
  const size_t nSound = 14112;
  const size_t nZeros = 200000;
  std::vector<uint8_t> stream(nSound, 0x11);
  stream.resize(nSound + nZeros, 0);
  stream.resize(nSound + nZeros + 4000, 0x22);
  CSilenceSplitter splitter;
  CEventSink sink;
  ScanInBlocks(splitter, stream, 14112, 52800, 4, sink);

  ASSERT_EQ(sink.Splits(), 1u) << "one split per run, however long the run";
  // Everything up to the 52,801st zero byte is kept, that byte and the rest of the run are not.
  size_t nKeptBeforeSplit = 0;
  size_t i = 0;
  for (; sink.events[i].cKind == 'K'; ++i) {
    EXPECT_EQ(sink.events[i].nOffset, nKeptBeforeSplit);
    nKeptBeforeSplit += sink.events[i].nLength;
  }
  EXPECT_EQ(nKeptBeforeSplit, nSound + 52800);
  ASSERT_EQ(i + 2, sink.events.size());
  EXPECT_EQ(sink.events[i + 1].nOffset, nSound + nZeros);
  EXPECT_EQ(sink.events[i + 1].nLength, 4000u);
}

TEST(SilenceScan, CountsZeroBytesNotSamples)
{
  // A 16-bit sample of value 256 is bytes 00 01: the run restarts at every such sample.
  std::vector<uint8_t> stream;
  for (int i = 0; i < 100000; ++i) {
    stream.push_back(0x00);
    stream.push_back(0x01);
  }
  CSilenceSplitter splitter;
  CEventSink sink;
  ScanInBlocks(splitter, stream, 14112, 10, 4, sink);
  EXPECT_EQ(sink.Splits(), 0u);
  EXPECT_EQ(splitter.SilenceRun(), 0);
}

TEST(SilenceScan, ResetAtANewStreamRestartsTheRun)
{
  CSilenceSplitter splitter;
  CEventSink sink;
  const std::vector<uint8_t> zeros(30000, 0);
  splitter.Scan(zeros.data(), zeros.size(), 52800, 4, sink);
  EXPECT_EQ(splitter.SilenceRun(), 30000);
  splitter.Reset(); // what a serial change does
  splitter.Scan(zeros.data(), zeros.size(), 52800, 4, sink);
  EXPECT_EQ(splitter.SilenceRun(), 30000);
  EXPECT_EQ(sink.Splits(), 0u);
}

TEST(SilenceScan, KeptRangesStayOnWholeFrames)
{
  // 16-bit stereo: the split byte falls mid-frame and the run ends mid-frame; kept ranges must
  // still start and end on frame boundaries, or every later sample would be shifted.
  std::vector<uint8_t> stream(8, 0x33);
  stream.resize(8 + 23, 0); // zero run of 23 bytes; T = 10 -> the 11th zero (byte 18) splits
  stream.push_back(0x44);   // byte 31, mid-frame
  stream.resize(40, 0x44);
  CSilenceSplitter splitter;
  CEventSink sink;
  splitter.Scan(stream.data(), stream.size(), 10, 4, sink);
  ASSERT_EQ(sink.events.size(), 3u);
  EXPECT_EQ(sink.events[0].cKind, 'K');
  EXPECT_EQ(sink.events[0].nOffset, 0u);
  EXPECT_EQ(sink.events[0].nLength, 16u);
  EXPECT_EQ(sink.events[1].cKind, 'S');
  EXPECT_EQ(sink.events[2].nOffset, 28u);
  EXPECT_EQ(sink.events[2].nLength, 12u);
  for (const auto& e : sink.events)
    EXPECT_EQ(e.nOffset % 4, 0u);
}

// The scan's rule one byte at a time: what the scan by runs must do for any stream and cut.
void ScanByteByByte(const std::vector<uint8_t>& stream, size_t nBlockBytes, int64_t nThreshold,
                    size_t nFrameBytes, CEventSink& sink, int64_t& nRun, bool& bDropping)
{
  for (size_t nBase = 0; nBase < stream.size(); nBase += nBlockBytes) {
    const size_t nBytes = std::min(nBlockBytes, stream.size() - nBase);
    sink.nBase = nBase;
    size_t nKeepStart = 0;
    for (size_t i = 0; i < nBytes; ++i) {
      if (stream[nBase + i] != 0) {
        nRun = 0;
        if (bDropping) {
          bDropping = false;
          nKeepStart = i - i % nFrameBytes;
        }
      } else if (++nRun > nThreshold && !bDropping) {
        const size_t nKeepEnd = i - i % nFrameBytes;
        if (nKeepEnd > nKeepStart)
          sink.Keep(nKeepStart, nKeepEnd - nKeepStart);
        bDropping = true;
        sink.Split();
      }
    }
    if (!bDropping && nBytes > nKeepStart)
      sink.Keep(nKeepStart, nBytes - nKeepStart);
  }
}

TEST(SilenceScan, ByRunsKeepsAndSplitsExactlyAsByteByByte)
{
  // Sound with scattered zero bytes and zero runs of every length around the threshold, long ones
  // across blocks and word boundaries; blocks cut mid-frame and mid-run.
  std::mt19937 random(25);
  std::vector<uint8_t> stream;
  while (stream.size() < 400000) {
    const uint32_t nKind = random() % 4;
    const size_t nLength = nKind == 0 ? random() % 40000 : random() % 300;
    const bool bZeros = nKind != 3;
    for (size_t i = 0; i < nLength; ++i)
      stream.push_back(bZeros ? 0 : static_cast<uint8_t>(random() % 4 == 0 ? 0 : 1 + random() % 255));
  }
  struct Cut {
    size_t nBlockBytes;
    int64_t nThreshold;
    size_t nFrameBytes;
  };
  const Cut cuts[] = {{14112, 52800, 4}, {14111, 7, 4}, {4096, 0, 2}, {1000, 1999, 1}, {333, 100, 6}};
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(testing::Message() << "block " << cut.nBlockBytes << " threshold " << cut.nThreshold);
    CEventSink expected;
    int64_t nRun = 0;
    bool bDropping = false;
    ScanByteByByte(stream, cut.nBlockBytes, cut.nThreshold, cut.nFrameBytes, expected, nRun, bDropping);
    CSilenceSplitter splitter;
    CEventSink actual;
    ScanInBlocks(splitter, stream, cut.nBlockBytes, cut.nThreshold, cut.nFrameBytes, actual);
    ASSERT_GT(expected.Splits(), 0u);
    ASSERT_EQ(actual.events.size(), expected.events.size());
    for (size_t i = 0; i < expected.events.size(); ++i) {
      EXPECT_EQ(actual.events[i].cKind, expected.events[i].cKind) << "event " << i;
      EXPECT_EQ(actual.events[i].nOffset, expected.events[i].nOffset) << "event " << i;
      EXPECT_EQ(actual.events[i].nLength, expected.events[i].nLength) << "event " << i;
    }
    EXPECT_EQ(splitter.SilenceRun(), nRun);
    EXPECT_EQ(splitter.IsDropping(), bDropping);
  }
}

TEST(TrackNames, JoinFolderTable)
{
  EXPECT_EQ(JoinFolder("", "a.mp3"), "a.mp3");
  EXPECT_EQ(JoinFolder("/m/Calderwave/", "a.mp3"), "/m/Calderwave/a.mp3");
  EXPECT_EQ(JoinFolder("/m/Chosen", "a.mp3"), "/m/Chosen/a.mp3");
}

TEST(TrackNames, LocalTimeToTheSecond)
{
  const char* szOldTz = std::getenv("TZ");
  const std::string strOldTz = szOldTz ? szOldTz : "";
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(TrackFileName(1706745599), "Recorded_20240131_235959.mp3");
  EXPECT_EQ(TrackFileName(0), "Recorded_19700101_000000.mp3");
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  EXPECT_EQ(TrackFileName(1706745599), "Recorded_20240201_005959.mp3");
  if (szOldTz)
    setenv("TZ", strOldTz.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

std::string ReadAll(const std::string& strPath)
{
  QFile file(QString::fromStdString(strPath));
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
}

TEST(TrackNames, TracksOfTheSameSecondGetUniqueNamesAndNothingIsTruncated)
{
  const std::string strFolder = CurrentTestDirs().MusicDir() + "/";
  const std::string strPath = strFolder + "Recorded_20240131_235959.mp3";
  {
    QFile existing(QString::fromStdString(strPath));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("earlier track");
  }
  std::string strSecond, strThird;
  TrackFilePtr pSecond = CreateTrackFile(strPath, &strSecond);
  TrackFilePtr pThird = CreateTrackFile(strPath, &strThird);
  ASSERT_TRUE(pSecond && pThird);
  EXPECT_EQ(strSecond, strFolder + "Recorded_20240131_235959_2.mp3");
  EXPECT_EQ(strThird, strFolder + "Recorded_20240131_235959_3.mp3");
  EXPECT_EQ(ReadAll(strPath), "earlier track");
}

TEST(TrackFolder, EmptyFolderTextGivesTheMusicFolderWhichTheFirstTrackCreates)
{
  RecorderSettings settings;
  settings.ResetToDefaults();
  settings.SetSavedFold("");
  const std::string strExpected = CurrentTestDirs().MusicDir() + "/Calderwave/";
  EXPECT_EQ(EnsureOutputFolder(settings), strExpected);
  EXPECT_EQ(settings.SavedFold(), strExpected);
  EXPECT_FALSE(QDir(QString::fromStdString(strExpected)).exists()) << "named, not yet created";

  const std::string strTrack = MakeTrackPath(settings, 1706745599);
  EXPECT_EQ(strTrack.rfind(strExpected + "Recorded_", 0), 0u) << strTrack;
  EXPECT_TRUE(QDir(QString::fromStdString(strExpected)).exists());
  EXPECT_TRUE(CreateTrackFile(strTrack, nullptr) != nullptr);
}

TEST(TrackFolder, StoredFolderCases)
{
  const std::string strMusic = CurrentTestDirs().MusicDir();
  RecorderSettings settings;
  settings.ResetToDefaults();

  // A chosen folder without a trailing '/': tracks go inside it.
  settings.SetSavedFold(strMusic + "/Chosen");
  EXPECT_EQ(MakeTrackPath(settings, 0).rfind(strMusic + "/Chosen/Recorded_", 0), 0u);
  EXPECT_TRUE(QDir(QString::fromStdString(strMusic + "/Chosen")).exists()) << "one missing level is created";

  // A folder whose parent is gone is replaced by the default folder.
  settings.SetSavedFold(strMusic + "/gone/deeper/");
  EXPECT_EQ(EnsureOutputFolder(settings), strMusic + "/Calderwave/");

  // Probing a writable folder never touches a file of the user's named like the probe of old.
  const std::string strTmp = strMusic + "/tmp";
  {
    QFile user(QString::fromStdString(strTmp));
    ASSERT_TRUE(user.open(QIODevice::WriteOnly));
    user.write("user data");
  }
  EXPECT_TRUE(ProbeFolderWritable(strMusic));
  EXPECT_EQ(ReadAll(strTmp), "user data");
  EXPECT_EQ(QDir(QString::fromStdString(strMusic)).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(TrackFolder, DiscardByRecordedDuration)
{
  struct Case {
    int32_t nAutoNoSave, nNotSaveTime;
    double dSeconds;
    bool bKept;
  } const cases[] = {
      {1, 5, 4.99, false}, {1, 5, 5.0, true}, {1, 5, 0.0, false}, {0, 5, 0.0, true}, {1, 0, 0.0, true},
  };
  RecorderSettings settings;
  settings.ResetToDefaults();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nAutoNoSave << " " << c.nNotSaveTime << " " << c.dSeconds);
    settings.IsAutoNoSave = c.nAutoNoSave;
    settings.NotSaveTime = c.nNotSaveTime;
    std::string strPath;
    TrackFilePtr pFile = CreateTrackFile(CurrentTestDirs().MusicDir() + "/t.mp3", &strPath);
    ASSERT_TRUE(pFile);
    bool bKept = false;
    EXPECT_TRUE(CloseTrack(pFile, strPath, c.dSeconds, settings, &bKept));
    EXPECT_EQ(bKept, c.bKept);
    EXPECT_EQ(QFile::exists(QString::fromStdString(strPath)), c.bKept);
    QFile::remove(QString::fromStdString(strPath));
  }
}

} // namespace
