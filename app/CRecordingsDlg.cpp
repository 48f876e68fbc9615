// The list of this run's recordings.
#include "CRecordingsDlg.h"

#include "CDesktopOpener.h"
#include "CRecordingLog.h"
#include "TrackNotices.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Column 0 of each row keeps the full path under this role; SelectedPath reads it back, so the
// shown file names need not be unique.
constexpr int kPathRole = Qt::UserRole;
}

CRecordingsDlg::CRecordingsDlg(CRecordingLog& log, CDesktopOpener& opener, QWidget* pParent)
    : QDialog(pParent), m_log(log), m_opener(opener)
{
  setObjectName(QStringLiteral("RecordingsDlg"));
  setWindowTitle(tr("Recordings of This Run"));
  auto* pLayout = new QVBoxLayout(this);
  auto* pHeading = new QLabel(tr("&Tracks recorded since Calderwave started:"), this);
  pLayout->addWidget(pHeading);
  m_pList = new QTreeWidget(this);
  m_pList->setObjectName(QStringLiteral("RecordingsList"));
  m_pList->setAccessibleName(tr("Recordings"));
  m_pList->setColumnCount(3);
  m_pList->setHeaderLabels({tr("Name"), tr("Length"), tr("Title")});
  m_pList->setRootIsDecorated(false);
  m_pList->setUniformRowHeights(true);
  m_pList->setAllColumnsShowFocus(true);
  m_pList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  m_pList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  m_pList->setMinimumSize(520, 220);
  pHeading->setBuddy(m_pList);
  pLayout->addWidget(m_pList);

  auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  m_pOpen = pButtons->addButton(tr("&Open"), QDialogButtonBox::ActionRole);
  m_pOpen->setObjectName(QStringLiteral("OpenButton"));
  m_pShow = pButtons->addButton(tr("&Show in Folder"), QDialogButtonBox::ActionRole);
  m_pShow->setObjectName(QStringLiteral("ShowButton"));
  m_pTrash = pButtons->addButton(tr("Move to &Trash"), QDialogButtonBox::ActionRole);
  m_pTrash->setObjectName(QStringLiteral("TrashButton"));
  // Enter in the list opens the track; it never presses a button by default.
  for (QPushButton* pButton : {m_pOpen, m_pShow, m_pTrash}) {
    pButton->setAutoDefault(false);
    // Screen readers get the label without its mnemonic marker, e.g. "Move to &Trash" becomes
    // "Move to Trash".
    pButton->setAccessibleName(pButton->text().remove(QLatin1Char('&')));
  }
  pButtons->button(QDialogButtonBox::Close)->setAutoDefault(false);
  connect(m_pOpen, &QPushButton::clicked, this, &CRecordingsDlg::OpenSelected);
  connect(m_pShow, &QPushButton::clicked, this, &CRecordingsDlg::ShowSelected);
  connect(m_pTrash, &QPushButton::clicked, this, &CRecordingsDlg::TrashSelected);
  connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  pLayout->addWidget(pButtons);

  // Activation (such as Enter in the list) opens the current row, because no button is the
  // default.
  connect(m_pList, &QTreeWidget::itemActivated, this, [this] { OpenSelected(); });
  connect(m_pList, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });
  // Every change to the log rebuilds the whole list.
  connect(&m_log, &CRecordingLog::Changed, this, &CRecordingsDlg::Fill);
  Fill();
}

// Rebuilds all rows from the log, newest first, and keeps the selection on the same path when that
// track is still listed.
void CRecordingsDlg::Fill()
{
  // Read before clear(), which removes the current item.
  const QString strSelected = SelectedPath();
  m_pList->clear();
  const std::vector<CRecording> recordings = m_log.Recordings();
  QTreeWidgetItem* pSelect = nullptr;
  // The log is oldest first, so the reverse walk puts the newest track in the top row.
  for (auto it = recordings.rbegin(); it != recordings.rend(); ++it) {
    auto* pItem = new QTreeWidgetItem(
        m_pList, {QFileInfo(it->strPath).fileName(), TrackNotices::FormatLength(it->dSeconds), it->strTitle});
    pItem->setData(0, kPathRole, it->strPath);
    pItem->setToolTip(0, it->strPath);
    if (it->strPath == strSelected)
      pSelect = pItem;
  }
  // When the selected track left the list (e.g. it was trashed), the newest track becomes current;
  // an empty list selects nothing.
  if (!pSelect && m_pList->topLevelItemCount() > 0)
    pSelect = m_pList->topLevelItem(0);
  if (pSelect)
    m_pList->setCurrentItem(pSelect);
  UpdateButtons();
}

void CRecordingsDlg::UpdateButtons()
{
  // With no current row all three buttons are disabled, so each action also checks for an empty
  // path itself.
  const bool bAny = !SelectedPath().isEmpty();
  for (QPushButton* pButton : {m_pOpen, m_pShow, m_pTrash})
    pButton->setEnabled(bAny);
}

QString CRecordingsDlg::SelectedPath() const
{
  const QTreeWidgetItem* pItem = m_pList->currentItem();
  return pItem ? pItem->data(0, kPathRole).toString() : QString();
}

void CRecordingsDlg::OpenSelected()
{
  const QString strPath = SelectedPath();
  if (!strPath.isEmpty())
    m_opener.Open(QUrl::fromLocalFile(strPath), tr("the recording"));
}

void CRecordingsDlg::ShowSelected()
{
  const QString strPath = SelectedPath();
  if (!strPath.isEmpty())
    m_opener.ShowInFolder(strPath);
}

void CRecordingsDlg::TrashSelected()
{
  const QString strPath = SelectedPath();
  if (strPath.isEmpty())
    return;
  QString strInTrash;
  // A track that was trashed, or whose file is already gone, is removed from the log, and the
  // resulting Changed refills the list; only a file still in place keeps its row and shows the
  // warning.
  if (QFile::moveToTrash(strPath, &strInTrash) || !QFileInfo::exists(strPath)) {
    m_log.Remove(strPath);
    return;
  }
  QMessageBox::warning(this, windowTitle(),
                       tr("%1 could not be moved to the trash; it is still in its folder.").arg(strPath));
}

void CRecordingsDlg::keyPressEvent(QKeyEvent* pEvent)
{
  // Delete without modifiers moves a track to the trash only while the list has focus; every other
  // key, and Delete elsewhere, gets the dialog's usual handling.
  if (pEvent->key() == Qt::Key_Delete && pEvent->modifiers() == Qt::NoModifier && m_pList->hasFocus()) {
    TrashSelected();
    return;
  }
  QDialog::keyPressEvent(pEvent);
}
