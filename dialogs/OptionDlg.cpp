/*
 * Builds the options dialog over a RecorderSettings and keeps the two in step. The constructor
 * builds every control in BuildControls and then fills the controls from the settings in
 * LoadFromSettings. Most edits go into the settings at once through the connected handlers, and
 * Cancel does not undo them; only the record source and its checked programs wait for accept.
 * FillPrograms rebuilds the program list from the offered programs, the stored ones and the ones
 * checked now. An optional timer pulls fresh offers while the dialog is visible. ShowFormatFields
 * and MarkRates keep the visible rows and the rate hints in step with the chosen format and rates.
 */
#include "OptionDlg.h"

#include "CSpinNumberEdit.h"
#include "EncoderStream.h"
#include "RecorderSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Size of the dialog and of its background picture, in pixels.
constexpr int kOptionWidthPx = 461;
constexpr int kOptionHeightPx = 348;

QLabel* MakeLabel(const char* pText, QWidget* pParent)
{
  // The text is translated in the "OptionDlg" context, the same context the QT_TR_NOOP marks in
  // this file use, so pText must be the untranslated literal.
  return new QLabel(QCoreApplication::translate("OptionDlg", pText), pParent);
}

// A check box without text: its text is a separate label beside it, which does not toggle it. Screen
// readers name it by pName.
QCheckBox* MakeCheck(const char* pObjectName, const char* pName, QWidget* pParent)
{
  auto* pCheck = new QCheckBox(pParent);
  pCheck->setObjectName(QLatin1String(pObjectName));
  // The check box has no text of its own, so without this accessible name it would reach screen
  // readers unnamed.
  pCheck->setAccessibleName(QCoreApplication::translate("OptionDlg", pName));
  return pCheck;
}

// A field's label, which also names the field for screen readers.
QLabel* MakeBuddyLabel(const char* pText, QWidget* pField, QWidget* pParent)
{
  QLabel* pLabel = MakeLabel(pText, pParent);
  pLabel->setBuddy(pField);
  // Without the colon, also a French " :" or a full-width "：".
  QString strName = pLabel->text();
  // Trailing colons and white space are stripped, so "Bit Rate:" gives the accessible name "Bit
  // Rate" and "Programs :" gives "Programs".
  while (!strName.isEmpty() &&
         (strName.back() == QLatin1Char(':') || strName.back() == QChar(0xFF1A) || strName.back().isSpace()))
    strName.chop(1);
  pField->setAccessibleName(strName);
  return pLabel;
}

// The items of a list of the settings store, in its order.
template <size_t N> QStringList ItemList(const std::array<const char*, N>& items)
{
  QStringList list;
  // fromLatin1 suits these items because they are plain ASCII texts.
  for (const char* szItem : items)
    list.append(QString::fromLatin1(szItem));
  return list;
}

// Selects the first item that begins with strStored, without regard to case; none if no item does.
void SelectByPrefix(QComboBox* pCombo, const QString& strStored)
{
  // MatchStartsWith without MatchCaseSensitive ignores case, so a stored "128" or "128KBPS"
  // selects "128kbps". An empty text selects nothing (-1), because every item starts with the
  // empty string and the first item would otherwise match.
  const int nIndex = strStored.isEmpty() ? -1 : pCombo->findText(strStored, Qt::MatchStartsWith);
  pCombo->setCurrentIndex(nIndex);
}

} // namespace

// Delegates to the other constructor with the process-wide settings.
OptionDlg::OptionDlg(QWidget* pParent) : OptionDlg(Settings(), pParent) {}

OptionDlg::OptionDlg(RecorderSettings& settings, QWidget* pParent) : QDialog(pParent), m_settings(settings)
{
  setWindowTitle(tr("Option"));
  // BuildControls must come first, because LoadFromSettings writes into the controls it creates.
  BuildControls();
  LoadFromSettings();
}

QStringList OptionDlg::BitRateItems()
{
  return ItemList(RecorderSettings::kBitRateItems);
}

QStringList OptionDlg::SampleRateItems()
{
  return ItemList(RecorderSettings::kSampleRateItems);
}

void OptionDlg::BuildControls()
{
  // The picture lies under every control and always covers the whole client area: drawn at its
  // natural size in the top-left corner, and enlarged only when a large font makes the dialog bigger
  // than the picture (see paintEvent). Without it the dialog keeps its plain background.
  m_background = QPixmap(QStringLiteral(":/calderwave/OptionBackground.png"));

  auto* pOutputGroup = new QGroupBox(tr("Output Format:"), this);
  auto* pOutputGrid = new QGridLayout(pOutputGroup);
  m_pFormatCombo = new QComboBox(pOutputGroup);
  m_pFormatCombo->setObjectName(QStringLiteral("FormatCombo"));
  // In the order of the format numbers of the settings.
  m_pFormatCombo->addItem(tr("MP3-MPEG Layer-3 Audio(*mp3)"));
  m_pFormatCombo->addItem(tr("FLAC-Free Lossless Audio(*flac)"));
  m_pFormatCombo->addItem(tr("Opus-Ogg Opus Audio(*opus)"));
  m_pOpusBitRateCombo = new QComboBox(pOutputGroup);
  m_pOpusBitRateCombo->setObjectName(QStringLiteral("OpusBitRateCombo"));
  m_pOpusBitRateCombo->addItems(OpusBitRateItems());
  m_pFlacLevelCombo = new QComboBox(pOutputGroup);
  m_pFlacLevelCombo->setObjectName(QStringLiteral("FlacLevelCombo"));
  m_pFlacLevelCombo->addItems(FlacLevelItems());
  m_pBitRateCombo = new QComboBox(pOutputGroup);
  m_pBitRateCombo->setObjectName(QStringLiteral("BitRateCombo"));
  m_pBitRateCombo->addItems(BitRateItems());
  m_pSampleRateCombo = new QComboBox(pOutputGroup);
  m_pSampleRateCombo->setObjectName(QStringLiteral("SampleRateCombo"));
  m_pSampleRateCombo->addItems(SampleRateItems());
  // Labels sit in column 0 and fields in column 1. Rows 1 and 2 hold MP3's bit rate and sample
  // rate.
  pOutputGrid->addWidget(MakeBuddyLabel(QT_TR_NOOP("Audio Recording:"), m_pFormatCombo, pOutputGroup), 0, 0);
  pOutputGrid->addWidget(m_pFormatCombo, 0, 1);
  pOutputGrid->addWidget(MakeBuddyLabel(QT_TR_NOOP("Bit Rate:"), m_pBitRateCombo, pOutputGroup), 1, 0);
  pOutputGrid->addWidget(m_pBitRateCombo, 1, 1, Qt::AlignLeft);
  pOutputGrid->addWidget(MakeBuddyLabel(QT_TR_NOOP("Sample Rate:"), m_pSampleRateCombo, pOutputGroup), 2, 0);
  pOutputGrid->addWidget(m_pSampleRateCombo, 2, 1, Qt::AlignLeft);
  // Opus's bit rate and FLAC's compression level take the place of MP3's two rows.
  m_pOpusBitRateLabel = MakeBuddyLabel(QT_TR_NOOP("Bit Rate:"), m_pOpusBitRateCombo, pOutputGroup);
  // The Opus row and the FLAC row below share grid row 1 with MP3's bit rate. ShowFormatFields
  // keeps only one format's widgets visible there.
  pOutputGrid->addWidget(m_pOpusBitRateLabel, 1, 0);
  pOutputGrid->addWidget(m_pOpusBitRateCombo, 1, 1, Qt::AlignLeft);
  m_pFlacLevelLabel = MakeBuddyLabel(QT_TR_NOOP("Compression Level:"), m_pFlacLevelCombo, pOutputGroup);
  m_pFlacLevelCombo->setToolTip(
      tr("Every level keeps the same audio; a higher one takes more time for a smaller file."));
  pOutputGrid->addWidget(m_pFlacLevelLabel, 1, 0);
  pOutputGrid->addWidget(m_pFlacLevelCombo, 1, 1, Qt::AlignLeft);
  m_mp3Fields = {pOutputGrid->itemAtPosition(1, 0)->widget(), m_pBitRateCombo,
                 pOutputGrid->itemAtPosition(2, 0)->widget(), m_pSampleRateCombo};
  // What the file gets when MP3 cannot carry the chosen pair.
  m_pRateNote = new QLabel(pOutputGroup);
  m_pRateNote->setObjectName(QStringLiteral("RateNote"));
  m_pRateNote->setWordWrap(true);
  // The note spans row 3 across all three columns. Column 2 takes the spare width, so the lists
  // keep their natural width at the left.
  pOutputGrid->addWidget(m_pRateNote, 3, 0, 1, 3);
  pOutputGrid->setColumnStretch(2, 1);

  auto* pControlGroup = new QGroupBox(tr("Control:"), this);
  auto* pControlGrid = new QGridLayout(pControlGroup);
  m_pAutoSplitCheck = MakeCheck(
      "AutoSplitCheck", QT_TR_NOOP("Automatically split when the silence is more than"), pControlGroup);
  // The field corrects any typed number into the allowed range at once, and its ValueChanged
  // stores that number.
  m_pAutoSplitTimeEdit = new CSpinNumberEdit(kMinAutoSplitTimeMs, kMaxAutoSplitTimeMs, pControlGroup);
  m_pAutoSplitTimeEdit->setObjectName(QStringLiteral("AutoSplitTimeEdit"));
  m_pAutoSplitTimeEdit->setAccessibleName(tr("Silence length, milliseconds"));
  m_pAutoNoSaveCheck =
      MakeCheck("AutoNoSaveCheck", QT_TR_NOOP("Do not save if the track is less than"), pControlGroup);
  m_pNotSaveTimeEdit = new CSpinNumberEdit(kMinNotSaveTimeS, kMaxNotSaveTimeS, pControlGroup);
  m_pNotSaveTimeEdit->setObjectName(QStringLiteral("NotSaveTimeEdit"));
  m_pNotSaveTimeEdit->setAccessibleName(tr("Shortest track saved, seconds"));
  m_pCheckUpdateCheck =
      MakeCheck("CheckUpdateCheck", QT_TR_NOOP("Check update automatically"), pControlGroup);

  auto* pSplitRow = new QHBoxLayout;
  // The text is a separate label in a row with the number field, so clicking the text does not
  // toggle the check box.
  pSplitRow->addWidget(
      MakeLabel(QT_TR_NOOP("Automatically split when the silence is more than"), pControlGroup));
  pSplitRow->addWidget(m_pAutoSplitTimeEdit);
  pSplitRow->addWidget(MakeLabel(QT_TR_NOOP("milliseconds."), pControlGroup));
  pSplitRow->addStretch(1);
  auto* pNoSaveRow = new QHBoxLayout;
  pNoSaveRow->addWidget(MakeLabel(QT_TR_NOOP("Do not save if the track is less than"), pControlGroup));
  pNoSaveRow->addWidget(m_pNotSaveTimeEdit);
  pNoSaveRow->addWidget(MakeLabel(QT_TR_NOOP("seconds."), pControlGroup));
  pNoSaveRow->addStretch(1);
  pControlGrid->addWidget(m_pAutoSplitCheck, 0, 0);
  pControlGrid->addLayout(pSplitRow, 0, 1);
  pControlGrid->addWidget(
      MakeLabel(QT_TR_NOOP("This feature enable music to be recorded one by one automatically."),
                pControlGroup),
      1, 1);
  pControlGrid->addWidget(m_pAutoNoSaveCheck, 2, 0);
  pControlGrid->addLayout(pNoSaveRow, 2, 1);
  pControlGrid->addWidget(m_pCheckUpdateCheck, 3, 0);
  m_pCheckUpdateLabel = MakeLabel(QT_TR_NOOP("Check update automatically."), pControlGroup);
  m_pCheckUpdateLabel->setObjectName(QStringLiteral("CheckUpdateLabel"));
  pControlGrid->addWidget(m_pCheckUpdateLabel, 3, 1);
  m_pNotifyTrackDoneCheck =
      MakeCheck("NotifyTrackDoneCheck", QT_TR_NOOP("Tell the desktop when a track is saved"), pControlGroup);
  pControlGrid->addWidget(m_pNotifyTrackDoneCheck, 4, 0);
  pControlGrid->addWidget(
      MakeLabel(QT_TR_NOOP("Tell the desktop when a track is saved (a notification for each track)."),
                pControlGroup),
      4, 1);
  pControlGrid->setColumnStretch(1, 1);

  // What the media player reports as playing: tags, splits and names of the tracks.
  auto* pPlayerGroup = new QGroupBox(tr("Now Playing:"), this);
  auto* pPlayerGrid = new QGridLayout(pPlayerGroup);
  m_pWriteTagsCheck = MakeCheck(
      "WriteTagsCheck", QT_TR_NOOP("Write the title, artist, album and cover into each track"), pPlayerGroup);
  m_pSplitOnTrackChangeCheck =
      MakeCheck("SplitOnTrackChangeCheck", QT_TR_NOOP("Start a new track when the player plays the next one"),
                pPlayerGroup);
  m_pTrackNamePatternEdit = new QLineEdit(pPlayerGroup);
  m_pTrackNamePatternEdit->setObjectName(QStringLiteral("TrackNamePatternEdit"));
  m_pTrackNamePatternEdit->setPlaceholderText(QStringLiteral("%artist% - %title%"));
  m_pTrackNamePatternEdit->setToolTip(
      tr("%artist%, %title%, %album% and %track% are replaced by what the player reports; "
         "empty: tracks are named by the time they began."));
  pPlayerGrid->addWidget(m_pWriteTagsCheck, 0, 0);
  pPlayerGrid->addWidget(
      MakeLabel(QT_TR_NOOP("Write the title, artist, album and cover into each track."), pPlayerGroup), 0, 1);
  pPlayerGrid->addWidget(m_pSplitOnTrackChangeCheck, 1, 0);
  pPlayerGrid->addWidget(
      MakeLabel(QT_TR_NOOP("Start a new track when the player plays the next one."), pPlayerGroup), 1, 1);
  auto* pNameRow = new QHBoxLayout;
  pNameRow->setSpacing(4);
  pNameRow->addWidget(MakeBuddyLabel(QT_TR_NOOP("Name tracks:"), m_pTrackNamePatternEdit, pPlayerGroup));
  pNameRow->addWidget(m_pTrackNamePatternEdit, 1);
  pPlayerGrid->addLayout(pNameRow, 2, 1);
  pPlayerGrid->setHorizontalSpacing(4);
  pPlayerGrid->setColumnStretch(1, 1);

  // What is recorded: stored by OK only (see accept).
  auto* pSourceGroup = new QGroupBox(tr("Record From:"), this);
  auto* pSourceGrid = new QGridLayout(pSourceGroup);
  m_pRecordSourceCombo = new QComboBox(pSourceGroup);
  m_pRecordSourceCombo->setObjectName(QStringLiteral("RecordSourceCombo"));
  // In the order of the source numbers of the settings.
  m_pRecordSourceCombo->addItem(tr("Everything that plays"));
  m_pRecordSourceCombo->addItem(tr("Only the checked programs"));
  m_pRecordSourceCombo->addItem(tr("Everything except the checked programs"));
  m_pRecordProgramsList = new QListWidget(pSourceGroup);
  m_pRecordProgramsList->setObjectName(QStringLiteral("RecordProgramsList"));
  m_pRecordProgramsList->setToolTip(tr("The programs playing now and those chosen before; "
                                       "Space checks or unchecks the current one."));
  // About five lines of text plus 8 px for the frame, so the list does not push the buttons down.
  m_pRecordProgramsList->setMaximumHeight(m_pRecordProgramsList->fontMetrics().height() * 5 + 8);
  pSourceGrid->addWidget(MakeBuddyLabel(QT_TR_NOOP("Record:"), m_pRecordSourceCombo, pSourceGroup), 0, 0);
  pSourceGrid->addWidget(m_pRecordSourceCombo, 0, 1, Qt::AlignLeft);
  pSourceGrid->addWidget(MakeBuddyLabel(QT_TR_NOOP("Programs:"), m_pRecordProgramsList, pSourceGroup), 1, 0,
                         Qt::AlignTop);
  pSourceGrid->addWidget(m_pRecordProgramsList, 1, 1);
  // Stays hidden until ShowEmptyChoiceNote finds "only" or "except" chosen with no program
  // checked.
  m_pEmptyChoiceNote = new QLabel(tr("Nothing is checked: everything that plays is recorded."), pSourceGroup);
  m_pEmptyChoiceNote->setObjectName(QStringLiteral("EmptyChoiceNote"));
  m_pEmptyChoiceNote->setWordWrap(true);
  m_pEmptyChoiceNote->hide();
  pSourceGrid->addWidget(m_pEmptyChoiceNote, 2, 1);
  // Both a change of source and a check toggled in the list recompute whether the note shows.
  connect(m_pRecordSourceCombo, &QComboBox::currentIndexChanged, this, &OptionDlg::ShowEmptyChoiceNote);
  connect(m_pRecordProgramsList, &QListWidget::itemChanged, this, &OptionDlg::ShowEmptyChoiceNote);
  pSourceGrid->setColumnStretch(1, 1);

  auto* pOkButton = new QPushButton(tr("OK"), this);
  pOkButton->setObjectName(QStringLiteral("OkButton"));
  pOkButton->setDefault(true);
  auto* pCancelButton = new QPushButton(tr("Cancel"), this);
  pCancelButton->setObjectName(QStringLiteral("CancelButton"));
  // OK runs the accept override below, which stores the record source; Cancel only closes the
  // dialog.
  connect(pOkButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(pCancelButton, &QPushButton::clicked, this, &QDialog::reject);
  auto* pButtonRow = new QHBoxLayout;
  pButtonRow->addStretch(1);
  pButtonRow->addWidget(pOkButton);
  pButtonRow->addWidget(pCancelButton);

  auto* pRoot = new QVBoxLayout(this);
  pRoot->setContentsMargins(10, 8, 10, 8);
  pControlGrid->setHorizontalSpacing(4);
  pSplitRow->setSpacing(4);
  pNoSaveRow->setSpacing(4);
  pRoot->addWidget(pOutputGroup);
  pRoot->addWidget(pControlGroup);
  pRoot->addWidget(pPlayerGroup);
  pRoot->addWidget(pSourceGroup);
  pRoot->addStretch(1);
  pRoot->addLayout(pButtonRow);
  // At least the picture's size; more only when the fonts need it.
  pRoot->setSizeConstraint(QLayout::SetMinimumSize);
  // The dialog opens at least at the picture's size. For example, contents that need 420x380 px
  // give a 461x380 px dialog.
  resize(sizeHint().expandedTo(QSize(kOptionWidthPx, kOptionHeightPx)));

  // Each edit is stored at once. The combo boxes store only what the user picks (by the list or the
  // keyboard), so an untouched box without a selection never blanks its setting.
  connect(m_pFormatCombo, &QComboBox::activated, this, [this](int nIndex) {
    m_settings.Format = nIndex;
    ShowFormatFields();
  });
  connect(m_pOpusBitRateCombo, &QComboBox::activated, this, [this](int) {
    // The number is read from the item's text, so "160kbps" stores 160.
    m_settings.OpusBitRateKbps = RateNumber(m_pOpusBitRateCombo->currentText().toStdString());
  });
  connect(m_pFlacLevelCombo, &QComboBox::activated, this,
          [this](int nIndex) { m_settings.FlacLevel = RecorderSettings::kMinFlacLevel + nIndex; });
  connect(m_pBitRateCombo, &QComboBox::activated, this, [this](int) {
    // MarkRates follows each change of either rate, because the hints depend on the pair.
    m_settings.SetBitRateStr(m_pBitRateCombo->currentText().toStdString());
    MarkRates();
  });
  connect(m_pSampleRateCombo, &QComboBox::activated, this, [this](int) {
    m_settings.SetSampleRateStr(m_pSampleRateCombo->currentText().toStdString());
    MarkRates();
  });
  connect(m_pAutoSplitTimeEdit, &CSpinNumberEdit::ValueChanged, this,
          [this](int nValue) { m_settings.AutoSplitTime = nValue; });
  connect(m_pNotSaveTimeEdit, &CSpinNumberEdit::ValueChanged, this,
          [this](int nValue) { m_settings.NotSaveTime = nValue; });
  connect(m_pAutoSplitCheck, &QCheckBox::clicked, this,
          [this](bool bChecked) { m_settings.IsAutoSplitTime = bChecked ? 1 : 0; });
  connect(m_pAutoNoSaveCheck, &QCheckBox::clicked, this,
          [this](bool bChecked) { m_settings.IsAutoNoSave = bChecked ? 1 : 0; });
  connect(m_pCheckUpdateCheck, &QCheckBox::clicked, this,
          [this](bool bChecked) { m_settings.IsCheckUpdate = bChecked ? 1 : 0; });
  connect(m_pNotifyTrackDoneCheck, &QCheckBox::clicked, this,
          [this](bool bChecked) { m_settings.IsNotifyTrackDone = bChecked ? 1 : 0; });
  connect(m_pWriteTagsCheck, &QCheckBox::clicked, this,
          [this](bool bChecked) { m_settings.IsWriteTags = bChecked ? 1 : 0; });
  connect(m_pSplitOnTrackChangeCheck, &QCheckBox::clicked, this,
          [this](bool bChecked) { m_settings.IsSplitOnTrackChange = bChecked ? 1 : 0; });
  // textEdited fires only on typing, so the setText in LoadFromSettings does not rewrite the
  // stored pattern.
  connect(m_pTrackNamePatternEdit, &QLineEdit::textEdited, this,
          [this](const QString& strText) { m_settings.SetTrackNamePattern(strText.toStdString()); });
}

void OptionDlg::LoadFromSettings()
{
  m_pFormatCombo->setCurrentIndex(m_settings.Format);
  // The stored Opus rate is written as "<n>kbps" to find its item, so a rate not in the list
  // selects nothing.
  SelectByPrefix(m_pOpusBitRateCombo, QStringLiteral("%1kbps").arg(m_settings.OpusBitRateKbps.load()));
  m_pFlacLevelCombo->setCurrentIndex(m_settings.FlacLevel - RecorderSettings::kMinFlacLevel);
  SelectByPrefix(m_pBitRateCombo, QString::fromStdString(m_settings.BitRateStr()));
  SelectByPrefix(m_pSampleRateCombo, QString::fromStdString(m_settings.SampleRateStr()));
  // Writing a field corrects an out-of-range stored value and stores the correction.
  m_pAutoSplitTimeEdit->SetValue(m_settings.AutoSplitTime);
  m_pNotSaveTimeEdit->SetValue(m_settings.NotSaveTime);
  // The check boxes are set with setChecked, which raises no clicked, so loading leaves the flags
  // as stored.
  m_pAutoSplitCheck->setChecked(m_settings.IsAutoSplitTime != 0);
  m_pAutoNoSaveCheck->setChecked(m_settings.IsAutoNoSave != 0);
  m_pCheckUpdateCheck->setChecked(m_settings.IsCheckUpdate != 0);
  m_pWriteTagsCheck->setChecked(m_settings.IsWriteTags != 0);
  m_pNotifyTrackDoneCheck->setChecked(m_settings.IsNotifyTrackDone != 0);
  m_pSplitOnTrackChangeCheck->setChecked(m_settings.IsSplitOnTrackChange != 0);
  m_pTrackNamePatternEdit->setText(QString::fromStdString(m_settings.TrackNamePattern()));
  // MarkRates runs before ShowFormatFields: MarkRates may show the note, and ShowFormatFields then
  // hides it again unless the format is MP3.
  MarkRates();
  ShowFormatFields();
  // This raises currentIndexChanged and so ShowEmptyChoiceNote, before the list is filled;
  // FillPrograms recomputes the note at its end.
  m_pRecordSourceCombo->setCurrentIndex(m_settings.RecordSource);
  // Fills the list with no running programs, so only the stored programs appear, each of them
  // checked.
  SetPrograms({});
}

void OptionDlg::SetPrograms(const std::vector<CChoosableProgram>& programs)
{
  // Clearing the texts makes FillPrograms' "same list" test fail. The list is then always rebuilt,
  // and the checks are reset to the stored programs.
  m_programTexts.clear(); // always filled anew
  FillPrograms(programs, m_settings.RecordPrograms());
}

void OptionDlg::SetProgramSource(std::function<std::vector<CChoosableProgram>()> source, int nIntervalMs)
{
  m_programSource = std::move(source);
  // The timer is created once. Each later call only replaces the source and restarts the timer at
  // the new interval.
  if (!m_pProgramTimer) {
    m_pProgramTimer = new QTimer(this);
    // Ticks while the dialog is hidden are skipped, so the source is not called then.
    connect(m_pProgramTimer, &QTimer::timeout, this, [this] {
      if (isVisible())
        RefreshPrograms();
    });
  }
  m_pProgramTimer->start(nIntervalMs);
}

void OptionDlg::RefreshPrograms()
{
  // A refresh keeps the user's current checks rather than the stored ones, so ticks do not undo
  // unsaved choices.
  if (m_programSource)
    FillPrograms(m_programSource(), CheckedPrograms());
}

std::vector<std::string> OptionDlg::CheckedPrograms() const
{
  std::vector<std::string> programs;
  for (int i = 0; i < m_pRecordProgramsList->count(); ++i)
    if (m_pRecordProgramsList->item(i)->checkState() == Qt::Checked)
      programs.push_back(m_programNames[static_cast<size_t>(i)]);
  return programs;
}

void OptionDlg::ShowEmptyChoiceNote()
{
  // Indexes 1 and 2 are "only" and "except". With no program checked the note shows, and accept
  // then stores ProgramChoice::EffectiveSource's result for that case.
  m_pEmptyChoiceNote->setVisible(m_pRecordSourceCombo->currentIndex() > 0 && CheckedPrograms().empty());
}

void OptionDlg::FillPrograms(const std::vector<CChoosableProgram>& programs, const std::vector<std::string>& checked)
{
  // chosen is the stored programs followed by the checked ones not yet among them, without
  // repeats. These are offered even when they are not playing.
  std::vector<std::string> chosen = m_settings.RecordPrograms();
  for (const std::string& strName : checked)
    if (std::find(chosen.begin(), chosen.end(), strName) == chosen.end())
      chosen.push_back(strName);
  std::vector<CChoosableProgram> offered = programs;
  // Each program that ProgramChoice::Choosable yields for chosen and that is not already offered
  // is added after the offered ones.
  for (CChoosableProgram program : ProgramChoice::Choosable({}, chosen))
    if (std::none_of(offered.begin(), offered.end(),
                     [&](const CChoosableProgram& other) { return other.strName == program.strName; })) {
      // A program that stopped while listed keeps the label it had.
      const auto it = std::find(m_programNames.begin(), m_programNames.end(), program.strName);
      if (it != m_programNames.end())
        program.strLabel = m_programLabels[static_cast<size_t>(it - m_programNames.begin())];
      offered.push_back(program);
    }
  std::vector<std::string> names;
  std::vector<QString> texts;
  std::vector<QString> labels;
  for (const CChoosableProgram& program : offered) {
    names.push_back(program.strName);
    labels.push_back(program.strLabel);
    // Plain text only: an item's text is never taken for markup.
    texts.push_back(program.bPlaying ? program.strLabel : tr("%1 (not playing)").arg(program.strLabel));
  }
  // The same list again: nothing to disturb (the current row, the focus, a box being clicked).
  if (names == m_programNames && texts == m_programTexts)
    return;
  // The current row's program is remembered by name and made current again in the new list. If
  // that program is gone, the first row becomes current.
  const int nOldRow = m_pRecordProgramsList->currentRow();
  const std::string strCurrent =
      nOldRow >= 0 && static_cast<size_t>(nOldRow) < m_programNames.size() ? m_programNames[static_cast<size_t>(nOldRow)]
                                                                          : std::string();
  // The blocker stops clear and setCheckState from raising itemChanged for every item, so the note
  // is recomputed only once, at the end.
  const QSignalBlocker blocker(m_pRecordProgramsList);
  m_pRecordProgramsList->clear();
  int nCurrentRow = 0;
  for (size_t i = 0; i < offered.size(); ++i) {
    auto* pItem = new QListWidgetItem(texts[i], m_pRecordProgramsList);
    pItem->setIcon(ProgramChoice::ProgramIcon(offered[i].strIconName));
    pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    const bool bChecked = std::find(checked.begin(), checked.end(), names[i]) != checked.end();
    pItem->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    if (names[i] == strCurrent)
      nCurrentRow = static_cast<int>(i);
  }
  // The three vectors are replaced together, so names, texts and labels stay parallel to the new
  // rows.
  m_programNames = std::move(names);
  m_programTexts = std::move(texts);
  m_programLabels = std::move(labels);
  if (m_pRecordProgramsList->count() > 0)
    m_pRecordProgramsList->setCurrentRow(nCurrentRow);
  ShowEmptyChoiceNote();
}

void OptionDlg::accept()
{
  std::vector<std::string> programs = CheckedPrograms();
  // A combo without a selection (-1) counts as index 0. The source actually stored is what
  // ProgramChoice::EffectiveSource makes of the index and the checked programs.
  const int32_t nSource =
      ProgramChoice::EffectiveSource(std::max(m_pRecordSourceCombo->currentIndex(), 0), programs);
  // The programs are stored before the source. Both are stored only here, so Cancel keeps the old
  // source and programs.
  m_settings.SetRecordPrograms(std::move(programs));
  m_settings.RecordSource = nSource;
  QDialog::accept();
}

void OptionDlg::ShowFormatFields()
{
  // The format is read from the settings, not from the combo box, so this also works when called
  // from LoadFromSettings.
  const int32_t nFormat = m_settings.Format;
  for (QWidget* pField : m_mp3Fields)
    pField->setVisible(nFormat == RecorderSettings::kFormatMp3);
  // The note shows only for MP3, and only when MarkRates left a text in it.
  m_pRateNote->setVisible(nFormat == RecorderSettings::kFormatMp3 && !m_pRateNote->text().isEmpty());
  m_pOpusBitRateLabel->setVisible(nFormat == RecorderSettings::kFormatOpus);
  m_pOpusBitRateCombo->setVisible(nFormat == RecorderSettings::kFormatOpus);
  m_pFlacLevelLabel->setVisible(nFormat == RecorderSettings::kFormatFlac);
  m_pFlacLevelCombo->setVisible(nFormat == RecorderSettings::kFormatFlac);
}

QStringList OptionDlg::FlacLevelItems()
{
  QStringList items;
  // Builds the items "0 (fastest)", "5 (default)" and "8 (smallest)", with plain digits between
  // them. The item at index i stands for level kMinFlacLevel + i.
  for (int32_t nLevel = RecorderSettings::kMinFlacLevel; nLevel <= RecorderSettings::kMaxFlacLevel; ++nLevel)
    items.append(nLevel == RecorderSettings::kMinFlacLevel       ? tr("%1 (fastest)").arg(nLevel)
                 : nLevel == RecorderSettings::kDefaultFlacLevel ? tr("%1 (default)").arg(nLevel)
                 : nLevel == RecorderSettings::kMaxFlacLevel     ? tr("%1 (smallest)").arg(nLevel)
                                                                 : QString::number(nLevel));
  return items;
}

QStringList OptionDlg::OpusBitRateItems()
{
  // Every item lies within kMinOpusBitRateKbps..kMaxOpusBitRateKbps, so picking any of them keeps
  // the stored rate in range.
  return ItemList(std::array<const char*, 8>{"32kbps", "48kbps", "64kbps", "96kbps", "128kbps", "160kbps",
                                             "192kbps", "256kbps"});
}

void OptionDlg::MarkRates()
{
  // The items keep their texts (they are what the settings store); what the file gets instead is in
  // the item's tooltip, and for the chosen pair in the note under the lists.
  const int32_t nChosenHz = RateNumber(m_pSampleRateCombo->currentText().toStdString());
  // With no sample rate selected, the text is empty, so nChosenHz and nOutHz are 0 and each bit
  // rate below is compared with itself, giving no tooltips.
  const int32_t nOutHz = nChosenHz > 0 ? Mp3OutSampleRate(nChosenHz) : 0;
  for (int i = 0; i < m_pSampleRateCombo->count(); ++i) {
    const int32_t nHz = RateNumber(m_pSampleRateCombo->itemText(i).toStdString());
    // A sample rate that Mp3OutSampleRate keeps unchanged gets an empty QVariant, which clears any
    // old tooltip. Any other rate gets the sample-rate-only message.
    m_pSampleRateCombo->setItemData(
        i, Mp3OutSampleRate(nHz) == nHz ? QVariant() : QVariant(RateMark(0, nHz, 0, Mp3OutSampleRate(nHz))),
        Qt::ToolTipRole);
  }
  for (int i = 0; i < m_pBitRateCombo->count(); ++i) {
    const int32_t nKbps = RateNumber(m_pBitRateCombo->itemText(i).toStdString());
    // Each bit rate is checked against the output sample rate of the chosen one, since which bit
    // rates MP3 can carry depends on that rate.
    const int32_t nOutKbps = nOutHz > 0 ? Mp3BitRate(nKbps, nOutHz) : nKbps;
    m_pBitRateCombo->setItemData(
        i, nOutKbps == nKbps ? QVariant() : QVariant(RateMark(nKbps, nChosenHz, nOutKbps, nOutHz)),
        Qt::ToolTipRole);
  }
  const int32_t nChosenKbps = RateNumber(m_pBitRateCombo->currentText().toStdString());
  const int32_t nOutKbps = nOutHz > 0 ? Mp3BitRate(nChosenKbps, nOutHz) : nChosenKbps;
  // The note is set only when a sample rate and a bit rate are both selected and either of them
  // changes on output.
  const bool bChanged =
      nOutHz > 0 && m_pBitRateCombo->currentIndex() >= 0 && (nOutKbps != nChosenKbps || nOutHz != nChosenHz);
  m_pRateNote->setText(bChanged ? RateMark(nChosenKbps, nChosenHz, nOutKbps, nOutHz) : QString());
  m_pRateNote->setVisible(bChanged);
}

QString OptionDlg::RateMark(int nKbps, int nHz, int nOutKbps, int nOutHz)
{
  // A zero kbit/s marks a sample-rate-only message; the sample rate tooltips call it that way.
  if (nKbps == 0)
    return tr("MP3 has no %1 Hz: the file gets %2 Hz.").arg(nHz).arg(nOutHz);
  if (nOutHz == nHz)
    return tr("MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s.").arg(nKbps).arg(nHz).arg(nOutKbps);
  return tr("MP3 has no %1 kbit/s at %2 Hz: the file gets %3 kbit/s at %4 Hz.")
      .arg(nKbps)
      .arg(nHz)
      .arg(nOutKbps)
      .arg(nOutHz);
}

void OptionDlg::DisableUpdateCheck(const QString& strReason)
{
  // setChecked raises no clicked, so IsCheckUpdate in the settings keeps its value; only the check
  // box and its label are disabled and explained.
  m_pCheckUpdateCheck->setChecked(false);
  for (QWidget* pWidget :
       {static_cast<QWidget*>(m_pCheckUpdateCheck), static_cast<QWidget*>(m_pCheckUpdateLabel)}) {
    pWidget->setEnabled(false);
    pWidget->setToolTip(strReason);
  }
}

void OptionDlg::paintEvent(QPaintEvent* pEvent)
{
  // Painted rather than shown by a child, so that screen readers meet no unnamed picture.
  if (m_background.isNull()) {
    QDialog::paintEvent(pEvent);
    return;
  }
  QPainter painter(this);
  // The picture's size in logical pixels, so it is compared with the dialog's size on the same
  // scale at any device pixel ratio.
  const QSize pictureSize = m_background.deviceIndependentSize().toSize();
  if (pictureSize.width() >= width() && pictureSize.height() >= height()) {
    painter.drawPixmap(0, 0, m_background);
    return;
  }
  const qreal nRatio = m_background.devicePixelRatio();
  // Scaled in device pixels with KeepAspectRatioByExpanding, so it covers both sides and any
  // excess falls off the right or bottom edge. For example, a 461x348 picture under a 461x400
  // dialog is enlarged about 1.15 times, to about 530x400.
  QPixmap enlarged =
      m_background.scaled(size() * nRatio, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  enlarged.setDevicePixelRatio(nRatio);
  painter.drawPixmap(0, 0, enlarged);
}
