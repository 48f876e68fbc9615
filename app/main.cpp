#include "CArtwork.h"
#include "CCalderwaveApp.h"
#include "CPreparedConnection.h"
#include "CWindowLink.h"
#include "CommandLine.h"

#include <QApplication>

#include <cstdio>
#include <utility>

int main(int argc, char** argv)
{
  // --help and --version answer without a display or a sound server.
  const CommandLine cmd = ParseCommandLine(argc, argv);
  if (!cmd.strError.empty()) {
    std::fprintf(stderr, "calderwave: %s\nTry 'calderwave --help' for more information.\n",
                 cmd.strError.c_str());
    return 2;
  }
  if (cmd.bHelp) {
    std::fputs(CommandLineHelp().c_str(), stdout);
    return 0;
  }
  if (cmd.bVersion) {
    std::printf("calderwave %s\n", CALDERWAVE_VERSION_STRING);
    return 0;
  }
  const QString strAction = QString::fromStdString(cmd.strAction);
  // The sound server's handshake runs while the display connection is made.
  CPreparedConnection preparedConnection = CPreparedConnection::Begin();
  QApplication app(argc, argv);
  // A command for the window that runs already: it does it, this start touches nothing.
  if (!strAction.isEmpty() && CWindowLink::SendCommand(strAction))
    return 0;
  QApplication::setWindowIcon(CArtwork::ApplicationIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("calderwave"));
  CCalderwaveApp theApp(std::move(preparedConnection), strAction);
  return theApp.Run();
}
