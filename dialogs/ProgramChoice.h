#pragma once

// The programs a user chooses what is recorded by, and how they and the choice are shown: the
// window's menus, the tray's menu and the options dialog share these. UI thread.

#include "CWaveBackend.h"

#include <QIcon>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

// A program offered for the choice of what is recorded.
struct CChoosableProgram {
  std::string strName;   // what a choice is stored by (CWaveBackend::CProgram::strName)
  QString strLabel;      // what the user sees: the server's description made safe, else the name
  QString strIconName;   // a theme icon's name that is safe to look up ("" when none)
  bool bPlaying = false; // has a playback stream now (else: chosen before)
  std::string strBinary; // the program's binary when playing (CWaveBackend::CProgram::strBinary)
};

namespace ProgramChoice {

// The longest label of one program, in characters.
inline constexpr int kMaxLabelChars = 48;

// Text from another program (a stream's properties) as one line of plain text: invalid UTF-8 becomes
// U+FFFD; controls, format characters (bidirectional overrides, zero-width marks) and line or
// paragraph separators are dropped; runs of other white space become one space; at most nMaxChars
// characters, a cut one ends in an ellipsis (never inside a surrogate pair).
QString PlainLine(const std::string& strText, int nMaxChars = kMaxLabelChars);

// strIconName when it is a name an icon theme can hold (ASCII letters, digits, '.', '_', '-', '+',
// not beginning with '.', at most 100 characters: no path), else "".
QString SafeIconName(const std::string& strIconName);

// The theme's icon of that name when the theme has one, else a null icon. Only safe names.
QIcon ProgramIcon(const QString& strIconName);

// The programs to offer: those playing now in the server's order, then those of chosen that do not
// play now (labelled from known, programs seen earlier, else by their name); each name once. A chosen
// binary's name ("electron") stands for the one playing program it runs ("electron/Discord"), if only
// one plays. Two programs with one label get their names added ("Firefox (firefox-esr)").
std::vector<CChoosableProgram> Choosable(const std::vector<CWaveBackend::CProgram>& playing,
                                         const std::vector<std::string>& chosen,
                                         const std::vector<CWaveBackend::CProgram>& known = {});

// The label of each chosen program: its description from known, else its name.
QStringList ChosenLabels(const std::vector<std::string>& chosen,
                         const std::vector<CWaveBackend::CProgram>& known);

// The choice as it takes effect: "only" or "except" without a program is everything
// (RecorderSettings::kSourceAll); anything else stays.
int32_t EffectiveSource(int32_t nSource, const std::vector<std::string>& programs);

// What is recorded, in words: "Firefox, Zoom" (only), "everything except Zoom" (except); "" for
// everything. A long list ends in "and 3 more".
QString SourceText(int32_t nSource, const QStringList& labels);

} // namespace ProgramChoice
