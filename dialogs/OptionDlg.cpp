#include "OptionDlg.h"

#include "CSpinNumberEdit.h"
#include "RecorderSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// Size of the dialog and of its background picture, in pixels.
constexpr int kOptionWidthPx = 461;
constexpr int kOptionHeightPx = 348;

QLabel* MakeLabel(const char* pText, QWidget* pParent)
{
  return new QLabel(QString::fromUtf8(pText), pParent);
}

// A check box without text: its text is a separate label beside it, which does not toggle it.
QCheckBox* MakeCheck(const char* pObjectName, QWidget* pParent)
{
  auto* pCheck = new QCheckBox(pParent);
  pCheck->setObjectName(QLatin1String(pObjectName));
  return pCheck;
}

// The items of a list of the settings store, in its order.
template <size_t N> QStringList ItemList(const std::array<const char*, N>& items)
{
  QStringList list;
  for (const char* szItem : items)
    list.append(QString::fromLatin1(szItem));
  return list;
}

// Selects the first item that begins with strStored, without regard to case; none if no item does.
void SelectByPrefix(QComboBox* pCombo, const QString& strStored)
{
  const int nIndex = strStored.isEmpty() ? -1 : pCombo->findText(strStored, Qt::MatchStartsWith);
  pCombo->setCurrentIndex(nIndex);
}

} // namespace

OptionDlg::OptionDlg(QWidget* pParent) : OptionDlg(Settings(), pParent) {}

OptionDlg::OptionDlg(RecorderSettings& settings, QWidget* pParent) : QDialog(pParent), m_settings(settings)
{
  setWindowTitle(QStringLiteral("Option"));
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
  // than the picture. Without it the dialog keeps its plain background.
  m_pBackground = new QLabel(this);
  m_pBackground->setObjectName(QStringLiteral("Background"));
  m_pBackground->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_background = QPixmap(QStringLiteral(":/calderwave/OptionBackground.png"));
  m_pBackground->lower();

  auto* pOutputGroup = new QGroupBox(QStringLiteral("Output Format:"), this);
  auto* pOutputGrid = new QGridLayout(pOutputGroup);
  m_pFormatCombo = new QComboBox(pOutputGroup);
  m_pFormatCombo->setObjectName(QStringLiteral("FormatCombo"));
  m_pFormatCombo->addItem(QStringLiteral("MP3-MPEG Layer-3 Audio(*mp3)"));
  m_pBitRateCombo = new QComboBox(pOutputGroup);
  m_pBitRateCombo->setObjectName(QStringLiteral("BitRateCombo"));
  m_pBitRateCombo->addItems(BitRateItems());
  m_pSampleRateCombo = new QComboBox(pOutputGroup);
  m_pSampleRateCombo->setObjectName(QStringLiteral("SampleRateCombo"));
  m_pSampleRateCombo->addItems(SampleRateItems());
  pOutputGrid->addWidget(MakeLabel("Audio Recording:", pOutputGroup), 0, 0);
  pOutputGrid->addWidget(m_pFormatCombo, 0, 1);
  pOutputGrid->addWidget(MakeLabel("Bit Rate:", pOutputGroup), 1, 0);
  pOutputGrid->addWidget(m_pBitRateCombo, 1, 1, Qt::AlignLeft);
  pOutputGrid->addWidget(MakeLabel("Sample Rate:", pOutputGroup), 2, 0);
  pOutputGrid->addWidget(m_pSampleRateCombo, 2, 1, Qt::AlignLeft);
  pOutputGrid->setColumnStretch(2, 1);

  auto* pControlGroup = new QGroupBox(QStringLiteral("Control:"), this);
  auto* pControlGrid = new QGridLayout(pControlGroup);
  m_pAutoSplitCheck = MakeCheck("AutoSplitCheck", pControlGroup);
  m_pAutoSplitTimeEdit = new CSpinNumberEdit(kMinAutoSplitTimeMs, kMaxAutoSplitTimeMs, pControlGroup);
  m_pAutoSplitTimeEdit->setObjectName(QStringLiteral("AutoSplitTimeEdit"));
  m_pAutoNoSaveCheck = MakeCheck("AutoNoSaveCheck", pControlGroup);
  m_pNotSaveTimeEdit = new CSpinNumberEdit(kMinNotSaveTimeS, kMaxNotSaveTimeS, pControlGroup);
  m_pNotSaveTimeEdit->setObjectName(QStringLiteral("NotSaveTimeEdit"));
  m_pCheckUpdateCheck = MakeCheck("CheckUpdateCheck", pControlGroup);

  auto* pSplitRow = new QHBoxLayout;
  pSplitRow->addWidget(MakeLabel("Automatically split when the silence is more than", pControlGroup));
  pSplitRow->addWidget(m_pAutoSplitTimeEdit);
  pSplitRow->addWidget(MakeLabel("milliseconds.", pControlGroup));
  pSplitRow->addStretch(1);
  auto* pNoSaveRow = new QHBoxLayout;
  pNoSaveRow->addWidget(MakeLabel("Do not save if the track is less than", pControlGroup));
  pNoSaveRow->addWidget(m_pNotSaveTimeEdit);
  pNoSaveRow->addWidget(MakeLabel("seconds.", pControlGroup));
  pNoSaveRow->addStretch(1);
  pControlGrid->addWidget(m_pAutoSplitCheck, 0, 0);
  pControlGrid->addLayout(pSplitRow, 0, 1);
  pControlGrid->addWidget(
      MakeLabel("This feature enable music to be recorded one by one automatically.", pControlGroup), 1, 1);
  pControlGrid->addWidget(m_pAutoNoSaveCheck, 2, 0);
  pControlGrid->addLayout(pNoSaveRow, 2, 1);
  pControlGrid->addWidget(m_pCheckUpdateCheck, 3, 0);
  m_pCheckUpdateLabel = MakeLabel("Check update automatically.", pControlGroup);
  m_pCheckUpdateLabel->setObjectName(QStringLiteral("CheckUpdateLabel"));
  pControlGrid->addWidget(m_pCheckUpdateLabel, 3, 1);
  pControlGrid->setColumnStretch(1, 1);

  // What the media player reports as playing: tags, splits and names of the tracks.
  auto* pPlayerGroup = new QGroupBox(QStringLiteral("Now Playing:"), this);
  auto* pPlayerGrid = new QGridLayout(pPlayerGroup);
  m_pWriteTagsCheck = MakeCheck("WriteTagsCheck", pPlayerGroup);
  m_pSplitOnTrackChangeCheck = MakeCheck("SplitOnTrackChangeCheck", pPlayerGroup);
  m_pTrackNamePatternEdit = new QLineEdit(pPlayerGroup);
  m_pTrackNamePatternEdit->setObjectName(QStringLiteral("TrackNamePatternEdit"));
  m_pTrackNamePatternEdit->setPlaceholderText(QStringLiteral("%artist% - %title%"));
  m_pTrackNamePatternEdit->setToolTip(
      QStringLiteral("%artist%, %title%, %album% and %track% are replaced by what the player reports; "
                     "empty: tracks are named by the time they began."));
  pPlayerGrid->addWidget(m_pWriteTagsCheck, 0, 0);
  pPlayerGrid->addWidget(MakeLabel("Write the title, artist, album and cover into each track.", pPlayerGroup),
                         0, 1);
  pPlayerGrid->addWidget(m_pSplitOnTrackChangeCheck, 1, 0);
  pPlayerGrid->addWidget(MakeLabel("Start a new track when the player plays the next one.", pPlayerGroup), 1,
                         1);
  auto* pNameRow = new QHBoxLayout;
  pNameRow->setSpacing(4);
  pNameRow->addWidget(MakeLabel("Name tracks:", pPlayerGroup));
  pNameRow->addWidget(m_pTrackNamePatternEdit, 1);
  pPlayerGrid->addLayout(pNameRow, 2, 1);
  pPlayerGrid->setHorizontalSpacing(4);
  pPlayerGrid->setColumnStretch(1, 1);

  auto* pOkButton = new QPushButton(QStringLiteral("OK"), this);
  pOkButton->setObjectName(QStringLiteral("OkButton"));
  pOkButton->setDefault(true);
  auto* pCancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  pCancelButton->setObjectName(QStringLiteral("CancelButton"));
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
  pRoot->addStretch(1);
  pRoot->addLayout(pButtonRow);
  // At least the picture's size; more only when the fonts need it.
  pRoot->setSizeConstraint(QLayout::SetMinimumSize);
  resize(sizeHint().expandedTo(QSize(kOptionWidthPx, kOptionHeightPx)));

  // Each edit is stored at once. The combo boxes store only what the user picks (by the list or the
  // keyboard), so an untouched box without a selection never blanks its setting.
  connect(m_pBitRateCombo, &QComboBox::activated, this,
          [this](int) { m_settings.SetBitRateStr(m_pBitRateCombo->currentText().toStdString()); });
  connect(m_pSampleRateCombo, &QComboBox::activated, this,
          [this](int) { m_settings.SetSampleRateStr(m_pSampleRateCombo->currentText().toStdString()); });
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
  connect(m_pWriteTagsCheck, &QCheckBox::clicked, this,
          [this](bool bChecked) { m_settings.IsWriteTags = bChecked ? 1 : 0; });
  connect(m_pSplitOnTrackChangeCheck, &QCheckBox::clicked, this,
          [this](bool bChecked) { m_settings.IsSplitOnTrackChange = bChecked ? 1 : 0; });
  connect(m_pTrackNamePatternEdit, &QLineEdit::textEdited, this,
          [this](const QString& strText) { m_settings.SetTrackNamePattern(strText.toStdString()); });
}

void OptionDlg::LoadFromSettings()
{
  m_pFormatCombo->setCurrentIndex(0);
  SelectByPrefix(m_pBitRateCombo, QString::fromStdString(m_settings.BitRateStr()));
  SelectByPrefix(m_pSampleRateCombo, QString::fromStdString(m_settings.SampleRateStr()));
  // Writing a field corrects an out-of-range stored value and stores the correction.
  m_pAutoSplitTimeEdit->SetValue(m_settings.AutoSplitTime);
  m_pNotSaveTimeEdit->SetValue(m_settings.NotSaveTime);
  m_pAutoSplitCheck->setChecked(m_settings.IsAutoSplitTime != 0);
  m_pAutoNoSaveCheck->setChecked(m_settings.IsAutoNoSave != 0);
  m_pCheckUpdateCheck->setChecked(m_settings.IsCheckUpdate != 0);
  m_pWriteTagsCheck->setChecked(m_settings.IsWriteTags != 0);
  m_pSplitOnTrackChangeCheck->setChecked(m_settings.IsSplitOnTrackChange != 0);
  m_pTrackNamePatternEdit->setText(QString::fromStdString(m_settings.TrackNamePattern()));
}

void OptionDlg::DisableUpdateCheck(const QString& strReason)
{
  m_pCheckUpdateCheck->setChecked(false);
  for (QWidget* pWidget :
       {static_cast<QWidget*>(m_pCheckUpdateCheck), static_cast<QWidget*>(m_pCheckUpdateLabel)}) {
    pWidget->setEnabled(false);
    pWidget->setToolTip(strReason);
  }
}

void OptionDlg::resizeEvent(QResizeEvent* pEvent)
{
  QDialog::resizeEvent(pEvent);
  m_pBackground->setGeometry(rect());
  if (m_background.isNull())
    return;
  const QSize pictureSize = m_background.deviceIndependentSize().toSize();
  if (pictureSize.width() >= width() && pictureSize.height() >= height()) {
    m_pBackground->setPixmap(m_background);
    return;
  }
  const qreal nRatio = m_background.devicePixelRatio();
  QPixmap enlarged =
      m_background.scaled(size() * nRatio, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  enlarged.setDevicePixelRatio(nRatio);
  m_pBackground->setPixmap(enlarged);
}
