#pragma once

#include <QDialog>

class CDesktopOpener;
class CRecordingLog;
class QPushButton;
class QTreeWidget;

// "Recordings of this run": the tracks kept since the program started (name, length, title), newest
// first, with Open, Show in Folder and Move to Trash for the selected one. Enter opens, Delete moves
// to the trash; every control is named for screen readers. It follows the log while it is open.
class CRecordingsDlg : public QDialog {
  Q_OBJECT
public:
  CRecordingsDlg(CRecordingLog& log, CDesktopOpener& opener, QWidget* pParent);

  QTreeWidget* List() const { return m_pList; }
  // The selected track's path, or empty.
  QString SelectedPath() const;

  void OpenSelected();
  void ShowSelected();
  // Moves the selected track to the desktop's trash (the freedesktop trash of its volume).
  void TrashSelected();

protected:
  void keyPressEvent(QKeyEvent* pEvent) override;

private:
  void Fill();
  void UpdateButtons();

  CRecordingLog& m_log;
  CDesktopOpener& m_opener;
  QTreeWidget* m_pList = nullptr;
  QPushButton* m_pOpen = nullptr;
  QPushButton* m_pShow = nullptr;
  QPushButton* m_pTrash = nullptr;
};
