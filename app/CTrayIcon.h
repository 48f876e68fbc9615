#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

class CCalderwaveDlg;
class QAction;
class QMenu;
class QSystemTrayIcon;

// The recorder's icon in the desktop's tray, where the desktop has one: it shows whether a recording
// runs (a red dot on the program's icon, and the tooltip), and its menu records or stops, shows or
// hides the window, opens the last recording, shows it in its folder or lists this run's recordings
// (CRecordingActions, as in the window's menu), chooses what is recorded (the entries of AddRecordSourceActions, as in the
// window's menu) and exits as the window's Close button does. A click on the icon shows or hides
// the window, so a minimised or hidden recorder stays within reach. Without a tray the object still
// exists, with its menu, and shows nothing. UI thread.
//
// Object names of the menu's actions (for the window's tests): "RecordAction", "ShowHideAction",
// "ExitAction".
class CTrayIcon : public QObject {
  Q_OBJECT
public:
  explicit CTrayIcon(CCalderwaveDlg& window);
  ~CTrayIcon() override;

  QMenu* Menu() const { return m_pMenu; }
  QSystemTrayIcon* Icon() const { return m_pIcon; }
  QAction* RecordAction() const { return m_pRecordAction; }
  QAction* ShowHideAction() const { return m_pShowHideAction; }
  QAction* ExitAction() const { return m_pExitAction; }
  // The entries of the choice of what is recorded, as the menu holds them now.
  const QList<QAction*>& RecordSourceActions() const { return m_sourceActions; }

protected:
  // Follows the window's visibility and minimised state for the Show/Hide text.
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
  void OnRecord();
  void OnShowHide();
  void Refresh();
  // Makes the entries of the choice of what is recorded again (the programs playing now).
  void RefreshRecordSource();
  bool IsWindowShown() const;

  CCalderwaveDlg& m_window;
  const QIcon m_readyIcon;
  const QIcon m_recordingIcon;
  QMenu* m_pMenu = nullptr; // owned here: a menu has no parent widget
  QSystemTrayIcon* m_pIcon = nullptr;
  QAction* m_pRecordAction = nullptr;
  QAction* m_pShowHideAction = nullptr;
  QAction* m_pExitAction = nullptr;
  QAction* m_pExitSeparator = nullptr; // the source entries go before it
  QList<QAction*> m_sourceActions;
};
