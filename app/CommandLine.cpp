/*
 * Turns the program's arguments into a CommandLine: help, version and one action word that a
 * running window takes as a command, and supplies the usage text. Every argument is looked at, and
 * ones that are not recognised, such as Qt's own options, are passed over without an error. A
 * conflict between actions leaves an error text, but parsing goes on and the last action named is
 * kept.
 */
#include "CommandLine.h"

#include <QCoreApplication>

#include <cstring>

namespace {

struct ActionOption {
  const char* pOption;
  const char* pAction;
};
// Each option maps to the word stored in strAction; the options are distinct, so at most one entry
// matches an argument.
constexpr ActionOption kActions[] = {
    {"--record", "record"}, {"--stop", "stop"}, {"--pause", "pause"}, {"--new-track", "new-track"}};

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv)
{
  CommandLine cmd;
  // Index 0 is the program's name and is skipped.
  for (int i = 1; i < argc; ++i) {
    const char* pArg = argv[i];
    if (std::strcmp(pArg, "--help") == 0 || std::strcmp(pArg, "-h") == 0) {
      cmd.bHelp = true;
      continue;
    }
    if (std::strcmp(pArg, "--version") == 0) {
      cmd.bVersion = true;
      continue;
    }
    for (const ActionOption& action : kActions) {
      if (std::strcmp(pArg, action.pOption) != 0)
        continue;
      // Repeating the same option is not an error: "--stop --stop" keeps "stop", while "--record
      // --stop" sets the error and leaves strAction as "stop".
      if (!cmd.strAction.empty() && cmd.strAction != action.pAction)
        cmd.strError = QCoreApplication::translate(
                           "CommandLine", "only one of --record, --stop, --pause and --new-track at a time")
                           .toStdString();
      cmd.strAction = action.pAction;
    }
  }
  return cmd;
}

std::string CommandLineHelp()
{
  return QCoreApplication::translate(
             "CommandLine",
             "Usage: calderwave [OPTION]\n"
             "Records what the computer plays as MP3, FLAC or Ogg Opus files (chosen in Options), one per\n"
             "track, in a small window.\n"
             "\n"
             "With one of these options and the window already open, the open window does it and this\n"
             "command ends at once (for desktop shortcuts and scripts); without an open window, the\n"
             "window opens and does it:\n"
             "  --record      start recording (nothing when a recording runs)\n"
             "  --stop        stop the recording (nothing when none runs)\n"
             "  --pause       pause the recording, or go on with a paused one\n"
             "  --new-track   end the current track and begin a new one (or start recording)\n"
             "\n"
             "  -h, --help    show this help and exit\n"
             "      --version print the version and exit\n"
             "\n"
             "Qt's standard options (such as -platform) are accepted too.\n"
             "In the window: Ctrl+R record/stop, Ctrl+P pause, Ctrl+N new track, Ctrl+O options, F1 help.\n"
             "\n"
             "Exit status: 0 when the window was closed normally or the open window took the command,\n"
             "1 when no sound server answers, 2 for options that cannot be used together,\n"
             "3 when Calderwave runs already but did not take the command (the headless recorder runs,\n"
             "or its window does not answer).\n")
      .toStdString();
}
