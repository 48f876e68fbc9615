#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Access to the program's pictures in the resource library (":/calderwave/<Name>.png", each with a
// "<Name>@2x.png" drawn for twice the pixel density). UI thread only, like every QPixmap, except
// where a function says otherwise.
class CArtwork {
public:
  // The resource path of a picture, e.g. Path("Background") gives ":/calderwave/Background.png".
  static QString Path(const QString& strName);

  // Loads a picture for a screen of the given device pixel ratio: above 1 the 2x drawing is used
  // (its device pixel ratio set to 2, so it keeps its logical size). Null when there is no such picture.
  // A picture decoded ahead by Preload for the same density is taken from there (once).
  static QPixmap Load(const QString& strName, qreal dDevicePixelRatio);

  // Loads a picture for the primary screen's device pixel ratio.
  static QPixmap Load(const QString& strName);

  // Starts decoding the named pictures for the given device pixel ratio on a worker thread, so that
  // the window that shows them only wraps the results while the start-up waits on other things.
  // Pictures asked for before the worker is done wait for it. A second call replaces the first.
  static void Preload(const QStringList& names, qreal dDevicePixelRatio);

  // The application icon for windows, built once: the sizes up to 128 pixels (window managers and
  // task switchers; the larger drawings are installed for launchers beside the .desktop file).
  static QIcon ApplicationIcon();
};
