/*
 * Turns the sound server's program records into the list a user picks recorded programs from, and
 * into the words that describe that choice. PlainLine cleans text from other programs into one
 * bounded line, and SafeIconName filters icon names; Choosable and ChosenLabels build their labels
 * and icon names through these. Choosable puts playing programs first and earlier choices after,
 * keeps each name once and tells equal labels apart. EffectiveSource and SourceText turn a source
 * mode and its labels into the mode that applies and a phrase. Each call works only on its
 * arguments, the translator and the icon theme.
 */
#include "ProgramChoice.h"

#include "RecorderSettings.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace ProgramChoice {

QString PlainLine(const std::string& strText, int nMaxChars)
{
  const QString strIn = QString::fromUtf8(strText.data(), static_cast<qsizetype>(strText.size()));
  QString strOut;
  // The loop stops one character past the limit, so no more than nMaxChars + 1 units are ever
  // kept.
  strOut.reserve(std::min<qsizetype>(strIn.size(), nMaxChars + 1));
  bool bSpace = false;
  for (qsizetype i = 0; i < strIn.size(); ++i) {
    char32_t nCode = strIn[i].unicode();
    qsizetype nUnits = 1;
    // A valid pair is decoded so the space and category tests see the whole code point; a lone
    // high surrogate stays one unit and is then dropped as Other_Surrogate.
    if (QChar::isHighSurrogate(nCode) && i + 1 < strIn.size() && strIn[i + 1].isLowSurrogate()) {
      nCode = QChar::surrogateToUcs4(strIn[i], strIn[i + 1]);
      nUnits = 2;
    }
    const QString strChar = strIn.mid(i, nUnits);
    i += nUnits - 1;
    if (QChar::isSpace(nCode)) {
      // A space is only pending after visible text, so leading white space vanishes, a run becomes
      // one space and trailing space is never written.
      bSpace = !strOut.isEmpty();
      continue;
    }
    const QChar::Category eCategory = QChar::category(nCode);
    if (eCategory == QChar::Other_Control || eCategory == QChar::Other_Format ||
        eCategory == QChar::Other_Surrogate)
      continue;
    if (bSpace) {
      strOut += QLatin1Char(' ');
      bSpace = false;
    }
    strOut += strChar;
    // size() counts UTF-16 units, so a character outside the BMP counts as two.
    if (strOut.size() > nMaxChars)
      break; // enough to know it is cut
  }
  if (strOut.size() > nMaxChars) {
    // Example: nMaxChars 5 and "abcdefg" stop at "abcdef"; nKeep is 4, giving "abcd…", five
    // characters. A high surrogate at the cut is dropped too so no pair is split.
    qsizetype nKeep = std::max(nMaxChars - 1, 0);
    if (nKeep > 0 && strOut[nKeep - 1].isHighSurrogate())
      --nKeep;
    // trimmed() keeps a space from sitting before the ellipsis.
    strOut = strOut.left(nKeep).trimmed() + QChar(0x2026);
  }
  return strOut;
}

QString SafeIconName(const std::string& strIconName)
{
  // The first character may not be '.', so ".", ".." and hidden names fail; '/' is never allowed,
  // and the length is 1 to 100.
  static const QRegularExpression kName(QStringLiteral("^[A-Za-z0-9_+-][A-Za-z0-9._+-]{0,99}$"));
  const QString strName = QString::fromUtf8(strIconName.data(), static_cast<qsizetype>(strIconName.size()));
  return kName.match(strName).hasMatch() ? strName : QString();
}

QIcon ProgramIcon(const QString& strIconName)
{
  // Comparing with SafeIconName's result rejects any name that would not survive that filter,
  // before the theme is asked.
  if (strIconName.isEmpty() || strIconName != SafeIconName(strIconName.toStdString()) ||
      !QIcon::hasThemeIcon(strIconName))
    return QIcon();
  return QIcon::fromTheme(strIconName);
}

namespace {

const CWaveBackend::CProgram* FindKnown(const std::vector<CWaveBackend::CProgram>& known,
                                        const std::string& strName)
{
  const auto it = std::find_if(known.begin(), known.end(), [&](const CWaveBackend::CProgram& program) {
    return program.strName == strName;
  });
  // The pointer points into known and is valid only while known is unchanged.
  return it == known.end() ? nullptr : &*it;
}

QString Label(const std::string& strDescription, const std::string& strName)
{
  const QString strLabel = PlainLine(strDescription);
  return strLabel.isEmpty() ? PlainLine(strName) : strLabel;
}

} // namespace

std::vector<CChoosableProgram> Choosable(const std::vector<CWaveBackend::CProgram>& playing,
                                         const std::vector<std::string>& chosen,
                                         const std::vector<CWaveBackend::CProgram>& known)
{
  std::vector<CChoosableProgram> programs;
  size_t nPlaying = 0;
  const auto add = [&](const std::string& strName, const std::string& strDescription,
                       const std::string& strIconName, bool bPlaying, const std::string& strBinary = {}) {
    // Empty, too long or repeated names are skipped; the first entry wins, so a playing program
    // shadows the same chosen name.
    if (strName.empty() || strName.size() > RecorderSettings::kMaxProgramNameBytes ||
        std::any_of(programs.begin(), programs.end(),
                    [&](const CChoosableProgram& program) { return program.strName == strName; }))
      return;
    programs.push_back(
        {strName, Label(strDescription, strName), SafeIconName(strIconName), bPlaying, strBinary});
    nPlaying += bPlaying ? 1 : 0;
  };
  // A server with a flood of programs does not make the menus endless: as many as may be chosen.
  for (const CWaveBackend::CProgram& program : playing)
    if (nPlaying < RecorderSettings::kMaxRecordPrograms)
      add(program.strName, program.strDescription, program.strIconName, true, program.strBinary);
  // A choice saved by a binary's name covers every program it runs: when one playing program has that
  // binary, the choice is shown on it (and unchosen from it).
  for (const std::string& strName : chosen) {
    const auto isOfBinary = [&](const CChoosableProgram& program) {
      return program.bPlaying && program.strName != strName && program.strBinary == strName;
    };
    // Example: chosen "electron" with one playing "electron/Discord" whose binary is "electron"
    // renames that entry, so the later add skips "electron". With two such programs nothing is
    // renamed and "electron" is added as not playing.
    if (std::none_of(programs.begin(), programs.end(),
                     [&](const CChoosableProgram& program) { return program.strName == strName; }) &&
        std::count_if(programs.begin(), programs.end(), isOfBinary) == 1)
      std::find_if(programs.begin(), programs.end(), isOfBinary)->strName = strName;
  }
  for (const std::string& strName : chosen) {
    const CWaveBackend::CProgram* pKnown = FindKnown(known, strName);
    add(strName, pKnown ? pKnown->strDescription : strName, pKnown ? pKnown->strIconName : std::string(),
        false);
  }
  // All flags are worked out before any label changes, so each label is compared with the
  // unchanged ones.
  std::vector<bool> shared;
  for (const CChoosableProgram& program : programs)
    shared.push_back(std::count_if(programs.begin(), programs.end(), [&](const CChoosableProgram& other) {
                       return other.strLabel == program.strLabel;
                     }) > 1);
  for (size_t i = 0; i < programs.size(); ++i)
    if (shared[i])
      programs[i].strLabel = QCoreApplication::translate("ProgramChoice", "%1 (%2)")
                                 .arg(programs[i].strLabel, PlainLine(programs[i].strName, 32));
  return programs;
}

QStringList ChosenLabels(const std::vector<std::string>& chosen,
                         const std::vector<CWaveBackend::CProgram>& known)
{
  QStringList labels;
  for (const std::string& strName : chosen) {
    const CWaveBackend::CProgram* pKnown = FindKnown(known, strName);
    labels.append(Label(pKnown ? pKnown->strDescription : strName, strName));
  }
  return labels;
}

int32_t EffectiveSource(int32_t nSource, const std::vector<std::string>& programs)
{
  if ((nSource == RecorderSettings::kSourceOnly || nSource == RecorderSettings::kSourceExcept) &&
      programs.empty())
    return RecorderSettings::kSourceAll;
  return nSource;
}

QString SourceText(int32_t nSource, const QStringList& labels)
{
  if (labels.isEmpty() ||
      (nSource != RecorderSettings::kSourceOnly && nSource != RecorderSettings::kSourceExcept))
    return QString();
  // At most about kMaxListChars characters of names, the first always whole.
  constexpr qsizetype kMaxListChars = 120;
  QString strList = labels.front();
  qsizetype nShown = 1;
  for (; nShown < labels.size(); ++nShown) {
    // The 2 is the ", " separator. Example: labels of 50, 50 and 30 characters: 102 fits, 134 does
    // not, giving "A, B and 1 more".
    if (strList.size() + 2 + labels[nShown].size() > kMaxListChars)
      break;
    strList += QCoreApplication::translate("ProgramChoice", ", ") + labels[nShown];
  }
  if (nShown < labels.size())
    strList =
        QCoreApplication::translate("ProgramChoice", "%1 and %n more", nullptr, int(labels.size() - nShown))
            .arg(strList);
  return nSource == RecorderSettings::kSourceOnly
             ? strList
             : QCoreApplication::translate("ProgramChoice", "everything except %1").arg(strList);
}

} // namespace ProgramChoice
