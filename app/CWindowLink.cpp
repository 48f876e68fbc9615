#include "CWindowLink.h"

#include "CInstanceLock.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

#include <sys/stat.h>

namespace {

constexpr int kAnswerWaitMs = 1000;
// A command line longer than this is not one of ours: the connection is dropped, with the line.
constexpr qint64 kMaxLineBytes = 64;

QString SocketPath()
{
  return QString::fromStdString(CInstanceLock::WindowSocketPath());
}

// The inode of the socket file at strPath; 0 when there is no socket there.
unsigned long long SocketInode(const QString& strPath)
{
  struct stat info {};
  if (strPath.isEmpty() || lstat(QFile::encodeName(strPath).constData(), &info) != 0 ||
      !S_ISSOCK(info.st_mode))
    return 0;
  return static_cast<unsigned long long>(info.st_ino);
}

} // namespace

CWindowLink::CWindowLink(QObject* pParent) : QObject(pParent) {}

CWindowLink::~CWindowLink() = default;

bool CWindowLink::Listen(QWidget* pWindow, std::function<void(const QString&)> fnCommand)
{
  m_pWindow = pWindow;
  m_fnCommand = std::move(fnCommand);
  if (!m_pServer) {
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pServer, &QLocalServer::newConnection, this, &CWindowLink::OnConnection);
    // A failed accept (no descriptor left) makes the server stop listening and remove its file;
    // someone may remove the file too. Either way the socket is made again.
    m_pWatch = new QTimer(this);
    m_pWatch->setInterval(kWatchPeriodMs);
    connect(m_pWatch, &QTimer::timeout, this, &CWindowLink::CheckSocket);
  }
  m_bWanted = true;
  m_pWatch->start();
  if (m_pServer->isListening())
    return true;
  return MakeSocket();
}

bool CWindowLink::MakeSocket()
{
  const QString strPath = SocketPath();
  if (strPath.isEmpty())
    return false; // no private runtime folder
  if (m_pServer->isListening())
    m_pServer->close();
  // We hold the instance lock: a socket left there is from an instance that was killed, or ours
  // that stopped listening.
  QLocalServer::removeServer(strPath);
  if (!m_pServer->listen(strPath))
    return false;
  m_nSocketInode = SocketInode(strPath);
  return true;
}

void CWindowLink::CheckSocket()
{
  if (!m_bWanted)
    return;
  if (m_pServer->isListening() && m_nSocketInode != 0 && SocketInode(SocketPath()) == m_nSocketInode)
    return;
  MakeSocket();
}

void CWindowLink::OnConnection()
{
  while (QLocalSocket* pSocket = m_pServer->nextPendingConnection()) {
    // Bounded: the oldest connection makes room for the new one, so that a second start always gets
    // through however many connections sit idle.
    m_connections.removeAll(nullptr);
    while (m_connections.size() >= kMaxConnections) {
      QPointer<QLocalSocket> pOldest = m_connections.takeFirst();
      if (pOldest) {
        pOldest->abort();
        pOldest->deleteLater();
      }
    }
    m_connections.append(pSocket);
    auto* pIdle = new QTimer(pSocket);
    pIdle->setSingleShot(true);
    connect(pIdle, &QTimer::timeout, pSocket, [pSocket] {
      pSocket->abort();
      pSocket->deleteLater();
    });
    pIdle->start(kIdleTimeoutMs);
    connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
    connect(
        pSocket, &QObject::destroyed, this, [this] { m_connections.removeAll(nullptr); },
        Qt::QueuedConnection);
    connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket, pIdle] {
      pIdle->start(kIdleTimeoutMs);
      OnReadyRead(pSocket);
    });
  }
}

void CWindowLink::OnReadyRead(QLocalSocket* pSocket)
{
  while (pSocket->canReadLine()) {
    // Up to the longest command and its newline: a line that does not end within it is too long,
    // and none of it is a command.
    const QByteArray line = pSocket->readLine(kMaxLineBytes + 2);
    if (!line.endsWith('\n')) {
      pSocket->abort();
      pSocket->deleteLater();
      return;
    }
    const QString strCommand = QString::fromLatin1(line).trimmed();
    if (!m_pWindow)
      return;
    if (strCommand == QLatin1String("show")) {
      m_pWindow->showNormal();
      m_pWindow->raise();
      m_pWindow->activateWindow();
    } else if (m_fnCommand) {
      // Run after this handler: a command may open a box with a loop of its own, in which the
      // socket may go away.
      QMetaObject::invokeMethod(
          this, [this, strCommand] { m_fnCommand(strCommand); }, Qt::QueuedConnection);
    }
  }
  if (pSocket->bytesAvailable() > kMaxLineBytes) {
    pSocket->abort();
    pSocket->deleteLater();
  }
}

bool CWindowLink::AskRunningWindowToShow()
{
  return SendCommand(QStringLiteral("show"));
}

bool CWindowLink::SendCommand(const QString& strCommand)
{
  if (SocketPath().isEmpty())
    return false;
  QLocalSocket socket;
  socket.connectToServer(SocketPath());
  if (!socket.waitForConnected(kAnswerWaitMs))
    return false;
  socket.write(strCommand.toLatin1() + '\n');
  const bool bWritten = socket.waitForBytesWritten(kAnswerWaitMs);
  socket.disconnectFromServer();
  return bWritten;
}
