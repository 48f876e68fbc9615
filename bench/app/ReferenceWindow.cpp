// The reference for the window's benchmarks: a minimal frameless Qt window of the main window's
// size. With --first-paint it reports its first painted frame and ends; otherwise it stays open
// until it is closed or terminated.

#include "FirstPaintProbe.h"

#include <QApplication>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setObjectName(QStringLiteral("ReferenceWindow"));
  window.setWindowTitle(QStringLiteral("Reference"));
  window.setFixedSize(550, 403);
  CFirstPaintProbe probe("ReferenceWindow");
  if (argc > 1 && std::strcmp(argv[1], "--first-paint") == 0)
    app.installEventFilter(&probe);
  window.show();
  return app.exec();
}
