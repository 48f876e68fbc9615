#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <string>

class CCalderwaveDlg;

// Carries the sound routing's device error texts to the window, which shows each as a warning box.
// Errors can come before the window exists (while the monitoring pipe starts); those wait here and
// are shown as soon as a window is attached. Lives on the UI thread.
class CSoundErrorRelay : public QObject {
  Q_OBJECT
public:
  explicit CSoundErrorRelay(QObject* pParent = nullptr);
  ~CSoundErrorRelay() override;

  // Routes the sound layer's reports here (SetSoundErrorHandler) until Uninstall or destruction.
  void Install();
  // Gives the reports back to the sound layer's default (standard error). Call once no sound thread
  // runs any more, before this object goes away.
  void Uninstall();

  // The window that shows the texts; waiting texts are shown now. Null detaches it.
  void AttachWindow(CCalderwaveDlg* pWindow);

  // Any thread: queues a copy of the text for the UI thread.
  void Post(const std::string& strText);

  // UI thread: shows the text in the window, or keeps it until one is attached.
  void Show(const QString& strText);

  // Texts still waiting for a window.
  QStringList Waiting() const { return m_listWaiting; }

private:
  QPointer<CCalderwaveDlg> m_pWindow;
  QStringList m_listWaiting;
  bool m_bInstalled = false;
};
