#include "CArtwork.h"
#include "CCalderwaveApp.h"
#include "CPreparedConnection.h"

#include <QApplication>

#include <utility>

int main(int argc, char** argv)
{
  // The sound server's handshake runs while the display connection is made.
  CPreparedConnection preparedConnection = CPreparedConnection::Begin();
  QApplication app(argc, argv);
  QApplication::setWindowIcon(CArtwork::ApplicationIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("calderwave"));
  CCalderwaveApp theApp(std::move(preparedConnection));
  return theApp.Run();
}
