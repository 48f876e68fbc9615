#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;
class QTimer;
class QWidget;

// The running window's rendezvous with a second start in the same session: the first window listens
// on a local socket beside the instance lock (CInstanceLock::WindowSocketPath); a second start asks it
// to come to the front, or to run a command ("record", "stop", "pause", "new-track"), and ends. One
// command per line; only the user who runs the window can reach the socket. A few connections at a
// time (the oldest goes when one more comes), each dropped when it stays idle; a line too long to be a
// command drops its connection; the socket is made again whenever it stops listening or its file is
// gone. UI thread.
class CWindowLink : public QObject {
  Q_OBJECT
public:
  // At most this many connections are served at once.
  static constexpr int kMaxConnections = 8;
  // A connection that sends no whole command for this long is dropped.
  static constexpr int kIdleTimeoutMs = 3000;
  // How often the socket is checked (still listening, its file still there).
  static constexpr int kWatchPeriodMs = 1000;

  explicit CWindowLink(QObject* pParent = nullptr);
  ~CWindowLink() override;

  // First instance, holding the lock: brings pWindow to the front whenever a second start asks, and
  // hands any other command to fnCommand. Returns false when the socket cannot be made now (it is
  // tried again while the link lives).
  bool Listen(QWidget* pWindow, std::function<void(const QString&)> fnCommand = {});
  // Second start: asks the running window to come to the front; false when none answers (the
  // running instance is the headless recorder, or it is ending).
  static bool AskRunningWindowToShow();
  // Second start: sends one command to the running window; false when none answers.
  static bool SendCommand(const QString& strCommand);

  // Connections open now (for tests).
  int ConnectionCount() const { return static_cast<int>(m_connections.size()); }

private:
  bool MakeSocket();
  void CheckSocket();
  void OnConnection();
  void OnReadyRead(QLocalSocket* pSocket);

  QLocalServer* m_pServer = nullptr;
  QTimer* m_pWatch = nullptr;
  bool m_bWanted = false;
  unsigned long long m_nSocketInode = 0;
  QList<QPointer<QLocalSocket>> m_connections; // oldest first
  QPointer<QWidget> m_pWindow;
  std::function<void(const QString&)> m_fnCommand;
};
