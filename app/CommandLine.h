#pragma once

#include <string>

// The window program's own options. Anything else (Qt's standard options such as -platform) is
// left to Qt.
struct CommandLine {
  bool bHelp = false;
  bool bVersion = false;
  // What the running window is asked to do: "record", "stop", "pause" or "new-track"; empty: none.
  std::string strAction;
  // Not empty when the options cannot be used (two actions at once).
  std::string strError;
};

// Reads argv (argv[0] is the program). No side effects.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The text of --help.
std::string CommandLineHelp();
