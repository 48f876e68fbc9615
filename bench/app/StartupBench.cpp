// The real program with a probe that reports its first painted frame and then closes the window,
// so that the whole start and exit sequence runs as it does for a user.

#include "CArtwork.h"
#include "CCalderwaveApp.h"
#include "CPreparedConnection.h"
#include "FirstPaintProbe.h"

#include <QApplication>

#include <utility>

int main(int argc, char** argv)
{
  // The sound server's handshake runs while the display connection is made.
  CPreparedConnection preparedConnection = CPreparedConnection::Begin();
  QApplication app(argc, argv);
  QApplication::setWindowIcon(CArtwork::ApplicationIcon());
  CFirstPaintProbe probe("CalderwaveDlg");
  app.installEventFilter(&probe);
  CCalderwaveApp theApp(std::move(preparedConnection));
  return theApp.Run();
}
