#pragma once

#include "CRecordingsDlg.h"

#include <QList>
#include <QObject>
#include <QPointer>

class CDesktopOpener;
class CRecordingLog;
class QAction;
class QMenu;
class QWidget;

// What the window's menu and the tray offer for the tracks already made: "Open Last Recording",
// "Show Last Recording in Folder" (both disabled until a track is kept) and "Recordings of This
// Run...", the dialog that lists them (one at a time, not modal). UI thread.
//
// Object names of the actions: "OpenLastAction", "ShowLastAction", "RecordingsAction".
class CRecordingActions : public QObject {
  Q_OBJECT
public:
  CRecordingActions(CRecordingLog& log, CDesktopOpener& opener, QWidget& window);

  // Adds the three entries to the menu before pBefore (at the end when null); they are the menu's
  // and follow the log while the menu lives.
  QList<QAction*> AddTo(QMenu& menu, QAction* pBefore = nullptr);

  // Opens the last kept track with the desktop's player; false when there is none or nothing opened it.
  bool OpenLast();
  // Shows the last kept track in the file manager.
  bool ShowLast();
  // Opens (or raises) the list of this run's recordings.
  CRecordingsDlg* ShowList();
  CRecordingsDlg* ListDialog() const { return m_pDialog; }

private:
  CRecordingLog& m_log;
  CDesktopOpener& m_opener;
  QWidget& m_window;
  QPointer<CRecordingsDlg> m_pDialog;
};
