#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class CUpdateCheckWorker;
class CUpdateNotifierLink;
class QWidget;

// Shows the update check's messages, captioned "Calderwave", on the UI thread. The boxes are owned
// by the main window but do not block it (non-modal); without a window they have no owner. The
// notifier lives on the UI thread as a child of the window (or of the application), so it goes away
// with the window; the worker thread reaches it only through Link(). It owns the worker it was given:
// going away, it stops the check and waits for the thread (bounded, CUpdateCheckWorker).
class CUpdateNotifier : public QObject {
  Q_OBJECT
public:
  explicit CUpdateNotifier(QWidget* pWindow);
  ~CUpdateNotifier() override;

  // UI thread: boxes shown from now on are owned by pWindow, and the notifier becomes its child (for
  // a check started before the main window existed).
  void SetWindow(QWidget* pWindow);

  // The handle for the worker thread; it outlives the notifier safely.
  std::shared_ptr<CUpdateNotifierLink> Link() const { return m_pLink; }
  // UI thread: the notifier owns the worker from now on and stops it when it goes.
  void AdoptWorker(std::unique_ptr<CUpdateCheckWorker> pWorker);

  // UI thread: the Yes/No question with the information icon; Yes opens strPageUrl (OpenWebPage).
  void AskToOpenPage(const QString& strText, const QString& strPageUrl);
  // UI thread: an information box with an OK button.
  void ShowInformation(const QString& strText);

Q_SIGNALS:
  // A box has just been shown (it deletes itself when closed).
  void BoxShown(QMessageBox* pBox);

private:
  QMessageBox* MakeBox(const QString& strText);

  QPointer<QWidget> m_pWindow;
  std::shared_ptr<CUpdateNotifierLink> m_pLink;
  std::unique_ptr<CUpdateCheckWorker> m_pWorker;
};

// Opens an information page in the user's web browser, but only an absolute http or https address
// with a host (the address comes from the network). Returns false when the address was refused or
// no browser could open it.
bool OpenWebPage(const QString& strUrl);
