#include "CArtwork.h"
#include "CCalderwaveApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QApplication::setWindowIcon(CArtwork::ApplicationIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("calderwave"));
  CCalderwaveApp theApp;
  return theApp.Run();
}
