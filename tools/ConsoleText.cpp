// Console text: escapes for what a terminal would act on.
#include "ConsoleText.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>

namespace {

// The code point of the well-formed UTF-8 sequence at i and its length; length 0 when the bytes
// there are not one (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut).
std::pair<char32_t, size_t> DecodeUtf8(const std::string& str, size_t i)
{
  // ASCII is one byte. C0, C1 and F5–FF can never start a well-formed sequence and fall through to
  // length 0.
  const auto c = static_cast<unsigned char>(str[i]);
  if (c < 0x80)
    return {c, 1};
  size_t nLength = 0;
  char32_t cp = 0;
  char32_t cpMin = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    nLength = 2;
    cp = c & 0x1F;
    cpMin = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    nLength = 3;
    cp = c & 0x0F;
    cpMin = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    nLength = 4;
    cp = c & 0x07;
    cpMin = 0x10000;
  } else {
    return {0, 0};
  }
  // A sequence cut off by the end of the string is rejected rather than read past the end.
  if (i + nLength > str.size())
    return {0, 0};
  for (size_t k = 1; k < nLength; ++k) {
    const auto cc = static_cast<unsigned char>(str[i + k]);
    if ((cc & 0xC0) != 0x80)
      return {0, 0};
    cp = (cp << 6) | (cc & 0x3F);
  }
  // The minimum rejects overlong forms. For example, E0 80 80 decodes to 0, which is below 0x800.
  if (cp < cpMin || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return {0, 0};
  return {cp, nLength};
}

// C1 controls, line and paragraph separators, and the controls that reorder text on the screen.
bool IsEscapedCodePoint(char32_t cp)
{
  return (cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 || cp == 0x061C || cp == 0x200E ||
         cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

} // namespace

namespace {

std::string Escaped(const std::string& strText, bool bBackslash)
{
  std::string strOut;
  strOut.reserve(strText.size());
  char szEscape[16];
  for (size_t i = 0; i < strText.size();) {
    const auto [cp, nLength] = DecodeUtf8(strText, i);
    // Undecodable bytes, C0 controls and DEL are written as \xHH, one byte at a time. Decoding
    // then resumes at the next byte, so one bad byte does not swallow valid text after it.
    if (nLength == 0 || (nLength == 1 && (cp < 0x20 || cp == 0x7F))) {
      std::snprintf(szEscape, sizeof szEscape, "\\x%02X", static_cast<unsigned char>(strText[i]));
      strOut += szEscape;
      ++i;
      continue;
    }
    // Backslashes are doubled only for TypedProgramName, which must be reversible by
    // ProgramNameFromTyped; ConsoleText output is for display only.
    if (bBackslash && cp == '\\') {
      strOut += "\\\\";
    } else if (IsEscapedCodePoint(cp)) {
      std::snprintf(szEscape, sizeof szEscape, "\\u%04X", static_cast<unsigned>(cp));
      strOut += szEscape;
    } else {
      strOut.append(strText, i, nLength);
    }
    i += nLength;
  }
  return strOut;
}

// The value of nDigits hex digits at str[i], or -1.
long HexAt(const std::string& str, size_t i, size_t nDigits)
{
  // Returns -1 for too few characters or any non-hex digit, so a malformed escape is never partly
  // read.
  if (i + nDigits > str.size())
    return -1;
  long nValue = 0;
  for (size_t k = i; k < i + nDigits; ++k) {
    const char c = str[k];
    const int nDigit = c >= '0' && c <= '9'   ? c - '0'
                       : c >= 'A' && c <= 'F' ? c - 'A' + 10
                       : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                              : -1;
    if (nDigit < 0)
      return -1;
    nValue = nValue * 16 + nDigit;
  }
  return nValue;
}

void AppendUtf8(std::string& str, char32_t cp)
{
  // Only code points up to 0xFFFF arrive here, since callers read at most four hex digits; three
  // bytes cover that range.
  if (cp < 0x80) {
    str += static_cast<char>(cp);
  } else if (cp < 0x800) {
    str += static_cast<char>(0xC0 | (cp >> 6));
    str += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    str += static_cast<char>(0xE0 | (cp >> 12));
    str += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    str += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

} // namespace

std::string ConsoleText(const std::string& strText)
{
  return Escaped(strText, false);
}

std::string TypedProgramName(const std::string& strName)
{
  return Escaped(strName, true);
}

std::string ProgramNameFromTyped(const std::string& strTyped)
{
  std::string strOut;
  strOut.reserve(strTyped.size());
  for (size_t i = 0; i < strTyped.size(); ++i) {
    // A lone backslash at the end, or one followed by an unknown letter, is kept literally.
    if (strTyped[i] != '\\' || i + 1 >= strTyped.size()) {
      strOut += strTyped[i];
      continue;
    }
    const char cKind = strTyped[i + 1];
    if (cKind == '\\') {
      strOut += '\\';
      ++i;
    } else if (const long nByte = cKind == 'x' ? HexAt(strTyped, i + 2, 2) : -1; nByte >= 0) {
      strOut += static_cast<char>(nByte);
      i += 3;
    } else if (const long nCode = cKind == 'u' ? HexAt(strTyped, i + 2, 4) : -1; nCode >= 0) {
      AppendUtf8(strOut, static_cast<char32_t>(nCode));
      i += 5;
    } else {
      strOut += '\\';
    }
  }
  return strOut;
}

std::string ConsoleTr(const char* szContext, const char* szText, std::initializer_list<QString> args)
{
  const QString strText = QCoreApplication::translate(szContext, szText);
  QString strOut;
  strOut.reserve(strText.size());
  // Placeholders %1–%9 are replaced in one pass, and substituted text is not rescanned, so a "%2"
  // inside an outside title stays literal. A placeholder with no matching argument is kept as
  // written, and "%10" is read as %1 followed by "0".
  for (qsizetype i = 0; i < strText.size(); ++i) {
    const QChar c = strText[i];
    if (c == QLatin1Char('%') && i + 1 < strText.size() && strText[i + 1] >= QLatin1Char('1') &&
        strText[i + 1] <= QLatin1Char('9')) {
      const auto nIndex = static_cast<size_t>(strText[i + 1].unicode() - '1');
      if (nIndex < args.size()) {
        strOut += *(args.begin() + nIndex);
        ++i;
        continue;
      }
    }
    strOut += c;
  }
  return strOut.toStdString();
}
