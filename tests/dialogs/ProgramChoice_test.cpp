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

// Programs run by one binary (electron as Discord and as Slack) are told apart by their application
// names in what every chooser offers, and a choice names exactly the streams it should: by that
// name, or by the binary alone as choices were saved before.
TEST(ProgramChoice, ProgramsOfOneBinaryAreToldApartByTheirApplicationName)
{
  class CStreams : public CWaveBackend {
  public:
    std::vector<CDevice> Devices(EDirection) override { return {}; }
    uint32_t StartMonitorLink(const std::string&, const std::string&, int,
                              std::unique_ptr<CMonitorLink>&) override
    {
      return kWaveErrBadDevice;
    }
    bool EnumerateRenderEndpoints(std::vector<CRenderEndpoint>&) override { return false; }
    bool SetDefaultRenderEndpoint(const std::string&) override { return false; }
    int MovePlaybackStreams(const std::string&, const std::string&) override { return 0; }
    std::vector<CPlaybackStream> PlaybackStreams() override { return m_streams; }
    std::vector<CPlaybackStream> m_streams;
  };
  const auto stream = [](uint32_t nIndex, const std::string& strBinary, const std::string& strApplication) {
    CWaveBackend::CPlaybackStream s;
    s.nIndex = nIndex;
    s.strProgram = strBinary;
    s.strApplicationName = strApplication;
    return s;
  };
  CStreams backend;
  backend.m_streams = {stream(1, "electron", "Discord"),
                       stream(2, "electron", "Slack"),
                       stream(3, "electron", "Discord"),
                       stream(4, "mpv", "mpv"),
                       stream(5, "pacat", "paplay"),
                       stream(6, "long", std::string(300, 'x')),
                       stream(7, "Nameless app", "Nameless app")};
  const std::vector<CWaveBackend::CProgram> playing = backend.PlayingPrograms();
  Programs names;
  for (const CWaveBackend::CProgram& program : playing)
    names.push_back(program.strName);
  EXPECT_EQ(names,
            (Programs{"electron/Discord", "electron/Slack", "mpv", "pacat/paplay", "long", "Nameless app"}));

  // Which streams each choice names.
  struct Case {
    Programs chosen;
    std::vector<uint32_t> named;
  };
  const Case cases[] = {
      {{"electron/Discord"}, {1, 3}},
      {{"electron/Slack", "mpv"}, {2, 4}},
      {{"electron"}, {1, 2, 3}}, // a binary's name, as saved before: all it runs
      {{"pacat"}, {5}},
      {{"pacat/paplay"}, {5}},
      {{"long"}, {6}},
      {{"Discord"}, {}}, // an application name alone names nothing
      {{"electron/"}, {}},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> named;
    for (const CWaveBackend::CPlaybackStream& s : backend.m_streams)
      if (CWaveBackend::IsChosen(s, c.chosen))
        named.push_back(s.nIndex);
    EXPECT_EQ(named, c.named) << c.chosen.front();
  }

  // The choosers: each program once by its own label; a saved binary's name is shown on the one
  // program of it that plays, and as an entry of its own while several do.
  const std::vector<CChoosableProgram> both = ProgramChoice::Choosable(playing, {"electron"});
  EXPECT_EQ(Labels(both),
            (QStringList{QStringLiteral("Discord"), QStringLiteral("Slack"), QStringLiteral("mpv"),
                         QStringLiteral("paplay"), QString(ProgramChoice::PlainLine(std::string(300, 'x'))),
                         QStringLiteral("Nameless app"), QStringLiteral("electron -")}));
  backend.m_streams = {stream(1, "electron", "Discord"), stream(4, "mpv", "mpv")};
  const std::vector<CChoosableProgram> one =
      ProgramChoice::Choosable(backend.PlayingPrograms(), {"electron"});
  ASSERT_EQ(one.size(), 2u);
  EXPECT_EQ(one[0].strName, "electron");
  EXPECT_EQ(one[0].strLabel, QStringLiteral("Discord"));
  EXPECT_TRUE(one[0].bPlaying);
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
