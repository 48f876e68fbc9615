// The track's tag (ID3v2.4 for MP3, Vorbis comments for FLAC and Opus): made with TagLib, written with the
// audio into a new file beside the track, renamed into place when complete.
#include "TrackTagger.h"

#include "TrackFiles.h"

#include <QCoreApplication>
#include <QUrl>

#include <taglib/attachedpictureframe.h>
#include <taglib/flacfile.h>
#include <taglib/flacpicture.h>
#include <taglib/id3v2tag.h>
#include <taglib/opusfile.h>
#include <taglib/textidentificationframe.h>
#include <taglib/tfilestream.h>
#include <taglib/xiphcomment.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// Why a track got no tag or no cover, in the user's language, its names and causes put in whole.
std::string Why(const char* pText, const std::string& str1 = std::string(),
                const std::string& str2 = std::string())
{
  QString strWhy = QCoreApplication::translate("TrackTagger", pText);
  if (strWhy.contains(QLatin1String("%2")))
    strWhy = strWhy.arg(QString::fromStdString(str1), QString::fromLocal8Bit(str2.c_str()));
  else if (strWhy.contains(QLatin1String("%1")))
    strWhy = strWhy.arg(QString::fromStdString(str1));
  return strWhy.toStdString();
}

} // namespace

namespace {

constexpr std::size_t kMaxCoverBytes = 16u * 1024 * 1024;
constexpr std::size_t kCopyBytes = 256u * 1024;

std::string ErrnoText(int nError)
{
  return std::system_category().message(nError);
}

// A file descriptor closed when it goes out of scope.
class CFd {
public:
  explicit CFd(int nFd = -1) : m_nFd(nFd) {}
  ~CFd()
  {
    if (m_nFd >= 0)
      close(m_nFd);
  }
  CFd(const CFd&) = delete;
  CFd& operator=(const CFd&) = delete;
  int Get() const { return m_nFd; }

private:
  int m_nFd;
};

TagLib::String Utf8(const std::string& str)
{
  return TagLib::String(str, TagLib::String::UTF8);
}

void SetText(TagLib::ID3v2::Tag& tag, const char* szId, const std::string& strValue)
{
  auto* pFrame = new TagLib::ID3v2::TextIdentificationFrame(szId, TagLib::String::UTF8);
  pFrame->setText(Utf8(strValue));
  tag.addFrame(pFrame); // the tag owns it
}

std::string LocalTime(std::time_t t)
{
  char szTime[32] = {};
  std::tm local{};
  if (!localtime_r(&t, &local) || std::strftime(szTime, sizeof szTime, "%Y-%m-%dT%H:%M:%S", &local) == 0)
    return {};
  return szTime;
}

// Reads all of nBytes at nOffset (fewer only at the end of the file); -1 with errno on a read error.
ssize_t ReadAt(int nFd, unsigned char* pOut, std::size_t nBytes, off_t nOffset)
{
  std::size_t nDone = 0;
  while (nDone < nBytes) {
    const ssize_t nRead = pread(nFd, pOut + nDone, nBytes - nDone, nOffset + static_cast<off_t>(nDone));
    if (nRead < 0 && errno == EINTR)
      continue;
    if (nRead < 0)
      return -1;
    if (nRead == 0)
      break;
    nDone += static_cast<std::size_t>(nRead);
  }
  return static_cast<ssize_t>(nDone);
}

bool WriteAll(int nFd, const unsigned char* pData, std::size_t nBytes)
{
  while (nBytes > 0) {
    const ssize_t nWritten = write(nFd, pData, nBytes);
    if (nWritten < 0 && errno == EINTR)
      continue;
    if (nWritten <= 0) {
      if (nWritten == 0)
        errno = ENOSPC;
      return false;
    }
    pData += nWritten;
    nBytes -= static_cast<std::size_t>(nWritten);
  }
  return true;
}

// Copies nFrom from nOffset to its end onto the end of nTo: inside the kernel where the file system
// can (no pass through this process's memory), else read and written in pieces. False with errno
// when a read or write failed.
bool CopyToEnd(int nFrom, off_t nOffset, int nTo)
{
  for (;;) {
    const ssize_t nCopied = copy_file_range(nFrom, &nOffset, nTo, nullptr, kCopyBytes * 16, 0);
    if (nCopied == 0)
      return true;
    if (nCopied > 0)
      continue;
    if (errno == EINTR)
      continue;
    if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP && errno != EBADF)
      return false;
    break; // not between these files: read and write what is left
  }
  std::vector<unsigned char> buffer(kCopyBytes);
  for (;;) {
    const ssize_t nRead = ReadAt(nFrom, buffer.data(), buffer.size(), nOffset);
    if (nRead <= 0)
      return nRead == 0;
    if (!WriteAll(nTo, buffer.data(), static_cast<std::size_t>(nRead)))
      return false;
    nOffset += nRead;
  }
}

// Reads the cover art a file:// address names: a regular file of at most kMaxCoverBytes, read with
// one bounded plain read; empty with the reason in *pWhy when it cannot be used.
std::vector<char> ReadCover(const std::string& strUrl, std::string* pMime, std::string* pWhy)
{
  const QUrl url = QUrl(QString::fromStdString(strUrl));
  if (!url.isLocalFile()) {
    *pWhy = Why(QT_TRANSLATE_NOOP("TrackTagger", "the cover art is not a local file (%1)"), strUrl);
    return {};
  }
  const std::string strFile = url.toLocalFile().toStdString();
  // Non-blocking: a named pipe or a device in its place must not hold the open.
  const CFd fd(open(strFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat st {};
  if (fd.Get() < 0 || fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::size_t>(st.st_size) > kMaxCoverBytes) {
    *pWhy =
        Why(QT_TRANSLATE_NOOP("TrackTagger", "the cover art %1 is missing, not a file or larger than 16 MiB"),
            strFile);
    return {};
  }
  // One byte more than allowed tells a file that grew (or a special file that lies about its size).
  std::vector<char> data(kMaxCoverBytes + 1);
  const ssize_t nRead = ReadAt(fd.Get(), reinterpret_cast<unsigned char*>(data.data()), data.size(), 0);
  if (nRead < 0 || static_cast<std::size_t>(nRead) > kMaxCoverBytes) {
    *pWhy = nRead < 0 ? Why(QT_TRANSLATE_NOOP("TrackTagger", "the cover art %1 could not be read: %2"),
                            strFile, ErrnoText(errno))
                      : Why(QT_TRANSLATE_NOOP("TrackTagger", "the cover art %1 could not be read"), strFile);
    return {};
  }
  data.resize(static_cast<std::size_t>(nRead));
  const auto Starts = [&data](std::initializer_list<unsigned char> magic) {
    if (data.size() < magic.size())
      return false;
    std::size_t i = 0;
    for (unsigned char c : magic)
      if (static_cast<unsigned char>(data[i++]) != c)
        return false;
    return true;
  };
  if (Starts({0xFF, 0xD8, 0xFF})) {
    *pMime = "image/jpeg";
  } else if (Starts({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) {
    *pMime = "image/png";
  } else {
    *pWhy = Why(QT_TRANSLATE_NOOP("TrackTagger", "the cover art %1 is not a JPEG or PNG image"), strFile);
    return {};
  }
  return data;
}

// The cover art of the details: the bytes read when the player reported it (a player may delete its
// cover file at the next song), else the file its address names (ReadCover).
std::vector<char> CoverOf(const NowPlaying& info, std::string* pMime, std::string* pWhy)
{
  if (!info.pCover)
    return ReadCover(info.strArtUrl, pMime, pWhy);
  const std::string& bytes = *info.pCover;
  const auto Starts = [&bytes](std::string_view magic) { return bytes.compare(0, magic.size(), magic) == 0; };
  if (bytes.size() > kMaxCoverBytes) {
    *pWhy = Why(QT_TRANSLATE_NOOP("TrackTagger", "the cover art %1 is larger than 16 MiB"), info.strArtUrl);
    return {};
  }
  if (Starts("\xFF\xD8\xFF")) {
    *pMime = "image/jpeg";
  } else if (Starts("\x89PNG\r\n\x1A\n")) {
    *pMime = "image/png";
  } else {
    *pWhy =
        Why(QT_TRANSLATE_NOOP("TrackTagger", "the cover art %1 is not a JPEG or PNG image"), info.strArtUrl);
    return {};
  }
  return std::vector<char>(bytes.begin(), bytes.end());
}

// Where the MP3 frames begin: 0, or after an ID3v2 tag in front of them; -1 when no frame header
// follows (not an MP3 track).
off_t AudioStart(int nFd)
{
  std::array<unsigned char, 10> aHead{};
  if (ReadAt(nFd, aHead.data(), aHead.size(), 0) != static_cast<ssize_t>(aHead.size()))
    return -1;
  off_t nStart = 0;
  if (aHead[0] == 'I' && aHead[1] == 'D' && aHead[2] == '3') {
    const off_t nSize = (static_cast<off_t>(aHead[6] & 0x7F) << 21) |
                        (static_cast<off_t>(aHead[7] & 0x7F) << 14) |
                        (static_cast<off_t>(aHead[8] & 0x7F) << 7) | static_cast<off_t>(aHead[9] & 0x7F);
    nStart = 10 + nSize + ((aHead[5] & 0x10) != 0 ? 10 : 0);
    if (ReadAt(nFd, aHead.data(), 2, nStart) != 2)
      return -1;
  }
  return aHead[0] == 0xFF && (aHead[1] & 0xE0) == 0xE0 ? nStart : -1;
}

void SetUserText(TagLib::ID3v2::Tag& tag, const char* szDescription, const std::string& strValue)
{
  tag.addFrame(new TagLib::ID3v2::UserTextIdentificationFrame(
      Utf8(szDescription), TagLib::StringList(Utf8(strValue)), TagLib::String::UTF8));
}

TagLib::ByteVector RenderTag(const NowPlaying& info, std::time_t tRecorded, const TrackGain& gain,
                             std::string* pNote)
{
  TagLib::ID3v2::Tag tag;
  if (!info.strTitle.empty())
    SetText(tag, "TIT2", info.strTitle);
  if (!info.strArtist.empty())
    SetText(tag, "TPE1", info.strArtist);
  if (!info.strAlbum.empty())
    SetText(tag, "TALB", info.strAlbum);
  if (info.nTrackNumber > 0)
    SetText(tag, "TRCK", std::to_string(info.nTrackNumber));
  const std::string strTime = LocalTime(tRecorded);
  if (!strTime.empty())
    SetText(tag, "TDRC", strTime);
  SetText(tag, "TSSE", kTagEncoderText);
  if (gain.bKnown) {
    SetUserText(tag, "REPLAYGAIN_TRACK_GAIN", gain.GainText());
    SetUserText(tag, "REPLAYGAIN_TRACK_PEAK", gain.PeakText());
  }
  if (!info.strArtUrl.empty()) {
    std::string strMime;
    std::string strWhy;
    const std::vector<char> cover = CoverOf(info, &strMime, &strWhy);
    if (!cover.empty()) {
      auto* pPicture = new TagLib::ID3v2::AttachedPictureFrame;
      pPicture->setMimeType(Utf8(strMime));
      pPicture->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
      pPicture->setPicture(TagLib::ByteVector(cover.data(), static_cast<unsigned int>(cover.size())));
      tag.addFrame(pPicture);
    } else if (pNote) {
      *pNote = strWhy;
    }
  }
  return tag.render(TagLib::ID3v2::v4);
}

// FLAC and Ogg Opus tracks carry Vorbis comments (the picture as a FLAC picture block, or as a
// METADATA_BLOCK_PICTURE comment in Opus) instead of an ID3 tag in front.
enum class ETrackKind { Mp3, Flac, Opus, Unknown };

ETrackKind TrackKind(int nFd, off_t* pAudioStart)
{
  *pAudioStart = AudioStart(nFd);
  if (*pAudioStart >= 0)
    return ETrackKind::Mp3;
  std::array<unsigned char, 4> aMagic{};
  if (ReadAt(nFd, aMagic.data(), aMagic.size(), 0) != static_cast<ssize_t>(aMagic.size()))
    return ETrackKind::Unknown;
  *pAudioStart = 0;
  if (aMagic == std::array<unsigned char, 4>{'f', 'L', 'a', 'C'})
    return ETrackKind::Flac;
  if (aMagic == std::array<unsigned char, 4>{'O', 'g', 'g', 'S'})
    return ETrackKind::Opus;
  return ETrackKind::Unknown;
}

// The picture of the details' cover art, or null (the reason in *pNote).
TagLib::FLAC::Picture* CoverPicture(const NowPlaying& info, std::string* pNote)
{
  if (info.strArtUrl.empty())
    return nullptr;
  std::string strMime;
  std::string strWhy;
  const std::vector<char> cover = CoverOf(info, &strMime, &strWhy);
  if (cover.empty()) {
    if (pNote)
      *pNote = strWhy;
    return nullptr;
  }
  auto* pPicture = new TagLib::FLAC::Picture;
  pPicture->setMimeType(Utf8(strMime));
  pPicture->setType(TagLib::FLAC::Picture::FrontCover);
  pPicture->setData(TagLib::ByteVector(cover.data(), static_cast<unsigned int>(cover.size())));
  return pPicture;
}

void FillComments(ETrackKind kind, TagLib::Ogg::XiphComment& comments, const NowPlaying& info,
                  std::time_t tRecorded, const TrackGain& gain)
{
  const auto Set = [&comments](const char* szField, const std::string& strValue) {
    if (!strValue.empty())
      comments.addField(szField, Utf8(strValue), true);
  };
  Set("TITLE", info.strTitle);
  Set("ARTIST", info.strArtist);
  Set("ALBUM", info.strAlbum);
  if (info.nTrackNumber > 0)
    Set("TRACKNUMBER", std::to_string(info.nTrackNumber));
  Set("DATE", LocalTime(tRecorded));
  Set("ENCODER", kTagEncoderText);
  if (gain.bKnown && kind == ETrackKind::Opus) {
    Set("R128_TRACK_GAIN", gain.R128GainText());
  } else if (gain.bKnown) {
    Set("REPLAYGAIN_TRACK_GAIN", gain.GainText());
    Set("REPLAYGAIN_TRACK_PEAK", gain.PeakText());
  }
}

// TagLib's own file stream drops write errors (a full disk leaves a header that announces blocks the
// file never got): this one reads and writes the copy with pread/pwrite, keeps the first error and
// writes nothing after it.
class CCheckedStream final : public TagLib::IOStream {
public:
  CCheckedStream(int nFd, bool bReadOnly) : m_nFd(nFd), m_bReadOnly(bReadOnly) {}
  // The first read or write error (errno), 0 when none.
  int Error() const { return m_nError; }

  TagLib::FileName name() const override { return ""; }
  TagLib::ByteVector readBlock(unsigned long nLength) override
  {
    const long nLeft = std::max(0L, length() - m_nPos);
    TagLib::ByteVector data(
        static_cast<unsigned int>(std::min<unsigned long>(nLength, static_cast<unsigned long>(nLeft))));
    const ssize_t nRead = ReadAt(m_nFd, reinterpret_cast<unsigned char*>(data.data()), data.size(), m_nPos);
    if (nRead < 0) {
      Fail(errno);
      return {};
    }
    data.resize(static_cast<unsigned int>(nRead));
    m_nPos += nRead;
    return data;
  }
  void writeBlock(const TagLib::ByteVector& data) override
  {
    if (WriteAt(reinterpret_cast<const unsigned char*>(data.data()), data.size(), m_nPos))
      m_nPos += static_cast<long>(data.size());
  }
  void insert(const TagLib::ByteVector& data, unsigned long nStart, unsigned long nReplace) override
  {
    const long nFrom = static_cast<long>(nStart + nReplace);
    const long nTo = static_cast<long>(nStart + data.size());
    if (nTo > nFrom) {
      // Growing: the rest moves up from its end backwards, so the first write is the one that
      // needs new room on the disk.
      std::vector<unsigned char> buffer(kCopyBytes);
      for (long nEnd = length(); nEnd > nFrom && m_nError == 0;) {
        const long nChunk = std::min<long>(static_cast<long>(buffer.size()), nEnd - nFrom);
        nEnd -= nChunk;
        if (ReadAt(m_nFd, buffer.data(), static_cast<std::size_t>(nChunk), nEnd) != nChunk)
          Fail(errno != 0 ? errno : EIO);
        else
          WriteAt(buffer.data(), static_cast<std::size_t>(nChunk), nEnd + (nTo - nFrom));
      }
    }
    m_nPos = static_cast<long>(nStart);
    writeBlock(data);
    if (nTo < nFrom)
      removeBlock(static_cast<unsigned long>(nTo), static_cast<unsigned long>(nFrom - nTo));
  }
  void removeBlock(unsigned long nStart, unsigned long nLength) override
  {
    if (nLength == 0)
      return;
    std::vector<unsigned char> buffer(kCopyBytes);
    const long nLength0 = length();
    long nRead = static_cast<long>(nStart + nLength);
    long nWrite = static_cast<long>(nStart);
    while (nRead < nLength0 && m_nError == 0) {
      const ssize_t nGot = ReadAt(m_nFd, buffer.data(), buffer.size(), nRead);
      if (nGot <= 0) {
        Fail(nGot < 0 ? errno : EIO);
        break;
      }
      if (!WriteAt(buffer.data(), static_cast<std::size_t>(nGot), nWrite))
        break;
      nRead += nGot;
      nWrite += nGot;
    }
    truncate(nWrite);
  }
  bool readOnly() const override { return m_bReadOnly; }
  bool isOpen() const override { return m_nFd >= 0; }
  void seek(long nOffset, Position position) override
  {
    m_nPos = position == Beginning ? nOffset : position == Current ? m_nPos + nOffset : length() + nOffset;
  }
  long tell() const override { return m_nPos; }
  long length() override
  {
    struct stat st {};
    if (fstat(m_nFd, &st) != 0) {
      Fail(errno);
      return 0;
    }
    return static_cast<long>(st.st_size);
  }
  void truncate(long nLength) override
  {
    if (m_bReadOnly || m_nError != 0)
      return Fail(m_nError != 0 ? m_nError : EBADF);
    if (ftruncate(m_nFd, nLength) != 0)
      Fail(errno);
  }

private:
  void Fail(int nError)
  {
    if (m_nError == 0)
      m_nError = nError != 0 ? nError : EIO;
  }
  bool WriteAt(const unsigned char* pData, std::size_t nBytes, long nOffset)
  {
    if (m_bReadOnly || m_nError != 0 || nOffset < 0) {
      Fail(m_nError != 0 ? m_nError : EBADF);
      return false;
    }
    while (nBytes > 0) {
      const ssize_t nWritten = pwrite(m_nFd, pData, nBytes, nOffset);
      if (nWritten < 0 && errno == EINTR)
        continue;
      if (nWritten <= 0) {
        Fail(nWritten == 0 ? ENOSPC : errno);
        return false;
      }
      pData += nWritten;
      nBytes -= static_cast<std::size_t>(nWritten);
      nOffset += nWritten;
    }
    return true;
  }

  int m_nFd;
  bool m_bReadOnly;
  long m_nPos = 0;
  int m_nError = 0;
};

// Writes the Vorbis comments (and the cover) into the copy open as nCopyFd. Returns 0 when written,
// else the errno of the write that failed (-1: TagLib could not read or tag the file).
int TagXiphCopy(ETrackKind kind, int nCopyFd, const NowPlaying& info, std::time_t tRecorded,
                const TrackGain& gain, std::string* pNote)
{
  CCheckedStream stream(nCopyFd, false);
  bool bSaved = false;
  if (kind == ETrackKind::Flac) {
    TagLib::FLAC::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
    if (!file.isValid())
      return -1;
    FillComments(kind, *file.xiphComment(true), info, tRecorded, gain);
    file.removePictures();
    if (TagLib::FLAC::Picture* pPicture = CoverPicture(info, pNote))
      file.addPicture(pPicture); // the file owns it
    bSaved = file.save();
  } else {
    TagLib::Ogg::Opus::File file(&stream, false);
    if (!file.isValid() || !file.tag())
      return -1;
    FillComments(kind, *file.tag(), info, tRecorded, gain);
    file.tag()->removeAllPictures();
    if (TagLib::FLAC::Picture* pPicture = CoverPicture(info, pNote))
      file.tag()->addPicture(pPicture);
    bSaved = file.save();
  }
  if (stream.Error() != 0)
    return stream.Error();
  return bSaved ? 0 : -1;
}

// What a track's audio is, read from its structure: the audio's bytes (after the headers) and the
// facts that tag writing must leave as they are (FLAC: STREAMINFO; Ogg Opus: the head, the audio
// pages' count and the last one's granule position). Empty when the structure is broken: a header
// block or a page reaching past the end of the file.
std::string AudioShape(ETrackKind kind, int nFd, off_t nAudioStart)
{
  struct stat st {};
  if (fstat(nFd, &st) != 0)
    return {};
  const off_t nSize = st.st_size;
  if (kind == ETrackKind::Mp3)
    return nAudioStart >= 0 && nAudioStart < nSize ? "mp3:" + std::to_string(nSize - nAudioStart)
                                                   : std::string();
  std::array<unsigned char, 282> aHead{};
  if (kind == ETrackKind::Flac) {
    std::string strShape;
    off_t nPos = 4;
    for (bool bLast = false; !bLast;) {
      if (ReadAt(nFd, aHead.data(), 4, nPos) != 4)
        return {};
      bLast = (aHead[0] & 0x80) != 0;
      const off_t nLength = (off_t{aHead[1]} << 16) | (off_t{aHead[2]} << 8) | off_t{aHead[3]};
      if (nPos == 4) { // STREAMINFO
        std::array<unsigned char, 34> aInfo{};
        if ((aHead[0] & 0x7F) != 0 || nLength != 34 || ReadAt(nFd, aInfo.data(), 34, nPos + 4) != 34)
          return {};
        strShape.assign(aInfo.begin(), aInfo.end());
      }
      nPos += 4 + nLength;
      if (nPos > nSize)
        return {};
    }
    if (nPos < nSize &&
        (ReadAt(nFd, aHead.data(), 2, nPos) != 2 || aHead[0] != 0xFF || (aHead[1] & 0xFE) != 0xF8))
      return {};
    return "flac:" + std::to_string(nSize - nPos) + ":" + strShape;
  }
  // Ogg Opus: the head alone on the first page, the comment header's pages up to the first page that
  // ends a packet, then the audio pages to the end of the file.
  std::string strShape;
  off_t nPos = 0;
  off_t nAudioBytes = 0;
  long nAudioPages = 0;
  std::string strGranule;
  bool bInAudio = false;
  for (long nPage = 0; nPos < nSize; ++nPage) {
    if (ReadAt(nFd, aHead.data(), 27, nPos) != 27 || std::memcmp(aHead.data(), "OggS", 4) != 0)
      return {};
    const std::size_t nSegments = aHead[26];
    const std::string strThisGranule(aHead.begin() + 6, aHead.begin() + 14);
    if (ReadAt(nFd, aHead.data(), nSegments, nPos + 27) != static_cast<ssize_t>(nSegments))
      return {};
    off_t nBody = 0;
    for (std::size_t i = 0; i < nSegments; ++i)
      nBody += aHead[i];
    const bool bEndsPacket = nSegments > 0 && aHead[nSegments - 1] < 255;
    const off_t nPageBytes = 27 + static_cast<off_t>(nSegments) + nBody;
    if (nPos + nPageBytes > nSize)
      return {};
    if (nPage == 0) {
      std::vector<unsigned char> head(static_cast<std::size_t>(nBody));
      if (ReadAt(nFd, head.data(), head.size(), nPos + 27 + static_cast<off_t>(nSegments)) != nBody ||
          nBody < 8 || std::memcmp(head.data(), "OpusHead", 8) != 0)
        return {};
      strShape.assign(head.begin(), head.end());
    } else if (bInAudio) {
      nAudioBytes += nPageBytes;
      ++nAudioPages;
      strGranule = strThisGranule;
    } else if (bEndsPacket) {
      bInAudio = true; // the comment header ends here
    }
    nPos += nPageBytes;
  }
  return "opus:" + std::to_string(nAudioBytes) + ":" + std::to_string(nAudioPages) + ":" + strGranule +
         strShape;
}

// The length TagLib reads from the track's header, in milliseconds; -1 when it cannot read it.
int HeaderMilliseconds(ETrackKind kind, int nFd)
{
  CCheckedStream stream(nFd, true);
  const TagLib::AudioProperties* pProperties = nullptr;
  if (kind == ETrackKind::Flac) {
    TagLib::FLAC::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), true);
    pProperties = file.isValid() ? file.audioProperties() : nullptr;
    return pProperties && stream.Error() == 0 ? pProperties->lengthInMilliseconds() : -1;
  }
  if (kind == ETrackKind::Opus) {
    TagLib::Ogg::Opus::File file(&stream, true);
    pProperties = file.isValid() ? file.audioProperties() : nullptr;
    return pProperties && stream.Error() == 0 ? pProperties->lengthInMilliseconds() : -1;
  }
  return 0; // MP3: the frames are copied as they are, the shape tells all
}

// True when the tagged copy holds the track's audio whole: the same audio bytes and header facts,
// every header block and page within the file, and the same length read back by TagLib.
bool IsCopyWhole(ETrackKind kind, int nTrackFd, off_t nTrackAudioStart, int nCopyFd, off_t nCopyAudioStart)
{
  const std::string strShape = AudioShape(kind, nCopyFd, nCopyAudioStart);
  if (strShape.empty() || strShape != AudioShape(kind, nTrackFd, nTrackAudioStart))
    return false;
  const int nMilliseconds = HeaderMilliseconds(kind, nCopyFd);
  return nMilliseconds >= 0 && nMilliseconds == HeaderMilliseconds(kind, nTrackFd);
}

std::string TagTrack(const std::string& strPath, const NowPlaying& info, std::time_t tRecorded,
                     std::string* pNote, int nTrackFd, const TrackGain& gain)
{
  const CFd ownFd(nTrackFd < 0 ? open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK) : -1);
  const int nFd = nTrackFd < 0 ? ownFd.Get() : nTrackFd;
  struct stat track {};
  if (nFd < 0 || fstat(nFd, &track) != 0 || !S_ISREG(track.st_mode))
    return Why(QT_TRANSLATE_NOOP("TrackTagger", "the track could not be opened for tagging"));
  off_t nAudioStart = 0;
  const ETrackKind kind = TrackKind(nFd, &nAudioStart);
  if (kind == ETrackKind::Unknown)
    return Why(QT_TRANSLATE_NOOP("TrackTagger", "the track holds no MP3, FLAC or Opus audio to tag"));
  // MP3: the ID3 tag goes in front of the frames; FLAC and Opus: the whole track is copied and the
  // copy tagged in its own headers.
  const TagLib::ByteVector tag =
      kind == ETrackKind::Mp3 ? RenderTag(info, tRecorded, gain, pNote) : TagLib::ByteVector();

  const std::size_t nSlash = strPath.rfind('/');
  std::string strTemp = (nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash + 1)) +
                        ".calderwave-tag-XXXXXX";
  const CFd tempFd(mkostemp(strTemp.data(), O_CLOEXEC));
  if (tempFd.Get() < 0)
    return Why(
        QT_TRANSLATE_NOOP("TrackTagger",
                          "no room for the tagged copy beside the track: %1; the track is kept untagged"),
        ErrnoText(errno));
  std::string strWhy;
  bool bWritten = fchmod(tempFd.Get(), track.st_mode & 07777) == 0 &&
                  WriteAll(tempFd.Get(), reinterpret_cast<const unsigned char*>(tag.data()), tag.size());
  bWritten = bWritten && CopyToEnd(nFd, nAudioStart, tempFd.Get());
  bool bTagged = true;
  if (bWritten && kind != ETrackKind::Mp3) {
    const int nError = TagXiphCopy(kind, tempFd.Get(), info, tRecorded, gain, pNote);
    bTagged = nError >= 0;
    bWritten = nError <= 0;
    errno = nError > 0 ? nError : 0;
  }
  if (bWritten && bTagged)
    bWritten = fsync(tempFd.Get()) == 0;
  // The copy replaces the track only when it holds the track's audio whole (a file system may take
  // less than it was given without saying so).
  const bool bWhole = bWritten && bTagged &&
                      IsCopyWhole(kind, nFd, nAudioStart, tempFd.Get(), static_cast<off_t>(tag.size()));
  if (!bTagged) {
    strWhy = Why(QT_TRANSLATE_NOOP(
        "TrackTagger", "the tags could not be written into the copy; the track is kept untagged"));
  } else if (!bWritten) {
    strWhy = Why(QT_TRANSLATE_NOOP("TrackTagger",
                                   "the tagged copy could not be written (%1); the track is kept untagged"),
                 ErrnoText(errno));
  } else if (!bWhole) {
    strWhy = Why(QT_TRANSLATE_NOOP("TrackTagger",
                                   "the tagged copy did not read back whole; the track is kept untagged"));
  } else {
    // Only over the very file the recorder wrote: a link or another file now in its place stays.
    if (!IsSameFile(strPath, nFd))
      strWhy = Why(QT_TRANSLATE_NOOP("TrackTagger", "the track's name no longer names the recorded file"));
    else if (rename(strTemp.c_str(), strPath.c_str()) != 0)
      strWhy = Why(QT_TRANSLATE_NOOP("TrackTagger", "the tagged copy could not replace the track: %1"),
                   ErrnoText(errno));
    else
      return {};
  }
  unlink(strTemp.c_str());
  return strWhy;
}

} // namespace

std::string WriteTrackTag(const std::string& strPath, const NowPlaying& info, std::time_t tRecorded,
                          std::string* pNote, int nTrackFd, const TrackGain& gain)
{
  try {
    return TagTrack(strPath, info, tRecorded, pNote, nTrackFd, gain);
  } catch (const std::exception& e) {
    return std::string("tagging failed: ") + e.what();
  }
}
