// The main window on the offscreen platform, recording through the real engine and the real LAME
// library from a capture driver that plays an endless tone.

#include "CAboutDlg.h"
#include "CArtwork.h"
#include "CommandLine.h"
#include "CCalderwaveDlg.h"
#include "CDesktopNotifications.h"
#include "CMarqueeLabel.h"
#include "CPeakMeterCtrl.h"
#include "CRecordingLog.h"
#include "CSchedule.h"
#include "CSoundErrorRelay.h"
#include "CTestDirs.h"
#include "CTrayIcon.h"
#include "CUpdateCheck.h"
#include "CxSkinButton.h"
#include "OptionDlg.h"
#include "RecorderSettings.h"
#include "SoundServer.h"

#include "MainWindowLayout.h"
#include "ScheduleDlg.h"
#include "WindowPlacement.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

#include <atomic>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using Dlg = CCalderwaveDlg;

// Delivers 80 ms of a 1 kHz tone (16-bit stereo, 44.1 kHz) on every poll, one stream forever.
class CToneDriver : public ICaptureDriver {
public:
  // Builds the single 80 ms block once, so that every poll hands out the same bytes. Worked
  // example: 44100 × 80 / 1000 = 3528 frames; at 4 bytes a frame (two channels of two bytes) that
  // is 14112 bytes per block.
  CToneDriver()
  {
    // Integer arithmetic is exact here: 44100 × 80 = 3528000, and dividing by 1000 leaves no
    // remainder, so the block holds a whole number of frames.
    const int nFrames = 44100 * 80 / 1000;
    m_vecBlock.resize(static_cast<size_t>(nFrames) * 4);
    for (int i = 0; i < nFrames; ++i) {
      // One cycle of 1 kHz lasts 44.1 samples at 44.1 kHz. An amplitude of 12000 stays well inside
      // the int16 range, so the cast never wraps.
      const auto nSample = static_cast<int16_t>(12000 * std::sin(2 * M_PI * 1000.0 * i / 44100.0));
      for (int c = 0; c < 2; ++c) {
        // Each frame is laid out as left low, left high, right low, right high. Both channels
        // carry the same sample, low byte first (little-endian 16-bit). Example: frame 1, channel
        // 1 fills bytes 6 and 7.
        m_vecBlock[static_cast<size_t>(i) * 4 + c * 2] = static_cast<uint8_t>(nSample & 0xff);
        m_vecBlock[static_cast<size_t>(i) * 4 + c * 2 + 1] = static_cast<uint8_t>((nSample >> 8) & 0xff);
      }
    }
  }
  // The handle returned here is ignored by Get and End. Whether a window has a read mode at all is
  // chosen by the handle given to its constructor (0 or 1) in the tests, not by this driver.
  DriverReadHandle Begin() override { return 1; }
  // Capture thread.
  bool Get(DriverReadHandle, AudioBlockView& block) override
  {
    // Counts polls so the test thread can see progress on the capture thread. RecordABit waits for
    // three more, and the pause test checks that the count stands still.
    m_nGets.fetch_add(1);
    // The rate is read on every poll, so a test can change it between windows. The 500 Hz case
    // relies on this to make a session fail at its first block.
    block.fmt = AudioFormat{2, 16, m_nSampleRateHz.load()};
    block.nSerial = 1;
    // The length always equals the block's size, 14112 bytes, so every poll reports one full 80 ms
    // block.
    block.nDataLength = static_cast<int32_t>(m_vecBlock.size());
    block.pcm = m_vecBlock;
    // exchange(0) hands out a lost count to exactly one poll and clears it. Worked example: the
    // lost-audio test stores 44100 × 4 × 3 / 2 = 264600 bytes, which is 1.5 s of 16-bit stereo at
    // 44.1 kHz.
    block.nLostBytes = m_nLostBytesOnce.exchange(0);
    return true;
  }
  // The tone is made at each poll: nothing is buffered before Record or while paused.
  void Discard(DriverReadHandle) override {}
  void End(DriverReadHandle) override {}
  // The counters are public atomics because Get runs on the capture thread while the test thread
  // reads or sets them without a lock.
  std::atomic<int> m_nGets{0};
  // A rate no encoder takes ends the session with an error at the first block.
  std::atomic<int32_t> m_nSampleRateHz{44100};
  // Reported as lost before the next block, once.
  std::atomic<uint32_t> m_nLostBytesOnce{0};

private:
  // Written only in the constructor and read-only afterwards, so the capture thread can read it
  // while the test thread runs.
  std::vector<uint8_t> m_vecBlock;
};

// The folder tracks go to when no other folder has been committed. It lies under the per-test
// music directory, so tests can count files there without seeing earlier runs.
QString OutputFolder()
{
  return QString::fromStdString(CurrentTestDirs().MusicDir()) + QStringLiteral("/Calderwave");
}

// Only files matching Recorded_* with the .mp3 extension are listed, sorted by name. Tracks named
// from now-playing details (such as "Artist - Song.mp3") are not counted here.
QStringList TrackFiles()
{
  return QDir(OutputFolder()).entryList({QStringLiteral("Recorded_*.mp3")}, QDir::Files, QDir::Name);
}

// Takes a bare name relative to the output folder. QFileInfo reports 0 for a file that does not
// exist, so a missing track fails the "greater than" checks instead of throwing.
qint64 FileSize(const QString& strName)
{
  return QFileInfo(OutputFolder() + QLatin1Char('/') + strName).size();
}

// Runs the event loop until the condition holds (or 5 s pass).
bool WaitFor(const std::function<bool()>& condition)
{
  // qWaitFor keeps handling events while it waits, so signals queued from the capture thread reach
  // the window in the meantime. It returns false after the 5000 ms limit.
  return QTest::qWaitFor(condition, 5000);
}

// Every test gets fresh settings and one tone driver. The driver outlives each window built inside
// a test, so its counters keep growing across windows, and helpers always take a snapshot before
// waiting.
class CalderwaveDlgTest : public ::testing::Test {
protected:
  // Settings are global, so each test starts from the defaults and does not inherit the choices of
  // the previous test.
  void SetUp() override
  {
    Settings().ResetToDefaults();
    // Short test tracks are kept, so that every start shows as a file.
    Settings().IsAutoNoSave = 0;
  }
  // Settings are reset again so that a choice made by a failing test cannot leak into the next
  // one.
  void TearDown() override { Settings().ResetToDefaults(); }

  // Starts recording with a click and waits until the first blocks reached a track file.
  static void RecordABit(Dlg& dlg, CToneDriver& driver)
  {
    // The click must start recording at once (checked straight after). The poll count is taken
    // after the start, so polls from an earlier recording on the same driver are not counted.
    QTest::mouseClick(dlg.Button(Dlg::IDC_RECORD), Qt::LeftButton);
    ASSERT_TRUE(dlg.IsRecording());
    const int nStart = driver.m_nGets.load();
    // A failed ASSERT in this static helper returns only from the helper. Callers go on, so their
    // later checks report the consequences too.
    ASSERT_TRUE(WaitFor([&] { return driver.m_nGets.load() >= nStart + 3; }));
  }

  // One driver for the whole test. Its sample rate and lost-byte fields persist between windows
  // unless a test sets them again.
  CToneDriver m_driver;
};

TEST_F(CalderwaveDlgTest, RecordButtonTogglesAndEveryStartWritesItsOwnTrack)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  // Before any editing, the folder box shows the committed folder from the settings.
  EXPECT_EQ(dlg.FolderBox()->text().toStdString(), Settings().SavedFold());
  RecordABit(dlg, m_driver);
  EXPECT_TRUE(dlg.Button(Dlg::IDC_RECORD)->GetCheck());
  EXPECT_TRUE(dlg.IsElapsedTimerRunning());
  // the blocks reach the meter through the UI thread
  EXPECT_TRUE(WaitFor([&] { return dlg.Meter()->GetBandState(8).nPeak > 0; }));

  // The second click stops synchronously: status, timer and time label are already reset when the
  // click returns.
  QTest::mouseClick(dlg.Button(Dlg::IDC_RECORD), Qt::LeftButton);
  EXPECT_FALSE(dlg.IsRecording());
  EXPECT_FALSE(dlg.Button(Dlg::IDC_RECORD)->GetCheck());
  EXPECT_FALSE(dlg.IsElapsedTimerRunning());
  EXPECT_EQ(dlg.Label(Dlg::IDC_STATUS_LABEL)->text(), QStringLiteral("Ready!"));
  EXPECT_EQ(dlg.Label(Dlg::IDC_TIME_LABEL)->text(), QStringLiteral("00:00:00"));
  // Exactly one file exists after the first start and stop, because the output folder is fresh for
  // each test.
  ASSERT_EQ(TrackFiles().size(), 1);

  // A second start must open a new file, not append to the first. More than 1000 bytes shows that
  // each file holds encoded blocks rather than being empty.
  RecordABit(dlg, m_driver);
  QTest::mouseClick(dlg.Button(Dlg::IDC_RECORD), Qt::LeftButton);
  const QStringList listFiles = TrackFiles();
  ASSERT_EQ(listFiles.size(), 2);
  for (const QString& strName : listFiles)
    EXPECT_GT(FileSize(strName), 1000) << strName.toStdString();
}

TEST_F(CalderwaveDlgTest, NowPlayingShowsOnTheGrilleScrollsWhenLongAndNamesTheTrack)
{
  // With this pattern the track is named "Artist - Song.mp3". That name does not match TrackFiles'
  // pattern, which is why the test checks it with QFile::exists.
  Settings().SetTrackNamePattern("%artist% - %title%");
  Dlg dlg(m_driver, 1);
  dlg.show();
  CMarqueeLabel* pLabel = dlg.NowPlayingLabel();
  ASSERT_NE(pLabel, nullptr);
  // Before any details arrive the grille is empty and no scroll timer runs, yet the tooltip
  // already explains the label.
  EXPECT_TRUE(pLabel->Text().isEmpty());
  EXPECT_FALSE(pLabel->IsScrolling()) << "no timer without a text to move";
  EXPECT_TRUE(pLabel->toolTip().startsWith(QStringLiteral("Now playing: "))) << "the grille says what it is for";

  NowPlaying info;
  info.strArtist = "Artist";
  info.strTitle = "Song";
  // The details are handed in directly, as the now-playing source would. The label shows them as
  // "artist - title", and the tooltip puts them below the heading on a new line.
  dlg.OnNowPlaying(info, std::chrono::steady_clock::now(), 0);
  EXPECT_EQ(pLabel->Text(), QStringLiteral("Artist - Song"));
  EXPECT_EQ(pLabel->toolTip(), QStringLiteral("Now playing:\nArtist - Song"));
  EXPECT_FALSE(pLabel->IsScrolling());
  // The label must lie wholly inside the frameless window, whose size comes from the background
  // picture.
  EXPECT_TRUE(dlg.rect().contains(pLabel->geometry()));

  // The details reach the recording: its track is tagged and named by them.
  RecordABit(dlg, m_driver);
  // Stopping closes the track, after which its final name from the details is on disk.
  QTest::mouseClick(dlg.Button(Dlg::IDC_RECORD), Qt::LeftButton);
  EXPECT_TRUE(QFile::exists(OutputFolder() + QStringLiteral("/Artist - Song.mp3")));

  // A 200-character title is wider than the label, so it starts scrolling. An empty NowPlaying
  // afterwards clears the text and stops the timer again.
  info.strTitle = std::string(200, 'x');
  dlg.OnNowPlaying(info, std::chrono::steady_clock::now(), 0);
  EXPECT_TRUE(pLabel->IsScrolling());
  dlg.OnNowPlaying(NowPlaying{}, std::chrono::steady_clock::now(), 0);
  EXPECT_TRUE(pLabel->Text().isEmpty());
  EXPECT_FALSE(pLabel->IsScrolling());
}

// New track works as a start when idle, and as an end-and-restart when recording.
TEST_F(CalderwaveDlgTest, NewTrackStartsWhenIdleAndRestartsWhenRecording)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  // New track also checks the record button, so the button tracks the recording whatever started
  // it.
  dlg.OnCommand(Dlg::IDC_NEWTRACK);
  ASSERT_TRUE(dlg.IsRecording());
  // the record button shows that a recording runs
  EXPECT_TRUE(dlg.Button(Dlg::IDC_RECORD)->GetCheck());
  const int nStart = m_driver.m_nGets.load();
  ASSERT_TRUE(WaitFor([&] { return m_driver.m_nGets.load() >= nStart + 3; }));
  // Ticks are driven by hand rather than by the real one-second timer, so the elapsed count is
  // exactly 2 whatever the machine's speed.
  dlg.OnElapsedTick();
  dlg.OnElapsedTick();
  ASSERT_EQ(dlg.ElapsedSeconds(), 2);

  // The restart closes the first file (one file is on disk) and resets the clock to zero. The
  // second file appears only once the new recording stops.
  QTest::mouseClick(dlg.Button(Dlg::IDC_NEWTRACK), Qt::LeftButton);
  EXPECT_TRUE(dlg.IsRecording());
  EXPECT_EQ(dlg.ElapsedSeconds(), 0);
  EXPECT_EQ(dlg.Label(Dlg::IDC_TIME_LABEL)->text(), QStringLiteral("00:00:00"));
  EXPECT_EQ(TrackFiles().size(), 1); // the first track is closed
  // A new snapshot is taken so that only polls made by the new session count before stopping.
  const int nRestart = m_driver.m_nGets.load();
  ASSERT_TRUE(WaitFor([&] { return m_driver.m_nGets.load() >= nRestart + 3; }));
  dlg.StopRecording();
  EXPECT_EQ(TrackFiles().size(), 2);
}

TEST_F(CalderwaveDlgTest, LostAudioIsShownInTheNoticeLine)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  RecordABit(dlg, m_driver);
  // The lost count is set only after the session runs, so it is reported by a poll of that
  // session. 264600 bytes ÷ 176400 bytes per second = 1.5 s, the figure the notice line must show.
  m_driver.m_nLostBytesOnce = 44100 * 4 * 3 / 2;
  ASSERT_TRUE(WaitFor([&] { return dlg.NoticeLabel()->text() == QStringLiteral("Lost 1.5 s"); }));
  // The short text fits the notice line; the tooltip carries the longer sentence.
  EXPECT_TRUE(dlg.NoticeLabel()->toolTip().contains(QStringLiteral("1.5 s of audio were lost")));
  for (int i = 0; i < 10; ++i)
    dlg.OnElapsedTick(); // the notice stays until the next one, also after the recording
  EXPECT_EQ(dlg.NoticeLabel()->text(), QStringLiteral("Lost 1.5 s"));
  EXPECT_EQ(dlg.Label(Dlg::IDC_STATUS_LABEL)->text(), QStringLiteral("Recording"));
  dlg.StopRecording();
  EXPECT_EQ(dlg.Label(Dlg::IDC_STATUS_LABEL)->text(), QStringLiteral("Ready!"));
  // Stopping resets the status but leaves the notice, which stays until a newer one replaces it.
  EXPECT_EQ(dlg.NoticeLabel()->text(), QStringLiteral("Lost 1.5 s"));
}

TEST_F(CalderwaveDlgTest, PauseButtonReachesTheRunningSessionOnly)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  CxSkinButton* pPause = dlg.Button(Dlg::IDC_PAUSE);
  // The second click unchecks the button again, so that the click during recording below pauses
  // rather than resumes.
  QTest::mouseClick(pPause, Qt::LeftButton); // idle: only the button's own look changes
  EXPECT_TRUE(pPause->GetCheck());
  EXPECT_FALSE(dlg.IsPaused());
  QTest::mouseClick(pPause, Qt::LeftButton);

  RecordABit(dlg, m_driver);
  QTest::mouseClick(pPause, Qt::LeftButton);
  EXPECT_TRUE(dlg.IsPaused());
  // a paused session stops polling the driver; the elapsed time keeps counting
  QTest::qWait(200);
  const int nGets = m_driver.m_nGets.load();
  QTest::qWait(300);
  EXPECT_EQ(m_driver.m_nGets.load(), nGets);
  // One tick while paused raises the elapsed time from 0 to 1, so pausing does not stop the clock.
  dlg.OnElapsedTick();
  EXPECT_EQ(dlg.ElapsedSeconds(), 1);
  QTest::mouseClick(pPause, Qt::LeftButton);
  EXPECT_FALSE(dlg.IsPaused());
  // After resuming, the driver is polled again.
  EXPECT_TRUE(WaitFor([&] { return m_driver.m_nGets.load() > nGets; }));
}

TEST_F(CalderwaveDlgTest, SpeakerDoesNothingAndMinusMinimises)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  // The speaker button exists but is hidden, and its command changes nothing whether idle or
  // recording.
  EXPECT_FALSE(dlg.Button(Dlg::IDC_SPEAKER)->isVisible());
  dlg.OnCommand(Dlg::IDC_SPEAKER);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_FALSE(dlg.isMinimized());
  EXPECT_FALSE(dlg.IsRecording());
  RecordABit(dlg, m_driver);
  dlg.OnCommand(Dlg::IDC_SPEAKER);
  EXPECT_FALSE(dlg.isMinimized());
  // The frameless window has no other way to be minimised; the recording goes on.
  QTest::mouseClick(dlg.Button(Dlg::IDC_MINUS), Qt::LeftButton);
  // Minimising is checked through the window state flag, as set by the minus button's click.
  EXPECT_TRUE(dlg.windowState().testFlag(Qt::WindowMinimized));
  EXPECT_TRUE(dlg.IsRecording());
  const int nGets = m_driver.m_nGets.load();
  // More than two further polls while minimised show that capture continues in the background.
  EXPECT_TRUE(WaitFor([&] { return m_driver.m_nGets.load() > nGets + 2; }));
  // Brings the window back so the next test starts without a minimised window around.
  dlg.showNormal();
  EXPECT_FALSE(dlg.isMinimized());
}

// The record button shows "stop" exactly while a recording runs, whatever started or ended it.
TEST_F(CalderwaveDlgTest, RecordButtonFollowsWhetherARecordingRuns)
{
  // hRead is given to the window's constructor (0 means no read mode), nSampleRateHz is stored in
  // the shared driver before the window is built, act brings the window into the state under test,
  // and bRecording is what both the window and its button must then show.
  struct Case {
    const char* pName;
    DriverReadHandle hRead;
    int32_t nSampleRateHz;
    std::function<void(Dlg&)> act;
    bool bRecording;
  };
  // The zero-delay timer is queued before the click. If the start fails, the click's handler runs
  // the box in its own event loop, where the timer fires and accepts it. If the start succeeds, no
  // box exists, and the timer does nothing when it later runs.
  const auto clickRecord = [](Dlg& dlg) {
    // A failed start shows its box modally; it is closed as soon as it shows.
    QTimer::singleShot(0, &dlg, [&dlg] {
      if (dlg.LastMessageBox())
        dlg.LastMessageBox()->accept();
    });
    QTest::mouseClick(dlg.Button(Dlg::IDC_RECORD), Qt::LeftButton);
  };
  const Case cases[] = {
      {"a click starts", 1, 44100, clickRecord, true},
      {"a start fails (no read mode)", 0, 44100, clickRecord, false},
      {"the session ends on an error", 1, 500,
       [&](Dlg& dlg) {
         // Each case runs with a 500 Hz rate, so the session starts, then ends itself on its first
         // block; the wait allows for that happening on the capture thread.
         clickRecord(dlg);
         EXPECT_TRUE(WaitFor([&] { return !dlg.IsRecording(); }));
         ASSERT_TRUE(dlg.LastMessageBox());
         dlg.LastMessageBox()->close();
       },
       false},
      {"new track while idle", 1, 44100, [](Dlg& dlg) { dlg.OnCommand(Dlg::IDC_NEWTRACK); }, true},
      {"new track while the old track's last write fails", 1, 44100,
       [&](Dlg& dlg) {
         // Waits until the last track, by name, has bytes on disk, so that its size can serve as
         // the file-size limit below.
         RecordABit(dlg, m_driver);
         ASSERT_TRUE(WaitFor([] { return !TrackFiles().isEmpty() && FileSize(TrackFiles().back()) > 0; }));
         // The file may grow no further: the old session's last flush fails (EFBIG, not a signal)
         // while the new session begins a file of its own.
         struct sigaction ignore {};
         struct sigaction old {};
         ignore.sa_handler = SIG_IGN;
         // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
         // test process. The old handler is kept and put back afterwards.
         sigaction(SIGXFSZ, &ignore, &old);
         rlimit oldLimit{};
         getrlimit(RLIMIT_FSIZE, &oldLimit);
         rlimit limit = oldLimit;
         // Only the soft limit is lowered, to the file's current size, so any further growth
         // fails. The hard limit stays as it was, which lets the soft limit be raised back without
         // privileges.
         limit.rlim_cur = static_cast<rlim_t>(FileSize(TrackFiles().back()));
         setrlimit(RLIMIT_FSIZE, &limit);
         // The limit holds only for this click, during which the old track is flushed and closed.
         // Restoring it right after keeps the new session's later writes, and later tests,
         // unaffected.
         QTest::mouseClick(dlg.Button(Dlg::IDC_NEWTRACK), Qt::LeftButton);
         setrlimit(RLIMIT_FSIZE, &oldLimit);
         sigaction(SIGXFSZ, &old, nullptr);
         // The old session's error is shown, and the new recording goes on.
         EXPECT_TRUE(WaitFor([&] { return dlg.LastMessageBox() != nullptr; }));
         // Guarded so that a timed-out wait reports a failure instead of dereferencing a null box.
         if (dlg.LastMessageBox()) {
           EXPECT_TRUE(
               dlg.LastMessageBox()->text().startsWith(QStringLiteral("Unable to write the track file")))
               << dlg.LastMessageBox()->text().toStdString();
           dlg.LastMessageBox()->close();
         }
         // Handles events for a further 50 ms before the case's shared checks run on the new
         // recording.
         QTest::qWait(50);
       },
       true},
      {"the schedule starts", 1, 44100, [](Dlg& dlg) { dlg.StartRecording(); }, true},
      {"the schedule stops", 1, 44100,
       [&](Dlg& dlg) {
         clickRecord(dlg);
         dlg.StopRecording();
       },
       false},
  };
  // The driver's rate is set on every pass, because the 500 Hz case would otherwise leave its rate
  // to every case after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    m_driver.m_nSampleRateHz = c.nSampleRateHz;
    Dlg dlg(m_driver, c.hRead);
    dlg.show();
    c.act(dlg);
    EXPECT_EQ(dlg.IsRecording(), c.bRecording);
    EXPECT_EQ(dlg.Button(Dlg::IDC_RECORD)->GetCheck(), c.bRecording);
    // The next click does what the button shows.
    if (c.bRecording) {
      QTest::mouseClick(dlg.Button(Dlg::IDC_RECORD), Qt::LeftButton);
      EXPECT_FALSE(dlg.IsRecording());
      EXPECT_FALSE(dlg.Button(Dlg::IDC_RECORD)->GetCheck());
    }
  }
}

// Escape while recording asks first: the recording goes on until the answer. Clicks the answer.
void AnswerQuitQuestion(Dlg& dlg, const char* pButton)
{
  // Runs after keyClick has returned, so the question box must be open without blocking its
  // caller. The recording must still run while it is shown.
  QMessageBox* pBox = dlg.LastMessageBox();
  ASSERT_TRUE(pBox);
  EXPECT_EQ(pBox->objectName(), QStringLiteral("QuitQuestion"));
  EXPECT_TRUE(pBox->isVisible());
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_TRUE(dlg.IsRecording());
  // The answer buttons are found by object name, not by text, so the test does not depend on the
  // label wording.
  auto* pAnswer = pBox->findChild<QPushButton*>(QLatin1String(pButton));
  ASSERT_TRUE(pAnswer);
  QTest::mouseClick(pAnswer, Qt::LeftButton);
}

// Every way of closing ends the modal run and stops the recording, with the last track written.
TEST_F(CalderwaveDlgTest, EveryWayOfClosingStopsTheRecordingFirst)
{
  // Escape with Stop and Quit and the window manager's close finish as Rejected; the Close and
  // cross buttons finish as Accepted.
  struct Case {
    const char* pName;
    std::function<void(Dlg&)> close;
    int nResult;
  };
  const Case cases[] = {
      {"Escape in the folder box, then Stop and Quit",
       [](Dlg& dlg) {
         QTest::keyClick(dlg.FolderBox(), Qt::Key_Escape);
         AnswerQuitQuestion(dlg, "StopAndQuitButton");
       },
       QDialog::Rejected},
      {"Escape on the window, then Stop and Quit",
       [](Dlg& dlg) {
         QTest::keyClick(&dlg, Qt::Key_Escape);
         AnswerQuitQuestion(dlg, "StopAndQuitButton");
       },
       QDialog::Rejected},
      {"Close button", [](Dlg& dlg) { QTest::mouseClick(dlg.Button(Dlg::IDC_CLOSE), Qt::LeftButton); },
       QDialog::Accepted},
      {"cross button", [](Dlg& dlg) { QTest::mouseClick(dlg.Button(Dlg::IDC_CROSS), Qt::LeftButton); },
       QDialog::Accepted},
      {"window manager close", [](Dlg& dlg) { dlg.close(); }, QDialog::Rejected},
  };
  // The output folder is not emptied between cases, so each case must add exactly one file to the
  // running total.
  int nTracks = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    Dlg dlg(m_driver, 1);
    dlg.show();
    // Focus is put in the folder box for every case, so the first case's Escape lands in the line
    // edit rather than on the window.
    dlg.FolderBox()->setFocus();
    RecordABit(dlg, m_driver);
    c.close(dlg);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.IsRecording());
    EXPECT_EQ(dlg.result(), c.nResult);
    const QStringList listFiles = TrackFiles();
    ASSERT_EQ(listFiles.size(), ++nTracks);
    // The last file in name order must hold encoded audio, so the closing path wrote the track out
    // before the window went away.
    EXPECT_GT(FileSize(listFiles.last()), 1000);
  }
}

// The exit on a termination signal: whatever dialog, message box, menu or folder chooser runs its own
// event loop inside the window's, everything closes and the window's modal run returns.
TEST_F(CalderwaveDlgTest, CloseAllForExitEndsTheRunWhateverIsOpen)
{
  // hRead 0 is used only by the failed-box case, whose child is the "Recording failed" box and
  // which therefore skips RecordABit.
  struct Case {
    const char* pName;
    DriverReadHandle hRead;
    std::function<void(Dlg&)> open;
  };
  const Case cases[] = {
      {"options", 1, [](Dlg& dlg) { QTest::mouseClick(dlg.Button(Dlg::IDC_OPTION), Qt::LeftButton); }},
      {"schedule", 1, [](Dlg& dlg) { QTest::mouseClick(dlg.Button(Dlg::IDC_SCHEDULE), Qt::LeftButton); }},
      {"folder chooser", 1, [](Dlg& dlg) { QTest::mouseClick(dlg.Button(Dlg::IDC_CHANGE), Qt::LeftButton); }},
      {"about box", 1, [](Dlg& dlg) { dlg.OnAboutBox(); }},
      {"context menu", 1,
       [](Dlg& dlg) {
         // A right-click at (300, 20) in window coordinates, given with its global position too,
         // so the window opens its context menu as for a real mouse.
         QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 20), dlg.mapToGlobal(QPoint(300, 20)));
         QApplication::sendEvent(&dlg, &event);
       }},
      {"recording failed box", 0, [](Dlg& dlg) { dlg.OnCommand(Dlg::IDC_RECORD); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    Dlg dlg(m_driver, c.hRead);
    dlg.show();
    if (c.hRead != 0)
      RecordABit(dlg, m_driver);
    // pChild records what was open when the exit came, to prove the exit really arrived inside a
    // nested loop.
    QWidget* pChild = nullptr;
    bool bStuck = false;
    // Run modally as the application runs it: the child opens inside, the exit comes inside the
    // child's own loop. Should the run not end, the guard closes the child by hand.
    QTimer::singleShot(0, &dlg, [&] { c.open(dlg); });
    QTimer::singleShot(100, &dlg, [&] {
      pChild = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                 : QApplication::activeModalWidget();
      dlg.CloseAllForExit();
    });
    // A 3 s guard turns a hang into a failure. It closes modal widgets from the top down, stopping
    // at the window itself, then rejects the window so exec() returns and bStuck reports it.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dlg, [&] {
      bStuck = true;
      while (QWidget* pOpen = QApplication::activeModalWidget()) {
        if (pOpen == &dlg)
          break;
        pOpen->close();
      }
      dlg.reject();
    });
    guard.start(3000);
    // Whatever child was open, the run ends as Rejected.
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_FALSE(bStuck);
    ASSERT_NE(pChild, nullptr);
    EXPECT_NE(pChild, &dlg);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.IsRecording());
    // No top-level widget may remain visible, including the child dialogs created during this
    // case.
    for (QWidget* pWindow : QApplication::topLevelWidgets())
      EXPECT_FALSE(pWindow->isVisible()) << pWindow->metaObject()->className();
  }
}

TEST_F(CalderwaveDlgTest, FailedStartShowsRecordingFailedAndStaysIdle)
{
  // With read handle 0 the start cannot succeed, so the record command shows its failure box.
  Dlg dlg(m_driver, 0); // no read mode
  dlg.show();
  QString strText;
  QString strTitle;
  // The record command blocks while the box runs its own loop, and this zero-delay timer fires
  // inside that loop. If the ASSERT fails it returns from the lambda only, leaving strText empty
  // so the check below fails too.
  QTimer::singleShot(0, &dlg, [&] {
    ASSERT_TRUE(dlg.LastMessageBox());
    strText = dlg.LastMessageBox()->text();
    strTitle = dlg.LastMessageBox()->windowTitle();
    dlg.LastMessageBox()->accept();
  });
  dlg.OnCommand(Dlg::IDC_RECORD);
  EXPECT_EQ(strText, QStringLiteral("Recording failed."));
  EXPECT_EQ(strTitle, Dlg::ApplicationTitle());
  EXPECT_FALSE(dlg.IsRecording());
  EXPECT_FALSE(dlg.IsElapsedTimerRunning());
  EXPECT_EQ(dlg.Label(Dlg::IDC_STATUS_LABEL)->text(), QStringLiteral("Ready!"));
  // A failed start must not leave an empty track file behind.
  EXPECT_TRUE(TrackFiles().isEmpty());
}

TEST_F(CalderwaveDlgTest, ElapsedTimeShowsHoursUnwrappedAndTheStatusStaysSteady)
{
  // Hours are not wrapped at 24 and may grow past two digits. Worked example: 3661 s = 1 h 1 min 1
  // s, shown as "01:01:01"; 360000 s = 100 h, shown as "100:00:00".
  const std::pair<int32_t, const char*> table[] = {
      {0, "00:00:00"},    {1, "00:00:01"},    {59, "00:00:59"},     {60, "00:01:00"},     {3599, "00:59:59"},
      {3600, "01:00:00"}, {3661, "01:01:01"}, {359999, "99:59:59"}, {360000, "100:00:00"}};
  for (const auto& [nSeconds, pText] : table)
    EXPECT_EQ(Dlg::FormatElapsed(nSeconds), QLatin1String(pText)) << nSeconds;

  Dlg dlg(m_driver, 1);
  dlg.show();
  RecordABit(dlg, m_driver);
  // Each manual tick adds one second. The status text stays "Recording" on every tick, and the
  // accessible name repeats the time after "Time: ".
  for (const char* pTime : {"00:00:01", "00:00:02", "00:00:03"}) {
    dlg.OnElapsedTick();
    EXPECT_EQ(dlg.Label(Dlg::IDC_STATUS_LABEL)->text(), QStringLiteral("Recording")) << pTime;
    EXPECT_EQ(dlg.Label(Dlg::IDC_TIME_LABEL)->text(), QLatin1String(pTime));
    EXPECT_EQ(dlg.Label(Dlg::IDC_TIME_LABEL)->accessibleName(),
              QStringLiteral("Time: ") + QLatin1String(pTime));
  }
}

TEST_F(CalderwaveDlgTest, RateLabelsFollowTheOptionsDialogAlsoWhileRecording)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  // The idle labels show the default settings: 128 kbit/s, 44100 Hz, MP3, stereo.
  EXPECT_EQ(dlg.Label(Dlg::IDC_BITRATE_LABEL)->text(), QStringLiteral("128"));
  EXPECT_EQ(dlg.Label(Dlg::IDC_SAMPLE_LABEL)->text(), QStringLiteral("44100"));
  EXPECT_EQ(dlg.Label(Dlg::IDC_TYPE_LABEL)->text(), QStringLiteral("MP3"));
  EXPECT_EQ(dlg.Label(Dlg::IDC_MODE_LABEL)->text(), QStringLiteral("Stereo"));
  RecordABit(dlg, m_driver);

  bool bSeen = false;
  // Fires inside the options dialog's own loop, opened by the click below.
  // QComboBox::setCurrentIndex does not emit activated, so pick emits it by hand as a user's
  // choice would.
  QTimer::singleShot(0, &dlg, [&] {
    auto* pOptions = qobject_cast<OptionDlg*>(QApplication::activeModalWidget());
    ASSERT_TRUE(pOptions);
    bSeen = true;
    const auto pick = [](QComboBox* pCombo, const QString& strItem) {
      const int nIndex = pCombo->findText(strItem);
      pCombo->setCurrentIndex(nIndex);
      pCombo->activated(nIndex);
    };
    pick(pOptions->findChild<QComboBox*>(QStringLiteral("BitRateCombo")), QStringLiteral("192kbps"));
    pick(pOptions->findChild<QComboBox*>(QStringLiteral("SampleRateCombo")), QStringLiteral("48000Hz"));
    QTest::mouseClick(pOptions->findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
  });
  QTest::mouseClick(dlg.Button(Dlg::IDC_OPTION), Qt::LeftButton);
  ASSERT_TRUE(bSeen);
  // The setting keeps its unit ("192kbps"), while the labels show only the number, and they update
  // while the recording goes on.
  EXPECT_EQ(Settings().BitRateStr(), "192kbps");
  EXPECT_EQ(dlg.Label(Dlg::IDC_BITRATE_LABEL)->text(), QStringLiteral("192"));
  EXPECT_EQ(dlg.Label(Dlg::IDC_SAMPLE_LABEL)->text(), QStringLiteral("48000"));
  EXPECT_TRUE(dlg.IsRecording());
}

// Receives the addresses the window asks the desktop to open.
class CUrlCatcher : public QObject {
  Q_OBJECT
public:
  // Receives every address passed to QDesktopServices for the registered schemes, instead of the
  // desktop opening it. The slot is called by name, which needs Q_OBJECT and the moc file included
  // at the end.
  QList<QUrl> m_listUrls;
public Q_SLOTS:
  void Open(const QUrl& url) { m_listUrls.append(url); }
};

TEST_F(CalderwaveDlgTest, HelpAndBrowseOpenThePageAndTheFolder)
{
  CUrlCatcher catcher;
  // From here on, https and file addresses go to the catcher's Open slot rather than to a browser
  // or file manager.
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
  Dlg dlg(m_driver, 1);
  dlg.show();
  QTest::mouseClick(dlg.Button(Dlg::IDC_HELP), Qt::LeftButton);
  // a folder typed into the box is used (and made) when it is opened
  const QString strTyped = QString::fromStdString(CurrentTestDirs().Home()) + QStringLiteral("/typed");
  // setText changes only the box; the folder is committed later, by opening it.
  dlg.FolderBox()->setText(strTyped);
  EXPECT_NE(Settings().SavedFold(), strTyped.toStdString()) << "not committed while being edited";
  QTest::mouseClick(dlg.Button(Dlg::IDC_BROWSE), Qt::LeftButton);
  EXPECT_EQ(Settings().SavedFold(), strTyped.toStdString());
  // The handlers are removed before any ASSERT can return early, so no handler is left pointing at
  // the local catcher after this test.
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  // Exactly two addresses in click order: the help page first, then the typed folder, which now
  // exists as a directory.
  ASSERT_EQ(catcher.m_listUrls.size(), 2);
  EXPECT_EQ(catcher.m_listUrls[0], QUrl(Dlg::HelpPageUrl()));
  EXPECT_EQ(catcher.m_listUrls[1], QUrl::fromLocalFile(strTyped));
  EXPECT_TRUE(QFileInfo(strTyped).isDir());

  // Help is the page shipped with the program, read from disk: no web address that may not answer.
  const QUrl help = catcher.m_listUrls[0];
  // Help is read as a local file and checked for its title and for the section anchors and key
  // phrases it must contain.
  ASSERT_TRUE(help.isLocalFile()) << help.toString().toStdString();
  QFile page(help.toLocalFile());
  ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << help.toLocalFile().toStdString();
  const QByteArray html = page.readAll();
  for (const char* pPart : {"<title>Calderwave help</title>", "id=\"recording\"", "id=\"tracks\"",
                            "id=\"options\"", "id=\"schedule\"", "id=\"routing\"", "id=\"silent\"",
                            "id=\"keys\"", "id=\"commandline\"", "pactl set-default-sink", "PlayDev.ini"})
    EXPECT_TRUE(html.contains(pPart)) << pPart;
}

// Installed, the page beside the program (../share/calderwave/help from its bin folder) comes first.
TEST_F(CalderwaveDlgTest, HelpPageInstalledBesideTheProgramComesFirst)
{
  // The folder must not exist beforehand, so that removing it afterwards deletes only what this
  // test created.
  const QString strShare = QCoreApplication::applicationDirPath() + QStringLiteral("/../share");
  ASSERT_FALSE(QFileInfo::exists(strShare)) << "left over from an earlier run: " << strShare.toStdString();
  // cleanPath turns "bin/../share" into a plain path, so it compares equal to the URL the window
  // builds.
  const QString strPage = QDir::cleanPath(strShare + QStringLiteral("/calderwave/help/index.html"));
  ASSERT_TRUE(QDir().mkpath(QFileInfo(strPage).path()));
  QFile file(strPage);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // The URL is taken before the folder is removed, and the folder is removed before the check, so
  // a failed check still leaves no folder behind.
  const QUrl help = Dlg::HelpPageUrl();
  QDir(strShare).removeRecursively();
  EXPECT_EQ(help, QUrl::fromLocalFile(strPage));
}

// A build without an update server has no update check: its option is greyed out and says why.
TEST_F(CalderwaveDlgTest, UpdateOptionFollowsWhetherTheBuildHasAnUpdateServer)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  bool bSeen = false;
  // Runs inside the options dialog's loop, checks the update check box against the build's server
  // setting, then closes the dialog with OK.
  QTimer::singleShot(0, &dlg, [&] {
    auto* pOptions = qobject_cast<OptionDlg*>(QApplication::activeModalWidget());
    ASSERT_TRUE(pOptions);
    bSeen = true;
    auto* pCheck = pOptions->findChild<QCheckBox*>(QStringLiteral("CheckUpdateCheck"));
    ASSERT_TRUE(pCheck);
    EXPECT_EQ(pCheck->isEnabled(), UpdateServerConfigured());
    if (!UpdateServerConfigured()) {
      EXPECT_EQ(pCheck->toolTip(), QStringLiteral("This build has no update server configured."));
    }
    QTest::mouseClick(pOptions->findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
  });
  QTest::mouseClick(dlg.Button(Dlg::IDC_OPTION), Qt::LeftButton);
  EXPECT_TRUE(bSeen);
}

// Typing a path key by key: every prefix of it is a folder that could be created, yet tracks keep
// going to the folder committed before, until Enter ends the editing.
TEST_F(CalderwaveDlgTest, HalfTypedFolderNeverReceivesTracks)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  const std::string strCommitted = Settings().SavedFold();
  const QString strHome = QString::fromStdString(CurrentTestDirs().Home());
  const QString strTarget = strHome + QStringLiteral("/Recordings");
  // Counts tracks in any folder; used at the end to see that the committed target received exactly
  // one.
  const auto tracksIn = [](const QString& strFolder) {
    return QDir(strFolder).entryList({QStringLiteral("Recorded_*.mp3")}, QDir::Files).size();
  };

  // Selecting all first makes the typed path replace the folder box's text instead of being
  // appended to it.
  dlg.FolderBox()->selectAll();
  QTest::keyClicks(dlg.FolderBox(), strHome + QStringLiteral("/Rec"));
  // Three recordings follow, with "/Rec", "/Record" and "/Recordings" typed so far. The empty
  // first item records before any further typing, and each time the committed folder must stay as
  // it was.
  for (const QString& strMore : {QString(), QStringLiteral("ord"), QStringLiteral("ings")}) {
    QTest::keyClicks(dlg.FolderBox(), strMore);
    RecordABit(dlg, m_driver);
    QTest::mouseClick(dlg.Button(Dlg::IDC_RECORD), Qt::LeftButton);
    EXPECT_EQ(Settings().SavedFold(), strCommitted);
  }
  EXPECT_EQ(dlg.FolderBox()->text(), strTarget);
  // All three tracks went to the default folder, and none of the three prefixes was created as a
  // directory.
  EXPECT_EQ(TrackFiles().size(), 3);
  for (const QString& strPrefix :
       {QStringLiteral("/Rec"), QStringLiteral("/Record"), QStringLiteral("/Recordings")})
    EXPECT_FALSE(QFileInfo::exists(strHome + strPrefix)) << strPrefix.toStdString();

  // Return commits the typed folder without closing the window.
  QTest::keyClick(dlg.FolderBox(), Qt::Key_Return); // commits; the window stays
  EXPECT_EQ(Settings().SavedFold(), strTarget.toStdString());
  EXPECT_TRUE(dlg.isVisible());
  RecordABit(dlg, m_driver);
  QTest::mouseClick(dlg.Button(Dlg::IDC_RECORD), Qt::LeftButton);
  // The next recording goes into the committed target, while the default folder still holds its
  // three tracks.
  EXPECT_EQ(tracksIn(strTarget), 1);
  EXPECT_EQ(TrackFiles().size(), 3);
}

TEST_F(CalderwaveDlgTest, ArmingTheScheduleRunsTheScheduleTimer)
{
  // Arming starts the schedule timer even for a window that was never shown; disarming stops it,
  // and the elapsed timer stays off throughout.
  Dlg dlg(m_driver, 1);
  const QDateTime now = dlg.Schedule().Now();
  // The start is 60 s ahead, so arming alone does not start a recording.
  dlg.Schedule().Arm(now.addSecs(60), now.addSecs(120));
  EXPECT_TRUE(dlg.IsScheduleTimerRunning());
  EXPECT_FALSE(dlg.IsElapsedTimerRunning());
  dlg.Schedule().Disarm();
  EXPECT_FALSE(dlg.IsScheduleTimerRunning());
}

TEST_F(CalderwaveDlgTest, AboutBoxShowsNameAndVersionOwnedByTheWindow)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  QString strTitle;
  QString strText;
  QString strLicence;
  QWidget* pOwner = nullptr;
  // OnAboutBox runs the box modally. The zero-delay timer reads its title, texts and parent inside
  // that loop, then clicks OK so the call returns.
  QTimer::singleShot(0, &dlg, [&] {
    QWidget* pBox = QApplication::activeModalWidget();
    ASSERT_TRUE(pBox);
    strTitle = pBox->windowTitle();
    if (auto* pText = pBox->findChild<QLabel*>(QStringLiteral("AboutText")))
      strText = pText->text();
    if (auto* pLicence = pBox->findChild<QLabel*>(QStringLiteral("AboutLicence")))
      strLicence = pLicence->text();
    pOwner = pBox->parentWidget();
    QTest::mouseClick(pBox->findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
  });
  dlg.OnAboutBox();
  EXPECT_EQ(strTitle, QStringLiteral("About Calderwave"));
  EXPECT_EQ(strText, QStringLiteral("Calderwave, Version 3.0.0.0"));
  EXPECT_TRUE(strLicence.contains(QStringLiteral("GNU General Public License, version 3 or later")));
  for (const char* pCredit : {"LAME", "Qt", "TagLib", "libcurl"})
    EXPECT_TRUE(strLicence.contains(QLatin1String(pCredit))) << pCredit;
  // The box's parent must be the main window, and the window stays open after the box closes.
  EXPECT_EQ(pOwner, &dlg);
  EXPECT_TRUE(dlg.isVisible());
}

// Device errors reported by a sound thread reach the window as warning boxes, also those reported
// before the window exists.
TEST_F(CalderwaveDlgTest, DeviceErrorsFromSoundThreadsBecomeWarningBoxes)
{
  // The first error is posted from another thread before any window exists.
  CSoundErrorRelay relay;
  std::thread sound([&] { relay.Post("WAVEOUT:2:No such device waveOutOpen()"); });
  sound.join();
  // Pending events are handled before the check, so a post that travels as a queued event has
  // arrived. Without a window it must wait in the relay.
  QCoreApplication::processEvents();
  ASSERT_EQ(relay.Waiting().size(), 1);

  Dlg dlg(m_driver, 1);
  dlg.show();
  // Attaching the window shows the waiting error at once, as a warning box owned by the window
  // with the application title.
  relay.AttachWindow(&dlg);
  ASSERT_TRUE(dlg.LastMessageBox());
  EXPECT_EQ(dlg.LastMessageBox()->text(), QStringLiteral("WAVEOUT:2:No such device waveOutOpen()"));
  EXPECT_EQ(dlg.LastMessageBox()->windowTitle(), Dlg::ApplicationTitle());
  EXPECT_EQ(dlg.LastMessageBox()->icon(), QMessageBox::Warning);
  EXPECT_EQ(dlg.LastMessageBox()->parentWidget(), &dlg);
  dlg.LastMessageBox()->close();

  std::thread later([&] { relay.Post("WAVEIN:b:Busy waveInStart()"); });
  later.join();
  // A post made after attaching reaches the window through the event loop, hence the wait. It is
  // shown directly, leaving nothing waiting.
  EXPECT_TRUE(WaitFor([&] {
    return dlg.LastMessageBox() &&
           dlg.LastMessageBox()->text() == QStringLiteral("WAVEIN:b:Busy waveInStart()");
  }));
  EXPECT_TRUE(relay.Waiting().isEmpty());
}

// Every picture exists at its size, with a 2x drawing of twice the pixels.
TEST(ArtworkTest, PicturesHaveTheirSizesAtOneAndTwoTimes)
{
  // Logical sizes at 1x. Each 2x picture must have twice the pixels and a device pixel ratio that
  // brings it back to the same logical size.
  const std::pair<const char*, QSize> table[] = {
      {"Background", {550, 403}},  {"OptionBackground", {461, 348}},
      {"Record", {44, 44}},        {"RecordPressed", {44, 44}},
      {"RecordHover", {44, 44}},   {"Pause", {44, 44}},
      {"PausePressed", {44, 44}},  {"NewTrack", {44, 44}},
      {"NewTrackHover", {44, 44}}, {"Speaker", {44, 44}},
      {"SpeakerHover", {44, 44}},  {"Minus", {19, 19}},
      {"MinusHover", {19, 19}},    {"Cross", {19, 19}},
      {"CrossHover", {19, 19}},    {"Change", {75, 23}},
      {"ChangeHover", {75, 23}},   {"Browse", {75, 23}},
      {"BrowseHover", {75, 23}},   {"Option", {53, 18}},
      {"OptionHover", {53, 18}},   {"Schedule", {69, 21}},
      {"ScheduleHover", {69, 21}}, {"Help", {38, 19}},
      {"HelpHover", {38, 19}},     {"Close", {43, 19}},
      {"CloseHover", {43, 19}}};
  for (const auto& [pName, size] : table) {
    const QString strName = QLatin1String(pName);
    const QPixmap pix1 = CArtwork::Load(strName, 1.0);
    const QPixmap pix2 = CArtwork::Load(strName, 2.0);
    EXPECT_EQ(pix1.size(), size) << pName;
    EXPECT_EQ(pix2.size(), size * 2) << pName;
    EXPECT_EQ(pix2.deviceIndependentSize().toSize(), size) << pName;
  }
  EXPECT_FALSE(CArtwork::ApplicationIcon().isNull());
  // An unknown name yields a null pixmap rather than a failure.
  EXPECT_TRUE(CArtwork::Load(QStringLiteral("NoSuchPicture"), 2.0).isNull());
}

// Saves what the window and its dialogs look like beside the test (artifacts to look at).
TEST_F(CalderwaveDlgTest, WindowPictures)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  dlg.OnElapsedTick();
  // The pictures go into the build tree beside the test binary, where they can be inspected after
  // a run.
  const QString strDir = QStringLiteral(CALDERWAVE_BINARY_DIR "/tests/app");
  const QPixmap pix = dlg.grab();
  // The grabbed window has the background picture's logical size, 550 × 403.
  EXPECT_EQ(pix.deviceIndependentSize().toSize(), QSize(550, 403));
  EXPECT_TRUE(pix.save(strDir + QStringLiteral("/window-offscreen.png")));
  Settings().Format = RecorderSettings::kFormatFlac;
  dlg.ShowRateLabels();
  EXPECT_TRUE(dlg.grab().save(strDir + QStringLiteral("/window-flac-offscreen.png")));
  // The format is set back to the default before the options dialog is grabbed, so that picture
  // shows the default choices.
  Settings().Format = RecorderSettings::kDefaultFormat;
  dlg.ShowRateLabels();
  OptionDlg options(Settings(), &dlg);
  options.show();
  EXPECT_TRUE(options.grab().save(strDir + QStringLiteral("/options-offscreen.png")));
  CAboutDlg about(&dlg);
  about.show();
  EXPECT_TRUE(about.grab().save(strDir + QStringLiteral("/about-offscreen.png")));
}

// The tray icon's menu, as the desktop would use it. On the offscreen platform there is no tray: the
// icon stays hidden, and its menu works all the same.
TEST_F(CalderwaveDlgTest, TrayMenuRecordsStopsShowsHidesAndExits)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  CTrayIcon tray(dlg);
  // The icon is visible only where a system tray exists, and its context menu is the tray's own
  // menu.
  EXPECT_EQ(tray.Icon()->isVisible(), QSystemTrayIcon::isSystemTrayAvailable());
  EXPECT_EQ(tray.Icon()->contextMenu(), tray.Menu());
  EXPECT_EQ(tray.Menu()->actions().count(tray.RecordAction()), 1);
  EXPECT_EQ(tray.Menu()->actions().count(tray.ShowHideAction()), 1);
  EXPECT_EQ(tray.Menu()->actions().count(tray.ExitAction()), 1);
  // The recordings, as in the window's menu: nothing to open before a track is kept.
  for (const char* pName : {"OpenLastAction", "ShowLastAction", "RecordingsAction"}) {
    auto* pAction = tray.Menu()->findChild<QAction*>(QLatin1String(pName));
    ASSERT_TRUE(pAction) << pName;
    EXPECT_EQ(tray.Menu()->actions().count(pAction), 1) << pName;
    EXPECT_EQ(pAction->isEnabled(), std::string(pName) == "RecordingsAction") << pName;
  }
  EXPECT_EQ(tray.RecordAction()->text(), QStringLiteral("&Record"));
  EXPECT_EQ(tray.ShowHideAction()->text(), QStringLiteral("&Hide"));
  EXPECT_EQ(tray.Icon()->toolTip(), QStringLiteral("Calderwave: ready"));
  // Kept to compare against: the icon must change while recording and return to exactly this image
  // once stopped.
  const QImage readyIcon = tray.Icon()->icon().pixmap(32, 32).toImage();

  // Record and Stop: a real recording, with the record button showing it.
  tray.RecordAction()->trigger();
  ASSERT_TRUE(dlg.IsRecording());
  EXPECT_TRUE(dlg.Button(Dlg::IDC_RECORD)->GetCheck());
  EXPECT_EQ(tray.RecordAction()->text(), QStringLiteral("&Stop"));
  EXPECT_EQ(tray.Icon()->toolTip(), QStringLiteral("Calderwave: recording"));
  EXPECT_NE(tray.Icon()->icon().pixmap(32, 32).toImage(), readyIcon);
  // Waits for the track to hold bytes, so the stop below ends a recording that has really written.
  EXPECT_TRUE(WaitFor([&] { return TrackFiles().size() == 1 && FileSize(TrackFiles().front()) > 0; }));
  tray.RecordAction()->trigger();
  EXPECT_FALSE(dlg.IsRecording());
  EXPECT_FALSE(dlg.Button(Dlg::IDC_RECORD)->GetCheck());
  EXPECT_EQ(tray.RecordAction()->text(), QStringLiteral("&Record"));
  EXPECT_EQ(tray.Icon()->icon().pixmap(32, 32).toImage(), readyIcon);
  // The window's own record button: the tray follows.
  QTest::mouseClick(dlg.Button(Dlg::IDC_RECORD), Qt::LeftButton);
  EXPECT_EQ(tray.RecordAction()->text(), QStringLiteral("&Stop"));
  QTest::mouseClick(dlg.Button(Dlg::IDC_RECORD), Qt::LeftButton);
  EXPECT_EQ(tray.RecordAction()->text(), QStringLiteral("&Record"));

  // Show and Hide, also for a window minimised by the desktop; a click on the icon does the same.
  // (Hiding is not closing: the program, which runs while the window has not finished, goes on.)
  QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
  QSignalSpy finishedEarly(&dlg, &QDialog::finished);
  tray.ShowHideAction()->trigger();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(tray.ShowHideAction()->text(), QStringLiteral("&Show"));
  QTest::qWait(50);
  EXPECT_EQ(lastWindowClosed.size(), 0);
  EXPECT_EQ(finishedEarly.size(), 0);
  tray.ShowHideAction()->trigger();
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(tray.ShowHideAction()->text(), QStringLiteral("&Hide"));
  // A window minimised by the desktop also counts as not shown, so the action offers Show, and a
  // click on the icon restores it.
  dlg.showMinimized();
  EXPECT_EQ(tray.ShowHideAction()->text(), QStringLiteral("&Show"));
  Q_EMIT tray.Icon()->activated(QSystemTrayIcon::Trigger);
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_FALSE(dlg.isMinimized());
  EXPECT_EQ(tray.ShowHideAction()->text(), QStringLiteral("&Hide"));

  // Exit, while recording from a hidden window: the window's Close, the recording stopped first.
  tray.RecordAction()->trigger();
  ASSERT_TRUE(dlg.IsRecording());
  tray.ShowHideAction()->trigger();
  QSignalSpy finished(&dlg, &QDialog::finished);
  tray.ExitAction()->trigger();
  EXPECT_FALSE(dlg.IsRecording());
  ASSERT_EQ(finished.size(), 1);
  EXPECT_EQ(finished.front().front().toInt(), QDialog::Accepted);
}

// The desktop's notification service on a private session bus: records every Notify call.
class CNotificationCapture : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
  // One Notify call as received: application name, icon, summary, body and the hints map.
  struct Notice {
    QString strApp, strIcon, strSummary, strBody;
    QVariantMap hints;
  };
  std::vector<Notice> m_notices;

public Q_SLOTS:
  // Follows the Notify method of the desktop notification interface. The unnamed parameters are
  // the replaced id, the actions and the timeout. Returns the call count as the id, which is 1 or
  // more.
  uint Notify(const QString& strApp, uint, const QString& strIcon, const QString& strSummary,
              const QString& strBody, const QStringList&, const QVariantMap& hints, int)
  {
    m_notices.push_back({strApp, strIcon, strSummary, strBody, hints});
    return static_cast<uint>(m_notices.size());
  }
};

// Runs a private session bus with a fake notification service on it. The window sends through a
// separately named connection, so its calls cross the bus like those of any other client.
class DesktopNotificationsTest : public CalderwaveDlgTest {
protected:
  void SetUp() override
  {
    CalderwaveDlgTest::SetUp();
    std::string strOut;
    // With --fork and both print options set to 1, the daemon writes its address and then its pid
    // on two lines to standard output.
    ASSERT_EQ(RunCommand("dbus-daemon --session --fork --print-address=1 --print-pid=1", &strOut), 0);
    const QStringList lines = QString::fromStdString(strOut).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << strOut;
    m_strAddress = lines[0];
    m_nBusPid = lines[1].toInt();
    ASSERT_GT(m_nBusPid, 0);
    m_service = QDBusConnection::connectToBus(m_strAddress, QStringLiteral("notification-service"));
    ASSERT_TRUE(m_service.isConnected());
    // The capture object is exported at the standard path and the standard service name is taken,
    // so calls to the notification service land in m_capture.
    ASSERT_TRUE(m_service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_capture,
                                         QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(m_service.registerService(QStringLiteral("org.freedesktop.Notifications")));
  }
  // Both named connections are dropped and the private daemon is stopped before the settings are
  // reset.
  void TearDown() override
  {
    QDBusConnection::disconnectFromBus(QStringLiteral("notification-service"));
    QDBusConnection::disconnectFromBus(QStringLiteral("notification-sender"));
    if (m_nBusPid > 0)
      kill(m_nBusPid, SIGTERM);
    CalderwaveDlgTest::TearDown();
  }
  // Qt returns the existing connection when one with the same name is already open, so every
  // caller shares one sender connection.
  QDBusConnection Sender() const
  {
    return QDBusConnection::connectToBus(m_strAddress, QStringLiteral("notification-sender"));
  }
  bool WaitForNotices(size_t nCount)
  {
    return WaitFor([&] { return m_capture.m_notices.size() >= nCount; });
  }

  QString m_strAddress;
  pid_t m_nBusPid = 0;
  // Starts as a connection with an empty name, which is not connected, until SetUp assigns the
  // real one.
  QDBusConnection m_service{QString()};
  CNotificationCapture m_capture;
};

TEST_F(DesktopNotificationsTest, ScheduleFailuresAndDeviceErrorsReachTheDesktop)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  new CDesktopNotifications(dlg, Sender());
  const QDateTime now = QDateTime::currentDateTime();
  const QDateTime stop = now.addSecs(3600);
  // The window opened 5 s ago and closes in an hour, so one tick starts recording: notice 1.
  // Re-arming with a stop 1 s in the past makes the next tick stop it: notice 2.
  dlg.Schedule().Arm(now.addSecs(-5), stop);
  dlg.Schedule().OnScheduleTick(dlg);
  ASSERT_TRUE(dlg.IsRecording());
  ASSERT_TRUE(WaitForNotices(1));
  dlg.Schedule().Arm(now.addSecs(-5), now.addSecs(-1));
  dlg.Schedule().OnScheduleTick(dlg);
  EXPECT_FALSE(dlg.IsRecording());
  ASSERT_TRUE(WaitForNotices(2));
  dlg.Schedule().Disarm();
  // A device error gives notice 3, besides the warning box.
  dlg.ShowDeviceError(QStringLiteral("WAVEOUT:2:No such device waveOutOpen()"));
  dlg.LastMessageBox()->close();
  ASSERT_TRUE(WaitForNotices(3));

  // A scheduled start that fails, on a window without read mode.
  Dlg failing(m_driver, 0);
  new CDesktopNotifications(failing, Sender());
  failing.Schedule().Arm(now.addSecs(-5), stop);
  failing.Schedule().OnScheduleTick(failing);
  EXPECT_FALSE(failing.IsRecording());
  failing.LastMessageBox()->close();
  ASSERT_TRUE(WaitForNotices(4));

  // Urgency 1 is normal and 2 is critical in the desktop notification hints. Schedule events are
  // normal, errors critical. The start body uses the stop time in the locale's short format, and
  // the stop body names the output folder with a trailing slash.
  const struct {
    const char* szSummary;
    QString strBody;
    uchar nUrgency;
  } expected[] = {
      {"Scheduled recording started",
       QStringLiteral("Recording until %1.").arg(QLocale().toString(stop, QLocale::ShortFormat)), 1},
      {"Scheduled recording stopped",
       QStringLiteral("The tracks are in ") + OutputFolder() + QLatin1Char('/'), 1},
      {"Sound device error", QStringLiteral("WAVEOUT:2:No such device waveOutOpen()"), 2},
      {"Recording failed", QStringLiteral("Recording failed."), 2},
  };
  ASSERT_EQ(m_capture.m_notices.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].szSummary);
    const CNotificationCapture::Notice& notice = m_capture.m_notices[i];
    EXPECT_EQ(notice.strApp, QStringLiteral("Calderwave"));
    EXPECT_EQ(notice.strIcon, QStringLiteral("calderwave"));
    EXPECT_EQ(notice.strSummary, QLatin1String(expected[i].szSummary));
    EXPECT_EQ(notice.strBody, expected[i].strBody);
    EXPECT_EQ(notice.hints.value(QStringLiteral("urgency")).value<uchar>(), expected[i].nUrgency);
    EXPECT_EQ(notice.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("calderwave"));
  }
}

// A kept track is told to the desktop only when Options asks for it; the title is another program's
// text and never taken for markup.
TEST_F(DesktopNotificationsTest, SavedTrackIsToldOnlyWhenChosen)
{
  Dlg dlg(m_driver, 1);
  new CDesktopNotifications(dlg, Sender());
  const QString strFolder = OutputFolder();
  QDir().mkpath(strFolder);
  // Creates an empty file, gives it a title full of markup characters, then reports it closed
  // after 75 s, which shows as "1:15".
  const auto finish = [&](const QString& strName, CRecording::EEnd eEnd) {
    const QString strPath = strFolder + QLatin1Char('/') + strName;
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    dlg.Recordings().SetTitle(strPath, QStringLiteral("<b>Tom & Jerry</b>"));
    dlg.Recordings().AddClosed(strPath, eEnd, 75);
  };
  // a.mp3 is kept while notices are off, and b.mp3 is discarded while they are on; only c.mp3,
  // kept while on, may notify.
  EXPECT_EQ(Settings().IsNotifyTrackDone.load(), 0) << "off by default";
  finish(QStringLiteral("a.mp3"), CRecording::EEnd::Kept);
  Settings().IsNotifyTrackDone = 1;
  finish(QStringLiteral("b.mp3"), CRecording::EEnd::Discarded);
  finish(QStringLiteral("c.mp3"), CRecording::EEnd::Kept);
  ASSERT_TRUE(WaitForNotices(1));
  // The extra 100 ms lets any late, unwanted notice arrive before the count is checked.
  QTest::qWait(100);
  ASSERT_EQ(m_capture.m_notices.size(), 1u);
  // The summary carries the title unchanged, while the whole body is HTML-escaped, so the markup
  // characters in the folder path are never read as tags.
  EXPECT_EQ(m_capture.m_notices[0].strSummary, QStringLiteral("Track saved: <b>Tom & Jerry</b>"));
  EXPECT_EQ(m_capture.m_notices[0].strBody,
            QStringLiteral("c.mp3 (1:15) in %1").arg(strFolder).toHtmlEscaped());
  EXPECT_TRUE(m_capture.m_notices[0].strBody.contains(QStringLiteral("c.mp3")));
  Settings().IsNotifyTrackDone = 0;
}

// Without a bus the window works as before: the error is shown, no notice is sent.
TEST_F(CalderwaveDlgTest, WithoutASessionBusNothingIsSent)
{
  Dlg dlg(m_driver, 1);
  // A bus address under a folder that does not exist, so the connection fails and Notify reports
  // false.
  const QDBusConnection none = QDBusConnection::connectToBus(
      QStringLiteral("unix:path=/nonexistent/calderwave-bus"), QStringLiteral("none"));
  auto* pNotifications = new CDesktopNotifications(dlg, none);
  EXPECT_FALSE(pNotifications->Notify(QStringLiteral("summary"), QStringLiteral("body"),
                                      CDesktopNotifications::EUrgency::Normal));
  // A device error on such a window still shows its box as usual.
  dlg.ShowDeviceError(QStringLiteral("WAVEIN:2:No such device waveInOpen()"));
  ASSERT_TRUE(dlg.LastMessageBox());
  EXPECT_EQ(dlg.LastMessageBox()->text(), QStringLiteral("WAVEIN:2:No such device waveInOpen()"));
  dlg.LastMessageBox()->close();
  QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

// Enter never ends the program: in the folder box it commits the folder, on a button it presses it.
TEST_F(CalderwaveDlgTest, EnterNeverClosesTheWindow)
{
  struct Case {
    const char* pName;
    std::function<void(Dlg&)> press;
    bool bRecording;
    bool bPaused;
  };
  const QString strTyped = QString::fromStdString(CurrentTestDirs().Home()) + QStringLiteral("/Typed");
  // Each press acts on a recording window. The expected state after it: recording still runs, or
  // stops on the Record button, or pauses on the Pause button.
  const Case cases[] = {
      {"Enter in the folder box",
       [&](Dlg& dlg) {
         dlg.FolderBox()->setFocus();
         dlg.FolderBox()->selectAll();
         QTest::keyClicks(dlg.FolderBox(), strTyped);
         QTest::keyClick(dlg.FolderBox(), Qt::Key_Return);
         EXPECT_EQ(Settings().SavedFold(), strTyped.toStdString());
       },
       true, false},
      {"keypad Enter on the window",
       [](Dlg& dlg) { QTest::keyClick(&dlg, Qt::Key_Enter, Qt::KeypadModifier); }, true, false},
      {"Return on the focused Record button",
       [](Dlg& dlg) {
         dlg.Button(Dlg::IDC_RECORD)->setFocus();
         QTest::keyClick(dlg.Button(Dlg::IDC_RECORD), Qt::Key_Return);
       },
       false, false},
      {"Return on the focused Pause button",
       [](Dlg& dlg) {
         dlg.Button(Dlg::IDC_PAUSE)->setFocus();
         QTest::keyClick(dlg.Button(Dlg::IDC_PAUSE), Qt::Key_Return);
       },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    Dlg dlg(m_driver, 1);
    dlg.show();
    RecordABit(dlg, m_driver);
    c.press(dlg);
    EXPECT_TRUE(dlg.isVisible());
    // A result of 0 means the dialog was not finished by the key.
    EXPECT_EQ(dlg.result(), 0);
    EXPECT_EQ(dlg.IsRecording(), c.bRecording);
    EXPECT_EQ(dlg.IsPaused(), c.bPaused);
    EXPECT_EQ(dlg.Button(Dlg::IDC_PAUSE)->GetCheck(), c.bPaused);
    // Stops whatever still runs; after the Record case nothing is recording and the call must do
    // nothing.
    dlg.StopRecording();
  }
}

// The keys act as clicks on their buttons, and each button's tooltip names its key.
TEST_F(CalderwaveDlgTest, KeysActLikeTheirButtons)
{
  CUrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
  Dlg dlg(m_driver, 1);
  dlg.show();
  // The shortcuts reach the window only while it is active, so the test waits for activation
  // before pressing keys.
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  const std::pair<int, const char*> tips[] = {{Dlg::IDC_RECORD, "Record (Ctrl+R)"},
                                              {Dlg::IDC_PAUSE, "Pause (Ctrl+P)"},
                                              {Dlg::IDC_NEWTRACK, "New track (Ctrl+N)"},
                                              {Dlg::IDC_OPTION, "Options (Ctrl+O)"},
                                              {Dlg::IDC_HELP, "Help (F1)"}};
  for (const auto& [nId, pTip] : tips)
    EXPECT_EQ(dlg.Button(nId)->toolTip(), QLatin1String(pTip));

  QTest::keyClick(&dlg, Qt::Key_R, Qt::ControlModifier);
  ASSERT_TRUE(dlg.IsRecording());
  EXPECT_TRUE(dlg.Button(Dlg::IDC_RECORD)->GetCheck());
  QTest::keyClick(&dlg, Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(dlg.IsPaused());
  EXPECT_TRUE(dlg.Button(Dlg::IDC_PAUSE)->GetCheck());
  // A second Ctrl+P resumes, after which the driver must be polled again before the track is
  // split.
  QTest::keyClick(&dlg, Qt::Key_P, Qt::ControlModifier);
  EXPECT_FALSE(dlg.IsPaused());
  const int nStart = m_driver.m_nGets.load();
  ASSERT_TRUE(WaitFor([&] { return m_driver.m_nGets.load() >= nStart + 3; }));
  // Ctrl+N while recording closes the first file and goes on into a second; Ctrl+R then stops,
  // leaving two files.
  QTest::keyClick(&dlg, Qt::Key_N, Qt::ControlModifier); // the track ends, a new one begins
  EXPECT_TRUE(dlg.IsRecording());
  EXPECT_EQ(TrackFiles().size(), 1);
  QTest::keyClick(&dlg, Qt::Key_R, Qt::ControlModifier);
  EXPECT_FALSE(dlg.IsRecording());
  EXPECT_EQ(TrackFiles().size(), 2);

  bool bOptions = false;
  // The options dialog runs modally from Ctrl+O; this timer rejects it from inside its loop so the
  // key press returns.
  QTimer::singleShot(0, &dlg, [&] {
    auto* pOptions = qobject_cast<OptionDlg*>(QApplication::activeModalWidget());
    bOptions = pOptions != nullptr;
    if (pOptions)
      pOptions->reject();
  });
  QTest::keyClick(&dlg, Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(bOptions);
  // The options dialog took activation, so the window is activated again before F1 can reach it.
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  QTest::keyClick(&dlg, Qt::Key_F1);
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  ASSERT_EQ(catcher.m_listUrls.size(), 1);
  EXPECT_EQ(catcher.m_listUrls[0], Dlg::HelpPageUrl());
}

// A focused skinned button shows a ring; without focus it shows its picture only.
TEST_F(CalderwaveDlgTest, FocusedButtonShowsARing)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  dlg.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
  // Grabbed once with focus elsewhere and once with keyboard focus on the button; the two images
  // must differ, for round, small and text buttons alike.
  for (const int nId : {Dlg::IDC_RECORD, Dlg::IDC_OPTION, Dlg::IDC_CROSS}) {
    CxSkinButton* pButton = dlg.Button(nId);
    dlg.FolderBox()->setFocus();
    const QImage plain = pButton->grab().toImage();
    pButton->setFocus(Qt::TabFocusReason);
    const QImage focused = pButton->grab().toImage();
    EXPECT_NE(plain, focused) << nId;
  }
}

namespace {

// Every control a screen reader meets in the window's accessible tree (without the hidden ones), with
// what it says of it: "role:name".
void CollectUnnamed(QAccessibleInterface* pNode, QStringList& listUnnamed, QStringList& listSeen,
                    int nDepth = 0)
{
  // Stops at depth 12 and skips invisible nodes together with everything under them.
  if (!pNode || nDepth > 12)
    return;
  const QAccessible::State state = pNode->state();
  if (state.invisible)
    return;
  // Roles that a screen reader announces and that therefore must carry a non-blank name.
  static const QAccessible::Role kNamed[] = {
      QAccessible::Button,       QAccessible::CheckBox,  QAccessible::RadioButton, QAccessible::ComboBox,
      QAccessible::EditableText, QAccessible::SpinBox,   QAccessible::Slider,      QAccessible::StaticText,
      QAccessible::Graphic,      QAccessible::Grouping,  QAccessible::Dialog,      QAccessible::Window,
      QAccessible::Client,       QAccessible::Indicator, QAccessible::ProgressBar};
  const QAccessible::Role role = pNode->role();
  QString strName = pNode->text(QAccessible::Name);
  // On Linux Qt names a list by its value and gives its label as a relation, which screen readers
  // read as its name.
  if (role == QAccessible::ComboBox) {
    // For combo boxes the name is rebuilt from the texts of the labels related to it, since Qt's
    // own name for a combo box is its current value.
    strName.clear();
    for (const auto& [pLabel, relation] : pNode->relations(QAccessible::Label))
      strName += pLabel->text(QAccessible::Name);
  }
  // Every visited node is recorded as "role number:name"; the list only proves that a tree was
  // walked.
  listSeen.append(QStringLiteral("%1:%2").arg(static_cast<int>(role)).arg(strName));
  if (std::find(std::begin(kNamed), std::end(kNamed), role) != std::end(kNamed) &&
      strName.trimmed().isEmpty()) {
    // Names the offender by object name and class, so a failure says which widget lacks a name.
    QString strWho = pNode->object() ? pNode->object()->objectName() : QString();
    if (pNode->object())
      strWho +=
          QLatin1Char('(') + QLatin1String(pNode->object()->metaObject()->className()) + QLatin1Char(')');
    listUnnamed.append(QStringLiteral("role %1 %2").arg(static_cast<int>(role)).arg(strWho));
  }
  // A combo box's list and a spin box's parts are Qt's own.
  if (role == QAccessible::ComboBox || role == QAccessible::SpinBox)
    return;
  // Recurses into every child, one level deeper each time.
  for (int i = 0; i < pNode->childCount(); ++i)
    CollectUnnamed(pNode->child(i), listUnnamed, listSeen, nDepth + 1);
}

QStringList UnnamedControls(QWidget& window)
{
  QStringList listUnnamed;
  QStringList listSeen;
  // Starts from the window's own accessible interface.
  CollectUnnamed(QAccessible::queryAccessibleInterface(&window), listUnnamed, listSeen);
  // More than three nodes must be seen, so an empty or missing tree cannot pass as having no
  // unnamed controls.
  EXPECT_GT(listSeen.size(), 3) << "no accessible tree";
  return listUnnamed;
}

} // namespace

// What a screen reader reads: every control of the window and of its dialogs has a name, the buttons
// say what they are, and Record and Pause are checked while recording or paused.
TEST_F(CalderwaveDlgTest, EveryControlHasAnAccessibleNameRoleAndState)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  // No control of the idle window may be unnamed.
  EXPECT_EQ(UnnamedControls(dlg), QStringList());
  const std::pair<int, const char*> names[] = {{Dlg::IDC_RECORD, "Record"},
                                               {Dlg::IDC_PAUSE, "Pause"},
                                               {Dlg::IDC_NEWTRACK, "New track"},
                                               {Dlg::IDC_CHANGE, "Change output folder"},
                                               {Dlg::IDC_BROWSE, "Open output folder"},
                                               {Dlg::IDC_OPTION, "Options"},
                                               {Dlg::IDC_SCHEDULE, "Schedule"},
                                               {Dlg::IDC_HELP, "Help"},
                                               {Dlg::IDC_CLOSE, "Close"},
                                               {Dlg::IDC_MINUS, "Minimise"},
                                               {Dlg::IDC_CROSS, "Close window"}};
  for (const auto& [nId, pName] : names) {
    QAccessibleInterface* pButton = QAccessible::queryAccessibleInterface(dlg.Button(nId));
    ASSERT_TRUE(pButton) << pName;
    EXPECT_EQ(pButton->role(), QAccessible::Button) << pName;
    EXPECT_EQ(pButton->text(QAccessible::Name), QLatin1String(pName));
    EXPECT_TRUE(dlg.Button(nId)->toolTip().startsWith(QLatin1String(pName))) << pName;
    // Only Record and Pause are checkable, and each button's tooltip begins with its accessible
    // name.
    EXPECT_EQ(pButton->state().checkable, nId == Dlg::IDC_RECORD || nId == Dlg::IDC_PAUSE) << pName;
  }
  EXPECT_EQ(QAccessible::queryAccessibleInterface(dlg.FolderBox())->text(QAccessible::Name),
            QStringLiteral("Output folder"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(dlg.Label(Dlg::IDC_BITRATE_LABEL))->text(QAccessible::Name),
            QStringLiteral("Bit rate, kbit/s: 128"));

  QAccessibleInterface* pRecord = QAccessible::queryAccessibleInterface(dlg.Button(Dlg::IDC_RECORD));
  QAccessibleInterface* pPause = QAccessible::queryAccessibleInterface(dlg.Button(Dlg::IDC_PAUSE));
  EXPECT_FALSE(pRecord->state().checked);
  // The accessible press acts as a click.
  pRecord->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(dlg.IsRecording());
  EXPECT_TRUE(pRecord->state().checked);
  pPause->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(dlg.IsPaused());
  EXPECT_TRUE(pPause->state().checked);
  EXPECT_EQ(UnnamedControls(dlg), QStringList());
  dlg.StopRecording();
  // Stopping clears the checked state as well.
  EXPECT_FALSE(pRecord->state().checked);

  OptionDlg options(Settings(), &dlg);
  options.show();
  EXPECT_EQ(UnnamedControls(options), QStringList());
  // Check boxes must have their own names, not their group's heading, which would end in a colon.
  for (const char* pCheck : {"AutoSplitCheck", "AutoNoSaveCheck", "CheckUpdateCheck", "WriteTagsCheck",
                             "SplitOnTrackChangeCheck"}) {
    QAccessibleInterface* pBox =
        QAccessible::queryAccessibleInterface(options.findChild<QCheckBox*>(QLatin1String(pCheck)));
    EXPECT_FALSE(pBox->text(QAccessible::Name).contains(QLatin1Char(':')))
        << pCheck << " named after its group";
  }
  // The bit rate list is named through a Label relation to its "Bit Rate:" label, as Linux readers
  // expect.
  const auto labels =
      QAccessible::queryAccessibleInterface(options.findChild<QComboBox*>(QStringLiteral("BitRateCombo")))
          ->relations(QAccessible::Label);
  ASSERT_FALSE(labels.isEmpty());
  EXPECT_EQ(labels.first().first->text(QAccessible::Name), QStringLiteral("Bit Rate:"));
  ScheduleDlg schedule(dlg.Schedule(), &dlg);
  schedule.show();
  EXPECT_EQ(UnnamedControls(schedule), QStringList());
  CAboutDlg about(&dlg);
  about.show();
  EXPECT_EQ(UnnamedControls(about), QStringList());
}

// The status line is steady: "Recording", "Paused", "Ready!", with the track being written on hover.
TEST_F(CalderwaveDlgTest, StatusSaysRecordingOrPausedAndNamesTheTrack)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  QLabel* pStatus = dlg.Label(Dlg::IDC_STATUS_LABEL);
  RecordABit(dlg, m_driver);
  EXPECT_EQ(pStatus->text(), QStringLiteral("Recording"));
  // Once the track file exists, the status tooltip ends with the track's file name.
  ASSERT_TRUE(WaitFor([&] { return pStatus->toolTip().endsWith(QStringLiteral(".mp3")); }));
  EXPECT_TRUE(pStatus->toolTip().contains(TrackFiles().value(0))) << pStatus->toolTip().toStdString();
  QTest::mouseClick(dlg.Button(Dlg::IDC_PAUSE), Qt::LeftButton);
  EXPECT_EQ(pStatus->text(), QStringLiteral("Paused"));
  dlg.OnElapsedTick();
  // A tick while paused must not overwrite "Paused".
  EXPECT_EQ(pStatus->text(), QStringLiteral("Paused"));
  QTest::mouseClick(dlg.Button(Dlg::IDC_PAUSE), Qt::LeftButton);
  EXPECT_EQ(pStatus->text(), QStringLiteral("Recording"));
  QTest::mouseClick(dlg.Button(Dlg::IDC_RECORD), Qt::LeftButton);
  EXPECT_EQ(pStatus->text(), QStringLiteral("Ready!"));
  // After stopping, the tooltip is emptied, since no track is being written.
  EXPECT_TRUE(pStatus->toolTip().isEmpty());
}

// The armed schedule shows in the window; the user's Stop inside its window ends it (the next tick
// does not start again), a Stop outside it leaves it armed.
TEST_F(CalderwaveDlgTest, ScheduleShowsAndStopInsideItsWindowEndsIt)
{
  struct Case {
    const char* pName;
    int nStartS;
    int nStopS;
    bool bStillArmed;
  };
  // One schedule opened 5 s ago, so the window is inside it; one opening in 10 minutes, so the
  // window is before it.
  const Case cases[] = {{"inside the window", -5, 3600, false}, {"before the start", 600, 3600, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    Dlg dlg(m_driver, 1);
    dlg.show();
    const QDateTime now = dlg.Schedule().Now();
    const QDateTime start = now.addSecs(c.nStartS);
    const QDateTime stop = now.addSecs(c.nStopS);
    dlg.Schedule().Arm(start, stop);
    // The label shows the start and stop times in the locale's short time format, with the seconds
    // part stripped by the pattern "[.:]ss?". Worked example: a format "HH:mm:ss" becomes "HH:mm".
    // An en dash joins the two times.
    EXPECT_EQ(
        dlg.ScheduleLabel()->text(),
        QStringLiteral("Scheduled %1\u2013%2")
            .arg(
                QLocale().toString(start.time(), QLocale()
                                                     .timeFormat(QLocale::ShortFormat)
                                                     .remove(QRegularExpression(QStringLiteral("[.:]ss?")))),
                QLocale().toString(stop.time(), QLocale()
                                                    .timeFormat(QLocale::ShortFormat)
                                                    .remove(QRegularExpression(QStringLiteral("[.:]ss?"))))));
    EXPECT_TRUE(dlg.ScheduleLabel()->accessibleName().startsWith(QStringLiteral("Schedule: Scheduled from")));
    // Inside the window, a tick starts the recording; before it, the recording is started by hand.
    if (c.nStartS < 0) {
      dlg.Schedule().OnScheduleTick(dlg);
      ASSERT_TRUE(dlg.IsRecording());
    } else {
      RecordABit(dlg, m_driver);
    }
    QTest::mouseClick(dlg.Button(Dlg::IDC_RECORD), Qt::LeftButton);
    EXPECT_FALSE(dlg.IsRecording());
    EXPECT_EQ(dlg.Schedule().IsArmed(), c.bStillArmed);
    EXPECT_EQ(dlg.ScheduleLabel()->text().isEmpty(), !c.bStillArmed);
    // A Stop inside the window disarms it and says so in the notice line, and the next tick must
    // not start again.
    if (!c.bStillArmed) {
      EXPECT_EQ(dlg.NoticeLabel()->text(), QStringLiteral("Schedule ended by Stop"));
      dlg.Schedule().OnScheduleTick(dlg);
      EXPECT_FALSE(dlg.IsRecording());
    }
  }
}

// The rate labels show what the file gets: MP3 has no 320 kbit/s at 22050 Hz, no 16 kbit/s at
// 44100 Hz and no 96000 Hz at all.
TEST_F(CalderwaveDlgTest, RateLabelsShowWhatTheFileGets)
{
  struct Case {
    const char* pBitRate;
    const char* pSampleRate;
    const char* pShownKbps;
    const char* pShownHz;
  };
  // Each case pairs a chosen bit rate and sample rate with what the labels must show. Worked
  // examples: 320 kbit/s at 22050 Hz shows 160, 16 kbit/s at 44100 Hz shows 32, and 96000 Hz shows
  // 48000.
  const Case cases[] = {{"320kbps", "22050Hz", "160", "22050"},
                        {"16kbps", "44100Hz", "32", "44100"},
                        {"128kbps", "96000Hz", "128", "48000"},
                        {"192kbps", "48000Hz", "192", "48000"}};
  Dlg dlg(m_driver, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pBitRate + std::string(" ") + c.pSampleRate);
    Settings().SetBitRateStr(c.pBitRate);
    Settings().SetSampleRateStr(c.pSampleRate);
    dlg.ShowRateLabels();
    EXPECT_EQ(dlg.Label(Dlg::IDC_BITRATE_LABEL)->text(), QLatin1String(c.pShownKbps));
    EXPECT_EQ(dlg.Label(Dlg::IDC_SAMPLE_LABEL)->text(), QLatin1String(c.pShownHz));
    // The tooltip is filled only when a shown number differs from the chosen one; for 192 kbit/s
    // at 48000 Hz nothing changed and it stays empty.
    const bool bChanged = RateNumber(c.pBitRate) != QByteArray(c.pShownKbps).toInt() ||
                          RateNumber(c.pSampleRate) != QByteArray(c.pShownHz).toInt();
    EXPECT_EQ(dlg.Label(Dlg::IDC_BITRATE_LABEL)->toolTip().isEmpty(), !bChanged);
  }
}

// Labels per format: the title strip's tag, TYPE, KBPS and SAMPLE, idle and while recording (FLAC's
// rate is the arriving sound's, 44100 Hz from the tone), each whole within its column; and every
// text that names the formats (About, --help, the desktop entry, the metainfo) names all three.
TEST_F(CalderwaveDlgTest, LabelsFollowTheChosenFormatUnclipped)
{
  struct Case {
    int32_t nFormat;
    const char* pTag;
    const char* pType;
    const char* pBitRate;
    const char* pSampleIdle;
    const char* pSampleRecording;
  };
  // Per format: title tag, type label, bit rate label, and the sample label when idle and while
  // recording. FLAC's idle "Auto" becomes the tone's 44100 Hz once audio arrives.
  const Case cases[] = {
      {RecorderSettings::kFormatFlac, "FLAC RECORDER", "FLAC", "Lossless", "Auto", "44100"},
      {RecorderSettings::kFormatOpus, "OPUS RECORDER", "Opus", "96", "48000", "48000"},
      {RecorderSettings::kFormatMp3, "MP3 RECORDER", "MP3", "128", "44100", "44100"},
  };
  Dlg dlg(m_driver, 1);
  dlg.show();
  // These values make the MP3 case show 128 and 44100, and the Opus case 96.
  Settings().SetBitRateStr("128kbps");
  Settings().SetSampleRateStr("44100Hz");
  Settings().OpusBitRateKbps = 96;
  // A label is whole when its text's advance width fits its contents rectangle.
  const auto expectWhole = [](const QLabel* pLabel) {
    EXPECT_LE(QFontMetrics(pLabel->font()).horizontalAdvance(pLabel->text()), pLabel->contentsRect().width())
        << pLabel->objectName().toStdString() << ": " << pLabel->text().toStdString() << " is cut off";
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pType);
    Settings().Format = c.nFormat;
    for (const bool bRecording : {false, true}) {
      SCOPED_TRACE(bRecording ? "recording" : "idle");
      if (bRecording) {
        RecordABit(dlg, m_driver);
        // While recording, the sample label may change only once blocks arrive, so the test waits
        // for the expected value before checking the rest.
        ASSERT_TRUE(WaitFor([&] {
          return dlg.Label(Dlg::IDC_SAMPLE_LABEL)->text() == QLatin1String(c.pSampleRecording);
        }));
      } else {
        dlg.ShowRateLabels();
      }
      EXPECT_EQ(dlg.TitleTag()->text(), QLatin1String(c.pTag));
      EXPECT_EQ(dlg.Label(Dlg::IDC_TYPE_LABEL)->text(), QLatin1String(c.pType));
      EXPECT_EQ(dlg.Label(Dlg::IDC_BITRATE_LABEL)->text(), QLatin1String(c.pBitRate));
      EXPECT_EQ(dlg.Label(Dlg::IDC_SAMPLE_LABEL)->text(),
                QLatin1String(bRecording ? c.pSampleRecording : c.pSampleIdle));
      EXPECT_EQ(dlg.Label(Dlg::IDC_TYPE_LABEL)->accessibleName(), QStringLiteral("Type: ") + QLatin1String(c.pType));
      for (const QLabel* pLabel : {dlg.TitleTag(), dlg.Label(Dlg::IDC_TYPE_LABEL), dlg.Label(Dlg::IDC_BITRATE_LABEL),
                                   dlg.Label(Dlg::IDC_MODE_LABEL), dlg.Label(Dlg::IDC_SAMPLE_LABEL)})
        expectWhole(pLabel);
      // Called in the idle pass too, where it has nothing to stop.
      dlg.StopRecording();
    }
  }
  // The Opus rate is put back to its default, since the rest of this test reads no rate labels.
  Settings().OpusBitRateKbps = RecorderSettings::kDefaultOpusBitRateKbps;

  // Reads a file from the source tree, so the desktop entry and the metainfo are checked as
  // shipped.
  const auto readSource = [](const char* pPath) {
    QFile file(QStringLiteral(CALDERWAVE_SOURCE_DIR "/") + QLatin1String(pPath));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << pPath;
    return QString::fromUtf8(file.readAll());
  };
  CAboutDlg about;
  const QString strAbout = about.findChild<QLabel*>(QStringLiteral("AboutNote"))->text();
  const std::pair<const char*, QString> texts[] = {
      {"About", strAbout},
      {"--help", QString::fromStdString(CommandLineHelp())},
      {"desktop entry", readSource("app/calderwave.desktop")},
      {"metainfo", readSource("packaging/org.calderwave.Calderwave.metainfo.xml.in")},
  };
  for (const auto& [pWhere, strText] : texts)
    for (const char* pFormat : {"MP3", "FLAC", "Opus"})
      EXPECT_TRUE(strText.contains(QLatin1String(pFormat))) << pWhere << " does not name " << pFormat;
  for (const char* pCredit : {"LAME", "libFLAC", "libopus", "libopusenc"})
    EXPECT_TRUE(CAboutDlg::LicenceText().contains(QLatin1String(pCredit))) << pCredit;
}

// Routing notices begin with the device and stay until the next one; the tooltip has the whole line.
TEST_F(CalderwaveDlgTest, RoutingNoticesBeginWithTheDevice)
{
  // Line and expected short form. Known phrasings are shortened to the device and what happened;
  // the last line matches no such phrasing and is kept whole.
  const std::pair<const char*, const char*> table[] = {
      {"Sound output Speakers is gone; playing on Headset meanwhile", "Speakers gone; on Headset"},
      {"Sound output Speakers failed; playing on it again", "Speakers failed; playing again"},
      {"Sound output Speakers failed again; the sound is not monitored until an output device comes or goes",
       "Speakers failed; not monitored"},
      {"Sound output back on Speakers", "Speakers: back"},
      {"The sound server restarted; sound routed again to Speakers", "Speakers: server restarted"},
      {"The virtual device has no input now; the sound is not monitored",
       "The virtual device has no input now; the sound is not monitored"}};
  for (const auto& [pLine, pShort] : table)
    EXPECT_EQ(Dlg::ShortRoutingNotice(QLatin1String(pLine)), QLatin1String(pShort)) << pLine;

  Dlg dlg(m_driver, 1);
  dlg.show();
  // A device name of several words: the short notice still starts with it and fits the label's
  // width, and the tooltip keeps the whole line.
  const QString strLine =
      QStringLiteral("Sound output Built-in Audio Analog Stereo is gone; playing on Headset meanwhile");
  dlg.ShowRoutingNotice(strLine);
  EXPECT_TRUE(dlg.NoticeLabel()->text().startsWith(QStringLiteral("Built-in Audio")));
  EXPECT_LE(dlg.NoticeLabel()->fontMetrics().horizontalAdvance(dlg.NoticeLabel()->text()),
            dlg.NoticeLabel()->width());
  EXPECT_EQ(dlg.NoticeLabel()->toolTip(), strLine);
  RecordABit(dlg, m_driver);
  // Ticks while recording must not clear the notice or its tooltip.
  for (int i = 0; i < 8; ++i)
    dlg.OnElapsedTick();
  EXPECT_EQ(dlg.NoticeLabel()->toolTip(), strLine);
  dlg.StopRecording();
}

namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& col)
{
  // Converts an sRGB channel in 0..1 to linear light: values up to 0.03928 are divided by 12.92,
  // larger ones pass through the 2.4 power curve.
  const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(col.redF()) + 0.7152 * channel(col.greenF()) + 0.0722 * channel(col.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
  // The ratio is (lighter + 0.05) / (darker + 0.05), ranging from 1 to 21. Worked example: white
  // on black gives (1 + 0.05) / (0 + 0.05) = 21.
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The texts on the gold parts of the window (now playing on the grille, the notice and schedule lines
// on the footer) have a contrast of at least 4.5:1 against the background under them.
TEST_F(CalderwaveDlgTest, TextsOnGoldAreReadable)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  // The 1x background is sampled at the labels' layout rectangles, which are in the same logical
  // pixels.
  const QImage background = CArtwork::Load(QStringLiteral("Background"), 1.0).toImage();
  const std::pair<QWidget*, QRect> texts[] = {{dlg.NowPlayingLabel(), MainWindowLayout::kNowPlayingLabel},
                                              {dlg.NoticeLabel(), MainWindowLayout::kNoticeLabel},
                                              {dlg.ScheduleLabel(), MainWindowLayout::kScheduleLabel}};
  for (const auto& [pWidget, rect] : texts) {
    const QColor text = pWidget->palette().color(QPalette::WindowText);
    // The background's average under the text (the grille's holes are small against the letters).
    double r = 0, g = 0, b = 0;
    // The loops include right() and bottom(), which for a QRect are left + width − 1 and top +
    // height − 1, so the pixel count equals width × height, the divisor used below.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x) {
        const QColor px = background.pixelColor(x, y);
        r += px.redF();
        g += px.greenF();
        b += px.blueF();
      }
    const double n = static_cast<double>(rect.width()) * rect.height();
    const QColor average =
        QColor::fromRgbF(static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n));
    // 4.5:1 is the contrast required for normal-sized text.
    EXPECT_GE(Contrast(text, average), 4.5) << pWidget->objectName().toStdString();
  }
}

// The window opens where it was, as long as that place is on a screen.
TEST_F(CalderwaveDlgTest, WindowComesBackWhereItWas)
{
  Dlg dlg(m_driver, 1);
  // A window restores nothing until a position has been saved.
  EXPECT_FALSE(WindowPlacement::Restore(dlg)) << "nothing saved yet";
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // An odd offset inside the available screen area makes an accidental match with a default
  // position unlikely.
  const QPoint where = screen.topLeft() + QPoint(37, 23);
  dlg.move(where);
  WindowPlacement::Save(dlg);
  Dlg again(m_driver, 1);
  EXPECT_TRUE(WindowPlacement::Restore(again));
  EXPECT_EQ(again.pos(), where);

  // A position far outside every screen is saved, then refused on restore, and the new window
  // keeps the position it had.
  dlg.move(screen.topLeft() - QPoint(5000, 5000)); // a screen that is gone
  WindowPlacement::Save(dlg);
  Dlg elsewhere(m_driver, 1);
  const QPoint before = elsewhere.pos();
  EXPECT_FALSE(WindowPlacement::Restore(elsewhere));
  EXPECT_EQ(elsewhere.pos(), before);
}

// A typed folder that cannot be written: the tracks go to the default folder, and the notice line
// names it (the tooltip names both).
TEST_F(CalderwaveDlgTest, UnwritableTypedFolderIsReplacedVisibly)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  // A folder below a plain file can never be made, not even by root.
  const QString strBlocker = QString::fromStdString(CurrentTestDirs().Home()) + QStringLiteral("/blocker");
  QFile blocker(strBlocker);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const QString strTyped = strBlocker + QStringLiteral("/tracks");
  // The path is typed and committed with Return, as a user would.
  dlg.FolderBox()->setFocus();
  dlg.FolderBox()->selectAll();
  QTest::keyClicks(dlg.FolderBox(), strTyped);
  QTest::keyClick(dlg.FolderBox(), Qt::Key_Return);
  RecordABit(dlg, m_driver);
  QTest::mouseClick(dlg.Button(Dlg::IDC_RECORD), Qt::LeftButton);
  EXPECT_EQ(TrackFiles().size(), 1) << "the track went to the default folder";
  // Compared after cleanPath, so differently written forms of the same folder match. The box
  // switches back to the default folder once the typed one fails.
  ASSERT_TRUE(WaitFor([&] { return QDir::cleanPath(dlg.FolderBox()->text()) == OutputFolder(); }))
      << dlg.FolderBox()->text().toStdString();
  EXPECT_TRUE(dlg.NoticeLabel()->text().startsWith(QStringLiteral("Saving to")))
      << dlg.NoticeLabel()->text().toStdString();
  // The tooltip names both the refused folder and the one actually used.
  EXPECT_EQ(
      dlg.NoticeLabel()->toolTip(),
      QStringLiteral("Cannot write into %1: the tracks go to %2.").arg(strTyped, dlg.FolderBox()->text()));
}

} // namespace

#include "CalderwaveDlg_test.moc"
