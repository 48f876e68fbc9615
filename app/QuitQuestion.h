#pragma once

#include <functional>

class QMessageBox;
class QWidget;

// The question Escape asks while a recording runs: "Stop and Quit" or "Keep Recording" (the default,
// also Escape and closing the box). The box is owned by the window, modal to it, and does not block
// the caller: quit runs when the user chose to stop and quit. Returns the box.
namespace QuitQuestion {
QMessageBox* Ask(QWidget& window, std::function<void()> quit);
}
