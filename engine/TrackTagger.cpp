// The track's ID3v2.4 tag, written with TagLib after the audio.
#include "TrackTagger.h"

#include <QUrl>

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr std::size_t kMaxCoverBytes = 16u * 1024 * 1024;

TagLib::String Utf8(const std::string& str)
{
  return TagLib::String(str, TagLib::String::UTF8);
}

// Replaces the frames of one text frame id with a UTF-8 one.
void SetText(TagLib::ID3v2::Tag& tag, const char* szId, const std::string& strValue)
{
  tag.removeFrames(szId);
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

// Reads the cover art a file:// address names; the empty text, or why it is not used in *pWhy.
std::vector<char> ReadCover(const std::string& strUrl, std::string* pMime, std::string* pWhy)
{
  const QUrl url = QUrl(QString::fromStdString(strUrl));
  if (!url.isLocalFile()) {
    *pWhy = "the cover art is not a local file (" + strUrl + ")";
    return {};
  }
  const std::string strFile = url.toLocalFile().toStdString();
  struct stat st {};
  if (stat(strFile.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::size_t>(st.st_size) > kMaxCoverBytes) {
    *pWhy = "the cover art " + strFile + " is missing, not a file or larger than 16 MiB";
    return {};
  }
  std::ifstream in(strFile, std::ios::binary);
  std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() > kMaxCoverBytes)
    data.clear();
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

} // namespace

std::string WriteTrackTag(const std::string& strPath, const NowPlaying& info, std::time_t tRecorded,
                          std::string* pNote)
{
  TagLib::MPEG::File file(strPath.c_str(), false);
  if (!file.isOpen())
    return "the track could not be opened for tagging";
  if (!file.isValid() || file.firstFrameOffset() < 0)
    return "the track holds no MP3 frame to tag";
  TagLib::ID3v2::Tag* pTag = file.ID3v2Tag(true);
  if (!info.strTitle.empty())
    SetText(*pTag, "TIT2", info.strTitle);
  if (!info.strArtist.empty())
    SetText(*pTag, "TPE1", info.strArtist);
  if (!info.strAlbum.empty())
    SetText(*pTag, "TALB", info.strAlbum);
  if (info.nTrackNumber > 0)
    SetText(*pTag, "TRCK", std::to_string(info.nTrackNumber));
  const std::string strTime = LocalTime(tRecorded);
  if (!strTime.empty())
    SetText(*pTag, "TDRC", strTime);
  SetText(*pTag, "TSSE", kTagEncoderText);
  if (!info.strArtUrl.empty()) {
    std::string strMime;
    std::string strWhy;
    const std::vector<char> cover = ReadCover(info.strArtUrl, &strMime, &strWhy);
    if (!cover.empty()) {
      auto* pPicture = new TagLib::ID3v2::AttachedPictureFrame;
      pPicture->setMimeType(Utf8(strMime));
      pPicture->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
      pPicture->setPicture(TagLib::ByteVector(cover.data(), static_cast<unsigned int>(cover.size())));
      pTag->removeFrames("APIC");
      pTag->addFrame(pPicture);
    } else if (pNote) {
      *pNote = strWhy;
    }
  }
  if (!file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v4,
                 TagLib::File::DoNotDuplicate))
    return "the tag could not be written into the track";
  return {};
}
