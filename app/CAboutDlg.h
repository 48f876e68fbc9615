#pragma once

#include <QDialog>

// The "About Calderwave" box: the application icon, the name with its version and an OK button.
// Modal, owned by the main window. UI thread only.
class CAboutDlg : public QDialog {
  Q_OBJECT
public:
  explicit CAboutDlg(QWidget* pParent = nullptr);

  // "Calderwave, Version <major>.<minor>" of the version compiled in.
  static QString VersionText();
};
