/*
 * Builds the About box: the application icon beside the version line, a short note, and the
 * licence with its credits, with an OK button below. A grid places them, and the dialog takes a
 * fixed size that follows the texts' length.
 */
#include "CAboutDlg.h"

#include "CArtwork.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent)
{
  setObjectName(QStringLiteral("AboutDlg"));
  setWindowTitle(tr("About Calderwave"));
  setWindowIcon(CArtwork::ApplicationIcon());

  auto* pIcon = new QLabel(this);
  pIcon->setObjectName(QStringLiteral("AboutIcon"));
  // The pixmap is drawn at the screen's pixel ratio, so the 48 x 48 icon stays sharp on dense
  // screens.
  pIcon->setPixmap(CArtwork::ApplicationIcon().pixmap(QSize(48, 48), devicePixelRatioF()));
  pIcon->setFixedSize(48, 48);
  pIcon->setAccessibleName(tr("Calderwave icon"));

  auto* pText = new QLabel(VersionText(), this);
  pText->setObjectName(QStringLiteral("AboutText"));

  auto* pCopy = new QLabel(tr("Records what the computer plays as MP3, FLAC or Opus files."), this);
  pCopy->setObjectName(QStringLiteral("AboutNote"));
  pCopy->setWordWrap(true);

  auto* pLicence = new QLabel(LicenceText(), this);
  pLicence->setObjectName(QStringLiteral("AboutLicence"));
  pLicence->setWordWrap(true);
  pLicence->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* pOk = new QPushButton(tr("OK"), this);
  pOk->setObjectName(QStringLiteral("OkButton"));
  pOk->setDefault(true);
  pOk->setMinimumWidth(77);
  connect(pOk, &QPushButton::clicked, this, &QDialog::accept);

  // The classic box's 245 x 68 dialog units, made taller for the licence and the credits; it grows
  // with the texts of a language that needs more room.
  auto* pGrid = new QGridLayout(this);
  pGrid->setContentsMargins(18, 18, 15, 11);
  pGrid->setHorizontalSpacing(14);
  // The icon spans rows 0 to 2 of column 0, so the three texts stack beside it and OK sits under
  // them in row 3.
  pGrid->addWidget(pIcon, 0, 0, 3, 1, Qt::AlignTop);
  pGrid->addWidget(pText, 0, 1);
  pGrid->addWidget(pCopy, 1, 1);
  pGrid->addWidget(pLicence, 2, 1);
  pGrid->setRowStretch(2, 1);
  pGrid->addWidget(pOk, 3, 1, Qt::AlignRight);
  // The 280-pixel minimum sets where the wrapped note and licence break.
  pGrid->setColumnMinimumWidth(1, 280);
  // The dialog takes the layout's size and cannot be resized by hand.
  pGrid->setSizeConstraint(QLayout::SetFixedSize);
}

QString CAboutDlg::VersionText()
{
  // The compiled-in version fills the translation's place holder.
  return tr("Calderwave, Version %1").arg(QLatin1String(CALDERWAVE_VERSION_STRING));
}

QString CAboutDlg::LicenceText()
{
  return tr("Free software under the GNU General Public License, version 3 or later; it comes with no "
            "warranty.\nBuilt with LAME (MP3), libFLAC (FLAC), libopus and libopusenc (Opus), Qt, TagLib, GLib "
            "and libcurl.");
}
