#include "OptionDlg.h"
#include "ProgramChoice.h"
#include "RecorderSettings.h"

#include <QAccessible>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Programs = std::vector<std::string>;

QStringList Labels(const std::vector<CChoosableProgram>& programs)
{
  QStringList labels;
  for (const CChoosableProgram& program : programs)
    labels.append(program.strLabel + (program.bPlaying ? QString() : QStringLiteral(" -")));
  return labels;
}

} // namespace

// What the menus and the list offer: playing programs first in the server's order, then the chosen
// ones that do not play (by what was learnt of them), each name once, shared labels told apart.
TEST(ProgramChoice, OffersPlayingProgramsThenChosenOnesEachOnce)
{
  const std::vector<CWaveBackend::CProgram> playing = {{"firefox", "Firefox", "firefox"},
                                                       {"zoom", "Zoom", "../zoom"},
                                                       {"firefox", "Firefox again", ""},
                                                       {"firefox-esr", "Firefox", ""},
                                                       {"", "Nameless", ""},
                                                       {std::string(300, 'n'), "Too long", ""}};
  const std::vector<CWaveBackend::CProgram> known = {{"vlc", "VLC media player", "vlc"}};
  const std::vector<CChoosableProgram> offered =
      ProgramChoice::Choosable(playing, {"zoom", "vlc", "chime", ""}, known);
  EXPECT_EQ(Labels(offered), (QStringList{QStringLiteral("Firefox (firefox)"), QStringLiteral("Zoom"),
                                          QStringLiteral("Firefox (firefox-esr)"),
                                          QStringLiteral("VLC media player -"), QStringLiteral("chime -")}));
  EXPECT_EQ(offered[0].strIconName, QStringLiteral("firefox"));
  EXPECT_EQ(offered[1].strIconName, QString()); // a path, never looked up
  EXPECT_EQ(offered[3].strIconName, QStringLiteral("vlc"));

  // A flood of programs is offered as far as a choice can hold them, the chosen ones still after them.
  std::vector<CWaveBackend::CProgram> flood;
  for (int i = 0; i < 1000; ++i)
    flood.push_back({"p" + std::to_string(i), "P", ""});
  const std::vector<CChoosableProgram> bounded = ProgramChoice::Choosable(flood, {"chime"});
  ASSERT_EQ(bounded.size(), RecorderSettings::kMaxRecordPrograms + 1);
  EXPECT_EQ(bounded.back().strName, "chime");
}

TEST(ProgramChoice, IconNamesAndWords)
{
  const std::pair<const char*, const char*> icons[] = {{"firefox", "firefox"},
                                                       {"org.videolan.vlc", "org.videolan.vlc"},
                                                       {"audio-x-generic", "audio-x-generic"},
                                                       {"../../etc/passwd", ""},
                                                       {"/usr/share/icons/x.png", ""},
                                                       {".hidden", ""},
                                                       {"a b", ""},
                                                       {"", ""}};
  for (const auto& [pIn, pOut] : icons)
    EXPECT_EQ(ProgramChoice::SafeIconName(pIn), QLatin1String(pOut)) << pIn;
  EXPECT_EQ(ProgramChoice::SafeIconName(std::string(101, 'a')), QString());

  const QStringList two = {QStringLiteral("Firefox"), QStringLiteral("Zoom")};
  EXPECT_EQ(ProgramChoice::SourceText(RecorderSettings::kSourceOnly, two), QStringLiteral("Firefox, Zoom"));
  EXPECT_EQ(ProgramChoice::SourceText(RecorderSettings::kSourceExcept, two),
            QStringLiteral("everything except Firefox, Zoom"));
  EXPECT_EQ(ProgramChoice::SourceText(RecorderSettings::kSourceAll, two), QString());
  EXPECT_EQ(ProgramChoice::SourceText(RecorderSettings::kSourceOnly, {}), QString());
  QStringList many;
  for (int i = 0; i < 64; ++i)
    many.append(QString(40, QLatin1Char('a' + i % 26)));
  const QString strMany = ProgramChoice::SourceText(RecorderSettings::kSourceOnly, many);
  EXPECT_LE(strMany.size(), 140);
  EXPECT_TRUE(strMany.endsWith(QStringLiteral(" and 62 more"))) << strMany.toStdString();

  EXPECT_EQ(ProgramChoice::EffectiveSource(RecorderSettings::kSourceOnly, {}), RecorderSettings::kSourceAll);
  EXPECT_EQ(ProgramChoice::EffectiveSource(RecorderSettings::kSourceExcept, {}),
            RecorderSettings::kSourceAll);
  EXPECT_EQ(ProgramChoice::EffectiveSource(RecorderSettings::kSourceExcept, {"a"}),
            RecorderSettings::kSourceExcept);
}

// The dialog's choice of what is recorded waits for OK; Cancel leaves the settings as they were.
// "Only" with no program checked is everything.
TEST(OptionDlgRecordSource, OkStoresTheChoiceCancelDoesNot)
{
  struct Case {
    const char* pWhat;
    int nSourceIndex;
    std::vector<int> toggledRows;
    bool bOk;
    int32_t nSource;
    Programs programs;
  };
  const Case cases[] = {
      {"only Firefox",
       RecorderSettings::kSourceOnly,
       {0, 2},
       true,
       RecorderSettings::kSourceOnly,
       {"firefox"}},
      {"except Firefox and chime",
       RecorderSettings::kSourceExcept,
       {0},
       true,
       RecorderSettings::kSourceExcept,
       {"firefox", "chime"}},
      {"only, nothing checked", RecorderSettings::kSourceOnly, {2}, true, RecorderSettings::kSourceAll, {}},
      {"Cancel", RecorderSettings::kSourceOnly, {0}, false, RecorderSettings::kSourceExcept, {"chime"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pWhat);
    RecorderSettings s;
    s.ResetToDefaults();
    s.RecordSource = RecorderSettings::kSourceExcept;
    s.SetRecordPrograms({"chime"});
    OptionDlg dlg(s);
    dlg.SetPrograms(ProgramChoice::Choosable({{"firefox", "Firefox", ""}, {"zoom", "Zoom", ""}}, {}));
    dlg.show();
    auto* pCombo = dlg.findChild<QComboBox*>(QStringLiteral("RecordSourceCombo"));
    auto* pList = dlg.findChild<QListWidget*>(QStringLiteral("RecordProgramsList"));
    ASSERT_EQ(pList->count(), 3);
    EXPECT_EQ(pList->item(2)->text(), QStringLiteral("chime (not playing)"));
    EXPECT_EQ(pList->item(2)->checkState(), Qt::Checked);
    // Named for screen readers by their labels.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pList)->text(QAccessible::Name),
              QStringLiteral("Programs"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(pCombo)
                  ->relations(QAccessible::Label)
                  .value(0)
                  .first->text(QAccessible::Name),
              QStringLiteral("Record:"));
    // The keyboard: a choice in the list by arrows, Space checks.
    pCombo->setFocus();
    QTest::keyClick(pCombo, Qt::Key_Home);
    for (int i = 0; i < c.nSourceIndex; ++i)
      QTest::keyClick(pCombo, Qt::Key_Down);
    ASSERT_EQ(pCombo->currentIndex(), c.nSourceIndex);
    pList->setFocus();
    for (int nRow : c.toggledRows) {
      pList->setCurrentRow(nRow);
      QTest::keyClick(pList, Qt::Key_Space);
    }
    QTest::mouseClick(dlg.findChild<QPushButton*>(QLatin1String(c.bOk ? "OkButton" : "CancelButton")),
                      Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(s.RecordSource.load(), c.nSource);
    EXPECT_EQ(s.RecordPrograms(), c.programs);
  }
}
