#include "CWaveBackend.h"

#include "CWaveServerWatch.h"

#include <algorithm>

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

std::vector<CWaveBackend::CProgram> CWaveBackend::PlayingPrograms()
{
  std::vector<CProgram> programs;
  for (const CPlaybackStream& stream : PlaybackStreams()) {
    if (stream.strProgram.empty() ||
        std::any_of(programs.begin(), programs.end(),
                    [&stream](const CProgram& program) { return program.strName == stream.strProgram; }))
      continue;
    programs.push_back({stream.strProgram,
                        stream.strApplicationName.empty() ? stream.strProgram : stream.strApplicationName,
                        stream.strIconName});
  }
  return programs;
}
