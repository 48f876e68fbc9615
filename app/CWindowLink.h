#pragma once

#include <QObject>
#include <QPointer>

class QLocalServer;
class QWidget;

// The running window's rendezvous with a second start in the same session: the first window listens
// on a local socket beside the instance lock (CInstanceLock::WindowSocketPath); a second start, which
// found the lock held, asks it to come to the front and ends. UI thread.
class CWindowLink : public QObject {
  Q_OBJECT
public:
  explicit CWindowLink(QObject* pParent = nullptr);
  ~CWindowLink() override;

  // First instance, holding the lock: brings pWindow to the front whenever a second start asks.
  // Returns false when the socket cannot be made.
  bool Listen(QWidget* pWindow);
  // Second start: asks the running window to come to the front; false when none answers (the
  // running instance is the headless recorder, or it is ending).
  static bool AskRunningWindowToShow();

private:
  void OnConnection();

  QLocalServer* m_pServer = nullptr;
  QPointer<QWidget> m_pWindow;
};
