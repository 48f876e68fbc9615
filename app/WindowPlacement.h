#pragma once

#include <QString>

class QWidget;

// Where the main window was when it closed, kept beside the settings in "Window.conf" (a file of its
// own: the settings store rewrites Settings.conf whole). UI thread.
namespace WindowPlacement {

// The file: the settings file's folder + "/Window.conf".
QString FilePath();
// Moves the window to the position saved last, when that position still lies on a screen (a screen
// that is gone leaves the window where the window manager puts it). Returns whether it moved.
bool Restore(QWidget& window);
// Saves the window's position.
void Save(const QWidget& window);

} // namespace WindowPlacement
