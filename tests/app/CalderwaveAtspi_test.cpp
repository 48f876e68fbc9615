// The window and its dialogs as a screen reader meets them: the accessible tree read through a real
// AT-SPI bus (Qt's bridge switched on, under Xvfb, on a private session bus) by atspi_tree.py, the
// same library Orca uses. The in-process accessibility test of the window test checks Qt's view of
// the same controls; this one checks what reaches the bus (roles as AT-SPI names them, states, the
// labels Linux readers take a list's name from).
#include "CAboutDlg.h"
#include "CCalderwaveDlg.h"
#include "CRecordingActions.h"
#include "CRecordingLog.h"
#include "CRecordingsDlg.h"
#include "CSchedule.h"
#include "CxSkinButton.h"
#include "OptionDlg.h"
#include "RecorderSettings.h"
#include "ScheduleDlg.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

// Delivers nothing: a recording runs without ever writing a track.
class CQuietDriver : public ICaptureDriver {
public:
  DriverReadHandle Begin() override { return 1; }
  bool Get(DriverReadHandle, AudioBlockView&) override { return false; }
  void End(DriverReadHandle) override {}
};

struct Node {
  QString strWindow;
  QString strRole;
  QString strName;
  QStringList states;
};

const char* const kReader = CALDERWAVE_SOURCE_DIR "/tests/app/atspi_tree.py";
// Debian's interpreter, where python3-pyatspi is installed (a python3 earlier in PATH may lack it).
const char* const kPython = "/usr/bin/python3";

// Reads the tree while this thread keeps answering the reader's questions.
std::vector<Node> ReadTree()
{
  QProcess reader;
  reader.start(QLatin1String(kPython),
               {QLatin1String(kReader), QString::number(QCoreApplication::applicationPid())});
  EXPECT_TRUE(reader.waitForStarted(5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 60000));
  EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
  std::vector<Node> nodes;
  for (const QString& strLine : QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'))) {
    const QStringList fields = strLine.split(QLatin1Char('\t'));
    if (fields.size() == 4)
      nodes.push_back(
          {fields[0], fields[1], fields[2], fields[3].split(QLatin1Char(','), Qt::SkipEmptyParts)});
  }
  return nodes;
}

const Node* Find(const std::vector<Node>& nodes, const QString& strWindow, const QString& strName)
{
  for (const Node& node : nodes)
    if (node.strWindow == strWindow && node.strName == strName)
      return &node;
  return nullptr;
}

class CalderwaveAtspiTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      GTEST_SKIP() << "no test display; run through scripts/test-servers.sh";
    if (QProcess::execute(QLatin1String(kPython), {QStringLiteral("-c"), QStringLiteral("import pyatspi")}) !=
        0)
      GTEST_SKIP() << "python3-pyatspi is not installed (scripts/setup.sh test)";
    Settings().ResetToDefaults();
    // The accessibility bus, as a desktop session starts it; Qt's bridge joins it when it appears.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  }
  void TearDown() override { Settings().ResetToDefaults(); }
};

TEST_F(CalderwaveAtspiTest, EveryControlOfTheWindowAndItsDialogsIsNamedOnTheBus)
{
  CQuietDriver driver;
  // A program chosen before, which the options dialog lists (the choice in force stays everything).
  Settings().SetRecordPrograms({"chime"});
  CCalderwaveDlg dlg(driver, 1);
  dlg.show();
  OptionDlg options(Settings(), &dlg);
  options.show();
  ScheduleDlg schedule(dlg.Schedule(), &dlg);
  schedule.show();
  CAboutDlg about(&dlg);
  about.show();
  for (QWidget* pWindow : {static_cast<QWidget*>(&dlg), static_cast<QWidget*>(&options),
                           static_cast<QWidget*>(&schedule), static_cast<QWidget*>(&about)})
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pWindow));

  const std::vector<Node> nodes = ReadTree();
  std::set<QString> windows;
  for (const Node& node : nodes)
    windows.insert(node.strWindow);
  for (const char* pWindow : {"Calderwave", "Option", "Task Scheduler", "About Calderwave"})
    EXPECT_EQ(windows.count(QLatin1String(pWindow)), 1u) << pWindow << " is not on the bus";

  // What a reader announces when it lands on a control: none may be silent.
  static const std::set<QString> kControls = {
      QStringLiteral("push button"),  QStringLiteral("toggle button"), QStringLiteral("check box"),
      QStringLiteral("radio button"), QStringLiteral("combo box"),     QStringLiteral("text"),
      QStringLiteral("entry"),        QStringLiteral("spin button"),   QStringLiteral("slider"),
      QStringLiteral("label"),        QStringLiteral("image"),         QStringLiteral("date editor"),
      QStringLiteral("panel"),        QStringLiteral("list"),          QStringLiteral("list item")};
  QStringList listUnnamed;
  for (const Node& node : nodes)
    if (kControls.count(node.strRole) != 0 && node.strName.trimmed().isEmpty())
      listUnnamed.append(node.strWindow + QStringLiteral(": ") + node.strRole);
  EXPECT_EQ(listUnnamed.join(QStringLiteral("; ")).toStdString(), "");

  // The window's buttons by name. Qt 6.4's bridge gives a checkable button the push-button role and
  // only its checked state (the in-process test checks that Record and Pause are checkable); later
  // bridges call it a toggle button.
  for (const char* pName : {"Record", "Pause", "New track", "Change output folder", "Open output folder",
                            "Options", "Schedule", "Help", "Close", "Minimise", "Close window"}) {
    const Node* pNode = Find(nodes, QStringLiteral("Calderwave"), QLatin1String(pName));
    ASSERT_TRUE(pNode) << pName;
    const bool bToggle = std::string(pName) == "Record" || std::string(pName) == "Pause";
    EXPECT_TRUE(pNode->strRole == QStringLiteral("push button") ||
                (bToggle && pNode->strRole == QStringLiteral("toggle button")))
        << pName << ": " << pNode->strRole.toStdString();
    EXPECT_FALSE(pNode->states.contains(QStringLiteral("checked"))) << pName;
  }
  // The labels with the headings the background paints.
  for (const char* pName :
       {"Output folder", "Spectrum meter", "Status: Ready!", "Time: 00:00:00", "Bit rate, kbit/s: 128"})
    EXPECT_TRUE(Find(nodes, QStringLiteral("Calderwave"), QLatin1String(pName))) << pName;
  for (const char* pName : {"Bit Rate:", "Sample Rate:", "Automatically split when the silence is more than"})
    EXPECT_TRUE(Find(nodes, QStringLiteral("Option"), QLatin1String(pName))) << pName;
  // What is recorded: the list of programs and its entry. (The window's menu is a popup, which Qt's
  // bridge does not list under the application; the window test reads its entries' names.)
  for (const char* pName : {"Record:", "Programs", "chime (not playing)"})
    EXPECT_TRUE(Find(nodes, QStringLiteral("Option"), QLatin1String(pName))) << pName;
  for (const char* pName : {"Enable", "Start Recording", "Stop Recording"})
    EXPECT_TRUE(Find(nodes, QStringLiteral("Task Scheduler"), QLatin1String(pName))) << pName;

  // Recording and paused: both buttons say so.
  dlg.OnCommand(CCalderwaveDlg::IDC_RECORD);
  ASSERT_TRUE(dlg.IsRecording());
  dlg.Button(CCalderwaveDlg::IDC_PAUSE)->Activate();
  ASSERT_TRUE(dlg.IsPaused());
  const std::vector<Node> recording = ReadTree();
  for (const char* pName : {"Record", "Pause"}) {
    const Node* pNode = Find(recording, QStringLiteral("Calderwave"), QLatin1String(pName));
    ASSERT_TRUE(pNode) << pName;
    EXPECT_TRUE(pNode->states.contains(QStringLiteral("checked")))
        << pName << ": " << pNode->states.join(QLatin1Char(',')).toStdString();
  }
  EXPECT_TRUE(Find(recording, QStringLiteral("Calderwave"), QStringLiteral("Status: Paused")));
  dlg.StopRecording();
}

// Where the recordings went, as a screen reader hears it: the chosen format in the labels, the notice of a track deleted as too short
// (naming the option), the notice of a saved one, the list of this run's recordings with its
// buttons, and the question Escape asks while a recording runs.
TEST_F(CalderwaveAtspiTest, RecordingsNoticesListAndQuitQuestionAreOnTheBus)
{
  CQuietDriver driver;
  CCalderwaveDlg dlg(driver, 1);
  dlg.SetRecentFilesList(QString());
  dlg.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
  const QString strFolder = QDir::tempPath() + QStringLiteral("/calderwave-atspi-%1").arg(QCoreApplication::applicationPid());
  ASSERT_TRUE(QDir().mkpath(strFolder));
  // The chosen format, as the labels say it.
  Settings().Format = RecorderSettings::kFormatFlac;
  dlg.ShowRateLabels();
  const QString strShort = strFolder + QStringLiteral("/Recorded_short.mp3");
  dlg.Recordings().AddClosed(strShort, CRecording::EEnd::Discarded, 3.0);
  std::vector<Node> nodes = ReadTree();
  const QString strDeleted = QStringLiteral("Notice: Recorded_short.mp3 (3.0 s) was deleted as too short: Options, "
                                            "\"Do not save if the track is less than 5 seconds\".");
  EXPECT_TRUE(Find(nodes, QStringLiteral("Calderwave"), strDeleted)) << strDeleted.toStdString();
  for (const char* pName : {"flac recorder", "Type: FLAC", "Bit rate, kbit/s: Lossless", "Sample rate, Hz: Auto"})
    EXPECT_TRUE(Find(nodes, QStringLiteral("Calderwave"), QLatin1String(pName))) << pName;

  const QString strKept = strFolder + QStringLiteral("/Recorded_kept.mp3");
  {
    QFile file(strKept);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  dlg.Recordings().SetTitle(strKept, QStringLiteral("Artist - Song"));
  dlg.Recordings().AddClosed(strKept, CRecording::EEnd::Kept, 75);
  CRecordingsDlg* pList = dlg.RecordingActions().ShowList();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pList));
  nodes = ReadTree();
  const QString strSaved = QStringLiteral("Notice: Saved %1 (1:15): Artist - Song.").arg(strKept);
  EXPECT_TRUE(Find(nodes, QStringLiteral("Calderwave"), strSaved)) << strSaved.toStdString();
  const QString strWindow = QStringLiteral("Recordings of This Run");
  for (const char* pName : {"Recordings", "Open", "Show in Folder", "Move to Trash", "Close", "Recorded_kept.mp3"})
    EXPECT_TRUE(Find(nodes, strWindow, QLatin1String(pName))) << pName;
  pList->close();

  // Escape while recording: the question, its two answers; the recording goes on.
  dlg.OnCommand(CCalderwaveDlg::IDC_RECORD);
  ASSERT_TRUE(dlg.IsRecording());
  dlg.activateWindow();
  QTest::keyClick(&dlg, Qt::Key_Escape);
  ASSERT_TRUE(dlg.LastMessageBox());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.LastMessageBox()));
  nodes = ReadTree();
  bool bQuestion = false;
  for (const Node& node : nodes)
    bQuestion = bQuestion || node.strName == QStringLiteral("A recording is running. Stop it and quit Calderwave?");
  EXPECT_TRUE(bQuestion);
  for (const char* pName : {"Stop and Quit", "Keep Recording"}) {
    bool bFound = false;
    for (const Node& node : nodes)
      bFound = bFound || (node.strName == QLatin1String(pName) && node.strRole == QStringLiteral("push button"));
    EXPECT_TRUE(bFound) << pName;
  }
  dlg.LastMessageBox()->reject();
  EXPECT_TRUE(dlg.IsRecording());
  dlg.StopRecording();
  QDir(strFolder).removeRecursively();
}

} // namespace
