// Where every recording went: the notice line after each track (kept, or deleted as too short), the
// last recording and the list of this run's recordings (open, show, move to the trash), the desktop's
// recently used files, the question Escape asks while recording, and pages or folders that no desktop
// program opens. The window records through the real engine from a driver that plays a tone.

#include "CCalderwaveDlg.h"
#include "CDesktopOpener.h"
#include "CRecordingActions.h"
#include "CRecordingLog.h"
#include "CRecordingsDlg.h"
#include "CTestDirs.h"
#include "CxSkinButton.h"
#include "RecentFiles.h"
#include "RecorderSettings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <glib.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <cmath>
#include <vector>

namespace {

using Dlg = CCalderwaveDlg;

// 80 ms of a 1 kHz tone (16-bit stereo, 44.1 kHz) on every poll, one stream.
class CToneDriver : public ICaptureDriver {
public:
  // Builds the one block that every poll hands out, so the tone costs nothing after construction.
  CToneDriver()
  {
    // 44100 * 80 / 1000 = 3528 frames, the 80 ms each poll delivers.
    const int nFrames = 44100 * 80 / 1000;
    // Four bytes per frame, two channels of 16-bit samples, so 3528 * 4 = 14112 bytes.
    m_block.resize(static_cast<size_t>(nFrames) * 4);
    for (int i = 0; i < nFrames; ++i) {
      // An amplitude of 12000 stays well inside the int16 range of ±32767, so the sine never
      // clips.
      const auto nSample = static_cast<int16_t>(12000 * std::sin(2 * M_PI * 1000.0 * i / 44100.0));
      // Both channels get the same sample; channel c sits at byte offset c * 2 within its frame.
      for (size_t c = 0; c < 2; ++c) {
        // Low byte first (little-endian): frame 1, channel 1 fills bytes 6 and 7, low byte in 6.
        m_block[static_cast<size_t>(i) * 4 + c * 2] = static_cast<uint8_t>(nSample & 0xff);
        m_block[static_cast<size_t>(i) * 4 + c * 2 + 1] = static_cast<uint8_t>((nSample >> 8) & 0xff);
      }
    }
  }
  // There is only one stream, so the handle is always 1 and is ignored by the other calls.
  DriverReadHandle Begin() override { return 1; }
  // Every call succeeds and returns the same block, so the stream never ends on its own; recording
  // stops only through the window.
  bool Get(DriverReadHandle, AudioBlockView& block) override
  {
    // Counting polls lets RecordShortTrack wait on the amount of audio delivered instead of on
    // wall-clock time.
    m_nGets.fetch_add(1);
    block.fmt = AudioFormat{2, 16, 44100};
    // The serial stays 1 on every block.
    block.nSerial = 1;
    block.nDataLength = static_cast<int32_t>(m_block.size());
    block.pcm = m_block;
    return true;
  }
  void Discard(DriverReadHandle) override {}
  void End(DriverReadHandle) override {}
  // Atomic so the test can read the count while polls go on.
  std::atomic<int> m_nGets{0};

private:
  std::vector<uint8_t> m_block;
};

// The recordings' folder inside the test's own music directory.
QString OutputFolder()
{
  return QString::fromStdString(CurrentTestDirs().MusicDir()) + QStringLiteral("/Calderwave");
}

// The desktop's recent-files list, kept in the test's data directory so the user's real list is
// never touched.
QString RecentList()
{
  return QString::fromStdString(CurrentTestDirs().DataDir()) + QStringLiteral("/recently-used.xbel");
}

// The URIs of a bookmark file, as GTK's file choosers read them.
QStringList BookmarkUris(const QString& strPath)
{
  // An empty list comes back when the file is missing or does not parse, because the load error is
  // discarded.
  GBookmarkFile* pFile = g_bookmark_file_new();
  QStringList uris;
  if (g_bookmark_file_load_from_file(pFile, QFile::encodeName(strPath).constData(), nullptr)) {
    gsize nCount = 0;
    char** ppUris = g_bookmark_file_get_uris(pFile, &nCount);
    for (gsize i = 0; i < nCount; ++i)
      uris.append(QString::fromUtf8(ppUris[i]));
    // g_strfreev frees both the strings and the array that holds them.
    g_strfreev(ppUris);
  }
  g_bookmark_file_free(pFile);
  return uris;
}

// Another program's list with one entry, as GTK writes it.
const char kForeignList[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\" "
    "xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <bookmark href=\"file:///home/someone/letter.odt\" added=\"2026-01-02T10:00:00.000000Z\" "
    "modified=\"2026-01-02T10:00:00.000000Z\" visited=\"2026-01-02T10:00:00.000000Z\">\n"
    "    <info><metadata owner=\"http://freedesktop.org\">"
    "<mime:mime-type type=\"application/vnd.oasis.opendocument.text\"/>"
    "<bookmark:applications><bookmark:application name=\"LibreOffice\" exec=\"&apos;soffice %u&apos;\" "
    "modified=\"2026-01-02T10:00:00.000000Z\" count=\"1\"/></bookmark:applications>"
    "</metadata></info>\n  </bookmark>\n</xbel>\n";

// Each test gets a fresh tone driver and default settings; SetUp also removes the recent-files
// list.
class RecordingsTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Removing the list means a test only finds one if it writes one itself, which the
    // deleted-track test relies on.
    Settings().ResetToDefaults();
    QFile::remove(RecentList());
  }
  void TearDown() override { Settings().ResetToDefaults(); }

  // Records about 0.5 s and stops; returns once the closed track reached the log.
  void RecordShortTrack(Dlg& dlg)
  {
    // The spy must exist before recording starts, or the TrackFinished emitted on stop could be
    // missed.
    QSignalSpy finished(&dlg.Recordings(), &CRecordingLog::TrackFinished);
    dlg.OnCommand(Dlg::IDC_RECORD);
    ASSERT_TRUE(dlg.IsRecording());
    const int nStart = m_driver.m_nGets.load();
    // Six more polls of 80 ms give about 480 ms of tone, the half second the name promises.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_driver.m_nGets.load() >= nStart + 6; }, 5000));
    dlg.OnCommand(Dlg::IDC_RECORD);
    ASSERT_FALSE(dlg.IsRecording());
    // Exactly one TrackFinished is expected; a second one would mean the stop was counted twice.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 1; }, 5000));
  }

  CToneDriver m_driver;
};

TEST_F(RecordingsTest, ShortTrackDeletedIsSaidAndNamesTheOption)
{
  // With auto-delete on and a 7 s limit, the roughly 0.5 s track falls under the limit and must be
  // removed.
  Settings().IsAutoNoSave = 1;
  Settings().NotSaveTime = 7;
  Dlg dlg(m_driver, 1);
  dlg.show();
  RecordShortTrack(dlg);
  // No file at all may remain in the output folder, not even a partial one.
  EXPECT_TRUE(QDir(OutputFolder()).entryList(QDir::Files).isEmpty());
  EXPECT_EQ(dlg.NoticeLabel()->text(), QStringLiteral("Deleted: shorter than 7 s"));
  const QString strName = dlg.NoticeLabel()->accessibleName();
  EXPECT_TRUE(strName.startsWith(QStringLiteral("Notice: Recorded_"))) << strName.toStdString();
  EXPECT_TRUE(strName.contains(QStringLiteral("was deleted as too short: Options, \"Do not save if the track is "
                                               "less than 7 seconds\".")))
      << strName.toStdString();
  // The tooltip is the accessible name without its "Notice: " prefix.
  EXPECT_EQ(dlg.NoticeLabel()->toolTip(), strName.mid(QStringLiteral("Notice: ").size()));
  // Nothing names the deleted file as the current one, nothing offers to open it.
  EXPECT_FALSE(dlg.Label(Dlg::IDC_STATUS_LABEL)->toolTip().contains(QStringLiteral("Recorded_")));
  EXPECT_EQ(dlg.Label(Dlg::IDC_STATUS_LABEL)->text(), QStringLiteral("Ready!"));
  EXPECT_FALSE(dlg.Recordings().Last().has_value());
  QMenu menu;
  dlg.FillContextMenu(menu);
  auto* pOpen = menu.findChild<QAction*>(QStringLiteral("OpenLastAction"));
  ASSERT_TRUE(pOpen);
  EXPECT_FALSE(pOpen->isEnabled());
  // The deleted track was never added to the recent list, so the file SetUp removed is still
  // absent.
  EXPECT_FALSE(QFileInfo::exists(RecentList()));
}

TEST_F(RecordingsTest, KeptTrackIsShownOpenedListedTrashedAndInTheRecentFiles)
{
  // Auto-delete off keeps the short track.
  Settings().IsAutoNoSave = 0;
  // Another program's list is seeded first so the test can check that its entry survives our
  // addition.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(RecentList()).absolutePath()));
  {
    QFile list(RecentList());
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(kForeignList);
  }
  Dlg dlg(m_driver, 1);
  dlg.show();
  QList<QUrl> opened;
  dlg.Opener().SetOpenFunction([&](const QUrl& url) {
    opened.append(url);
    return true;
  });
  // A connection named "none" reaches no file manager, so "show" falls back to opening the folder
  // itself.
  dlg.Opener().SetConnection(QDBusConnection(QStringLiteral("none"))); // no file manager: the folder opens
  dlg.Recordings().SetTitle(QString(), QString());
  RecordShortTrack(dlg);
  const std::optional<CRecording> last = dlg.Recordings().Last();
  ASSERT_TRUE(last.has_value());
  const QString strName = QFileInfo(last->strPath).fileName();
  EXPECT_TRUE(QFileInfo(last->strPath).isFile());
  EXPECT_EQ(QFileInfo(last->strPath).absolutePath(), OutputFolder());
  // The six polls waited for add up to about 0.48 s, so anything above 0.2 s shows the audio
  // reached the file.
  EXPECT_GT(last->dSeconds, 0.2);
  // The notice line: the name and the length; the whole path for the tooltip and screen readers.
  EXPECT_TRUE(dlg.NoticeLabel()->text().startsWith(QStringLiteral("Saved ")) &&
              dlg.NoticeLabel()->text().contains(QStringLiteral(" s: Recorded_")))
      << dlg.NoticeLabel()->text().toStdString();
  EXPECT_TRUE(dlg.NoticeLabel()->accessibleName().startsWith(QStringLiteral("Notice: Saved ") + last->strPath))
      << dlg.NoticeLabel()->accessibleName().toStdString();

  // The desktop's recent files: ours added, the other program's entry kept.
  const QStringList uris = BookmarkUris(RecentList());
  // The URI is compared in its encoded form, the form the bookmark file stores.
  EXPECT_TRUE(uris.contains(QString::fromUtf8(QUrl::fromLocalFile(last->strPath).toEncoded())))
      << uris.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(uris.contains(QStringLiteral("file:///home/someone/letter.odt")));
  struct stat st {};
  // lstat looks at the list itself, not at anything a link would point to.
  ASSERT_EQ(lstat(QFile::encodeName(RecentList()).constData(), &st), 0);
  // The list must end up readable and writable by the owner only.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The menu opens it and shows its folder.
  QMenu menu;
  dlg.FillContextMenu(menu);
  auto* pOpen = menu.findChild<QAction*>(QStringLiteral("OpenLastAction"));
  auto* pShow = menu.findChild<QAction*>(QStringLiteral("ShowLastAction"));
  ASSERT_TRUE(pOpen && pShow);
  EXPECT_TRUE(pOpen->isEnabled());
  EXPECT_EQ(pOpen->toolTip(), strName);
  pOpen->trigger();
  pShow->trigger();
  // Open hands over the file and Show hands over its folder, in that order.
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(last->strPath));
  EXPECT_EQ(opened[1], QUrl::fromLocalFile(OutputFolder()));

  // The list: one row (name, length), Enter opens it, Delete moves it to the trash.
  auto* pList = menu.findChild<QAction*>(QStringLiteral("RecordingsAction"));
  ASSERT_TRUE(pList);
  pList->trigger();
  // Triggering the action makes the actions object create the list dialog, which the test then
  // reaches through it.
  CRecordingsDlg* pDialog = dlg.RecordingActions().ListDialog();
  ASSERT_TRUE(pDialog);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pDialog));
  QTreeWidget* pTree = pDialog->List();
  ASSERT_EQ(pTree->topLevelItemCount(), 1);
  EXPECT_EQ(pTree->topLevelItem(0)->text(0), strName);
  // The second column holds the length, which only has to be present here.
  EXPECT_FALSE(pTree->topLevelItem(0)->text(1).isEmpty());
  EXPECT_EQ(pTree->accessibleName(), QStringLiteral("Recordings"));
  pTree->setFocus();
  // Return on the focused row goes through the same open function, so a third URL is recorded.
  QTest::keyClick(pTree, Qt::Key_Return);
  ASSERT_EQ(opened.size(), 3) << "Enter opens the track";
  EXPECT_EQ(opened[2], QUrl::fromLocalFile(last->strPath));
  // Delete moves the file into the freedesktop trash layout: the file under files/ and its record
  // under info/ as name.trashinfo.
  QTest::keyClick(pTree, Qt::Key_Delete);
  EXPECT_FALSE(QFileInfo::exists(last->strPath));
  const QString strTrash = QString::fromStdString(CurrentTestDirs().DataDir()) + QStringLiteral("/Trash");
  EXPECT_TRUE(QFileInfo::exists(strTrash + QStringLiteral("/files/") + strName));
  EXPECT_TRUE(QFileInfo::exists(strTrash + QStringLiteral("/info/") + strName + QStringLiteral(".trashinfo")));
  // Trashing the track also removes its row, clears the last recording and disables the already
  // built Open action.
  EXPECT_EQ(pTree->topLevelItemCount(), 0);
  EXPECT_FALSE(dlg.Recordings().Last().has_value());
  EXPECT_FALSE(pOpen->isEnabled());
  pDialog->close();
}

// The list stays as it was when something else stands at its path, is too large or is not XBEL.
TEST_F(RecordingsTest, RecentFilesLeavesWhatItCannotReadAlone)
{
  const QString strDir = QString::fromStdString(CurrentTestDirs().Home()) + QStringLiteral("/recent");
  ASSERT_TRUE(QDir().mkpath(strDir));
  const QString strTrack = strDir + QStringLiteral("/Recorded_1.mp3");
  const QString strList = strDir + QStringLiteral("/recently-used.xbel");
  const QString strTarget = strDir + QStringLiteral("/elsewhere.xbel");
  struct Case {
    const char* pName;
    std::function<void()> make;
    RecentFiles::EResult eResult;
  };
  // A failing ASSERT inside this lambda returns only from the lambda, not from the test.
  const auto write = [](const QString& strPath, const QByteArray& bytes) {
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  const Case cases[] = {
      {"no list yet", [] {}, RecentFiles::EResult::Added},
      {"another program's list", [&] { write(strList, kForeignList); }, RecentFiles::EResult::Added},
      {"a link", [&] {
         write(strTarget, kForeignList);
         ASSERT_TRUE(QFile::link(strTarget, strList));
       },
       RecentFiles::EResult::NotAFile},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(strList).constData(), 0600), 0); },
       RecentFiles::EResult::NotAFile},
      {"too large", [&] {
         QFile file(strList);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         ASSERT_TRUE(file.resize(RecentFiles::kMaxListBytes + 1));
       },
       RecentFiles::EResult::TooLarge},
      {"not XBEL", [&] { write(strList, "<xbel version=\"1.0\"><bookmark"); }, RecentFiles::EResult::Unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    // Both paths are cleared first so one case's file or link never carries over into the next.
    QFile::remove(strList);
    QFile::remove(strTarget);
    c.make();
    const QFileInfo before(strList);
    // -1 marks "no file", which the Added branch uses to tell the first two cases apart.
    const qint64 nSizeBefore = before.exists() ? before.size() : -1;
    EXPECT_EQ(RecentFiles::Add(strList, strTrack, QStringLiteral("audio/mpeg"), QStringLiteral("Calderwave"),
                               QStringLiteral("calderwave %u")),
              c.eResult);
    if (c.eResult == RecentFiles::EResult::Added) {
      const QStringList uris = BookmarkUris(strList);
      EXPECT_TRUE(uris.contains(QUrl::fromLocalFile(strTrack).toString()));
      // The foreign entry must be there only when a list existed before: "no list yet" gives -1
      // and expects no such entry.
      EXPECT_EQ(uris.contains(QStringLiteral("file:///home/someone/letter.odt")), nSizeBefore > 0);
      // A second time refreshes the one entry.
      EXPECT_EQ(RecentFiles::Add(strList, strTrack, QStringLiteral("audio/mpeg"), QStringLiteral("Calderwave"),
                                 QStringLiteral("calderwave %u")),
                RecentFiles::EResult::Added);
      // Adding the same track again leaves the URI count unchanged, so there is still one entry
      // for it.
      EXPECT_EQ(BookmarkUris(strList).size(), uris.size());
    } else {
      const QFileInfo after(strList);
      // A refused list keeps both its kind (link or not) and its size.
      EXPECT_EQ(after.isSymLink(), before.isSymLink());
      EXPECT_EQ(after.size(), before.size());
    }
    if (QFileInfo(strTarget).exists()) {
      // sizeof counts the closing NUL, so minus 1 is exactly the bytes write() put into the
      // target; any other size means the list was written through the link.
      EXPECT_EQ(QFileInfo(strTarget).size(), qint64(sizeof kForeignList - 1)) << "written through the link";
    }
  }
  QFile::remove(strList);
}

TEST_F(RecordingsTest, EscapeWhileRecordingAsksAndKeepRecordingGoesOn)
{
  // This window is the one that records; the idle one below is a separate instance.
  Dlg dlg(m_driver, 1);
  dlg.show();
  // Idle: Escape closes at once.
  {
    // The idle window lives only inside this block, so it is gone before recording starts.
    Dlg idle(m_driver, 1);
    idle.show();
    QTest::keyClick(&idle, Qt::Key_Escape);
    EXPECT_FALSE(idle.isVisible());
  }
  dlg.OnCommand(Dlg::IDC_RECORD);
  ASSERT_TRUE(dlg.IsRecording());
  QTest::keyClick(&dlg, Qt::Key_Escape);
  QMessageBox* pBox = dlg.LastMessageBox();
  ASSERT_TRUE(pBox);
  EXPECT_EQ(pBox->objectName(), QStringLiteral("QuitQuestion"));
  EXPECT_EQ(pBox->text(), QStringLiteral("A recording is running. Stop it and quit Calderwave?"));
  EXPECT_EQ(pBox->defaultButton()->objectName(), QStringLiteral("KeepRecordingButton"));
  // Escape in the question is its "Keep Recording".
  QTest::keyClick(pBox, Qt::Key_Escape);
  // The question counts as answered when it is gone or hidden.
  EXPECT_TRUE(QTest::qWaitFor([&] { return dlg.LastMessageBox() == nullptr || !dlg.LastMessageBox()->isVisible(); }));
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_TRUE(dlg.IsRecording());
  // Stops the capture so the test does not end with a recording still running.
  dlg.StopRecording();
}

TEST_F(RecordingsTest, NothingToOpenWithIsSaidAndThePathOffered)
{
  Dlg dlg(m_driver, 1);
  dlg.show();
  // An open function that always fails stands for a desktop with no program for the folder.
  dlg.Opener().SetOpenFunction([](const QUrl&) { return false; });
  // Browse tries to open the output folder, which the notice below names as such.
  dlg.OnCommand(Dlg::IDC_BROWSE);
  const QString strFolder = dlg.FolderBox()->text();
  ASSERT_FALSE(strFolder.isEmpty());
  EXPECT_TRUE(dlg.NoticeLabel()->text().startsWith(QStringLiteral("No program to open")))
      << dlg.NoticeLabel()->text().toStdString();
  EXPECT_EQ(dlg.NoticeLabel()->accessibleName().toStdString(),
            (QStringLiteral("Notice: No program is set up to open the output folder: ") + strFolder).toStdString());
  auto* pBox = dlg.findChild<QDialog*>(QStringLiteral("CannotOpenBox"));
  ASSERT_TRUE(pBox);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pBox));
  auto* pPath = pBox->findChild<QLineEdit*>(QStringLiteral("PathBox"));
  ASSERT_TRUE(pPath);
  EXPECT_EQ(pPath->text().toStdString(), strFolder.toStdString());
  // The path comes preselected so it can be copied at once.
  EXPECT_EQ(pPath->selectedText().toStdString(), strFolder.toStdString());
  QTest::mouseClick(pBox->findChild<QPushButton*>(QStringLiteral("CopyPathButton")), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), strFolder.toStdString());
  pBox->close();
  // A help page that is not there is named, not handed to a browser.
  dlg.Opener().SetOpenFunction([](const QUrl&) {
    ADD_FAILURE() << "a missing page was opened";
    return true;
  });
  dlg.Opener().Open(QUrl::fromLocalFile(QStringLiteral("/nonexistent/help/index.html")), QStringLiteral("the help page"));
  EXPECT_EQ(dlg.NoticeLabel()->accessibleName().toStdString(),
            "Notice: Cannot find the help page: /nonexistent/help/index.html is not there.");
}

} // namespace
