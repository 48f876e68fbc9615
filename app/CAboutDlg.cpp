#include "CAboutDlg.h"

#include "CArtwork.h"

#include <QLabel>
#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent)
{
  setObjectName(QStringLiteral("AboutDlg"));
  setWindowTitle(QStringLiteral("About Calderwave"));
  setWindowIcon(CArtwork::ApplicationIcon());
  // 245 x 68 dialog units of the classic box, in pixels
  setFixedSize(376, 111);

  auto* pIcon = new QLabel(this);
  pIcon->setObjectName(QStringLiteral("AboutIcon"));
  pIcon->setPixmap(CArtwork::ApplicationIcon().pixmap(QSize(48, 48), devicePixelRatioF()));
  pIcon->setGeometry(18, 18, 48, 48);

  auto* pText = new QLabel(VersionText(), this);
  pText->setObjectName(QStringLiteral("AboutText"));
  pText->setGeometry(80, 22, 280, 20);

  auto* pCopy = new QLabel(QStringLiteral("Records what the computer plays as MP3 files."), this);
  pCopy->setObjectName(QStringLiteral("AboutNote"));
  pCopy->setGeometry(80, 44, 280, 20);
  pCopy->setEnabled(false);

  auto* pOk = new QPushButton(QStringLiteral("OK"), this);
  pOk->setObjectName(QStringLiteral("OkButton"));
  pOk->setDefault(true);
  pOk->setGeometry(284, 76, 77, 25);
  connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
}

QString CAboutDlg::VersionText()
{
  return QStringLiteral("Calderwave, Version %1.%2")
      .arg(CALDERWAVE_VERSION_MAJOR)
      .arg(CALDERWAVE_VERSION_MINOR);
}
