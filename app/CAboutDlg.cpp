#include "CAboutDlg.h"

#include "CArtwork.h"

#include <QLabel>
#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent)
{
  setObjectName(QStringLiteral("AboutDlg"));
  setWindowTitle(QStringLiteral("About Calderwave"));
  setWindowIcon(CArtwork::ApplicationIcon());
  // The classic box's 245 x 68 dialog units, made taller for the licence and the credits.
  setFixedSize(376, 216);

  auto* pIcon = new QLabel(this);
  pIcon->setObjectName(QStringLiteral("AboutIcon"));
  pIcon->setPixmap(CArtwork::ApplicationIcon().pixmap(QSize(48, 48), devicePixelRatioF()));
  pIcon->setGeometry(18, 18, 48, 48);
  pIcon->setAccessibleName(QStringLiteral("Calderwave icon"));

  auto* pText = new QLabel(VersionText(), this);
  pText->setObjectName(QStringLiteral("AboutText"));
  pText->setGeometry(80, 22, 280, 20);

  auto* pCopy = new QLabel(tr("Records what the computer plays as MP3, FLAC or Opus files."), this);
  pCopy->setObjectName(QStringLiteral("AboutNote"));
  pCopy->setGeometry(80, 44, 280, 20);

  auto* pLicence = new QLabel(LicenceText(), this);
  pLicence->setObjectName(QStringLiteral("AboutLicence"));
  pLicence->setGeometry(80, 68, 280, 92);
  pLicence->setWordWrap(true);
  pLicence->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* pOk = new QPushButton(QStringLiteral("OK"), this);
  pOk->setObjectName(QStringLiteral("OkButton"));
  pOk->setDefault(true);
  pOk->setGeometry(284, 180, 77, 25);
  connect(pOk, &QPushButton::clicked, this, &QDialog::accept);
}

QString CAboutDlg::VersionText()
{
  return QStringLiteral("Calderwave, Version %1").arg(QLatin1String(CALDERWAVE_VERSION_STRING));
}

QString CAboutDlg::LicenceText()
{
  return tr("Free software under the GNU General Public License, version 3 or later; it comes with no "
            "warranty.\nBuilt with LAME (MP3), libFLAC (FLAC), libopus and libopusenc (Opus), Qt, TagLib, GLib "
            "and libcurl.");
}
