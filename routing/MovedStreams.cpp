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
constexpr const char* kFirstLine = "calderwave moved streams 2";
// A list of the first version: seven fields, without the device a stream was moved to.
constexpr const char* kFirstLineV1 = "calderwave moved streams 1";
constexpr size_t kMaxFieldBytes = 255;
// Eight fields of at most kMaxFieldBytes (an index of ten digits) per line.
constexpr size_t kMaxLineBytes = 8 * (kMaxFieldBytes + 1) + 10;
constexpr size_t kMaxFileBytes = 64 + kMaxMovedStreams * kMaxLineBytes;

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
  const std::vector<CMovedStream> listed = CompactMovedStreams(streams);
  // Every stream that still plays, or none of them: a stream left out could not be put back.
  if (std::count_if(listed.begin(), listed.end(), [](const CMovedStream& moved) { return !moved.bEnded; }) >
      static_cast<std::ptrdiff_t>(kMaxMovedStreams))
    return false;
  if (PlayDevWritePath().empty()) // makes the folder
    return false;
  // index, followed the default, device, program, application name, application id, media role,
  // device moved to
  std::string strText = std::string(kFirstLine) + "\n";
  for (size_t i = 0; i < listed.size() && i < kMaxMovedStreams; ++i) {
    const CMovedStream& moved = listed[i];
    const CWaveBackend::CPlaybackStream& s = moved.stream;
    strText += std::to_string(s.nIndex) + "\t" + (moved.bFollowedDefault ? "1" : "0") + "\t" +
               Field(s.strSink) + "\t" + Field(s.strProgram) + "\t" + Field(s.strApplicationName) + "\t" +
               Field(s.strApplicationId) + "\t" + Field(s.strMediaRole) + "\t" + Field(moved.strMovedTo) + "\n";
  }
  return ReplaceFile(strPath, strText);
}

std::vector<CMovedStream> CompactMovedStreams(std::vector<CMovedStream> streams)
{
  std::vector<CMovedStream> listed;
  listed.reserve(streams.size());
  for (CMovedStream& moved : streams)
    if (!moved.bEnded)
      listed.push_back(std::move(moved));
  // The server files its memory of a program's device under these.
  const auto SameMemory = [](const CMovedStream& a, const CMovedStream& b) {
    return a.stream.strApplicationName == b.stream.strApplicationName &&
           a.stream.strApplicationId == b.stream.strApplicationId &&
           a.stream.strMediaRole == b.stream.strMediaRole && a.strMovedTo == b.strMovedTo;
  };
  const size_t nPlaying = listed.size();
  for (CMovedStream& moved : streams)
    if (moved.bEnded && std::none_of(listed.begin() + static_cast<std::ptrdiff_t>(nPlaying), listed.end(),
                                     [&](const CMovedStream& kept) { return SameMemory(kept, moved); }))
      listed.push_back(std::move(moved));
  return listed;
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
  if (!std::getline(lines, strLine) || (strLine != kFirstLine && strLine != kFirstLineV1))
    return streams;
  const size_t nFields = strLine == kFirstLine ? 8 : 7;
  while (std::getline(lines, strLine) && streams.size() < kMaxMovedStreams) {
    const std::vector<std::string> fields = SplitTabs(strLine);
    if (fields.size() != nFields || fields[0].empty() || fields[0].size() > 10 ||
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
    if (nFields == 8)
      moved.strMovedTo = Field(fields[7]);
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
  // Where the stream goes back to: its own device when it had one and it is still there; else
  // empty (it follows the default).
  const auto BackTo = [&outputs](const CMovedStream& moved) {
    const bool bOwnDevice =
        !moved.bFollowedDefault && moved.stream.strSink != CVirtualDevice::SinkName &&
        std::any_of(outputs.begin(), outputs.end(), [&moved](const CWaveBackend::CDevice& device) {
          return device.strName == moved.stream.strSink;
        });
    return bOwnDevice ? moved.stream.strSink : std::string();
  };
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
    // Moved elsewhere since (by the user, or a new stream under an old number): not ours.
    if (!moved.strMovedTo.empty() && Field(it->strSink) != moved.strMovedTo)
      continue;
    const std::string strBackTo = BackTo(moved);
    const bool bBack = !strBackTo.empty() ? backend.MovePlaybackStream(it->nIndex, strBackTo)
                                          : backend.ReleasePlaybackStream(it->nIndex);
    nFailed += bBack ? 0 : 1;
  }
  // The server filed its memory of the device under these; each once.
  std::vector<std::tuple<std::string, std::string, std::string>> returned;
  for (const CMovedStream* pMoved : ended) {
    const auto key = std::make_tuple(pMoved->stream.strApplicationName, pMoved->stream.strApplicationId,
                                     pMoved->stream.strMediaRole);
    if (std::find(returned.begin(), returned.end(), key) != returned.end())
      continue;
    returned.push_back(key);
    nFailed += backend.ReturnProgramDevice(pMoved->stream, pMoved->strMovedTo, BackTo(*pMoved)) ? 0 : 1;
  }
  return nFailed;
}
