#include "CWindowLink.h"

#include "CInstanceLock.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace {

constexpr int kAnswerWaitMs = 1000;
// A command line longer than this is not one of ours: the connection is dropped.
constexpr qint64 kMaxLineBytes = 64;

QString SocketPath()
{
  return QString::fromStdString(CInstanceLock::WindowSocketPath());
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
  }
  if (m_pServer->isListening())
    return true;
  if (SocketPath().isEmpty())
    return false; // no private runtime folder
  // We hold the instance lock: a socket left there is from an instance that was killed.
  QLocalServer::removeServer(SocketPath());
  return m_pServer->listen(SocketPath());
}

void CWindowLink::OnConnection()
{
  while (QLocalSocket* pSocket = m_pServer->nextPendingConnection()) {
    connect(pSocket, &QLocalSocket::disconnected, pSocket, &QObject::deleteLater);
    connect(pSocket, &QLocalSocket::readyRead, this, [this, pSocket] {
      while (pSocket->canReadLine()) {
        const QString strCommand = QString::fromLatin1(pSocket->readLine(kMaxLineBytes + 1)).trimmed();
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
      if (pSocket->bytesAvailable() > kMaxLineBytes)
        pSocket->abort();
    });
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
