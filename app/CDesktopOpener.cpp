// Handing files and pages to the desktop, and saying so when nothing takes them.
#include "CDesktopOpener.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

CDesktopOpener::CDesktopOpener(QWidget& window)
    : QObject(&window), m_window(window), m_open([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

bool CDesktopOpener::Open(const QUrl& url, const QString& strWhat)
{
  // The text shown in both notices: the plain path for a file URL, the whole URL otherwise (a
  // page's address).
  const QString strShown = url.isLocalFile() ? url.toLocalFile() : url.toString();
  // A local file that is gone only gets the "Cannot find" notice: no box, and the desktop is not
  // asked. Other URLs are never checked and go straight to m_open.
  if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
    Q_EMIT Notice(tr("Cannot find %1").arg(strWhat), tr("Cannot find %1: %2 is not there.").arg(strWhat, strShown));
    return false;
  }
  if (m_open(url))
    return true;
  // m_open said no, so the desktop has no program for it: a notice plus the box with the path.
  ReportCannotOpen(strWhat, strShown);
  return false;
}

bool CDesktopOpener::ShowInFolder(const QString& strFile)
{
  // The session bus is looked up on the first call only, unless SetConnection gave a connection
  // before.
  if (!m_connection)
    m_connection = QDBusConnection::sessionBus();
  if (m_connection->isConnected() && QFileInfo::exists(strFile)) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes the files as encoded file URIs, then a startup id, left empty here.
    message << QStringList{QString::fromUtf8(QUrl::fromLocalFile(strFile).toEncoded())} << QString();
    // A short wait: without a file manager on the bus the answer is an error at once.
    const QDBusMessage reply = m_connection->call(message, QDBus::Block, 2000);
    // An error reply, a timeout or a missing file falls back to opening the containing folder.
    if (reply.type() == QDBusMessage::ReplyMessage)
      return true;
  }
  // Open reports on its own if the folder is gone or nothing can open it, so this path still tells
  // the user.
  return Open(QUrl::fromLocalFile(QFileInfo(strFile).absolutePath()), tr("the folder"));
}

void CDesktopOpener::ReportCannotOpen(const QString& strWhat, const QString& strPath)
{
  Q_EMIT Notice(tr("No program to open %1").arg(strWhat), tr("No program is set up to open %1: %2").arg(strWhat, strPath));
  // Not modal, owned by the window and deleted when closed; each failure makes a new box.
  auto* pBox = new QDialog(&m_window);
  pBox->setAttribute(Qt::WA_DeleteOnClose);
  pBox->setObjectName(QStringLiteral("CannotOpenBox"));
  pBox->setWindowTitle(tr("Cannot Open"));
  auto* pLayout = new QVBoxLayout(pBox);
  auto* pText = new QLabel(tr("The desktop has no program set up to open %1. It is here:").arg(strWhat), pBox);
  pText->setWordWrap(true);
  pLayout->addWidget(pText);
  auto* pPath = new QLineEdit(strPath, pBox);
  pPath->setObjectName(QStringLiteral("PathBox"));
  pPath->setReadOnly(true);
  pPath->setAccessibleName(tr("Path"));
  pPath->setMinimumWidth(360);
  pText->setBuddy(pPath);
  pLayout->addWidget(pPath);
  auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close, pBox);
  QPushButton* pCopy = pButtons->addButton(tr("&Copy path"), QDialogButtonBox::ActionRole);
  pCopy->setObjectName(QStringLiteral("CopyPathButton"));
  // The path is captured by value, so Copy copies it even if the box's text were changed.
  connect(pCopy, &QPushButton::clicked, pBox, [strPath] { QApplication::clipboard()->setText(strPath); });
  connect(pButtons, &QDialogButtonBox::rejected, pBox, &QDialog::reject);
  pLayout->addWidget(pButtons);
  pBox->show();
  // Focused and selected so the path can be copied with the keyboard at once.
  pPath->setFocus();
  pPath->selectAll();
}
