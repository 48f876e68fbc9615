// What is recorded, as the window, its menu, the tray's menu and the options dialog choose it: the
// choice reaches the settings and the routing at once, and the status line says it, also for programs
// that give themselves hostile names. The programs playing come from the fake server layer.

#include "CCalderwaveDlg.h"
#include "CRouting.h"
#include "CTrayIcon.h"
#include "CWaveFakeBackend.h"
#include "CxSkinButton.h"
#include "OptionDlg.h"
#include "RecorderSettings.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Dlg = CCalderwaveDlg;
using Programs = std::vector<std::string>;

// Delivers nothing: a recording runs without a track.
class CQuietDriver : public ICaptureDriver {
public:
  DriverReadHandle Begin() override { return 1; }
  bool Get(DriverReadHandle, AudioBlockView&) override { return false; }
  void End(DriverReadHandle) override {}
};

// The fake server layer with the programs a test says are playing.
class CProgramsBackend : public CWaveFakeBackend {
public:
  std::vector<CProgram> PlayingPrograms() override
  {
    ++m_nAsked;
    return m_playing;
  }
  std::vector<CProgram> m_playing;
  int m_nAsked = 0;
};

// The entry for a program in a submenu of the choice ("RecordOnlyMenu", "RecordExceptMenu"), or the
// submenu's own entry when strName is empty.
QAction* Entry(QMenu& menu, const char* pSubmenu, const std::string& strName = {})
{
  // Submenus taken out of the menu wait for their deletion: only the one the menu holds counts.
  QMenu* pSubmenuMenu = nullptr;
  for (QMenu* pChild : menu.findChildren<QMenu*>(QLatin1String(pSubmenu)))
    if (menu.actions().contains(pChild->menuAction()))
      pSubmenuMenu = pChild;
  if (!pSubmenuMenu)
    return nullptr;
  if (strName.empty())
    return pSubmenuMenu->menuAction();
  for (QAction* pAction : pSubmenuMenu->actions())
    if (pAction->data().toString().toStdString() == strName)
      return pAction;
  return nullptr;
}

QAction* Everything(QMenu& menu)
{
  for (QAction* pAction : menu.actions())
    if (pAction->objectName() == QLatin1String("RecordEverythingAction"))
      return pAction;
  return nullptr;
}

QString StatusName(Dlg& dlg)
{
  return QAccessible::queryAccessibleInterface(dlg.Label(Dlg::IDC_STATUS_LABEL))->text(QAccessible::Name);
}

class RecordSourceTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    Settings().ResetToDefaults();
    Settings().IsAutoNoSave = 0;
    m_backend.m_playing = {
        {"firefox", "Firefox", "firefox"}, {"zoom", "Zoom Meeting", ""}, {"paplay", "", ""}};
  }
  void TearDown() override { Settings().ResetToDefaults(); }

  CQuietDriver m_driver;
  CProgramsBackend m_backend;
  CRouting m_routing{m_driver, m_backend};
};

} // namespace

// The saved choice is the routing's as soon as the window has it, before the routing starts.
TEST_F(RecordSourceTest, SavedChoiceReachesTheRoutingBeforeItStarts)
{
  struct Case {
    int32_t nSaved;
    Programs saved;
    int32_t nInForce;
  };
  const Case cases[] = {{RecorderSettings::kSourceOnly, {"firefox", "zoom"}, RecorderSettings::kSourceOnly},
                        {RecorderSettings::kSourceExcept, {"zoom"}, RecorderSettings::kSourceExcept},
                        {RecorderSettings::kSourceOnly, {}, RecorderSettings::kSourceAll}};
  for (const Case& c : cases) {
    Settings().RecordSource = c.nSaved;
    Settings().SetRecordPrograms(c.saved);
    CProgramsBackend backend;
    CRouting routing(m_driver, backend);
    Dlg dlg(m_driver, 1);
    dlg.SetRouting(&routing);
    EXPECT_EQ(routing.RecordSource(), c.nInForce);
    EXPECT_EQ(routing.RecordPrograms(), c.saved);
    EXPECT_EQ(backend.m_nAsked, 0) << "the server is asked only when a menu or the options open";
  }
}

// Each pick in the window's menu applies at once: settings, routing, the checks of the next menu and
// the status line.
TEST_F(RecordSourceTest, WindowMenuPicksApplyAtOnceAndTheStatusLineSaysWhatIsRecorded)
{
  Dlg dlg(m_driver, 1);
  dlg.SetRouting(&m_routing);
  dlg.show();
  struct Step {
    const char* pWhat;
    const char* pSubmenu; // null: "Record everything"
    const char* pProgram;
    int32_t nSource;
    Programs programs;
    const char* pStatusName;
    const char* pStatusText;
  };
  const Step steps[] = {
      {"only Firefox",
       "RecordOnlyMenu",
       "firefox",
       RecorderSettings::kSourceOnly,
       {"firefox"},
       "Status: Ready: Firefox",
       "Ready:\nFirefox"},
      {"and Zoom",
       "RecordOnlyMenu",
       "zoom",
       RecorderSettings::kSourceOnly,
       {"firefox", "zoom"},
       "Status: Ready: Firefox, Zoom Meeting",
       nullptr},
      {"Firefox out again",
       "RecordOnlyMenu",
       "firefox",
       RecorderSettings::kSourceOnly,
       {"zoom"},
       "Status: Ready: Zoom Meeting",
       nullptr},
      {"a program without a description: its name",
       "RecordOnlyMenu",
       "paplay",
       RecorderSettings::kSourceOnly,
       {"zoom", "paplay"},
       "Status: Ready: Zoom Meeting, paplay",
       nullptr},
      {"the other choice starts with the picked one",
       "RecordExceptMenu",
       "firefox",
       RecorderSettings::kSourceExcept,
       {"firefox"},
       "Status: Ready: everything except Firefox",
       nullptr},
      {"the last one out is everything",
       "RecordExceptMenu",
       "firefox",
       RecorderSettings::kSourceAll,
       {},
       "Status: Ready!",
       "Ready!"},
      {"only Zoom",
       "RecordOnlyMenu",
       "zoom",
       RecorderSettings::kSourceOnly,
       {"zoom"},
       "Status: Ready: Zoom Meeting",
       nullptr},
      {"everything keeps the programs for the next choice",
       nullptr,
       nullptr,
       RecorderSettings::kSourceAll,
       {"zoom"},
       "Status: Ready!",
       "Ready!"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.pWhat);
    QMenu menu;
    dlg.FillContextMenu(menu);
    QAction* pPick = step.pSubmenu ? Entry(menu, step.pSubmenu, step.pProgram) : Everything(menu);
    ASSERT_TRUE(pPick);
    pPick->trigger();
    EXPECT_EQ(Settings().RecordSource.load(), step.nSource);
    EXPECT_EQ(Settings().RecordPrograms(), step.programs);
    EXPECT_EQ(m_routing.RecordSource(), step.nSource);
    EXPECT_EQ(m_routing.RecordPrograms(), step.programs);
    EXPECT_EQ(StatusName(dlg), QLatin1String(step.pStatusName));
    if (step.pStatusText) {
      EXPECT_EQ(dlg.Label(Dlg::IDC_STATUS_LABEL)->text(), QLatin1String(step.pStatusText));
    }
    if (step.nSource == RecorderSettings::kSourceExcept) { // "all but Firefox", as far as the column holds
      EXPECT_TRUE(dlg.Label(Dlg::IDC_STATUS_LABEL)->text().startsWith(QStringLiteral("Ready:\nall but")));
    }

    // The next menu shows the choice in force.
    QMenu next;
    dlg.FillContextMenu(next);
    EXPECT_EQ(Everything(next)->isChecked(), step.nSource == RecorderSettings::kSourceAll);
    EXPECT_EQ(Entry(next, "RecordOnlyMenu")->isChecked(), step.nSource == RecorderSettings::kSourceOnly);
    EXPECT_EQ(Entry(next, "RecordExceptMenu")->isChecked(), step.nSource == RecorderSettings::kSourceExcept);
    for (const char* pSubmenu : {"RecordOnlyMenu", "RecordExceptMenu"})
      for (const std::string strName : {"firefox", "zoom", "paplay"}) {
        const bool bInForce =
            (std::string(pSubmenu) == "RecordOnlyMenu") == (step.nSource == RecorderSettings::kSourceOnly);
        const bool bChosen =
            std::find(step.programs.begin(), step.programs.end(), strName) != step.programs.end();
        EXPECT_EQ(Entry(next, pSubmenu, strName)->isChecked(),
                  step.nSource != RecorderSettings::kSourceAll && bInForce && bChosen)
            << pSubmenu << " " << strName;
      }
  }

  // While recording the status line says what goes into the track; a chosen program that stopped
  // playing stays offered, under the description it had.
  dlg.SetRecordSource(RecorderSettings::kSourceOnly, {"zoom"});
  dlg.OnCommand(Dlg::IDC_RECORD);
  ASSERT_TRUE(dlg.IsRecording());
  EXPECT_TRUE(dlg.Label(Dlg::IDC_STATUS_LABEL)->text().startsWith(QStringLiteral("Recording:\nZoom")));
  EXPECT_EQ(StatusName(dlg), QStringLiteral("Status: Recording: Zoom Meeting"));
  dlg.Button(Dlg::IDC_PAUSE)->Activate();
  EXPECT_EQ(StatusName(dlg), QStringLiteral("Status: Paused: Zoom Meeting"));
  dlg.StopRecording();
  m_backend.m_playing = {{"firefox", "Firefox", ""}};
  QMenu menu;
  dlg.FillContextMenu(menu);
  ASSERT_TRUE(Entry(menu, "RecordOnlyMenu", "zoom"));
  EXPECT_EQ(Entry(menu, "RecordOnlyMenu", "zoom")->text(), QStringLiteral("Zoom Meeting (not playing)"));
  EXPECT_TRUE(Entry(menu, "RecordOnlyMenu", "zoom")->isChecked());
  EXPECT_EQ(Entry(menu, "RecordOnlyMenu", "firefox")->text(), QStringLiteral("Firefox"));
}

// The window's menu from the keyboard: Shift+F10 or the Menu key (which the X11 platform turns into
// a keyboard context-menu event), then arrows and Enter pick a program. The menu opens under the
// status line, and every entry has a name a screen reader reads.
TEST_F(RecordSourceTest, KeyboardOpensTheMenuAndPicksAProgram)
{
  struct Case {
    const char* pWhat;
    std::function<void(Dlg&)> open;
  };
  const Case cases[] = {
      {"Shift+F10", [](Dlg& dlg) { QTest::keyClick(&dlg, Qt::Key_F10, Qt::ShiftModifier); }},
      {"the Menu key",
       [](Dlg& dlg) {
         QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), dlg.mapToGlobal(QPoint(5, 5)));
         QApplication::sendEvent(&dlg, &event);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    Settings().ResetToDefaults();
    Dlg dlg(m_driver, 1);
    dlg.SetRouting(&m_routing);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QStringList listSeen;
    QPoint ptMenu;
    QTimer::singleShot(50, &dlg, [&] {
      auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_TRUE(pMenu);
      ptMenu = pMenu->pos();
      QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pMenu);
      for (int i = 0; i < pAccessible->childCount(); ++i)
        listSeen.append(pAccessible->child(i)->text(QAccessible::Name));
      QTest::keyClick(pMenu, Qt::Key_Down); // Record everything
      QTest::keyClick(pMenu, Qt::Key_Down); // Record only
      QTest::keyClick(pMenu, Qt::Key_Right);
      auto* pSubmenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_TRUE(pSubmenu);
      EXPECT_EQ(pSubmenu->objectName(), QStringLiteral("RecordOnlyMenu"));
      QTest::keyClick(pSubmenu, Qt::Key_Down); // Zoom Meeting (Firefox is active first)
      QTest::keyClick(pSubmenu, Qt::Key_Return);
    });
    c.open(dlg);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QLabel* pStatus = dlg.Label(Dlg::IDC_STATUS_LABEL);
    EXPECT_EQ(ptMenu, pStatus->mapToGlobal(pStatus->rect().bottomLeft()));
    // The separator has no name.
    EXPECT_EQ(listSeen, (QStringList{QStringLiteral("Record everything"), QStringLiteral("Record only"),
                                     QStringLiteral("Record everything except"), QString(),
                                     QStringLiteral("Open Last Recording"),
                                     QStringLiteral("Show Last Recording in Folder"),
                                     QStringLiteral("Recordings of This Run..."), QString(),
                                     QStringLiteral("About Calderwave...")}));
    EXPECT_EQ(Settings().RecordSource.load(), RecorderSettings::kSourceOnly);
    EXPECT_EQ(Settings().RecordPrograms(), Programs{"zoom"});
    EXPECT_EQ(m_routing.RecordPrograms(), Programs{"zoom"});
  }
}

// Names other programs give themselves are shown as plain, bounded, one-line text: in the status
// line, its tooltip, the menus and the options dialog's list.
TEST_F(RecordSourceTest, HostileProgramNamesAreShownAsPlainBoundedText)
{
  struct Case {
    const char* pWhat;
    std::string strDescription;
    QString strShown; // the label of the program
  };
  const Case cases[] = {
      {"markup", "<b>Bold</b><img src=\"file:///etc/passwd\">",
       QStringLiteral("<b>Bold</b><img src=\"file:///etc/passwd\">")},
      {"markup after a line break", "x\n<h1>Big</h1>", QStringLiteral("x <h1>Big</h1>")},
      {"entity", "&lt;script&gt;", QStringLiteral("&lt;script&gt;")},
      {"a menu key mark", "Tom & &Jerry", QStringLiteral("Tom & &Jerry")},
      {"bidirectional override", "evil\u202Egnp.exe", QStringLiteral("evilgnp.exe")},
      {"controls and zero width", "a\x1b]0;x\x07\u200Bb\tc\r\nd", QStringLiteral("a]0;xb c d")},
      {"invalid UTF-8", "ok\xff\xfe", QStringLiteral("ok\uFFFD\uFFFD")},
      {"very long", std::string(100000, 'x'), QString(47, QLatin1Char('x')) + QChar(0x2026)},
      {"only white space: the name", " \u2028\t ", QStringLiteral("hostile")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    Settings().ResetToDefaults();
    m_backend.m_playing = {{"hostile", c.strDescription, "../../../../etc/passwd"}};
    Dlg dlg(m_driver, 1);
    dlg.SetRouting(&m_routing);
    QMenu menu;
    dlg.FillContextMenu(menu);
    QAction* pEntry = Entry(menu, "RecordOnlyMenu", "hostile");
    ASSERT_TRUE(pEntry);
    // A menu shows "&&" as "&"; no icon from a path.
    EXPECT_EQ(pEntry->text(), QString(c.strShown).replace(QLatin1Char('&'), QStringLiteral("&&")));
    EXPECT_TRUE(pEntry->icon().isNull());
    pEntry->trigger();

    QLabel* pStatus = dlg.Label(Dlg::IDC_STATUS_LABEL);
    EXPECT_EQ(pStatus->textFormat(), Qt::PlainText);
    EXPECT_EQ(StatusName(dlg), QStringLiteral("Status: Ready: ") + c.strShown);
    const QStringList lines = pStatus->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Ready:"));
    EXPECT_LE(pStatus->fontMetrics().horizontalAdvance(lines[1]), pStatus->width());
    // A tooltip that looks like markup is drawn as markup: this one never does.
    EXPECT_FALSE(Qt::mightBeRichText(pStatus->toolTip())) << pStatus->toolTip().toStdString();
    EXPECT_TRUE(pStatus->toolTip().contains(c.strShown));

    OptionDlg options(Settings(), &dlg);
    options.SetPrograms(dlg.ChoosablePrograms());
    auto* pList = options.findChild<QListWidget*>(QStringLiteral("RecordProgramsList"));
    ASSERT_EQ(pList->count(), 1);
    EXPECT_EQ(pList->item(0)->text(), c.strShown);
    EXPECT_EQ(pList->item(0)->checkState(), Qt::Checked);
  }
}

// The options dialog offers the programs playing now and those chosen before; OK applies the choice
// at once, Cancel leaves it.
TEST_F(RecordSourceTest, OptionsDialogOkAppliesTheChoiceAndCancelLeavesIt)
{
  Settings().RecordSource = RecorderSettings::kSourceExcept;
  Settings().SetRecordPrograms({"chime"});
  Dlg dlg(m_driver, 1);
  dlg.SetRouting(&m_routing);
  dlg.show();
  EXPECT_EQ(StatusName(dlg), QStringLiteral("Status: Ready: everything except chime"));
  struct Case {
    const char* pWhat;
    bool bOk;
    int32_t nSource;
    Programs programs;
  };
  const Case cases[] = {
      {"Cancel", false, RecorderSettings::kSourceExcept, {"chime"}},
      {"OK", true, RecorderSettings::kSourceOnly, {"firefox", "chime"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    bool bSeen = false;
    QTimer::singleShot(0, &dlg, [&] {
      auto* pOptions = qobject_cast<OptionDlg*>(QApplication::activeModalWidget());
      ASSERT_TRUE(pOptions);
      bSeen = true;
      auto* pList = pOptions->findChild<QListWidget*>(QStringLiteral("RecordProgramsList"));
      QStringList items;
      for (int i = 0; i < pList->count(); ++i)
        items.append(pList->item(i)->text());
      EXPECT_EQ(items, (QStringList{QStringLiteral("Firefox"), QStringLiteral("Zoom Meeting"),
                                    QStringLiteral("paplay"), QStringLiteral("chime (not playing)")}));
      auto* pCombo = pOptions->findChild<QComboBox*>(QStringLiteral("RecordSourceCombo"));
      EXPECT_EQ(pCombo->currentIndex(), RecorderSettings::kSourceExcept);
      pCombo->setCurrentIndex(RecorderSettings::kSourceOnly);
      // Space on the current item checks it.
      pList->setFocus();
      pList->setCurrentRow(0);
      QTest::keyClick(pList, Qt::Key_Space);
      EXPECT_EQ(pList->item(0)->checkState(), Qt::Checked);
      QTest::mouseClick(pOptions->findChild<QPushButton*>(QLatin1String(c.bOk ? "OkButton" : "CancelButton")),
                        Qt::LeftButton);
    });
    dlg.OnCommand(Dlg::IDC_OPTION);
    ASSERT_TRUE(bSeen);
    EXPECT_EQ(Settings().RecordSource.load(), c.nSource);
    EXPECT_EQ(Settings().RecordPrograms(), c.programs);
    if (c.bOk) {
      EXPECT_EQ(m_routing.RecordSource(), c.nSource);
      EXPECT_EQ(m_routing.RecordPrograms(), c.programs);
      EXPECT_EQ(StatusName(dlg), QStringLiteral("Status: Ready: Firefox, chime"));
    } else {
      EXPECT_EQ(StatusName(dlg), QStringLiteral("Status: Ready: everything except chime"));
    }
  }
}

// The tray's menu offers the same choice and follows a choice made elsewhere.
TEST_F(RecordSourceTest, TrayMenuOffersTheSameChoice)
{
  Dlg dlg(m_driver, 1);
  dlg.SetRouting(&m_routing);
  dlg.show();
  CTrayIcon tray(dlg);
  QMenu* pMenu = tray.Menu();
  ASSERT_EQ(tray.RecordSourceActions().size(), 3);
  // Between Show/Hide and Exit.
  const QList<QAction*> actions = pMenu->actions();
  EXPECT_LT(actions.indexOf(tray.ShowHideAction()), actions.indexOf(tray.RecordSourceActions().front()));
  EXPECT_LT(actions.indexOf(tray.RecordSourceActions().back()), actions.indexOf(tray.ExitAction()));

  // The menu is made again after each change (queued: the picked entry is in use meanwhile).
  const auto madeAgain = [&] {
    const QList<QAction*> before = tray.RecordSourceActions();
    return QTest::qWaitFor([&] { return tray.RecordSourceActions() != before; });
  };
  Entry(*pMenu, "RecordExceptMenu", "zoom")->trigger();
  ASSERT_TRUE(madeAgain());
  EXPECT_EQ(Settings().RecordSource.load(), RecorderSettings::kSourceExcept);
  EXPECT_EQ(m_routing.RecordPrograms(), Programs{"zoom"});
  EXPECT_TRUE(Entry(*pMenu, "RecordExceptMenu")->isChecked());
  EXPECT_TRUE(Entry(*pMenu, "RecordExceptMenu", "zoom")->isChecked());
  EXPECT_FALSE(Everything(*pMenu)->isChecked());

  dlg.SetRecordSource(RecorderSettings::kSourceAll, {});
  ASSERT_TRUE(madeAgain());
  EXPECT_TRUE(Everything(*pMenu)->isChecked());
  EXPECT_FALSE(Entry(*pMenu, "RecordExceptMenu", "zoom")->isChecked());
  // Opening the menu asks again which programs play.
  m_backend.m_playing.push_back({"vlc", "VLC media player", "vlc"});
  Q_EMIT pMenu->aboutToShow();
  ASSERT_TRUE(Entry(*pMenu, "RecordOnlyMenu", "vlc"));
  EXPECT_EQ(tray.RecordSourceActions().size(), 3);
}
