/*
 * Keeps the name of the user's playback device in a file under the data folder's "Temp" subfolder,
 * stored as little-endian UTF-16 bytes, and converts text between UTF-8 and UTF-16. DataFolder
 * picks the base folder from the environment. PlayDevWritePath also creates the Temp folder, while
 * PlayDevReadPath only builds the path, so reading never makes folders. Writes go through
 * ReplaceFile. Both readers go through ReadPlayDevBytes, bounded at 4096 bytes: ReadPlayDevLine
 * returns the raw first line, and ReadSavedPlaybackDevice checks the name strictly. Malformed
 * input to the converters becomes U+FFFD.
 */
#include "PlayDevFile.h"

#include "RegularFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

constexpr const char* kFileName = "PlayDev.ini";
// More than a name of 199 UTF-16 characters and a line feed can ever take.
constexpr size_t kMaxFileBytes = 4096;

// $XDG_DATA_HOME (when absolute) or $HOME/.local/share; empty when neither can be found.
std::filesystem::path DataFolder()
{
  // A relative or empty XDG_DATA_HOME is passed over, since it would resolve against the current
  // folder.
  const char* szData = std::getenv("XDG_DATA_HOME");
  if (szData && szData[0] == '/')
    return szData;
  const char* szHome = std::getenv("HOME");
  if (szHome && szHome[0] == '/')
    return std::filesystem::path(szHome) / ".local" / "share";
  // Callers turn this empty path into an empty path string and then neither read nor write.
  return {};
}

// The file's bytes; nothing without a regular file within the bound (see ReadRegularFile).
std::optional<std::string> ReadPlayDevBytes()
{
  const std::string strPath = PlayDevReadPath();
  return strPath.empty() ? std::nullopt : ReadRegularFile(strPath, kMaxFileBytes);
}

} // namespace

std::string PlayDevWritePath()
{
  const std::filesystem::path data = DataFolder();
  if (data.empty())
    return {};
  const std::filesystem::path temp = data / "Temp";
  std::error_code error;
  // The error from create_directories is not checked; is_directory decides, so an existing folder
  // counts, and a failed creation or a file at that name gives an empty path.
  std::filesystem::create_directories(temp, error);
  if (!std::filesystem::is_directory(temp, error))
    return {};
  return (temp / kFileName).string();
}

std::string PlayDevReadPath()
{
  const std::filesystem::path data = DataFolder();
  // No folder is made here, so reading from a missing folder finds no file instead of creating
  // folders.
  return data.empty() ? std::string() : (data / "Temp" / kFileName).string();
}

bool HasPlayDevFolder()
{
  return !DataFolder().empty();
}

bool WritePlayDev(const std::u16string& strName)
{
  const std::string strPath = PlayDevWritePath();
  if (strPath.empty())
    return false;
  std::string bytes;
  bytes.reserve(strName.size() * 2);
  // Low byte first: u'A' (0x0041) is written as 0x41, 0x00.
  for (char16_t c : strName) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  // Whatever stands at the name (a link, a FIFO, a file of someone else's) is replaced, never
  // opened or written through.
  return ReplaceFile(strPath, bytes);
}

bool ReadPlayDevLine(size_t nMaxChars, std::u16string& strLine)
{
  strLine.clear();
  const std::optional<std::string> file = ReadPlayDevBytes();
  if (!file)
    return false;
  const auto* bytes = reinterpret_cast<const unsigned char*>(file->data());
  // i + 1 < size stops before a trailing odd byte: a 5-byte file yields at most two characters,
  // fewer if nMaxChars is smaller.
  for (size_t i = 0; strLine.size() < nMaxChars && i + 1 < file->size(); i += 2) {
    const auto c = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    // The line feed is pushed before the break, so it stays at the end of the line.
    strLine.push_back(c);
    if (c == u'\n')
      break;
  }
  return true;
}

bool IsVirtualDeviceName(const std::u16string& strName)
{
  return strName.find(u"Brindlecast Recorder") != std::u16string::npos;
}

bool ReadSavedPlaybackDevice(std::u16string& strName)
{
  strName.clear();
  const std::optional<std::string> file = ReadPlayDevBytes();
  if (!file)
    return false;
  // A name is at most 199 characters; one more for a line feed and one to see what follows.
  const size_t nBytes = std::min(file->size(), size_t{2 * 201});
  const auto* bytes = reinterpret_cast<const unsigned char*>(file->data());
  // An odd count within the first 402 bytes marks a damaged file; an empty file means nothing
  // saved.
  if (nBytes == 0 || nBytes % 2 != 0)
    return false;
  std::u16string strLine;
  for (size_t i = 0; i < nBytes; i += 2) {
    const auto c = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    if (c == u'\n')
      break;
    strLine.push_back(c);
  }
  if (strLine.empty() || strLine.size() > 199 || IsVirtualDeviceName(strLine))
    return false;
  for (size_t i = 0; i < strLine.size(); ++i) {
    const char16_t c = strLine[i];
    // Tab, carriage return and the other C0 controls, DEL, and U+FFFE and U+FFFF each reject the
    // whole name.
    if (c < 0x20 || c == 0x7F || c == 0xFFFE || c == 0xFFFF)
      return false;
    const bool bHigh = c >= 0xD800 && c < 0xDC00;
    const bool bLow = c >= 0xDC00 && c < 0xE000;
    // A low half reached here has no high half before it.
    if (bLow)
      return false;
    if (bHigh) {
      // A high half must be followed by a low one; ++i then steps over that low half.
      if (i + 1 >= strLine.size() || strLine[i + 1] < 0xDC00 || strLine[i + 1] >= 0xE000)
        return false;
      ++i;
    }
  }
  strName = std::move(strLine);
  return true;
}

std::u16string Utf8ToUtf16(const std::string& str)
{
  std::u16string out;
  size_t i = 0;
  while (i < str.size()) {
    const auto c = static_cast<unsigned char>(str[i]);
    // Starts as U+FFFD, so a stray continuation byte (0x80 to 0xBF) or a lead byte of 0xF8 or
    // above gives one replacement and consumes one byte.
    char32_t cp = 0xFFFD;
    size_t nLen = 1;
    if (c < 0x80) {
      cp = c;
    } else if (c >= 0xC0 && c < 0xF8) {
      nLen = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
      if (i + nLen <= str.size()) {
        // 0x3F >> (nLen - 1) keeps the lead byte's payload bits (0x1F, 0x0F or 0x07). Example: C3
        // A9 gives (0x03 << 6) | 0x29 = 0xE9.
        cp = c & (0x3F >> (nLen - 1));
        for (size_t k = 1; k < nLen; ++k) {
          const auto cc = static_cast<unsigned char>(str[i + k]);
          if ((cc & 0xC0) != 0x80) {
            cp = 0xFFFD;
            // Only the bytes before the bad one are consumed, so the bad byte is read again as the
            // start of the next character.
            nLen = k;
            break;
          }
          cp = (cp << 6) | (cc & 0x3F);
        }
      } else {
        // A sequence cut off by the end of the string turns the remaining bytes into a single
        // U+FFFD.
        nLen = str.size() - i;
      }
    }
    i += nLen;
    if (cp > 0x10FFFF)
      cp = 0xFFFD;
    // Code points above the basic plane become two units: U+1F600 minus 0x10000 is 0xF600, giving
    // 0xD83D and 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string Utf16ToUtf8(const std::u16string& str)
{
  std::string out;
  for (size_t i = 0; i < str.size(); ++i) {
    char32_t cp = str[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < str.size() && str[i + 1] >= 0xDC00 && str[i + 1] < 0xE000) {
      // 0xD83D followed by 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (str[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = 0xFFFD; // a lone half of a pair, e.g. where a name was cut
    }
    // One byte below 0x80, two below 0x800, three below 0x10000, otherwise four.
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}
