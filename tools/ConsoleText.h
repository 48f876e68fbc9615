#pragma once

// Text from outside (a player's titles, file, server and device names) made safe to print on a
// terminal.

#include <string>

// The text with everything a terminal would act on instead of showing written out visibly: C0
// controls (line breaks and escape sequences among them) and DEL as "\xNN", C1 controls, the Unicode
// line and paragraph separators and the bidirectional controls as "\uNNNN", and each byte of invalid
// UTF-8 (which an 8-bit terminal may read as a C1 control) as "\xNN". Everything else stays as it is.
std::string ConsoleText(const std::string& strText);

#include <QString>

#include <initializer_list>

// A text of the console in the user's language (translation context szContext), its place holders
// %1 to %9 replaced in one pass by args (so that a "%1" inside an argument stays as it is). UTF-8.
std::string ConsoleTr(const char* szContext, const char* szText, std::initializer_list<QString> args = {});
// A program's name as --list-apps prints it, so that it can be typed back to --app and --except: the
// escapes of ConsoleText, with a backslash itself written as "\\" so that nothing is ambiguous.
std::string TypedProgramName(const std::string& strName);
// The name TypedProgramName printed, from what was typed back: "\\", "\xNN" (two hex digits) and
// "\uNNNN" (four) are undone; any other backslash stays as it is.
std::string ProgramNameFromTyped(const std::string& strTyped);
