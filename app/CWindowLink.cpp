#include "CWindowLink.h"

#include "CInstanceLock.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace {

constexpr int kAnswerWaitMs = 1000;
const QByteArray kShowRequest = QByteArrayLiteral("show\n");

QString SocketPath()
{
  return QString::fromStdString(CInstanceLock::WindowSocketPath());
}

} // namespace

CWindowLink::CWindowLink(QObject* pParent) : QObject(pParent) {}

CWindowLink::~CWindowLink() = default;

bool CWindowLink::Listen(QWidget* pWindow)
{
  m_pWindow = pWindow;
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
      if (!pSocket->readAll().startsWith(kShowRequest) || !m_pWindow)
        return;
      m_pWindow->showNormal();
      m_pWindow->raise();
      m_pWindow->activateWindow();
    });
  }
}

bool CWindowLink::AskRunningWindowToShow()
{
  if (SocketPath().isEmpty())
    return false;
  QLocalSocket socket;
  socket.connectToServer(SocketPath());
  if (!socket.waitForConnected(kAnswerWaitMs))
    return false;
  socket.write(kShowRequest);
  const bool bWritten = socket.waitForBytesWritten(kAnswerWaitMs);
  socket.disconnectFromServer();
  return bWritten;
}
