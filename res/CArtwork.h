#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// Access to the program's pictures in the resource library (":/calderwave/<Name>.png", each with a
// "<Name>@2x.png" drawn for twice the pixel density). UI thread only, like every QPixmap.
class CArtwork {
public:
  // The resource path of a picture, e.g. Path("Background") gives ":/calderwave/Background.png".
  static QString Path(const QString& strName);

  // Loads a picture for a screen of the given device pixel ratio: above 1 the 2x drawing is used
  // (its device pixel ratio set to 2, so it keeps its logical size). Null when there is no such picture.
  static QPixmap Load(const QString& strName, qreal dDevicePixelRatio);

  // Loads a picture for the primary screen's device pixel ratio.
  static QPixmap Load(const QString& strName);

  // The application icon in every size that was drawn.
  static QIcon ApplicationIcon();
};
