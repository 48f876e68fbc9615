// The menu entries for the recordings of this run.
#include "CRecordingActions.h"

#include "CDesktopOpener.h"
#include "CRecordingLog.h"
#include "CRecordingsDlg.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

// A child of the window, so it lives as long as the window.
CRecordingActions::CRecordingActions(CRecordingLog& log, CDesktopOpener& opener, QWidget& window)
    : QObject(&window), m_log(log), m_opener(opener), m_window(window)
{
}

QList<QAction*> CRecordingActions::AddTo(QMenu& menu, QAction* pBefore)
{
  // The actions belong to the menu and are deleted with it.
  auto* pOpen = new QAction(tr("&Open Last Recording"), &menu);
  pOpen->setObjectName(QStringLiteral("OpenLastAction"));
  connect(pOpen, &QAction::triggered, this, [this] { OpenLast(); });
  auto* pShow = new QAction(tr("Show Last Recording in &Folder"), &menu);
  pShow->setObjectName(QStringLiteral("ShowLastAction"));
  connect(pShow, &QAction::triggered, this, [this] { ShowLast(); });
  auto* pList = new QAction(tr("Recordings of This R&un..."), &menu);
  pList->setObjectName(QStringLiteral("RecordingsAction"));
  connect(pList, &QAction::triggered, this, [this] { ShowList(); });
  // Keeps both entries and their tooltip in step with the log's last track; with no track yet they
  // are disabled.
  const auto refresh = [this, pOpen, pShow] {
    const std::optional<CRecording> last = m_log.Last();
    pOpen->setEnabled(last.has_value());
    pShow->setEnabled(last.has_value());
    // The entry names the track it opens.
    const QString strTip = last ? QFileInfo(last->strPath).fileName() : QString();
    pOpen->setToolTip(strTip);
    pShow->setToolTip(strTip);
  };
  refresh();
  // pOpen is the context, so both connections end when the menu deletes its actions; refreshed on
  // each opening of the menu and each change of the log.
  connect(&menu, &QMenu::aboutToShow, pOpen, refresh);
  connect(&m_log, &CRecordingLog::Changed, pOpen, refresh);
  const QList<QAction*> actions{pOpen, pShow, pList};
  // Inserted before pBefore; a null pBefore appends them at the end.
  menu.insertActions(pBefore, actions);
  return actions;
}

bool CRecordingActions::OpenLast()
{
  const std::optional<CRecording> last = m_log.Last();
  // With no recording yet it returns false and shows no notice; otherwise Open reports a missing
  // file or a missing program.
  return last && m_opener.Open(QUrl::fromLocalFile(last->strPath), tr("the recording"));
}

bool CRecordingActions::ShowLast()
{
  const std::optional<CRecording> last = m_log.Last();
  return last && m_opener.ShowInFolder(last->strPath);
}

CRecordingsDlg* CRecordingActions::ShowList()
{
  // Made only while m_pDialog is null; otherwise the same list is shown again and brought to the
  // front.
  if (!m_pDialog) {
    m_pDialog = new CRecordingsDlg(m_log, m_opener, &m_window);
    m_pDialog->setAttribute(Qt::WA_DeleteOnClose);
  }
  m_pDialog->show();
  m_pDialog->raise();
  m_pDialog->activateWindow();
  return m_pDialog;
}
