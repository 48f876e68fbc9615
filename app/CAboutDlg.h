#pragma once

#include <QDialog>

// The "About Calderwave" box: the application icon, the name with its full version, the licence and
// the libraries it is built with, and an OK button. Modal, owned by the main window. UI thread only.
class CAboutDlg : public QDialog {
  Q_OBJECT
public:
  explicit CAboutDlg(QWidget* pParent = nullptr);

  // "Calderwave, Version 3.0.0.0": the version compiled in, in all four parts as the package has it.
  static QString VersionText();
  // The licence (GPL-3.0-or-later) and the credits.
  static QString LicenceText();
};
