// The track's tag (ID3v2.4 for MP3, Vorbis comments for FLAC and Opus): made with TagLib, written with the
// audio into a new file beside the track, renamed into place when complete.
#include "TrackTagger.h"

#include "TrackFiles.h"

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

#include <array>
#include <cerrno>
#include <exception>
#include <string_view>
#include <system_error>
#include <vector>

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
    *pWhy = "the cover art is not a local file (" + strUrl + ")";
    return {};
  }
  const std::string strFile = url.toLocalFile().toStdString();
  // Non-blocking: a named pipe or a device in its place must not hold the open.
  const CFd fd(open(strFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  struct stat st {};
  if (fd.Get() < 0 || fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::size_t>(st.st_size) > kMaxCoverBytes) {
    *pWhy = "the cover art " + strFile + " is missing, not a file or larger than 16 MiB";
    return {};
  }
  // One byte more than allowed tells a file that grew (or a special file that lies about its size).
  std::vector<char> data(kMaxCoverBytes + 1);
  const ssize_t nRead = ReadAt(fd.Get(), reinterpret_cast<unsigned char*>(data.data()), data.size(), 0);
  if (nRead < 0 || static_cast<std::size_t>(nRead) > kMaxCoverBytes) {
    *pWhy = "the cover art " + strFile + " could not be read" + (nRead < 0 ? ": " + ErrnoText(errno) : "");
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
    *pWhy = "the cover art " + strFile + " is not a JPEG or PNG image";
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
    *pWhy = "the cover art " + info.strArtUrl + " is larger than 16 MiB";
    return {};
  }
  if (Starts("\xFF\xD8\xFF")) {
    *pMime = "image/jpeg";
  } else if (Starts("\x89PNG\r\n\x1A\n")) {
    *pMime = "image/png";
  } else {
    *pWhy = "the cover art " + info.strArtUrl + " is not a JPEG or PNG image";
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

TagLib::ByteVector RenderTag(const NowPlaying& info, std::time_t tRecorded, std::string* pNote)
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

void FillComments(TagLib::Ogg::XiphComment& comments, const NowPlaying& info, std::time_t tRecorded)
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
}

// Writes the Vorbis comments (and the cover) into the copy open as nCopyFd (through a descriptor of
// its own, so no name is opened again); false when TagLib could not.
bool TagXiphCopy(ETrackKind kind, int nCopyFd, const NowPlaying& info, std::time_t tRecorded,
                 std::string* pNote)
{
  const int nStreamFd = fcntl(nCopyFd, F_DUPFD_CLOEXEC, 0); // the stream closes its own
  if (nStreamFd < 0)
    return false;
  TagLib::FileStream stream(nStreamFd);
  if (!stream.isOpen())
    return false;
  if (kind == ETrackKind::Flac) {
    TagLib::FLAC::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
    if (!file.isValid())
      return false;
    FillComments(*file.xiphComment(true), info, tRecorded);
    file.removePictures();
    if (TagLib::FLAC::Picture* pPicture = CoverPicture(info, pNote))
      file.addPicture(pPicture); // the file owns it
    return file.save();
  }
  TagLib::Ogg::Opus::File file(&stream, false);
  if (!file.isValid() || !file.tag())
    return false;
  FillComments(*file.tag(), info, tRecorded);
  file.tag()->removeAllPictures();
  if (TagLib::FLAC::Picture* pPicture = CoverPicture(info, pNote))
    file.tag()->addPicture(pPicture);
  return file.save();
}

std::string TagTrack(const std::string& strPath, const NowPlaying& info, std::time_t tRecorded,
                     std::string* pNote, int nTrackFd)
{
  const CFd ownFd(nTrackFd < 0 ? open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK) : -1);
  const int nFd = nTrackFd < 0 ? ownFd.Get() : nTrackFd;
  struct stat track {};
  if (nFd < 0 || fstat(nFd, &track) != 0 || !S_ISREG(track.st_mode))
    return "the track could not be opened for tagging";
  off_t nAudioStart = 0;
  const ETrackKind kind = TrackKind(nFd, &nAudioStart);
  if (kind == ETrackKind::Unknown)
    return "the track holds no MP3, FLAC or Opus audio to tag";
  // MP3: the ID3 tag goes in front of the frames; FLAC and Opus: the whole track is copied and the
  // copy tagged in its own headers.
  const TagLib::ByteVector tag =
      kind == ETrackKind::Mp3 ? RenderTag(info, tRecorded, pNote) : TagLib::ByteVector();

  const std::size_t nSlash = strPath.rfind('/');
  std::string strTemp = (nSlash == std::string::npos ? std::string() : strPath.substr(0, nSlash + 1)) +
                        ".calderwave-tag-XXXXXX";
  const CFd tempFd(mkostemp(strTemp.data(), O_CLOEXEC));
  if (tempFd.Get() < 0)
    return "no room for the tagged copy beside the track: " + ErrnoText(errno) +
           "; the track is kept untagged";
  std::string strWhy;
  bool bWritten = fchmod(tempFd.Get(), track.st_mode & 07777) == 0 &&
                  WriteAll(tempFd.Get(), reinterpret_cast<const unsigned char*>(tag.data()), tag.size());
  bWritten = bWritten && CopyToEnd(nFd, nAudioStart, tempFd.Get());
  bool bTagged = true;
  if (bWritten && kind != ETrackKind::Mp3) {
    errno = 0;
    bTagged = TagXiphCopy(kind, tempFd.Get(), info, tRecorded, pNote);
  }
  if (bWritten && bTagged)
    bWritten = fsync(tempFd.Get()) == 0;
  if (!bTagged) {
    strWhy = "the tags could not be written into the copy" +
             (errno != 0 ? " (" + ErrnoText(errno) + ")" : std::string()) + "; the track is kept untagged";
  } else if (!bWritten) {
    strWhy = "the tagged copy could not be written (" + ErrnoText(errno) + "); the track is kept untagged";
  } else {
    // Only over the very file the recorder wrote: a link or another file now in its place stays.
    if (!IsSameFile(strPath, nFd))
      strWhy = "the track's name no longer names the recorded file";
    else if (rename(strTemp.c_str(), strPath.c_str()) != 0)
      strWhy = "the tagged copy could not replace the track: " + ErrnoText(errno);
    else
      return {};
  }
  unlink(strTemp.c_str());
  return strWhy;
}

} // namespace

std::string WriteTrackTag(const std::string& strPath, const NowPlaying& info, std::time_t tRecorded,
                          std::string* pNote, int nTrackFd)
{
  try {
    return TagTrack(strPath, info, tRecorded, pNote, nTrackFd);
  } catch (const std::exception& e) {
    return std::string("tagging failed: ") + e.what();
  }
}
