// The main window: controls, commands, the recording it owns and what the capture thread reports.
#include "CCalderwaveDlg.h"

#include "CAboutDlg.h"
#include "CArtwork.h"
#include "CDesktopOpener.h"
#include "CMarqueeLabel.h"
#include "CNowPlayingWatcher.h"
#include "CPeakMeterCtrl.h"
#include "CRecordController.h"
#include "CRecordingActions.h"
#include "CRecordingLog.h"
#include "CRouting.h"
#include "CSchedule.h"
#include "CUpdateCheck.h"
#include "CxSkinButton.h"
#include "EncoderStream.h"
#include "FormatLabels.h"
#include "MainWindowLayout.h"
#include "OptionDlg.h"
#include "QuitQuestion.h"
#include "RecentFiles.h"
#include "RecordSourceMenu.h"
#include "RecorderSettings.h"
#include "ScheduleDlg.h"
#include "TrackFiles.h"
#include "TrackNotices.h"
#include "WindowSnap.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QShortcut>
#include <QTimerEvent>
#include <QUrl>

#include <algorithm>
#include <exception>

namespace {

namespace L = MainWindowLayout;

const QColor kYellow(255, 255, 0);
// The labels' font size, and the smallest a text too long for its column may take.
constexpr int kLabelFontPx = 12;
constexpr int kSmallestLabelFontPx = 9;
// Text on the gold parts of the background (the grille, the footer): dark brown, at least 7:1.
const QColor kDarkText(40, 26, 4);

// What a screen reader says each label holds: the heading the background paints above it.
const std::pair<int, const char*> kLabelHeadings[] = {
    {CCalderwaveDlg::IDC_STATUS_LABEL, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Status")},
    {CCalderwaveDlg::IDC_TIME_LABEL, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Time")},
    {CCalderwaveDlg::IDC_TYPE_LABEL, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Type")},
    {CCalderwaveDlg::IDC_BITRATE_LABEL, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Bit rate, kbit/s")},
    {CCalderwaveDlg::IDC_MODE_LABEL, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Mode")},
    {CCalderwaveDlg::IDC_SAMPLE_LABEL, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Sample rate, Hz")},
};

// Each button's name (for screen readers, and its tooltip with the key that presses it).
struct ButtonName {
  int nId;
  const char* pName;
  const char* pKey;
};
const ButtonName kButtonNames[] = {
    {CCalderwaveDlg::IDC_RECORD, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Record"), "Ctrl+R"},
    {CCalderwaveDlg::IDC_PAUSE, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Pause"), "Ctrl+P"},
    {CCalderwaveDlg::IDC_NEWTRACK, QT_TRANSLATE_NOOP("CCalderwaveDlg", "New track"), "Ctrl+N"},
    {CCalderwaveDlg::IDC_SPEAKER, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Speaker"), nullptr},
    {CCalderwaveDlg::IDC_CHANGE, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Change output folder"), nullptr},
    {CCalderwaveDlg::IDC_BROWSE, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Open output folder"), nullptr},
    {CCalderwaveDlg::IDC_OPTION, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Options"), "Ctrl+O"},
    {CCalderwaveDlg::IDC_SCHEDULE, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Schedule"), nullptr},
    {CCalderwaveDlg::IDC_HELP, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Help"), "F1"},
    {CCalderwaveDlg::IDC_CLOSE, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Close"), nullptr},
    {CCalderwaveDlg::IDC_MINUS, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Minimise"), nullptr},
    {CCalderwaveDlg::IDC_CROSS, QT_TRANSLATE_NOOP("CCalderwaveDlg", "Close window"), nullptr},
};

// The engine's "Recording failed.", which the window shows through tr().
[[maybe_unused]] const char* const kRecordingFailedSource =
    QT_TRANSLATE_NOOP("CCalderwaveDlg", "Recording failed.");

// The locale's short time without seconds (some locales' short form has them): "HH:mm", "h:mm AP".
QString ShortTimeFormat(const QLocale& locale)
{
  static const QRegularExpression s_seconds(QStringLiteral("[.:]ss?"));
  return locale.timeFormat(QLocale::ShortFormat).remove(s_seconds);
}

// The whole text of a label shown cut short (empty when it is shown whole).
const char* const kFullTextProperty = "calderwaveFullText";

// A label's tooltip: the whole text of a label shown cut short comes first.
void SetLabelTip(QLabel* pLabel, const QString& strTip)
{
  const QString strFull = pLabel->property(kFullTextProperty).toString();
  pLabel->setToolTip(strFull.isEmpty() || strTip.isEmpty() ? strFull + strTip
                                                           : strFull + QLatin1Char('\n') + strTip);
}

// The page in the user's language beside an English one ("index.de.html" beside "index.html"), when
// there is one; else the English page.
QString TranslatedPage(const QString& strPage)
{
  const QFileInfo page(strPage);
  for (QString strLanguage : QLocale().uiLanguages()) {
    strLanguage.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const QString& strName : {strLanguage, strLanguage.section(QLatin1Char('_'), 0, 0)}) {
      const QString strTranslated = page.dir().filePath(page.completeBaseName() + QLatin1Char('.') + strName +
                                                        QLatin1Char('.') + page.suffix());
      if (strName != QLatin1String("en") && QFileInfo::exists(strTranslated))
        return strTranslated;
      if (strName.startsWith(QLatin1String("en")))
        return strPage;
    }
  }
  return strPage;
}

QString NothingPlayingTip()
{
  return QCoreApplication::translate("CCalderwaveDlg",
                                     "Now playing: what a media player reports it plays shows here (none yet)");
}

QString FromUtf8(const std::string& str)
{
  return QString::fromUtf8(str.data(), static_cast<qsizetype>(str.size()));
}

} // namespace

CCalderwaveDlg::CCalderwaveDlg(ICaptureDriver& driver, DriverReadHandle hRead, QWidget* pParent)
    : QDialog(pParent, Qt::Window | Qt::FramelessWindowHint), m_driver(driver), m_hRead(hRead),
      m_pSchedule(new CSchedule({}, this)), m_blockOnUi(CRecordDataSlot::MakeBlock())
{
  setObjectName(QStringLiteral("CalderwaveDlg"));
  // The background picture covers every pixel, so nothing needs erasing before a paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFixedSize(L::kWindowWidth, L::kWindowHeight);
  IRecordObserver& observer = *this;
  m_pRecorder = std::make_unique<CRecordController>(m_driver, m_hRead, Settings(), observer);
  connect(m_pSchedule, &CSchedule::ArmedChanged, this, &CCalderwaveDlg::OnScheduleArmedChanged);
  m_pRecordings = new CRecordingLog(this);
  m_pOpener = new CDesktopOpener(*this);
  m_pRecordingActions = new CRecordingActions(*m_pRecordings, *m_pOpener, *this);
  m_strRecentList = RecentFiles::DefaultListPath();
  connect(m_pOpener, &CDesktopOpener::Notice, this, &CCalderwaveDlg::ShowNotice);
  // A finished track: the notice line says where it went (or why it is gone), and a kept one joins
  // the desktop's recently used files.
  connect(m_pRecordings, &CRecordingLog::TrackFinished, this, [this](const CRecording& recording) {
    const TrackNotices::CText text = TrackNotices::ClosedTrack(recording, Settings().NotSaveTime.load());
    ShowNotice(text.strShort, text.strFull);
    if (recording.strPath == m_strCurrentTrack && recording.eEnd != CRecording::EEnd::Kept) {
      m_strCurrentTrack.clear();
      ShowRecordStatus();
    }
    if (recording.eEnd == CRecording::EEnd::Kept && !m_strRecentList.isEmpty())
      RecentFiles::Add(m_strRecentList, recording.strPath, RecentFiles::TrackMimeType(recording.strPath),
                       QStringLiteral("Calderwave"), QStringLiteral("calderwave %u"));
  });
  CreateControls();
  OnInitDialog();
}

void CCalderwaveDlg::StartNowPlayingWatcher()
{
  if (m_pWatcher)
    return;
  // Media players on the session bus, when there is one; without one nothing is ever reported.
  m_pWatcher = new CNowPlayingWatcher(
      QDBusConnection::sessionBus(),
      [this](const NowPlaying& info, std::chrono::steady_clock::time_point tReport, int64_t nLatencyUs) {
        OnNowPlaying(info, tReport, nLatencyUs);
      },
      CNowPlayingWatcher::DefaultQuery(), this);
  HandRecordSourceToRouting();
  m_pWatcher->Start();
}

void CCalderwaveDlg::OnNowPlaying(const NowPlaying& info, std::chrono::steady_clock::time_point tReport,
                                  int64_t nLatencyUs)
{
  const QString strPlaying = FromUtf8(info.DisplayText());
  m_pNowPlaying->SetText(strPlaying);
  // The player's text on the second line: a tooltip whose first line looks like markup is taken for it.
  m_pNowPlaying->setToolTip(strPlaying.isEmpty() ? NothingPlayingTip() : tr("Now playing:\n%1").arg(strPlaying));
  if (m_pRecorder)
    m_pRecorder->OnTrackChange(info, tReport, nLatencyUs);
}

CCalderwaveDlg::~CCalderwaveDlg()
{
  StopRecording();
  m_pRecorder.reset();
}

void CCalderwaveDlg::CreateControls()
{
  QFont labelFont = font();
  labelFont.setPixelSize(kLabelPixelSize);
  labelFont.setBold(true);
  QPalette labelPalette = palette();
  labelPalette.setColor(QPalette::WindowText, kYellow);
  const auto addLabel = [&](int nId, const QRect& rect, const QString& strText) {
    auto* pLabel = new QLabel(strText, this);
    pLabel->setObjectName(QString::number(nId));
    pLabel->setGeometry(rect);
    pLabel->setFont(labelFont);
    pLabel->setPalette(labelPalette);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_mapLabels[nId] = pLabel;
  };
  // The status column has no heading: a choice of programs takes the line above the state (see
  // ShowRecordStatus), which stays where it always is.
  addLabel(IDC_STATUS_LABEL, L::kStatusLabel.adjusted(0, -18, 0, 0), tr("Ready!"));
  Label(IDC_STATUS_LABEL)->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  // It shows names other programs give themselves: never taken for markup.
  Label(IDC_STATUS_LABEL)->setTextFormat(Qt::PlainText);
  addLabel(IDC_TIME_LABEL, L::kTimeLabel, QStringLiteral("00:00:00"));
  addLabel(IDC_TYPE_LABEL, L::kTypeLabel, QStringLiteral("MP3"));
  addLabel(IDC_BITRATE_LABEL, L::kBitRateLabel, QStringLiteral("128"));
  addLabel(IDC_MODE_LABEL, L::kModeLabel, tr("Stereo"));
  addLabel(IDC_SAMPLE_LABEL, L::kSampleLabel, QStringLiteral("44100"));
  for (const auto& [nId, pHeading] : kLabelHeadings)
    SetLabel(nId, Label(nId)->text());

  // Dark text on the gold grille and footer.
  QPalette darkPalette = palette();
  darkPalette.setColor(QPalette::WindowText, kDarkText);
  m_pNowPlaying = new CMarqueeLabel(this);
  m_pNowPlaying->setObjectName(QStringLiteral("NowPlaying"));
  m_pNowPlaying->setGeometry(L::kNowPlayingLabel);
  m_pNowPlaying->setFont(labelFont);
  m_pNowPlaying->setPalette(darkPalette);
  m_pNowPlaying->setAccessibleName(tr("Now playing"));
  // The grille says what it is for before a player reports anything.
  m_pNowPlaying->setToolTip(NothingPlayingTip());

  // The format's tag beside the product name the background paints.
  m_pTitleTag = new QLabel(this);
  m_pTitleTag->setObjectName(QStringLiteral("TitleTag"));
  m_pTitleTag->setGeometry(L::kTitleTag);
  QFont tagFont(QStringLiteral("DejaVu Sans"));
  tagFont.setPixelSize(L::kTitleTagPixelSize);
  tagFont.setBold(true);
  tagFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.6);
  m_pTitleTag->setFont(tagFont);
  QPalette tagPalette = palette();
  tagPalette.setColor(QPalette::WindowText, QColor(150, 98, 14));
  m_pTitleTag->setPalette(tagPalette);
  m_pTitleTag->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

  QFont footerFont = font();
  footerFont.setPixelSize(11);
  footerFont.setBold(true);
  const auto addFooterLine = [&](const char* pName, const QRect& rect) {
    auto* pLabel = new QLabel(this);
    pLabel->setObjectName(QLatin1String(pName));
    pLabel->setGeometry(rect);
    pLabel->setFont(footerFont);
    pLabel->setPalette(darkPalette);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return pLabel;
  };
  m_pNoticeLabel = addFooterLine("Notice", L::kNoticeLabel);
  m_pNoticeLabel->setAccessibleName(tr("Notice: none"));
  m_pScheduleLabel = addFooterLine("ScheduleLine", L::kScheduleLabel);
  m_pScheduleLabel->setAccessibleName(tr("Schedule: none"));

  m_pMeter = new CPeakMeterCtrl(this);
  m_pMeter->setObjectName(QString::number(IDC_METER));
  m_pMeter->setGeometry(L::kMeter);
  m_pMeter->setAccessibleName(tr("Spectrum meter"));
  m_pMeter->setAccessibleDescription(tr("The level of the recorded sound in 18 frequency bands"));

  m_pFolderBox = new QLineEdit(this);
  m_pFolderBox->setObjectName(QString::number(IDC_FOLDER));
  m_pFolderBox->setAccessibleName(tr("Output folder"));
  m_pFolderBox->setToolTip(tr("Output folder: Enter uses a typed folder"));
  m_pFolderBox->setGeometry(L::kFolderBox);
  m_pFolderBox->setFrame(false);
  m_pFolderBox->setTextMargins(4, 0, 4, 0);
  QFont boxFont = font();
  boxFont.setPixelSize(13);
  m_pFolderBox->setFont(boxFont);
  QPalette boxPalette = m_pFolderBox->palette();
  boxPalette.setColor(QPalette::Base, Qt::black);
  boxPalette.setColor(QPalette::Text, kYellow);
  boxPalette.setColor(QPalette::Highlight, kYellow);
  boxPalette.setColor(QPalette::HighlightedText, Qt::black);
  m_pFolderBox->setPalette(boxPalette);
  // A typed folder counts once editing is finished (Enter, or the focus leaves the box); a half-typed
  // path must never receive tracks.
  connect(m_pFolderBox, &QLineEdit::editingFinished, this, &CCalderwaveDlg::CommitFolderBox);

  struct ButtonSpec {
    int nId;
    QRect rect;
    CxSkinButton::EKind eKind;
  };
  // Creation order is the tab order.
  const ButtonSpec buttons[] = {
      {IDC_RECORD, L::kRecordButton, CxSkinButton::CheckBox},
      {IDC_PAUSE, L::kPauseButton, CxSkinButton::CheckBox},
      {IDC_NEWTRACK, L::kNewTrackButton, CxSkinButton::Push},
      {IDC_SPEAKER, L::kSpeakerButton, CxSkinButton::Push},
      {IDC_CHANGE, L::kChangeButton, CxSkinButton::Push},
      {IDC_BROWSE, L::kBrowseButton, CxSkinButton::Push},
      {IDC_OPTION, L::kOptionButton, CxSkinButton::Push},
      {IDC_SCHEDULE, L::kScheduleButton, CxSkinButton::Push},
      {IDC_HELP, L::kHelpButton, CxSkinButton::Push},
      {IDC_CLOSE, L::kCloseButton, CxSkinButton::Push},
      {IDC_MINUS, L::kMinusButton, CxSkinButton::Push},
      {IDC_CROSS, L::kCrossButton, CxSkinButton::Push},
  };
  for (const ButtonSpec& spec : buttons) {
    auto* pButton = new CxSkinButton(spec.eKind, this);
    pButton->setObjectName(QString::number(spec.nId));
    pButton->setGeometry(spec.rect);
    const int nId = spec.nId;
    connect(pButton, &QAbstractButton::clicked, this, [this, nId] { OnCommand(nId); });
    m_mapButtons[nId] = pButton;
  }
  for (const ButtonName& name : kButtonNames) {
    const QString strName = tr(name.pName);
    Button(name.nId)->setAccessibleName(strName);
    Button(name.nId)->setToolTip(
        name.pKey ? tr("%1 (%2)").arg(
                        strName, QKeySequence(QLatin1String(name.pKey)).toString(QKeySequence::NativeText))
                  : strName);
    if (name.pKey) {
      // The key acts as a click: the record and pause buttons change their look first.
      auto* pShortcut = new QShortcut(QKeySequence(QLatin1String(name.pKey)), this);
      CxSkinButton* pButton = Button(name.nId);
      connect(pShortcut, &QShortcut::activated, pButton, &CxSkinButton::Activate);
    }
  }
  // The window's menu from the keyboard (the Menu key reaches contextMenuEvent by itself).
  auto* pMenuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
  connect(pMenuKey, &QShortcut::activated, this, [this] {
    OpenContextMenu(Label(IDC_STATUS_LABEL)->mapToGlobal(Label(IDC_STATUS_LABEL)->rect().bottomLeft()));
  });
  Button(IDC_SPEAKER)->hide();
  setTabOrder(Button(IDC_CHANGE), m_pFolderBox);
  setTabOrder(m_pFolderBox, Button(IDC_BROWSE));
}

void CCalderwaveDlg::SetLabel(int nId, const QString& strText)
{
  QLabel* pLabel = Label(nId);
  // The columns have the background's fixed widths: a text too long for its column (a long word of
  // another language) is set a little smaller, and where even that does not fit it ends in an
  // ellipsis, with the whole text in the tooltip and the name.
  QFont font = pLabel->font();
  for (int nPx = kLabelFontPx; nPx >= kSmallestLabelFontPx; --nPx) {
    font.setPixelSize(nPx);
    if (QFontMetrics(font).horizontalAdvance(strText) <= pLabel->width())
      break;
  }
  pLabel->setFont(font);
  const QString strShown = QFontMetrics(font).elidedText(strText, Qt::ElideRight, pLabel->width());
  pLabel->setText(strShown);
  pLabel->setProperty(kFullTextProperty, strShown == strText ? QString() : strText);
  SetLabelTip(pLabel, QString());
  for (const auto& [nLabelId, pHeading] : kLabelHeadings)
    if (nLabelId == nId)
      pLabel->setAccessibleName(tr("%1: %2").arg(tr(pHeading), strText));
}

void CCalderwaveDlg::OnInitDialog()
{
  setWindowIcon(CArtwork::ApplicationIcon());
  setWindowTitle(tr("Calderwave"));
  setAccessibleName(tr("Calderwave"));

  LoadPictures();

  m_pMeter->SetMeterBands(18, 9);
  m_pMeter->Start(33);
  m_pMeter->SetBackgroundColor(Qt::black);
  m_pMeter->ShowGrid(true);

  ShowRateLabels();
  ShowRecordStatus();
  m_pFolderBox->setText(FromUtf8(EnsureOutputFolder(Settings())));
  RegisterSnapWindow(this);
}

namespace {

// Pictures per button, in the order the buttons were numbered: normal, pressed (also the checked
// look), hover.
struct Skin {
  int nId;
  const char* pNormal;
  const char* pPressed;
  const char* pHover;
};
const Skin kSkins[] = {
    {CCalderwaveDlg::IDC_RECORD, "Record", "RecordPressed", "RecordHover"},
    {CCalderwaveDlg::IDC_MINUS, "Minus", "Minus", "MinusHover"},
    {CCalderwaveDlg::IDC_CROSS, "Cross", "Cross", "CrossHover"},
    {CCalderwaveDlg::IDC_PAUSE, "Pause", "PausePressed", "PausePressed"},
    {CCalderwaveDlg::IDC_NEWTRACK, "NewTrack", "NewTrack", "NewTrackHover"},
    {CCalderwaveDlg::IDC_SPEAKER, "Speaker", "Speaker", "SpeakerHover"},
    {CCalderwaveDlg::IDC_CHANGE, "Change", "Change", "ChangeHover"},
    {CCalderwaveDlg::IDC_BROWSE, "Browse", "Browse", "BrowseHover"},
    {CCalderwaveDlg::IDC_OPTION, "Option", "Option", "OptionHover"},
    {CCalderwaveDlg::IDC_SCHEDULE, "Schedule", "Schedule", "ScheduleHover"},
    {CCalderwaveDlg::IDC_HELP, "Help", "Help", "HelpHover"},
    {CCalderwaveDlg::IDC_CLOSE, "Close", "Close", "CloseHover"},
};
const char* const kBackground = "Background";

} // namespace

QStringList CCalderwaveDlg::PictureNames()
{
  QStringList names{QLatin1String(kBackground)};
  for (const Skin& skin : kSkins)
    for (const char* pName : {skin.pNormal, skin.pPressed, skin.pHover})
      if (!names.contains(QLatin1String(pName)))
        names.append(QLatin1String(pName));
  return names;
}

void CCalderwaveDlg::LoadPictures()
{
  const qreal dRatio = devicePixelRatioF();
  m_pixBackground = CArtwork::Load(QLatin1String(kBackground), dRatio);
  // Several looks share a picture: each is decoded once.
  std::map<QString, QPixmap> loaded;
  const auto picture = [&](const char* pName) {
    const QString strName = QLatin1String(pName);
    auto it = loaded.find(strName);
    if (it == loaded.end())
      it = loaded.emplace(strName, CArtwork::Load(strName, dRatio)).first;
    return it->second;
  };
  for (const Skin& skin : kSkins)
    Button(skin.nId)->LoadSkinBitmaps(picture(skin.pNormal), picture(skin.pPressed), picture(skin.pHover));
  update();
}

CxSkinButton* CCalderwaveDlg::Button(int nId) const
{
  const auto it = m_mapButtons.find(nId);
  return it == m_mapButtons.end() ? nullptr : it->second;
}

QLabel* CCalderwaveDlg::Label(int nId) const
{
  const auto it = m_mapLabels.find(nId);
  return it == m_mapLabels.end() ? nullptr : it->second;
}

void CCalderwaveDlg::OnCommand(int nId)
{
  switch (nId) {
  case IDC_RECORD:
    OnRecordCommand();
    break;
  case IDC_PAUSE:
    if (IsRecording()) {
      m_pRecorder->SetPause(Button(IDC_PAUSE)->GetCheck());
      ShowRecordStatus();
    }
    break;
  case IDC_NEWTRACK:
    StopRecording();
    StartRecordingOrReport();
    break;
  case IDC_BROWSE:
    OnOpenFolder();
    break;
  case IDC_CHANGE:
    OnChooseFolder();
    break;
  case IDC_OPTION:
    OnOptions();
    break;
  case IDC_SCHEDULE:
    OnSchedule();
    break;
  case IDC_HELP:
    OnHelp();
    break;
  case IDC_CLOSE:
  case IDC_CROSS:
    accept();
    break;
  case IDC_MINUS:
    // The window has no frame, so this button is the only way to minimise it.
    showMinimized();
    break;
  default: // IDC_SPEAKER has no command
    break;
  }
}

void CCalderwaveDlg::OnRecordCommand()
{
  if (!IsRecording()) {
    StartRecordingOrReport();
    return;
  }
  StopRecording();
  // The user's Stop between the schedule's two moments ends that schedule: its next tick would
  // otherwise start recording again at once.
  const QDateTime now = m_pSchedule->Now();
  if (m_pSchedule->IsArmed() && now >= m_pSchedule->ScheduleStart() && now < m_pSchedule->ScheduleStop()) {
    m_pSchedule->Disarm();
    ShowNotice(tr("Schedule ended by Stop"), tr("The schedule ended: the recording was stopped by hand."));
  }
}

bool CCalderwaveDlg::OnLinkCommand(const QString& strCommand)
{
  if (strCommand == QLatin1String("record")) {
    if (!IsRecording())
      Button(IDC_RECORD)->Activate();
  } else if (strCommand == QLatin1String("stop")) {
    if (IsRecording())
      Button(IDC_RECORD)->Activate();
  } else if (strCommand == QLatin1String("pause")) {
    Button(IDC_PAUSE)->Activate();
  } else if (strCommand == QLatin1String("new-track")) {
    Button(IDC_NEWTRACK)->Activate();
  } else if (strCommand != QLatin1String("show")) {
    return false;
  }
  return true;
}

bool CCalderwaveDlg::IsRecording() const
{
  return m_bRecording;
}

bool CCalderwaveDlg::IsPaused() const
{
  return m_pRecorder && m_pRecorder->IsPaused();
}

bool CCalderwaveDlg::StartRecording()
{
  if (IsRecording()) {
    StopRecording();
    return false;
  }
  m_analyzer.Prepare();
  if (!m_bCaptureAvailable || !m_pRecorder->StartRecording()) {
    m_analyzer.Release();
    ShowRecordButtonState();
    return false;
  }
  m_bRecording = true;
  ShowRecordButtonState();
  ResetRecordDisplay();
  m_nElapsedSeconds = 0;
  m_nElapsedTimer = startTimer(1000, Qt::PreciseTimer);
  Q_EMIT RecordingChanged(true);
  return true;
}

bool CCalderwaveDlg::StartRecordingOrReport()
{
  const bool bWasRecording = IsRecording();
  if (StartRecording() || bWasRecording)
    return IsRecording();
  Q_EMIT RecordingFailed(tr(CRecordController::kRecordingFailedText));
  ShowBox(tr(CRecordController::kRecordingFailedText), true);
  return false;
}

void CCalderwaveDlg::StopRecording()
{
  if (!m_bRecording)
    return;
  // From here on blocks still queued for the display are dropped.
  m_bRecording = false;
  ShowRecordButtonState();
  m_pRecorder->StopRecording();
  m_strCurrentTrack.clear();
  m_nArrivingHz = 0;
  ShowRateLabels();
  ResetRecordDisplay();
  m_analyzer.Release();
  Q_EMIT RecordingChanged(false);
}

void CCalderwaveDlg::ShowRecordButtonState()
{
  // A click has already flipped the button; a failed start, an error ending the session, the
  // schedule and the new-track button must leave it showing what really runs.
  Button(IDC_RECORD)->SetCheck(m_bRecording);
}

void CCalderwaveDlg::ShowStartFailure()
{
  // Not modal: the schedule keeps ticking and retrying while the box is open.
  Q_EMIT RecordingFailed(tr(CRecordController::kRecordingFailedText));
  ShowBox(tr(CRecordController::kRecordingFailedText), false);
  connect(m_pLastBox, &QDialog::finished, m_pSchedule,
          [pSchedule = m_pSchedule] { pSchedule->StartFailureDismissed(); });
}

void CCalderwaveDlg::ShowDeviceError(const QString& strText)
{
  Q_EMIT DeviceErrorShown(strText);
  ShowBox(strText, false);
}

void CCalderwaveDlg::ShowBox(const QString& strText, bool bModal)
{
  auto* pBox = new QMessageBox(QMessageBox::Warning, ApplicationTitle(), strText, QMessageBox::Ok, this);
  pBox->setTextFormat(Qt::PlainText); // device names from the sound server in it
  pBox->setAttribute(Qt::WA_DeleteOnClose);
  m_pLastBox = pBox;
  if (bModal) {
    pBox->exec();
  } else {
    pBox->setWindowModality(Qt::NonModal);
    pBox->show();
  }
}

void CCalderwaveDlg::ResetRecordDisplay()
{
  if (m_nElapsedTimer != 0) {
    killTimer(m_nElapsedTimer);
    m_nElapsedTimer = 0;
  }
  ShowRecordStatus();
  SetLabel(IDC_TIME_LABEL, QStringLiteral("00:00:00"));
  update();
}

void CCalderwaveDlg::ShowRecordStatus()
{
  QLabel* pStatus = Label(IDC_STATUS_LABEL);
  // A tooltip whose first line looks like markup is shown as markup: every first line here is ours
  // (a track's name comes from what a player reports).
  const QString strTrack = m_bRecording && !m_strCurrentTrack.isEmpty()
                               ? tr("Recording into:\n%1").arg(m_strCurrentTrack)
                               : QString();
  // Steady, and the first thing that tells a paused recording from a running one.
  const QString strState = !m_bRecording ? tr("Ready") : IsPaused() ? tr("Paused") : tr("Recording");
  const std::vector<std::string> programs = Settings().RecordPrograms();
  const int32_t nSource = ProgramChoice::EffectiveSource(Settings().RecordSource, programs);
  const QStringList labels = ProgramChoice::ChosenLabels(programs, m_knownPrograms);
  const QString strSource = ProgramChoice::SourceText(nSource, labels);
  if (strSource.isEmpty()) {
    SetLabel(IDC_STATUS_LABEL, m_bRecording ? strState : tr("Ready!"));
    SetLabelTip(pStatus, strTrack);
    return;
  }
  // The state over what is recorded, cut to the column; the whole text is the name screen readers
  // read and the tooltip.
  const QString strShort = nSource == RecorderSettings::kSourceExcept
                               ? tr("all but %1").arg(labels.join(tr(", ")))
                               : labels.join(tr(", "));
  const QFontMetrics metrics(pStatus->font());
  const QString strFull = tr("%1:\n%2").arg(strState, strShort);
  const QString strShown = tr("%1:\n%2").arg(metrics.elidedText(strState, Qt::ElideRight, pStatus->width()),
                                             metrics.elidedText(strShort, Qt::ElideRight, pStatus->width()));
  pStatus->setText(strShown);
  pStatus->setProperty(kFullTextProperty, strShown == strFull ? QString() : strFull);
  pStatus->setAccessibleName(tr("Status: %1: %2").arg(strState, strSource));
  QString strTip = tr("What is recorded:\n%1").arg(strSource);
  if (!strTrack.isEmpty())
    strTip += QLatin1Char('\n') + strTrack;
  SetLabelTip(pStatus, strTip);
}

void CCalderwaveDlg::SetRecordSource(int32_t nSource, std::vector<std::string> programs)
{
  // The settings keep the list bounded and without repeats; the routing gets what they keep.
  Settings().SetRecordPrograms(std::move(programs));
  const std::vector<std::string> kept = Settings().RecordPrograms();
  nSource = ProgramChoice::EffectiveSource(nSource, kept);
  Settings().RecordSource = nSource;
  HandRecordSourceToRouting();
  ShowRecordStatus();
  Q_EMIT RecordSourceChanged();
}

void CCalderwaveDlg::SetRouting(CRouting* pRouting)
{
  m_pRouting = pRouting;
  HandRecordSourceToRouting();
}

void CCalderwaveDlg::HandRecordSourceToRouting()
{
  const std::vector<std::string> programs = Settings().RecordPrograms();
  const int32_t nSource = ProgramChoice::EffectiveSource(Settings().RecordSource, programs);
  // Now playing follows only a player whose sound is recorded.
  if (m_pWatcher)
    m_pWatcher->SetRecordSource(nSource, programs);
  if (m_pRouting && (m_pRouting->RecordSource() != nSource || m_pRouting->RecordPrograms() != programs))
    m_pRouting->SetRecordSource(nSource, programs);
}

void CCalderwaveDlg::ToggleRecordProgram(int32_t nSource, const std::string& strName)
{
  std::vector<std::string> programs = Settings().RecordPrograms();
  if (ProgramChoice::EffectiveSource(Settings().RecordSource, programs) != nSource)
    programs = {strName};
  else if (const auto it = std::find(programs.begin(), programs.end(), strName); it != programs.end())
    programs.erase(it);
  else
    programs.push_back(strName);
  SetRecordSource(nSource, std::move(programs));
}

std::vector<CChoosableProgram> CCalderwaveDlg::ChoosablePrograms()
{
  const std::vector<CWaveBackend::CProgram> playing =
      m_pRouting ? m_pRouting->PlayingPrograms() : std::vector<CWaveBackend::CProgram>();
  for (CWaveBackend::CProgram program : playing) {
    if (program.strName.empty() || program.strName.size() > RecorderSettings::kMaxProgramNameBytes)
      continue;
    // Kept for the whole run: no more of another program's text than a label can show.
    program.strDescription.resize(std::min<size_t>(program.strDescription.size(), kMaxKnownTextBytes));
    program.strIconName.resize(std::min<size_t>(program.strIconName.size(), kMaxKnownTextBytes));
    const auto it =
        std::find_if(m_knownPrograms.begin(), m_knownPrograms.end(),
                     [&](const CWaveBackend::CProgram& known) { return known.strName == program.strName; });
    if (it != m_knownPrograms.end())
      *it = std::move(program);
    else if (m_knownPrograms.size() < kMaxKnownPrograms)
      m_knownPrograms.push_back(std::move(program));
  }
  // A chosen program's description may be known now.
  ShowRecordStatus();
  return ProgramChoice::Choosable(playing, Settings().RecordPrograms(), m_knownPrograms);
}

QString CCalderwaveDlg::ShortRoutingNotice(const QString& strLine)
{
  // The routing's lines begin with what happened; the short form begins with the device. The lines
  // come in the user's language: each rule is matched in the same translation.
  struct Rule {
    const char* pLine;
    const char* pShort;
  };
  static const Rule kRules[] = {
      {QT_TRANSLATE_NOOP("CRouting", "Sound output %1 is gone; playing on %2 meanwhile"),
       QT_TRANSLATE_NOOP("CCalderwaveDlg", "%1 gone; on %2")},
      {QT_TRANSLATE_NOOP("CRouting", "Sound output %1 failed; playing on %2 meanwhile"),
       QT_TRANSLATE_NOOP("CCalderwaveDlg", "%1 failed; on %2")},
      {QT_TRANSLATE_NOOP("CRouting", "Sound output %1 failed; playing on it again"),
       QT_TRANSLATE_NOOP("CCalderwaveDlg", "%1 failed; playing again")},
      {QT_TRANSLATE_NOOP("CRouting", "Sound output %1 failed again; the sound is not monitored "
                                     "until an output device comes or goes"),
       QT_TRANSLATE_NOOP("CCalderwaveDlg", "%1 failed; not monitored")},
      {QT_TRANSLATE_NOOP("CRouting", "Sound output back on %1"),
       QT_TRANSLATE_NOOP("CCalderwaveDlg", "%1: back")},
      {QT_TRANSLATE_NOOP("CRouting", "Playing the sound on %1 again"),
       QT_TRANSLATE_NOOP("CCalderwaveDlg", "%1: playing again")},
      {QT_TRANSLATE_NOOP("CRouting", "Monitoring of the virtual device failed; playing on %1 again"),
       QT_TRANSLATE_NOOP("CCalderwaveDlg", "%1: monitoring again")},
      {QT_TRANSLATE_NOOP("CRouting", "The sound server restarted; sound routed again to %1"),
       QT_TRANSLATE_NOOP("CCalderwaveDlg", "%1: server restarted")},
  };
  for (const Rule& rule : kRules) {
    // The line's translation with its place holders as groups.
    QString strPattern = QRegularExpression::escape(QCoreApplication::translate("CRouting", rule.pLine));
    // (escape() puts a backslash before each "%".)
    const bool bTwo = strPattern.contains(QLatin1String("\\%2"));
    strPattern.replace(QLatin1String("\\%1"), QLatin1String("(?<one>.+)"));
    strPattern.replace(QLatin1String("\\%2"), QLatin1String("(?<two>.+)"));
    const QRegularExpression re(QLatin1Char('^') + strPattern + QLatin1Char('$'));
    const QRegularExpressionMatch match = re.match(strLine);
    if (!match.hasMatch())
      continue;
    // Both names at once, so that a "%" in a device name is never taken for a place holder.
    const QString strShort = tr(rule.pShort);
    return bTwo ? strShort.arg(match.captured(QStringLiteral("one")), match.captured(QStringLiteral("two")))
                : strShort.arg(match.captured(QStringLiteral("one")));
  }
  return strLine;
}

void CCalderwaveDlg::ShowRoutingNotice(const QString& strText)
{
  ShowNotice(ShortRoutingNotice(strText), strText);
}

void CCalderwaveDlg::ShowNotice(const QString& strShort, const QString& strFull)
{
  // The line is narrow: what does not fit ends in an ellipsis; the tooltip holds the whole text.
  const QFontMetrics metrics(m_pNoticeLabel->font());
  m_pNoticeLabel->setText(metrics.elidedText(strShort, Qt::ElideRight, m_pNoticeLabel->width()));
  m_pNoticeLabel->setToolTip(strFull);
  m_pNoticeLabel->setAccessibleName(tr("Notice: %1").arg(strFull));
}

void CCalderwaveDlg::OnElapsedTick()
{
  SetLabel(IDC_TIME_LABEL, FormatElapsed(++m_nElapsedSeconds));
}

QString CCalderwaveDlg::FormatElapsed(int32_t nSeconds)
{
  const int32_t nHours = nSeconds / 3600;
  return QString::asprintf("%02d:%02d:%02d", nHours, nSeconds / 60 - nHours * 60, nSeconds % 60);
}

void CCalderwaveDlg::ShowRateLabels()
{
  // FLAC: lossless at the rate the sound arrives in; Opus: its bit rate, always 48000 Hz; MP3: what
  // the encoder makes of the configured pair.
  const CFormatLabels labels =
      FormatLabelsFor(Settings().Format, Settings().BitRateStr(), Settings().SampleRateStr(),
                      Settings().OpusBitRateKbps, m_bRecording ? m_nArrivingHz : 0);
  m_pTitleTag->setText(labels.strTag);
  m_pTitleTag->setAccessibleName(labels.strTag.toLower());
  const std::pair<int, const QString*> columns[] = {{IDC_TYPE_LABEL, &labels.strType},
                                                    {IDC_BITRATE_LABEL, &labels.strBitRate},
                                                    {IDC_SAMPLE_LABEL, &labels.strSampleRate}};
  for (const auto& [nId, pText] : columns) {
    // A text wider than its column is set smaller, never cut off.
    SetFittedText(*Label(nId), *pText, kLabelPixelSize, kLabelPixelSize - 3);
    SetLabel(nId, *pText);
  }
  SetLabelTip(Label(IDC_TYPE_LABEL), labels.strTypeTip);
  SetLabelTip(Label(IDC_BITRATE_LABEL), labels.strBitRateTip);
  SetLabelTip(Label(IDC_SAMPLE_LABEL), labels.strSampleRateTip);
}

QString CCalderwaveDlg::ApplicationTitle()
{
  const QString strPath = QCoreApplication::applicationFilePath();
  return strPath.isEmpty() ? tr("Calderwave") : QFileInfo(strPath).baseName();
}

QUrl CCalderwaveDlg::HelpPageUrl()
{
  const QString strOverride = QStringLiteral(CALDERWAVE_HELP_URL);
  if (!strOverride.isEmpty())
    return QUrl::fromUserInput(strOverride);
  // Installed, the page lies in share/ beside the program's bin/; a program run from its build tree
  // (and only then: an installed program never points into the tree it was built in) reads the one in
  // the sources. When neither is there, the window says which file is missing (CDesktopOpener).
  const QString strBinDir = QCoreApplication::applicationDirPath();
  const QString strInstalled =
      QDir::cleanPath(strBinDir + QLatin1Char('/') + QStringLiteral(CALDERWAVE_HELP_FROM_BINDIR));
  const QString strInSources = QStringLiteral(CALDERWAVE_HELP_IN_SOURCES);
  const QString strBuildTree = QDir::cleanPath(QStringLiteral(CALDERWAVE_BUILD_TREE)) + QLatin1Char('/');
  const bool bInBuildTree = QDir::cleanPath(strBinDir + QLatin1Char('/')).startsWith(strBuildTree);
  if (!QFileInfo::exists(strInstalled) && bInBuildTree && QFileInfo::exists(strInSources))
    return QUrl::fromLocalFile(TranslatedPage(strInSources));
  return QUrl::fromLocalFile(TranslatedPage(strInstalled));
}

void CCalderwaveDlg::OnOptions()
{
  OptionDlg dlg(Settings(), this);
  if (!UpdateServerConfigured())
    dlg.DisableUpdateCheck(tr("This build has no update server configured."));
  dlg.SetPrograms(ChoosablePrograms());
  // Programs that start or stop playing while the dialog is open come and go in its list.
  dlg.SetProgramSource([this] { return ChoosablePrograms(); });
  // OK has stored what is recorded: it takes effect now.
  if (dlg.exec() == QDialog::Accepted)
    SetRecordSource(Settings().RecordSource, Settings().RecordPrograms());
  ShowRateLabels();
  update();
}

void CCalderwaveDlg::OnSchedule()
{
  ScheduleDlg dlg(*m_pSchedule, this);
  dlg.exec();
}

void CCalderwaveDlg::CommitFolderBox()
{
  const std::string strText = m_pFolderBox->text().toStdString();
  if (strText != Settings().SavedFold())
    Settings().SetSavedFold(strText);
}

void CCalderwaveDlg::ShowFolderReplaced(const QString& strWanted, const QString& strUsed)
{
  if (strWanted.isEmpty() || strWanted == strUsed)
    return;
  ShowNotice(tr("Saving to %1").arg(strUsed),
             tr("Cannot write into %1: the tracks go to %2.").arg(strWanted, strUsed));
}

void CCalderwaveDlg::OnOpenFolder()
{
  CommitFolderBox();
  const QString strWanted = FromUtf8(Settings().SavedFold());
  bool bReplaced = false;
  const QString strFolder = FromUtf8(EnsureOutputFolder(Settings(), &bReplaced));
  if (bReplaced)
    ShowFolderReplaced(strWanted, strFolder);
  if (m_pFolderBox->text() != strFolder)
    m_pFolderBox->setText(strFolder);
  if (!strFolder.isEmpty())
    m_pOpener->Open(QUrl::fromLocalFile(strFolder), tr("the output folder"));
}

void CCalderwaveDlg::OnChooseFolder()
{
  const QString strPicked = QFileDialog::getExistingDirectory(
      this, QString(), FromUtf8(Settings().SavedFold()), QFileDialog::ShowDirsOnly);
  if (!strPicked.isEmpty()) {
    QString strFolder = QDir::cleanPath(strPicked);
    Settings().SetSavedFold(strFolder.toStdString());
  }
  const QString strWanted = FromUtf8(Settings().SavedFold());
  bool bReplaced = false;
  const QString strFolder = FromUtf8(EnsureOutputFolder(Settings(), &bReplaced));
  if (bReplaced)
    ShowFolderReplaced(strWanted, strFolder);
  if (m_pFolderBox->text() != strFolder)
    m_pFolderBox->setText(strFolder);
}

void CCalderwaveDlg::OnHelp()
{
  m_pOpener->Open(HelpPageUrl(), tr("the help page"));
}

void CCalderwaveDlg::OnAboutBox()
{
  CAboutDlg dlg(this);
  dlg.exec();
}

void CCalderwaveDlg::CloseAllForExit()
{
  // Rejecting a dialog (closing a menu) ends its exec(); the nested loops then return one after the
  // other, and the window's own run ends last.
  QList<QPointer<QWidget>> listOthers;
  for (QWidget* pWindow : QApplication::topLevelWidgets())
    if (pWindow != this && pWindow->isVisible())
      listOthers.append(pWindow);
  for (const QPointer<QWidget>& pWindow : listOthers) {
    if (!pWindow)
      continue;
    if (auto* pDialog = qobject_cast<QDialog*>(pWindow.data()))
      pDialog->reject();
    else
      pWindow->close();
  }
  reject();
}

void CCalderwaveDlg::OnScheduleArmedChanged(bool bArmed)
{
  if (bArmed) {
    const QDateTime start = m_pSchedule->ScheduleStart();
    const QDateTime stop = m_pSchedule->ScheduleStop();
    const QLocale locale;
    // The line is narrow: cut short, its whole text is in the tooltip and the name as well.
    const QString strTime = ShortTimeFormat(locale);
    const QString strLine =
        tr("Scheduled %1\u2013%2")
            .arg(locale.toString(start.time(), strTime), locale.toString(stop.time(), strTime));
    const QString strShown =
        QFontMetrics(m_pScheduleLabel->font()).elidedText(strLine, Qt::ElideRight, m_pScheduleLabel->width());
    m_pScheduleLabel->setText(strShown);
    const QString strFull =
        tr("Scheduled from %1 to %2")
            .arg(locale.toString(start, QLocale::LongFormat), locale.toString(stop, QLocale::LongFormat));
    m_pScheduleLabel->setToolTip(strShown == strLine ? strFull : strLine + QLatin1Char('\n') + strFull);
    m_pScheduleLabel->setAccessibleName(tr("Schedule: %1").arg(strShown == strLine ? strFull : strLine));
  } else {
    m_pScheduleLabel->clear();
    m_pScheduleLabel->setToolTip(QString());
    m_pScheduleLabel->setAccessibleName(tr("Schedule: none"));
  }
  if (bArmed && m_nScheduleTimer == 0) {
    m_nScheduleTimer = startTimer(1000, Qt::PreciseTimer);
  } else if (!bArmed && m_nScheduleTimer != 0) {
    killTimer(m_nScheduleTimer);
    m_nScheduleTimer = 0;
  }
}

void CCalderwaveDlg::done(int nResult)
{
  StopRecording();
  // What the box holds when the window closes is the folder the user meant (the front end saves it).
  CommitFolderBox();
  QDialog::done(nResult);
}

void CCalderwaveDlg::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  if (m_pixBackground.isNull())
    painter.fillRect(rect(), QColor(250, 205, 82));
  else
    painter.drawPixmap(0, 0, m_pixBackground);
  if (!m_bPainted) {
    // What asks the session bus (players, notifications, the tray) waits until the window is on
    // screen: connecting to the bus is a round trip the first frame need not wait for.
    m_bPainted = true;
    QTimer::singleShot(0, this, [this] {
      StartNowPlayingWatcher();
      Q_EMIT FirstPainted();
    });
  }
}

void CCalderwaveDlg::keyPressEvent(QKeyEvent* pEvent)
{
  if (pEvent->modifiers() == Qt::NoModifier || pEvent->modifiers() == Qt::KeypadModifier) {
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Never closes the window: the folder box has committed its folder already, a focused button
      // has pressed itself.
      pEvent->accept();
      return;
    case Qt::Key_Escape:
      // A running recording is not ended by a stray key: the user is asked first.
      if (IsRecording())
        m_pLastBox = QuitQuestion::Ask(*this, [this] { reject(); });
      else
        reject();
      return;
    default:
      break;
    }
  }
  QDialog::keyPressEvent(pEvent);
}

void CCalderwaveDlg::timerEvent(QTimerEvent* pEvent)
{
  if (pEvent->timerId() == m_nElapsedTimer && m_nElapsedTimer != 0)
    OnElapsedTick();
  else if (pEvent->timerId() == m_nScheduleTimer && m_nScheduleTimer != 0)
    m_pSchedule->OnScheduleTick(*this);
  QDialog::timerEvent(pEvent);
}

void CCalderwaveDlg::mousePressEvent(QMouseEvent* pEvent)
{
  if (pEvent->button() == Qt::LeftButton)
    BeginWindowDrag(this, pEvent->globalPosition().toPoint());
  QDialog::mousePressEvent(pEvent);
}

void CCalderwaveDlg::mouseMoveEvent(QMouseEvent* pEvent)
{
  DragWindowTo(pEvent->globalPosition().toPoint());
  QDialog::mouseMoveEvent(pEvent);
}

void CCalderwaveDlg::mouseReleaseEvent(QMouseEvent* pEvent)
{
  if (pEvent->button() == Qt::LeftButton)
    EndWindowDrag();
  QDialog::mouseReleaseEvent(pEvent);
}

void CCalderwaveDlg::contextMenuEvent(QContextMenuEvent* pEvent)
{
  // From the Menu key the menu opens under the status line, where what is recorded is shown.
  OpenContextMenu(pEvent->reason() == QContextMenuEvent::Keyboard
                      ? Label(IDC_STATUS_LABEL)->mapToGlobal(Label(IDC_STATUS_LABEL)->rect().bottomLeft())
                      : pEvent->globalPos());
}

void CCalderwaveDlg::FillContextMenu(QMenu& menu)
{
  AddRecordSourceActions(menu, *this);
  menu.addSeparator();
  m_pRecordingActions->AddTo(menu);
  menu.addSeparator();
  menu.addAction(tr("&About Calderwave..."), this, &CCalderwaveDlg::OnAboutBox);
}

void CCalderwaveDlg::OpenContextMenu(const QPoint& ptGlobal)
{
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("WindowMenu"));
  menu.setAccessibleName(tr("Calderwave menu"));
  FillContextMenu(menu);
  menu.exec(ptGlobal);
}

void CCalderwaveDlg::showEvent(QShowEvent* pEvent)
{
  // A window that opens on a screen of another density than the one it was built for gets the
  // other set of pictures.
  if ((devicePixelRatioF() > 1.0) != (m_pixBackground.devicePixelRatio() > 1.0))
    LoadPictures();
  QDialog::showEvent(pEvent);
}

// Capture thread: copy into the slot; post only when no notice is outstanding.
void CCalderwaveDlg::OnRecordData(const AudioBlockView& block)
{
  if (m_recordData.Put(block))
    QMetaObject::invokeMethod(this, &CCalderwaveDlg::OnRecordDataPosted, Qt::QueuedConnection);
}

void CCalderwaveDlg::OnRecordDataPosted()
{
  if (!m_recordData.Take(m_blockOnUi) || !m_bRecording)
    return;
  // FLAC keeps the rate the sound arrives in: the SAMPLE column shows it once known.
  if (m_blockOnUi.View().fmt.nSampleRateHz != m_nArrivingHz) {
    m_nArrivingHz = m_blockOnUi.View().fmt.nSampleRateHz;
    ShowRateLabels();
  }
  try {
    if (m_analyzer.AnalyzeBlock(m_blockOnUi.View()))
      m_pMeter->SetData(m_analyzer.BandLevels(), 0);
  } catch (const std::exception&) {
    // a block the analysis cannot take is simply not shown
  }
}

// Capture thread: posts a copy of the path for the status line's tooltip.
void CCalderwaveDlg::OnTrackOpened(const std::string& strPath)
{
  const QString strTrack = FromUtf8(strPath);
  QMetaObject::invokeMethod(
      this,
      [this, strTrack] {
        m_strCurrentTrack = strTrack;
        if (m_bRecording)
          ShowRecordStatus();
      },
      Qt::QueuedConnection);
}

// The finishing thread or the UI thread inside StopRecording: every closed track goes to the log.
void CCalderwaveDlg::OnTrackClosed(const std::string& strPath, ETrackEnd end, double dAudioSeconds)
{
  const QString strTrack = FromUtf8(strPath);
  const CRecording::EEnd eEnd = end == ETrackEnd::Kept        ? CRecording::EEnd::Kept
                                : end == ETrackEnd::Discarded ? CRecording::EEnd::Discarded
                                                              : CRecording::EEnd::Lost;
  QMetaObject::invokeMethod(
      this, [this, strTrack, eEnd, dAudioSeconds] { m_pRecordings->AddClosed(strTrack, eEnd, dAudioSeconds); },
      Qt::QueuedConnection);
}

// The finishing thread, just before the same track's OnTrackClosed: its title, for the log.
void CCalderwaveDlg::OnTrackDetails(const std::string& strPath, const NowPlaying& info, const std::string&)
{
  const QString strTrack = FromUtf8(strPath);
  const QString strTitle = FromUtf8(info.DisplayText());
  QMetaObject::invokeMethod(
      this, [this, strTrack, strTitle] { m_pRecordings->SetTitle(strTrack, strTitle); }, Qt::QueuedConnection);
}

// Capture thread: the driver's buffer overflowed.
void CCalderwaveDlg::OnAudioLost(double dLostSeconds)
{
  const QString strSeconds = QLocale().toString(dLostSeconds, 'f', 1);
  QMetaObject::invokeMethod(
      this,
      [this, strSeconds] {
        ShowNotice(tr("Lost %1 s").arg(strSeconds),
                   tr("%1 s of audio were lost: the recording fell behind.").arg(strSeconds));
      },
      Qt::QueuedConnection);
}

// Capture thread: posts a copy of the text for the box. SavedFold already holds it: the box only
// shows it, nothing is stored back.
void CCalderwaveDlg::OnOutputFolderChanged(const std::string& strFolder)
{
  const QString strText = FromUtf8(strFolder);
  QMetaObject::invokeMethod(
      this,
      [this, strText] {
        ShowFolderReplaced(m_pFolderBox->text(), strText);
        if (m_pFolderBox->text() != strText)
          m_pFolderBox->setText(strText);
      },
      Qt::QueuedConnection);
}

// Capture thread, or the UI thread inside StopRecording: posts the message; the stop happens there.
void CCalderwaveDlg::OnSessionError(uint64_t nSessionId, const std::string& strMessage)
{
  const QString strText = FromUtf8(strMessage);
  QMetaObject::invokeMethod(
      this, [this, nSessionId, strText] { OnSessionErrorPosted(nSessionId, strText); }, Qt::QueuedConnection);
}

void CCalderwaveDlg::OnSessionErrorPosted(uint64_t nSessionId, const QString& strMessage)
{
  // The error of a session that has already been stopped (its last flush during New Track, for
  // example) is shown, but the recording that runs now goes on.
  if (nSessionId == m_pRecorder->SessionId())
    StopRecording();
  Q_EMIT RecordingFailed(strMessage);
  ShowBox(strMessage, false);
}
