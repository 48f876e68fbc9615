#include "CArtwork.h"

#include <QFile>
#include <QGuiApplication>

namespace {

const QLatin1String kPrefix(":/calderwave/");

} // namespace

QString CArtwork::Path(const QString& strName)
{
  return kPrefix + strName + QStringLiteral(".png");
}

QPixmap CArtwork::Load(const QString& strName, qreal dDevicePixelRatio)
{
  if (dDevicePixelRatio > 1.0) {
    const QString strPath2x = kPrefix + strName + QStringLiteral("@2x.png");
    if (QFile::exists(strPath2x)) {
      QPixmap pixmap(strPath2x);
      if (!pixmap.isNull()) {
        pixmap.setDevicePixelRatio(2.0);
        return pixmap;
      }
    }
  }
  QPixmap pixmap(Path(strName));
  pixmap.setDevicePixelRatio(1.0);
  return pixmap;
}

QPixmap CArtwork::Load(const QString& strName)
{
  return Load(strName, qApp ? qApp->devicePixelRatio() : 1.0);
}

QIcon CArtwork::ApplicationIcon()
{
  QIcon icon;
  for (const int nSize : {16, 24, 32, 48, 64, 128, 256, 512})
    icon.addFile(kPrefix + QStringLiteral("Calderwave-%1.png").arg(nSize), QSize(nSize, nSize));
  return icon;
}
