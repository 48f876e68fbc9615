#include "CArtwork.h"
#include "CCalderwaveApp.h"
#include "CRoutingLifecycle.h"

#include <QApplication>

int main(int argc, char** argv)
{
  // The sound server's handshake runs while the display connection is made.
  CRoutingLifecycle::PrepareConnection();
  QApplication app(argc, argv);
  QApplication::setWindowIcon(CArtwork::ApplicationIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("calderwave"));
  CCalderwaveApp theApp;
  return theApp.Run();
}
