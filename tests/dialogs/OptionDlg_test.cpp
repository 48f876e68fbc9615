/*
 * Tests the options dialog by finding its widgets by object name and driving them with QTest keys
 * and clicks. Each test opens the dialog on a RecorderSettings reset to defaults, then checks both
 * what the widgets show and what the settings hold. Number fields, rate and format lists, check
 * boxes and the track pattern are expected to write to the settings at once, so Cancel keeps those
 * changes. The record-source choice and its program list are stored only on OK.
 */
#include "CSpinNumberEdit.h"
#include "OptionDlg.h"
#include "RecorderSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

// Looks a descendant up by type and object name. A missing widget is recorded as a non-fatal
// failure with its name as the message, and the lookup result is returned as found.
template <typename T> T* Child(QWidget& dlg, const char* pName)
{
  T* p = dlg.findChild<T*>(QLatin1String(pName));
  EXPECT_NE(p, nullptr) << pName;
  return p;
}

QString FieldText(OptionDlg& dlg, const char* pName)
{
  // Reads the text the user sees, through the QLineEdit that findChild returns inside the spin
  // field, not the stored number.
  return Child<CSpinNumberEdit>(dlg, pName)->findChild<QLineEdit*>()->text();
}

} // namespace

TEST(OptionDlg, OpensWithTheStoredValues)
{
  RecorderSettings s;
  // The expectations below are the defaults: MP3, 128kbps, 44100Hz, 300 and 5, and all three check
  // boxes on.
  s.ResetToDefaults();
  OptionDlg dlg(s);
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Option"));
  EXPECT_EQ(Child<QComboBox>(dlg, "FormatCombo")->currentText(),
            QStringLiteral("MP3-MPEG Layer-3 Audio(*mp3)"));
  EXPECT_EQ(Child<QComboBox>(dlg, "BitRateCombo")->currentText(), QStringLiteral("128kbps"));
  EXPECT_EQ(Child<QComboBox>(dlg, "SampleRateCombo")->currentText(), QStringLiteral("44100Hz"));
  // The sizes of these lists and the item order around the defaults are also what
  // ChosenRateIsStoredAtOnce steps through.
  EXPECT_EQ(Child<QComboBox>(dlg, "BitRateCombo")->count(), 11);
  EXPECT_EQ(Child<QComboBox>(dlg, "SampleRateCombo")->count(), 5);
  EXPECT_EQ(FieldText(dlg, "AutoSplitTimeEdit"), QStringLiteral("300"));
  EXPECT_EQ(FieldText(dlg, "NotSaveTimeEdit"), QStringLiteral("5"));
  for (const char* pName : {"AutoSplitCheck", "AutoNoSaveCheck", "CheckUpdateCheck"})
    EXPECT_TRUE(Child<QCheckBox>(dlg, pName)->isChecked()) << pName;
  // Only minimums are checked, so the layout may grow without breaking the test.
  EXPECT_GE(dlg.width(), 461);
  EXPECT_GE(dlg.height(), 348);
}

TEST(OptionDlg, NumberFieldsAreClampedOnEveryKeystroke)
{
  // pField is the widget name; bClearFirst selects and erases the text before typing; pTyped is
  // the keystrokes; pText is the text expected afterwards; nStored is the setting expected
  // afterwards.
  struct Case {
    const char* pField;
    bool bClearFirst;
    const char* pTyped;
    const char* pText;
    int nStored;
  };
  // An emptied field turns at once into its minimum (1 or 5), and the text clamps to 100000 or
  // 3600 after each key. For example, clearing and typing "200000" goes "1", "12", "120", "1200",
  // "12000", then "120000" clamps to "100000" and the last "0" clamps again. "000" after 5 goes
  // 50, 500, then 5000 clamps to 3600.
  const Case cases[] = {
      {"AutoSplitTimeEdit", true, "200000", "100000", 100000},
      {"AutoSplitTimeEdit", true, "", "1", 1},
      {"AutoSplitTimeEdit", true, "0", "10", 10},          // "" -> "1" at once, then "0" appended
      {"AutoSplitTimeEdit", true, "2500", "12500", 12500}, // "" -> "1", then digits follow it
      {"AutoSplitTimeEdit", false, "x-+ .", "300", 300},   // only digits are accepted
      {"AutoSplitTimeEdit", false, "0", "3000", 3000},
      {"NotSaveTimeEdit", true, "", "5", 5},
      {"NotSaveTimeEdit", true, "1", "51", 51}, // "" -> "5" at once, then "1" appended
      {"NotSaveTimeEdit", false, "000", "3600", 3600},
      {"NotSaveTimeEdit", false, "0", "50", 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pField) + " typed " + c.pTyped);
    RecorderSettings s;
    s.ResetToDefaults();
    OptionDlg dlg(s);
    dlg.show();
    QLineEdit* pEdit = Child<CSpinNumberEdit>(dlg, c.pField)->findChild<QLineEdit*>();
    pEdit->setFocus();
    // end(false) puts the cursor after the text without selecting, so typed digits append: 300
    // with "0" becomes 3000.
    pEdit->end(false);
    if (c.bClearFirst) {
      // Select-all plus one Backspace empties the field in a single edit, which is the moment the
      // minimum appears.
      pEdit->selectAll();
      QTest::keyClick(pEdit, Qt::Key_Backspace);
    }
    QTest::keyClicks(pEdit, QString::fromUtf8(c.pTyped));
    EXPECT_EQ(pEdit->text(), QString::fromUtf8(c.pText));
    // Reads the setting that belongs to the field under test.
    const int nStored =
        std::string(c.pField) == "AutoSplitTimeEdit" ? s.AutoSplitTime.load() : s.NotSaveTime.load();
    EXPECT_EQ(nStored, c.nStored);
  }
}

TEST(OptionDlg, SpinArrowsStepWithinTheRange)
{
  RecorderSettings s;
  s.ResetToDefaults();
  // One below the 3600 maximum: the first Up reaches it, and the second shows that stepping stops
  // there instead of wrapping.
  s.NotSaveTime = 3599;
  OptionDlg dlg(s);
  dlg.show();
  auto* pSpin = Child<CSpinNumberEdit>(dlg, "NotSaveTimeEdit");
  pSpin->setFocus();
  QTest::keyClick(pSpin, Qt::Key_Up);
  EXPECT_EQ(s.NotSaveTime, 3600);
  QTest::keyClick(pSpin, Qt::Key_Up);
  EXPECT_EQ(s.NotSaveTime, 3600);
  EXPECT_EQ(FieldText(dlg, "NotSaveTimeEdit"), QStringLiteral("3600")); // no digit grouping
  // 3600 - 3596 lands exactly on the minimum 5, and the further step of -1 must leave it there.
  pSpin->stepBy(-3596);
  EXPECT_EQ(s.NotSaveTime, 5);
  pSpin->stepBy(-1);
  EXPECT_EQ(s.NotSaveTime, 5);
}

TEST(OptionDlg, OutOfRangeStoredValuesAreCorrectedAtOpenAndCancelKeepsEveryChange)
{
  const struct {
    int nAutoSplit, nNotSave, nAutoSplitAfter, nNotSaveAfter;
  } cases[] = {{0, 1, 1, 5}, {500000, 99999, 100000, 3600}, {-7, -2147483647 - 1, 1, 5}, {42, 77, 42, 77}};
  for (const auto& c : cases) {
    RecorderSettings s;
    s.ResetToDefaults();
    s.AutoSplitTime = c.nAutoSplit;
    s.NotSaveTime = c.nNotSave;
    OptionDlg dlg(s);
    dlg.show();
    // Both boxes start checked. Clicking turns them off, and the values stay 0 after Cancel, so
    // check boxes store at once. IsAutoSplitTime is never clicked and stays 1.
    QTest::mouseClick(Child<QCheckBox>(dlg, "CheckUpdateCheck"), Qt::LeftButton);
    QTest::mouseClick(Child<QCheckBox>(dlg, "AutoNoSaveCheck"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(dlg, "CancelButton"), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(s.AutoSplitTime, c.nAutoSplitAfter);
    EXPECT_EQ(s.NotSaveTime, c.nNotSaveAfter);
    EXPECT_EQ(s.IsCheckUpdate, 0);
    EXPECT_EQ(s.IsAutoNoSave, 0);
    EXPECT_EQ(s.IsAutoSplitTime, 1);
  }
}

// A program without an update check shows its option off and greyed out, says why, and leaves the
// stored choice alone for a program that has one.
TEST(OptionDlg, DisabledUpdateCheckSaysWhyAndKeepsTheStoredChoice)
{
  RecorderSettings s;
  s.ResetToDefaults();
  OptionDlg dlg(s);
  // Called before show. The box and its label are expected to be off, greyed and carrying the
  // reason as tooltip, while the stored choice of 1 survives OK.
  dlg.DisableUpdateCheck(QStringLiteral("No server."));
  dlg.show();
  auto* pCheck = Child<QCheckBox>(dlg, "CheckUpdateCheck");
  auto* pLabel = Child<QLabel>(dlg, "CheckUpdateLabel");
  EXPECT_FALSE(pCheck->isEnabled());
  EXPECT_FALSE(pLabel->isEnabled());
  EXPECT_FALSE(pCheck->isChecked());
  EXPECT_EQ(pCheck->toolTip(), QStringLiteral("No server."));
  EXPECT_EQ(pLabel->toolTip(), QStringLiteral("No server."));
  // A click on a disabled box must not check it.
  QTest::mouseClick(pCheck, Qt::LeftButton);
  EXPECT_FALSE(pCheck->isChecked());
  QTest::mouseClick(Child<QPushButton>(dlg, "OkButton"), Qt::LeftButton);
  EXPECT_EQ(s.IsCheckUpdate, 1);
}

TEST(OptionDlg, StoredRatesSelectTheFirstItemTheyBeginWith)
{
  const struct {
    const char* pBitRate;
    const char* pBitItem;
    const char* pSampleRate;
    const char* pSampleItem;
  } cases[] = {
      {"192KBPS", "192kbps", "48000HZ", "48000Hz"},
      {"1", "16kbps", "4", "44100Hz"},
      {"32kbps", "32kbps", "96000Hz", "96000Hz"},
      {"999kbps", "", "12345Hz", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pBitRate) + " / " + c.pSampleRate);
    RecorderSettings s;
    s.ResetToDefaults();
    s.SetBitRateStr(c.pBitRate);
    s.SetSampleRateStr(c.pSampleRate);
    OptionDlg dlg(s);
    EXPECT_EQ(Child<QComboBox>(dlg, "BitRateCombo")->currentText(), QString::fromUtf8(c.pBitItem));
    EXPECT_EQ(Child<QComboBox>(dlg, "SampleRateCombo")->currentText(), QString::fromUtf8(c.pSampleItem));
    // Closing without any change must leave the stored strings exactly as set, so selecting at
    // open never writes back.
    dlg.reject();
    EXPECT_EQ(s.BitRateStr(), c.pBitRate) << "opening and closing changes no rate";
    EXPECT_EQ(s.SampleRateStr(), c.pSampleRate);
  }
}

TEST(OptionDlg, ChosenRateIsStoredAtOnce)
{
  RecorderSettings s;
  s.ResetToDefaults();
  OptionDlg dlg(s);
  dlg.show();
  auto* pBitRate = Child<QComboBox>(dlg, "BitRateCombo");
  pBitRate->setFocus();
  // Down from 128kbps gives 160kbps and Up from 44100Hz gives 32000Hz, each stored before OK is
  // pressed.
  QTest::keyClick(pBitRate, Qt::Key_Down);
  EXPECT_EQ(s.BitRateStr(), "160kbps");
  auto* pSampleRate = Child<QComboBox>(dlg, "SampleRateCombo");
  pSampleRate->setFocus();
  QTest::keyClick(pSampleRate, Qt::Key_Up);
  EXPECT_EQ(s.SampleRateStr(), "32000Hz");
  QTest::mouseClick(Child<QPushButton>(dlg, "OkButton"), Qt::LeftButton);
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // RateNumber is expected to read the leading number of the stored string: "160kbps" gives 160.
  EXPECT_EQ(RateNumber(s.BitRateStr()), 160);
  EXPECT_EQ(RateNumber(s.SampleRateStr()), 32000);
}

// The format is chosen from the list and stored at once; only its fields show: MP3 its two rates,
// FLAC its compression level, Opus its bit rate (each stored at once too).
TEST(OptionDlg, FormatShowsOnlyItsFieldsAndIsStoredAtOnce)
{
  RecorderSettings s;
  s.ResetToDefaults();
  OptionDlg dlg(s);
  dlg.show();
  auto* pFormat = Child<QComboBox>(dlg, "FormatCombo");
  auto* pBitRate = Child<QComboBox>(dlg, "BitRateCombo");
  auto* pSampleRate = Child<QComboBox>(dlg, "SampleRateCombo");
  auto* pOpusBitRate = Child<QComboBox>(dlg, "OpusBitRateCombo");
  auto* pFlacLevel = Child<QComboBox>(dlg, "FlacLevelCombo");
  EXPECT_EQ(pFormat->count(), 3);
  EXPECT_EQ(pOpusBitRate->accessibleName(), QStringLiteral("Bit Rate"));
  EXPECT_EQ(pFlacLevel->accessibleName(), QStringLiteral("Compression Level"));
  // One item per level, from kMinFlacLevel to kMaxFlacLevel inclusive.
  EXPECT_EQ(pFlacLevel->count(), RecorderSettings::kMaxFlacLevel - RecorderSettings::kMinFlacLevel + 1);
  const struct {
    int32_t nFormat;
    bool bMp3Fields, bOpusField, bFlacField;
  } cases[] = {{RecorderSettings::kFormatFlac, false, false, true},
               {RecorderSettings::kFormatOpus, false, true, false},
               {RecorderSettings::kFormatMp3, true, false, false}};
  pFormat->setFocus();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nFormat);
    // Format values are used as item indices. From MP3, Down reaches FLAC, Down again reaches
    // Opus, and Home returns to MP3, which is first in the list.
    QTest::keyClick(pFormat, c.nFormat > pFormat->currentIndex() ? Qt::Key_Down : Qt::Key_Home);
    EXPECT_EQ(s.Format, c.nFormat);
    EXPECT_EQ(pBitRate->isVisible(), c.bMp3Fields);
    EXPECT_EQ(pSampleRate->isVisible(), c.bMp3Fields);
    EXPECT_EQ(pOpusBitRate->isVisible(), c.bOpusField);
    EXPECT_EQ(pFlacLevel->isVisible(), c.bFlacField);
    if (c.bOpusField) {
      // Opus opens on 160kbps. One Down stores 192 as a plain kbps number.
      EXPECT_EQ(pOpusBitRate->currentText(), QStringLiteral("160kbps"));
      pOpusBitRate->setFocus();
      QTest::keyClick(pOpusBitRate, Qt::Key_Down);
      EXPECT_EQ(s.OpusBitRateKbps, 192);
      pFormat->setFocus();
    }
    if (c.bFlacField) {
      // FLAC opens on level 5. End stores 8, Home stores 0 and Down stores 1, and that last value
      // is what the reopened dialog must show.
      EXPECT_EQ(pFlacLevel->currentText(), QStringLiteral("5 (default)"));
      pFlacLevel->setFocus();
      QTest::keyClick(pFlacLevel, Qt::Key_End);
      EXPECT_EQ(s.FlacLevel, 8);
      QTest::keyClick(pFlacLevel, Qt::Key_Home);
      EXPECT_EQ(s.FlacLevel, 0);
      QTest::keyClick(pFlacLevel, Qt::Key_Down);
      EXPECT_EQ(s.FlacLevel, 1);
      pFormat->setFocus();
    }
  }
  // Switching formats leaves the other formats' settings as they were.
  EXPECT_EQ(s.BitRateStr(), "128kbps") << "MP3's rates stay as they were";
  EXPECT_EQ(s.OpusBitRateKbps, 192) << "Opus's bit rate stays as chosen";

  // A stored level is the one shown when the dialog opens again.
  s.Format = RecorderSettings::kFormatFlac;
  OptionDlg again(s);
  again.show();
  // Index 1 is level 1 because the levels start at kMinFlacLevel, which the earlier Home press
  // showed to be 0.
  EXPECT_EQ(Child<QComboBox>(again, "FlacLevelCombo")->currentIndex(), 1);
  EXPECT_TRUE(Child<QComboBox>(again, "FlacLevelCombo")->isVisible());
}

// Pairs MP3 cannot carry as chosen are marked: the items say what the file gets in their tooltips,
// and the note under the lists says it for the chosen pair; pairs MP3 carries have no mark.
TEST(OptionDlg, RatePairsThatMp3CannotCarryAreMarked)
{
  struct Case {
    const char* pBitRate;
    const char* pSampleRate;
    const char* pNote; // empty: no note
  };
  // The note names what the file really gets. For example, 320 kbit/s at 22050 Hz falls back to
  // 160, 16 kbit/s at 44100 Hz rises to 32, and 96000 Hz drops to 48000 Hz with the bit rate kept.
  const Case cases[] = {
      {"320kbps", "22050Hz", "MP3 has no 320 kbit/s at 22050 Hz: the file gets 160 kbit/s."},
      {"16kbps", "44100Hz", "MP3 has no 16 kbit/s at 44100 Hz: the file gets 32 kbit/s."},
      {"128kbps", "96000Hz", "MP3 has no 128 kbit/s at 96000 Hz: the file gets 128 kbit/s at 48000 Hz."},
      {"128kbps", "44100Hz", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pBitRate + std::string(" ") + c.pSampleRate);
    RecorderSettings s;
    s.ResetToDefaults();
    s.SetBitRateStr(c.pBitRate);
    s.SetSampleRateStr(c.pSampleRate);
    OptionDlg dlg(s);
    dlg.show();
    auto* pNote = Child<QLabel>(dlg, "RateNote");
    EXPECT_EQ(pNote->text(), QLatin1String(c.pNote));
    // The note is shown only when it has text.
    EXPECT_EQ(pNote->isVisible(), *c.pNote != 0);
    auto* pBitRate = Child<QComboBox>(dlg, "BitRateCombo");
    EXPECT_EQ(pBitRate->currentText(), QLatin1String(c.pBitRate)) << "the items keep their texts";
    // Among these cases, the 320kbps item carries a tooltip only when the sample rate is 22050Hz.
    const QString strTip =
        pBitRate->itemData(pBitRate->findText(QStringLiteral("320kbps")), Qt::ToolTipRole).toString();
    EXPECT_EQ(strTip.isEmpty(), std::string(c.pSampleRate) != "22050Hz") << strTip.toStdString();
    auto* pSampleRate = Child<QComboBox>(dlg, "SampleRateCombo");
    // The 96000Hz item warns whatever bit rate is chosen.
    EXPECT_EQ(
        pSampleRate->itemData(pSampleRate->findText(QStringLiteral("96000Hz")), Qt::ToolTipRole).toString(),
        QStringLiteral("MP3 has no 96000 Hz: the file gets 48000 Hz."));
  }
}

TEST(OptionDlg, NowPlayingSettingsShowAndStoreAtOnce)
{
  RecorderSettings s;
  s.ResetToDefaults();
  s.SetTrackNamePattern("%title%");
  OptionDlg dlg(s);
  dlg.show();
  auto* pTags = Child<QCheckBox>(dlg, "WriteTagsCheck");
  auto* pSplit = Child<QCheckBox>(dlg, "SplitOnTrackChangeCheck");
  auto* pPattern = Child<QLineEdit>(dlg, "TrackNamePatternEdit");
  // Tag writing and splitting on track change are on after ResetToDefaults.
  EXPECT_TRUE(pTags->isChecked());
  EXPECT_TRUE(pSplit->isChecked());
  EXPECT_EQ(pPattern->text(), QStringLiteral("%title%"));

  QTest::mouseClick(pTags, Qt::LeftButton);
  QTest::mouseClick(pSplit, Qt::LeftButton);
  pPattern->clear();
  QTest::keyClicks(pPattern, QStringLiteral("%artist% - %title%"));
  EXPECT_EQ(s.IsWriteTags, 0);
  EXPECT_EQ(s.IsSplitOnTrackChange, 0);
  EXPECT_EQ(s.TrackNamePattern(), "%artist% - %title%");
  // Ctrl+A then Delete empties the pattern in one edit, and the empty string is stored as it is.
  QTest::keyClick(pPattern, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(pPattern, Qt::Key_Delete);
  EXPECT_EQ(s.TrackNamePattern(), "") << "empty: names by time";
  EXPECT_GE(dlg.height(), 348);
}

namespace {

// Programs that start or stop playing while the dialog is open come and go in its list; the boxes
// the user set stay as set, a checked program that stops stays listed; "only" with nothing checked
// says that everything is recorded.
TEST(OptionDlg, ProgramsListFollowsWhatPlaysAndSaysWhenNothingIsChecked)
{
  RecorderSettings s;
  s.ResetToDefaults();
  // "Only" mode with a saved program that is not among those playing.
  s.RecordSource = RecorderSettings::kSourceOnly;
  s.SetRecordPrograms({"chime"});
  std::vector<CWaveBackend::CProgram> playing = {{"firefox", "Firefox", ""}};
  OptionDlg dlg(s);
  // SetPrograms fills the list at once. The source lambda captures playing by reference, so later
  // edits to the vector change what the next poll returns, and nAsked counts the polls.
  dlg.SetPrograms(ProgramChoice::Choosable(playing, {}));
  int nAsked = 0;
  dlg.SetProgramSource(
      [&] {
        ++nAsked;
        return ProgramChoice::Choosable(playing, {});
      },
      20);
  dlg.show();
  auto* pList = Child<QListWidget>(dlg, "RecordProgramsList");
  auto* pNote = Child<QLabel>(dlg, "EmptyChoiceNote");
  // Renders the list as item texts, each with "+" when checked, joined by "|".
  const auto rows = [&] {
    QStringList list;
    for (int i = 0; i < pList->count(); ++i)
      list.append(pList->item(i)->text() + (pList->item(i)->checkState() == Qt::Checked ? QStringLiteral("+") : QString()));
    return list.join(QLatin1Char('|')).toStdString();
  };
  // Playing programs come first; the saved program follows, checked and marked as not playing.
  EXPECT_EQ(rows(), "Firefox|chime (not playing)+");
  EXPECT_FALSE(pNote->isVisible());
  // The user checks Firefox; Zoom starts playing: it appears, and the boxes stay.
  pList->setFocus();
  pList->setCurrentRow(0);
  // Space toggles the check box of the current row.
  QTest::keyClick(pList, Qt::Key_Space);
  playing.push_back({"zoom", "Zoom Meeting", ""});
  // qWaitFor keeps processing events for up to 5000 ms until a poll has added Zoom.
  ASSERT_TRUE(QTest::qWaitFor([&] { return pList->count() == 3; }, 5000)) << rows();
  EXPECT_EQ(rows(), "Firefox+|Zoom Meeting|chime (not playing)+");
  EXPECT_EQ(pList->currentRow(), 0) << "the current row stays on its program";
  // Everything stops: the checked ones stay, as not playing.
  playing.clear();
  ASSERT_TRUE(QTest::qWaitFor([&] { return pList->count() == 2; }, 5000)) << rows();
  // Only checked programs outlive their playing, both now marked as not playing, in this order.
  EXPECT_EQ(rows(), "chime (not playing)+|Firefox (not playing)+");
  // Nothing checked with "only": the note says everything is recorded; "everything" needs no note.
  for (int nRow : {0, 1}) {
    pList->setCurrentRow(nRow);
    QTest::keyClick(pList, Qt::Key_Space);
  }
  EXPECT_TRUE(pNote->isVisible());
  EXPECT_EQ(pNote->text(), QStringLiteral("Nothing is checked: everything that plays is recorded."));
  auto* pCombo = Child<QComboBox>(dlg, "RecordSourceCombo");
  // "Everything" needs no note, while "except" with nothing checked shows it again.
  pCombo->setCurrentIndex(RecorderSettings::kSourceAll);
  EXPECT_FALSE(pNote->isVisible());
  pCombo->setCurrentIndex(RecorderSettings::kSourceExcept);
  EXPECT_TRUE(pNote->isVisible());
  // Row 1 is Firefox in the order above, and checking it hides the note.
  pList->setCurrentRow(1);
  QTest::keyClick(pList, Qt::Key_Space);
  EXPECT_FALSE(pNote->isVisible());
  QTest::mouseClick(Child<QPushButton>(dlg, "OkButton"), Qt::LeftButton);
  EXPECT_EQ(s.RecordSource.load(), RecorderSettings::kSourceExcept);
  // OK stores "except" with Firefox alone, since chime was unchecked.
  EXPECT_EQ(s.RecordPrograms(), std::vector<std::string>{"firefox"});
  // More than one call shows that the list was polled again after the first fill.
  EXPECT_GT(nAsked, 1);
}

} // namespace
