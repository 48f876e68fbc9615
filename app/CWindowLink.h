#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLocalServer;
class QWidget;

// The running window's rendezvous with a second start in the same session: the first window listens
// on a local socket beside the instance lock (CInstanceLock::WindowSocketPath); a second start asks it
// to come to the front, or to run a command ("record", "stop", "pause", "new-track"), and ends. One
// command per line; only the user who runs the window can reach the socket. UI thread.
class CWindowLink : public QObject {
  Q_OBJECT
public:
  explicit CWindowLink(QObject* pParent = nullptr);
  ~CWindowLink() override;

  // First instance, holding the lock: brings pWindow to the front whenever a second start asks, and
  // hands any other command to fnCommand. Returns false when the socket cannot be made.
  bool Listen(QWidget* pWindow, std::function<void(const QString&)> fnCommand = {});
  // Second start: asks the running window to come to the front; false when none answers (the
  // running instance is the headless recorder, or it is ending).
  static bool AskRunningWindowToShow();
  // Second start: sends one command to the running window; false when none answers.
  static bool SendCommand(const QString& strCommand);

private:
  void OnConnection();

  QLocalServer* m_pServer = nullptr;
  QPointer<QWidget> m_pWindow;
  std::function<void(const QString&)> m_fnCommand;
};
