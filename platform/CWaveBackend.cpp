/*
 * Base-class behaviour shared by every backend: no server watch, sentences for the layer's own
 * error codes, and program names derived from playback streams. ProgramName feeds both IsChosen,
 * which matches saved choices, and PlayingPrograms, which lists programs from the backend's
 * PlaybackStreams.
 */
#include "CWaveBackend.h"

#include "CWaveServerWatch.h"
#include "RecorderSettings.h"

#include <algorithm>

// The base layer cannot watch, so it ignores the handler and returns null.
std::unique_ptr<CWaveServerWatch> CWaveBackend::WatchServer(std::function<void()>)
{
  return nullptr;
}

std::string CWaveBackend::ErrorText(uint32_t nError)
{
  switch (nError) {
  case kWaveErrNone:
    return "No error.";
  case kWaveErrBadDevice:
    return "There is no such device.";
  default:
    return "Unknown device error.";
  }
}

std::string CWaveBackend::ProgramName(const CPlaybackStream& stream)
{
  // Example: strProgram "electron" and strApplicationName "Discord" give "electron/Discord" when
  // the 16 bytes fit; an empty or equal name, or an overlong pair, gives strProgram alone.
  if (stream.strProgram.empty() || stream.strApplicationName.empty() ||
      stream.strApplicationName == stream.strProgram ||
      stream.strProgram.size() + 1 + stream.strApplicationName.size() >
          RecorderSettings::kMaxProgramNameBytes)
    return stream.strProgram;
  return stream.strProgram + "/" + stream.strApplicationName;
}

bool CWaveBackend::IsChosen(const CPlaybackStream& stream, const std::vector<std::string>& programs)
{
  // A stream without a binary name matches no choice, even by its application name.
  if (stream.strProgram.empty())
    return false;
  const std::string strName = ProgramName(stream);
  return std::any_of(programs.begin(), programs.end(), [&](const std::string& strChosen) {
    return strChosen == stream.strProgram || strChosen == strName;
  });
}

std::vector<CWaveBackend::CProgram> CWaveBackend::PlayingPrograms()
{
  std::vector<CProgram> programs;
  for (const CPlaybackStream& stream : PlaybackStreams()) {
    const std::string strName = ProgramName(stream);
    // The first stream of each name sets its description and icon; later duplicates and unnamed
    // streams are skipped, keeping the server's order.
    if (strName.empty() || std::any_of(programs.begin(), programs.end(), [&strName](const CProgram& program) {
          return program.strName == strName;
        }))
      continue;
    programs.push_back({strName,
                        stream.strApplicationName.empty() ? stream.strProgram : stream.strApplicationName,
                        stream.strIconName, stream.strProgram});
  }
  return programs;
}
