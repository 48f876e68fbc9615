#pragma once

#include <QList>

class CCalderwaveDlg;
class QAction;
class QMenu;

// The choice of what is recorded as menu entries, shared by the window's menu and the tray's:
// "Record &everything", and the submenus "Record &only" and "Record everything e&xcept", each listing
// the programs playing now and those chosen before (with the theme's icon where the sound server names
// one; "(not playing)" after the others), checked as chosen. The entry of the choice in force is
// checked. A pick applies at once (CCalderwaveDlg::SetRecordSource, ToggleRecordProgram). Asks the
// sound server which programs play (CCalderwaveDlg::ChoosablePrograms). UI thread.
//
// The entries are inserted before pBefore (null: appended). Returns them: the actions and the
// submenus' actions (each submenu is a child of menu and deleted with it).
//
// Object names (for the window's tests): "RecordEverythingAction", "RecordOnlyMenu",
// "RecordExceptMenu"; a program's action carries the program's name as its data.
QList<QAction*> AddRecordSourceActions(QMenu& menu, CCalderwaveDlg& window, QAction* pBefore = nullptr);
