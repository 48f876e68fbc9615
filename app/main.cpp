#include "CArtwork.h"
#include "CCalderwaveApp.h"
#include "CPreparedConnection.h"
#include "CWindowLink.h"
#include "CommandLine.h"
#include "Translations.h"

#include <QApplication>

#include <cstdio>
#include <utility>

int main(int argc, char** argv)
{
  // --help and --version answer without a display or a sound server (in the user's language: an
  // application object without a display holds the translations).
  if (ParseCommandLine(argc, argv).bHelp || !ParseCommandLine(argc, argv).strError.empty()) {
    QCoreApplication console(argc, argv);
    InstallTranslations();
    const CommandLine cmd = ParseCommandLine(argc, argv);
    if (!cmd.strError.empty()) {
      std::fprintf(stderr, "calderwave: %s\n%s\n",
                   QString::fromStdString(cmd.strError).toLocal8Bit().constData(),
                   QCoreApplication::translate("CommandLine", "Try 'calderwave --help' for more information.")
                       .toLocal8Bit()
                       .constData());
      return 2;
    }
    std::fputs(QString::fromStdString(CommandLineHelp()).toLocal8Bit().constData(), stdout);
    return 0;
  }
  const CommandLine cmd = ParseCommandLine(argc, argv);
  if (cmd.bVersion) {
    std::printf("calderwave %s\n", CALDERWAVE_VERSION_STRING);
    return 0;
  }
  const QString strAction = QString::fromStdString(cmd.strAction);
  // The sound server's handshake runs while the display connection is made.
  CPreparedConnection preparedConnection = CPreparedConnection::Begin();
  QApplication app(argc, argv);
  InstallTranslations();
  // A command for the window that runs already: it does it, this start touches nothing.
  if (!strAction.isEmpty() && CWindowLink::SendCommand(strAction))
    return 0;
  QApplication::setWindowIcon(CArtwork::ApplicationIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("calderwave"));
  CCalderwaveApp theApp(std::move(preparedConnection), strAction);
  return theApp.Run();
}
