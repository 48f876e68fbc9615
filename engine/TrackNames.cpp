// Track names from the player's details: the pattern, the safe-name rule and the rename.
#include "TrackNames.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int kMaxNameSuffix = 9999;
// Room left in a name for ".mp3" and the longest suffix "_9999".
constexpr std::size_t kMaxStemBytes = kMaxTrackNameBytes - 4 - 5;

// Length of the UTF-8 sequence starting at i, or 0 when it is not a valid one.
std::size_t Utf8SequenceLength(const std::string& str, std::size_t i)
{
  const auto c = static_cast<unsigned char>(str[i]);
  std::size_t nLength = 0;
  if (c < 0x80)
    return 1;
  if ((c & 0xE0) == 0xC0 && c >= 0xC2)
    nLength = 2;
  else if ((c & 0xF0) == 0xE0)
    nLength = 3;
  else if ((c & 0xF8) == 0xF0 && c <= 0xF4)
    nLength = 4;
  else
    return 0;
  if (i + nLength > str.size())
    return 0;
  for (std::size_t k = 1; k < nLength; ++k)
    if ((static_cast<unsigned char>(str[i + k]) & 0xC0) != 0x80)
      return 0;
  return nLength;
}

bool IsControl(const std::string& str, std::size_t i, std::size_t nLength)
{
  const auto c = static_cast<unsigned char>(str[i]);
  if (nLength == 1)
    return c < 0x20 || c == 0x7F;
  // C1 controls U+0080..U+009F are C2 80..C2 9F.
  return nLength == 2 && c == 0xC2 && static_cast<unsigned char>(str[i + 1]) < 0xA0;
}

// The code point of a valid UTF-8 sequence of nLength bytes at i.
char32_t CodePoint(const std::string& str, std::size_t i, std::size_t nLength)
{
  const auto c = static_cast<unsigned char>(str[i]);
  if (nLength == 1)
    return c;
  char32_t cp = c & (0x7F >> nLength);
  for (std::size_t k = 1; k < nLength; ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(str[i + k]) & 0x3F);
  return cp;
}

// Characters that show nothing or turn the text around: bidirectional controls, zero-width and
// other format characters, fillers, variation selectors and tags. A name made of them prints as
// nothing, and "evil<RLO>gpj.exe.mp3" shows as "evilmp3.exe.jpg".
bool IsInvisible(char32_t cp)
{
  return cp == 0x00AD || cp == 0x034F || cp == 0x061C || cp == 0x115F || cp == 0x1160 || cp == 0x17B4 ||
         cp == 0x17B5 || (cp >= 0x180B && cp <= 0x180F) || (cp >= 0x200B && cp <= 0x200F) ||
         (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x206F) || cp == 0x3164 ||
         (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF || cp == 0xFFA0 || (cp >= 0xFFF0 && cp <= 0xFFFB) ||
         (cp >= 0x1D173 && cp <= 0x1D17A) || (cp >= 0xE0000 && cp <= 0xE0FFF);
}

// Spaces other than the plain one (no-break, em, ideographic, braille blank): a plain space in a name.
bool IsOtherSpace(char32_t cp)
{
  return cp == 0x00A0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x202F || cp == 0x205F ||
         cp == 0x2800 || cp == 0x3000;
}

std::string Trim(const std::string& str)
{
  const std::size_t nBegin = str.find_first_not_of(" \t");
  if (nBegin == std::string::npos)
    return {};
  const std::size_t nEnd = str.find_last_not_of(" \t");
  return str.substr(nBegin, nEnd - nBegin + 1);
}

// The text cut to at most nMaxBytes on a UTF-8 character boundary, without white space at its end.
std::string CutStem(const std::string& strText, std::size_t nMaxBytes)
{
  if (strText.size() <= nMaxBytes)
    return strText;
  std::size_t nCut = nMaxBytes;
  while (nCut > 0 && (static_cast<unsigned char>(strText[nCut]) & 0xC0) == 0x80)
    --nCut;
  return Trim(strText.substr(0, nCut));
}

} // namespace

std::string SanitiseTrackStem(const std::string& strText)
{
  std::string strClean;
  for (std::size_t i = 0; i < strText.size();) {
    const std::size_t nLength = Utf8SequenceLength(strText, i);
    if (nLength == 0) {
      ++i;
      continue;
    }
    const char32_t cp = CodePoint(strText, i, nLength);
    const bool bOverlong = (nLength == 3 && cp < 0x800) || (nLength == 4 && cp < 0x10000);
    if (bOverlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
      i += nLength; // not valid UTF-8 either
      continue;
    }
    if (strText[i] == '/')
      strClean += '-';
    else if (IsOtherSpace(cp))
      strClean += ' ';
    else if (!IsControl(strText, i, nLength) && !IsInvisible(cp))
      strClean.append(strText, i, nLength);
    i += nLength;
  }
  strClean = Trim(strClean);
  // No hidden files, no "." or "..".
  const std::size_t nFirst = strClean.find_first_not_of('.');
  strClean = nFirst == std::string::npos ? std::string() : Trim(strClean.substr(nFirst));
  return CutStem(strClean, kMaxStemBytes);
}

std::string PatternTrackName(const std::string& strPattern, const NowPlaying& info,
                             const std::string& strExtension)
{
  if (strPattern.empty())
    return {};
  std::string strName;
  for (std::size_t i = 0; i < strPattern.size();) {
    if (strPattern[i] != '%') {
      strName += strPattern[i++];
      continue;
    }
    const std::size_t nClose = strPattern.find('%', i + 1);
    if (nClose == std::string::npos) {
      strName.append(strPattern, i, std::string::npos);
      break;
    }
    const std::string strField = strPattern.substr(i + 1, nClose - i - 1);
    std::string strValue;
    if (strField.empty())
      strValue = "%";
    else if (strField == "title")
      strValue = info.strTitle;
    else if (strField == "artist")
      strValue = info.strArtist;
    else if (strField == "album")
      strValue = info.strAlbum;
    else if (strField == "track")
      strValue = info.nTrackNumber > 0 ? std::to_string(info.nTrackNumber) : std::string();
    else {
      // Not a field: the '%' is plain text; go on after it.
      strName += '%';
      ++i;
      continue;
    }
    if (strValue.empty())
      return {};
    strName += strValue;
    i = nClose + 1;
  }
  // A longer extension than ".mp3" takes its room from the stem.
  const std::size_t nExtra = strExtension.size() > 4 ? strExtension.size() - 4 : 0;
  const std::string strStem = CutStem(SanitiseTrackStem(strName), kMaxStemBytes - nExtra);
  return strStem.empty() ? std::string() : strStem + strExtension;
}

std::string RenameTrackFile(const std::string& strPath, const std::string& strName)
{
  const std::size_t nSlash = strPath.rfind('/');
  const std::string strFolder = nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash + 1);
  std::string strStem = strName;
  std::string strExtension;
  for (const char* szExtension : kTrackExtensions) {
    const std::size_t nLength = std::char_traits<char>::length(szExtension);
    if (strName.size() > nLength && strName.compare(strName.size() - nLength, nLength, szExtension) == 0) {
      strStem = strName.substr(0, strName.size() - nLength);
      strExtension = szExtension;
    }
  }
  for (int nSuffix = 1; nSuffix <= kMaxNameSuffix; ++nSuffix) {
    const std::string strTry =
        strFolder + (nSuffix == 1 ? strName : strStem + '_' + std::to_string(nSuffix) + strExtension);
    if (strTry == strPath)
      return strPath;
    // RENAME_NOREPLACE fails with EEXIST instead of replacing a file that appeared meanwhile.
    if (renameat2(AT_FDCWD, strPath.c_str(), AT_FDCWD, strTry.c_str(), RENAME_NOREPLACE) == 0)
      return strTry;
    if (errno == EEXIST)
      continue;
    if (errno != EINVAL && errno != ENOSYS)
      return {};
    // A file system without RENAME_NOREPLACE: a hard link fails on an existing name just as well.
    if (link(strPath.c_str(), strTry.c_str()) == 0) {
      unlink(strPath.c_str());
      return strTry;
    }
    if (errno != EEXIST)
      return {};
  }
  errno = EEXIST;
  return {};
}
