#include "CTrayIcon.h"

#include "CArtwork.h"
#include "CCalderwaveDlg.h"
#include "CRecordingActions.h"
#include "RecordSourceMenu.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace {

// The program's icon with a red dot in its lower right corner: the look of a running recording.
QIcon RecordingIcon()
{
  constexpr int kSizePx = 64;
  QPixmap pixmap = CArtwork::ApplicationIcon().pixmap(kSizePx, kSizePx);
  if (pixmap.isNull()) {
    pixmap = QPixmap(kSizePx, kSizePx);
    pixmap.fill(Qt::transparent);
  }
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::white, 3));
  painter.setBrush(QColor(220, 20, 20));
  painter.drawEllipse(QRectF(kSizePx * 0.5, kSizePx * 0.5, kSizePx * 0.46, kSizePx * 0.46));
  return QIcon(pixmap);
}

} // namespace

CTrayIcon::CTrayIcon(CCalderwaveDlg& window)
    : QObject(&window), m_window(window), m_readyIcon(CArtwork::ApplicationIcon()),
      m_recordingIcon(RecordingIcon())
{
  m_pMenu = new QMenu();
  m_pRecordAction = m_pMenu->addAction(QString(), this, &CTrayIcon::OnRecord);
  m_pRecordAction->setObjectName(QStringLiteral("RecordAction"));
  m_pShowHideAction = m_pMenu->addAction(QString(), this, &CTrayIcon::OnShowHide);
  m_pShowHideAction->setObjectName(QStringLiteral("ShowHideAction"));
  m_pMenu->addSeparator();
  // The last recording and the list of this run's recordings, as in the window's menu.
  window.RecordingActions().AddTo(*m_pMenu);
  m_pMenu->addSeparator();
  m_pExitSeparator = m_pMenu->addSeparator(); // the two collapse into one while no source entry is there
  // Exit is the window's Close button: a recording is stopped and the program ends.
  m_pExitAction = m_pMenu->addAction(tr("E&xit"), &window, &CCalderwaveDlg::accept);
  m_pExitAction->setObjectName(QStringLiteral("ExitAction"));
  connect(m_pMenu, &QMenu::aboutToShow, this, &CTrayIcon::Refresh);
  // Made when the menu opens and when the choice changes (queued: a pick's own entry is in use
  // while the choice changes), and once now for a tray that shows the menu without saying so.
  connect(m_pMenu, &QMenu::aboutToShow, this, &CTrayIcon::RefreshRecordSource);
  connect(&window, &CCalderwaveDlg::RecordSourceChanged, this, &CTrayIcon::RefreshRecordSource,
          Qt::QueuedConnection);
  RefreshRecordSource();

  m_pIcon = new QSystemTrayIcon(this);
  m_pIcon->setContextMenu(m_pMenu);
  connect(m_pIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason eReason) {
    if (eReason == QSystemTrayIcon::Trigger)
      OnShowHide();
  });
  connect(&window, &CCalderwaveDlg::RecordingChanged, this, &CTrayIcon::Refresh);
  window.installEventFilter(this);
  Refresh();
  if (QSystemTrayIcon::isSystemTrayAvailable())
    m_pIcon->show();
}

CTrayIcon::~CTrayIcon()
{
  m_window.removeEventFilter(this);
  delete m_pMenu;
}

void CTrayIcon::OnRecord()
{
  m_window.OnCommand(CCalderwaveDlg::IDC_RECORD);
}

bool CTrayIcon::IsWindowShown() const
{
  return m_window.isVisible() && !m_window.isMinimized();
}

void CTrayIcon::OnShowHide()
{
  if (IsWindowShown()) {
    m_window.hide();
  } else {
    m_window.showNormal();
    m_window.raise();
    m_window.activateWindow();
  }
  Refresh();
}

void CTrayIcon::Refresh()
{
  const bool bRecording = m_window.IsRecording();
  m_pRecordAction->setText(bRecording ? tr("&Stop") : tr("&Record"));
  m_pShowHideAction->setText(IsWindowShown() ? tr("&Hide") : tr("&Show"));
  m_pIcon->setIcon(bRecording ? m_recordingIcon : m_readyIcon);
  m_pIcon->setToolTip(bRecording ? tr("Calderwave: recording") : tr("Calderwave: ready"));
}

void CTrayIcon::RefreshRecordSource()
{
  for (QAction* pAction : std::as_const(m_sourceActions)) {
    m_pMenu->removeAction(pAction);
    // A submenu takes its own action with it.
    if (QMenu* pSubmenu = pAction->menu())
      pSubmenu->deleteLater();
    else
      pAction->deleteLater();
  }
  m_sourceActions = AddRecordSourceActions(*m_pMenu, m_window, m_pExitSeparator);
}

bool CTrayIcon::eventFilter(QObject* pWatched, QEvent* pEvent)
{
  if (pWatched == &m_window) {
    const QEvent::Type eType = pEvent->type();
    if (eType == QEvent::Show || eType == QEvent::Hide || eType == QEvent::WindowStateChange)
      Refresh();
  }
  return QObject::eventFilter(pWatched, pEvent);
}
