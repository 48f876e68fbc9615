#include "CArtwork.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <future>
#include <map>
#include <utility>

namespace {

const QLatin1String kPrefix(":/calderwave/");

// Decoded pictures by name; filled on the preload worker, read on the UI thread after the future is
// ready (which orders the two).
using ImageMap = std::map<QString, QImage>;

struct PreloadState {
  std::future<ImageMap> pending;
  ImageMap images;
  bool b2x = false;
};

// UI thread only.
PreloadState& Preloaded()
{
  static PreloadState state;
  return state;
}

// Any thread: QImage decoding is reentrant, and the resources are read-only.
QImage DecodeImage(const QString& strName, bool b2x)
{
  if (b2x) {
    QImage image(kPrefix + strName + QStringLiteral("@2x.png"));
    if (!image.isNull()) {
      image.setDevicePixelRatio(2.0);
      return image;
    }
  }
  QImage image(kPrefix + strName + QStringLiteral(".png"));
  image.setDevicePixelRatio(1.0);
  return image;
}

// UI thread: hands out (once) a picture the preload decoded for this density, null otherwise.
QImage TakePreloaded(const QString& strName, bool b2x)
{
  PreloadState& state = Preloaded();
  if (state.pending.valid())
    state.images = state.pending.get();
  if (state.b2x != b2x)
    return {};
  const auto it = state.images.find(strName);
  if (it == state.images.end())
    return {};
  QImage image = std::move(it->second);
  state.images.erase(it);
  return image;
}

} // namespace

QString CArtwork::Path(const QString& strName)
{
  return kPrefix + strName + QStringLiteral(".png");
}

QPixmap CArtwork::Load(const QString& strName, qreal dDevicePixelRatio)
{
  const bool b2x = dDevicePixelRatio > 1.0;
  QImage image = TakePreloaded(strName, b2x);
  if (image.isNull()) {
    if (b2x && !QFile::exists(kPrefix + strName + QStringLiteral("@2x.png")))
      image = DecodeImage(strName, false);
    else
      image = DecodeImage(strName, b2x);
  }
  if (image.isNull())
    return {};
  return QPixmap::fromImage(std::move(image));
}

QPixmap CArtwork::Load(const QString& strName)
{
  return Load(strName, qApp ? qApp->devicePixelRatio() : 1.0);
}

void CArtwork::Preload(const QStringList& names, qreal dDevicePixelRatio)
{
  PreloadState& state = Preloaded();
  if (state.pending.valid())
    state.pending.wait();
  state.images.clear();
  state.b2x = dDevicePixelRatio > 1.0;
  // Preload worker thread: decodes into QImages only (no QPixmap, no widgets).
  state.pending = std::async(std::launch::async, [names, b2x = state.b2x] {
    ImageMap images;
    for (const QString& strName : names)
      if (!images.count(strName))
        images.emplace(strName, DecodeImage(strName, b2x));
    return images;
  });
}

QIcon CArtwork::ApplicationIcon()
{
  static const QIcon s_icon = [] {
    QIcon icon;
    for (const int nSize : {16, 24, 32, 48, 64, 128})
      icon.addFile(kPrefix + QStringLiteral("Calderwave-%1.png").arg(nSize), QSize(nSize, nSize));
    return icon;
  }();
  return s_icon;
}
