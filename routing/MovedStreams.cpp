#include "MovedStreams.h"

#include "CVirtualDevice.h"
#include "PlayDevFile.h"
#include "RegularFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <system_error>
#include <tuple>

namespace {

constexpr const char* kFileName = "MovedStreams";
constexpr const char* kFirstLine = "calderwave moved streams 1";
constexpr size_t kMaxFieldBytes = 255;
constexpr size_t kMaxFileBytes = 512 * 1024;

// A field of a line: no tab, line end or other control character; bounded.
std::string Field(const std::string& str)
{
  std::string out = str.substr(0, kMaxFieldBytes);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
      c = ' ';
  return out;
}

std::vector<std::string> SplitTabs(const std::string& strLine)
{
  std::vector<std::string> fields;
  size_t nStart = 0;
  for (;;) {
    const size_t nTab = strLine.find('\t', nStart);
    fields.push_back(strLine.substr(nStart, nTab == std::string::npos ? std::string::npos : nTab - nStart));
    if (nTab == std::string::npos)
      return fields;
    nStart = nTab + 1;
  }
}

} // namespace

std::string MovedStreamsPath()
{
  const std::string strPlayDev = PlayDevReadPath();
  return strPlayDev.empty() ? std::string()
                            : (std::filesystem::path(strPlayDev).parent_path() / kFileName).string();
}

bool WriteMovedStreams(const std::vector<CMovedStream>& streams)
{
  const std::string strPath = MovedStreamsPath();
  if (strPath.empty())
    return false;
  if (streams.empty()) {
    std::error_code error;
    std::filesystem::remove(strPath, error);
    return !error;
  }
  if (PlayDevWritePath().empty()) // makes the folder
    return false;
  // index, followed the default, device, program, application name, application id, media role
  std::string strText = std::string(kFirstLine) + "\n";
  for (size_t i = 0; i < streams.size() && i < kMaxMovedStreams; ++i) {
    const CMovedStream& moved = streams[i];
    const CWaveBackend::CPlaybackStream& s = moved.stream;
    strText += std::to_string(s.nIndex) + "\t" + (moved.bFollowedDefault ? "1" : "0") + "\t" +
               Field(s.strSink) + "\t" + Field(s.strProgram) + "\t" + Field(s.strApplicationName) + "\t" +
               Field(s.strApplicationId) + "\t" + Field(s.strMediaRole) + "\n";
  }
  return ReplaceFile(strPath, strText);
}

std::vector<CMovedStream> ReadMovedStreams()
{
  std::vector<CMovedStream> streams;
  const std::string strPath = MovedStreamsPath();
  const std::optional<std::string> text =
      strPath.empty() ? std::nullopt : ReadRegularFile(strPath, kMaxFileBytes);
  if (!text)
    return streams;
  std::istringstream lines(*text);
  std::string strLine;
  if (!std::getline(lines, strLine) || strLine != kFirstLine)
    return streams;
  while (std::getline(lines, strLine) && streams.size() < kMaxMovedStreams) {
    const std::vector<std::string> fields = SplitTabs(strLine);
    if (fields.size() != 7 || fields[0].empty() || fields[0].size() > 10 ||
        !std::all_of(fields[0].begin(), fields[0].end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        (fields[1] != "0" && fields[1] != "1"))
      continue;
    const unsigned long long nIndex = std::stoull(fields[0]);
    if (nIndex > UINT32_MAX)
      continue;
    CMovedStream moved;
    moved.stream.nIndex = static_cast<uint32_t>(nIndex);
    moved.bFollowedDefault = fields[1] == "1";
    moved.stream.strSink = Field(fields[2]);
    moved.stream.strProgram = Field(fields[3]);
    moved.stream.strApplicationName = Field(fields[4]);
    moved.stream.strApplicationId = Field(fields[5]);
    moved.stream.strMediaRole = Field(fields[6]);
    streams.push_back(std::move(moved));
  }
  return streams;
}

int ReturnMovedStreams(CWaveBackend& backend, const std::vector<CMovedStream>& streams)
{
  if (streams.empty())
    return 0;
  const std::vector<CWaveBackend::CPlaybackStream> playing = backend.PlaybackStreams();
  const std::vector<CWaveBackend::CDevice> outputs = backend.Devices(CWaveBackend::EDirection::Output);
  int nFailed = 0;
  std::vector<const CMovedStream*> ended;
  for (const CMovedStream& moved : streams) {
    const auto it =
        std::find_if(playing.begin(), playing.end(), [&moved](const CWaveBackend::CPlaybackStream& s) {
          // Compared as the file keeps them (a list read back from it has lost control characters).
          return !moved.bEnded && s.nIndex == moved.stream.nIndex &&
                 Field(s.strProgram) == Field(moved.stream.strProgram) &&
                 Field(s.strApplicationName) == Field(moved.stream.strApplicationName);
        });
    if (it == playing.end()) {
      ended.push_back(&moved);
      continue;
    }
    const bool bOwnDevice =
        !moved.bFollowedDefault && moved.stream.strSink != CVirtualDevice::SinkName &&
        std::any_of(outputs.begin(), outputs.end(), [&moved](const CWaveBackend::CDevice& device) {
          return device.strName == moved.stream.strSink;
        });
    const bool bBack = bOwnDevice ? backend.MovePlaybackStream(it->nIndex, moved.stream.strSink)
                                  : backend.ReleasePlaybackStream(it->nIndex);
    nFailed += bBack ? 0 : 1;
  }
  // The server filed its memory of the device under these; each once.
  std::vector<std::tuple<std::string, std::string, std::string>> forgotten;
  for (const CMovedStream* pMoved : ended) {
    const auto key = std::make_tuple(pMoved->stream.strApplicationName, pMoved->stream.strApplicationId,
                                     pMoved->stream.strMediaRole);
    if (std::find(forgotten.begin(), forgotten.end(), key) != forgotten.end())
      continue;
    forgotten.push_back(key);
    nFailed += backend.ForgetProgramDevice(pMoved->stream) ? 0 : 1;
  }
  return nFailed;
}
