/*
 * Keeps the main window's position in its own INI file beside the settings file and writes it on
 * Save. Restore reads it back and moves the window only if the saved title area fits wholly inside
 * one screen's available area.
 */
#include "WindowPlacement.h"

#include "RecorderSettings.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

const QString kPositionKey = QStringLiteral("Window/Position");

} // namespace

QString WindowPlacement::FilePath()
{
  return QFileInfo(QString::fromStdString(SettingsFilePath())).path() + QStringLiteral("/Window.conf");
}

bool WindowPlacement::Restore(QWidget& window)
{
  const QSettings store(FilePath(), QSettings::IniFormat);
  const QVariant value = store.value(kPositionKey);
  // A missing key gives an invalid value that does not convert, so the window stays where it is.
  if (!value.canConvert<QPoint>())
    return false;
  const QPoint pos = value.toPoint();
  // The window's title strip (its top-left quarter) must be reachable on some screen.
  const QRect title(pos, QSize(window.width() / 2, 30));
  for (const QScreen* pScreen : QGuiApplication::screens()) {
    if (pScreen->availableGeometry().contains(title)) {
      window.move(pos);
      return true;
    }
  }
  return false;
}

void WindowPlacement::Save(const QWidget& window)
{
  QSettings store(FilePath(), QSettings::IniFormat);
  store.setValue(kPositionKey, window.pos());
  // Writes the file now rather than waiting for the store to go out of scope.
  store.sync();
}
