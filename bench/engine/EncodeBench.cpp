// The engine's encode path against the format's own command (lame, flac or opusenc) on the same WAV
// file, in CPU time. The session loop runs without its poll pause, fed by a driver that hands out
// the file in 80 ms blocks as fast as they are asked for; the command runs as a child process with
// the same settings. The engine's figure is the whole path of a track: silence scan, encoding, the
// unbuffered writes, and the tagged copy renamed into place; the command's includes reading the WAV.
// After a warm-up round the two take turns; medians are reported, the ratio's round by round, and
// the ratio of the two best rounds (a busy machine only ever adds CPU time).
#include "CRecordController.h"
#include "ICaptureDriver.h"
#include "IRecordObserver.h"
#include "RecorderSettings.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// Hands out a 16-bit stereo PCM file in blocks of 80 ms, one per poll.
class CFileDriver : public ICaptureDriver {
public:
  CFileDriver(const std::vector<uint8_t>& pcm, int32_t nSampleRateHz)
      : m_pcm(pcm), m_nSampleRateHz(nSampleRateHz)
  {
  }
  DriverReadHandle Begin() override { return 1; }
  // Capture thread.
  bool Get(DriverReadHandle, AudioBlockView& block) override
  {
    const size_t nBlockBytes = static_cast<size_t>(m_nSampleRateHz) * 80 / 1000 * 4;
    if (m_nOffset >= m_pcm.size()) {
      m_bDone.store(true);
      return false;
    }
    const size_t nBytes = std::min(nBlockBytes, m_pcm.size() - m_nOffset);
    block.fmt = AudioFormat{2, 16, m_nSampleRateHz};
    block.nSerial = 1;
    block.nDataLength = static_cast<int32_t>(nBytes);
    block.pcm = std::span<const uint8_t>(m_pcm.data() + m_nOffset, nBytes);
    m_nOffset += nBytes;
    return true;
  }
  // The whole file is to be recorded: nothing counts as played before Record.
  void Discard(DriverReadHandle) override {}
  void End(DriverReadHandle) override {}
  bool Done() const { return m_bDone.load(); }

private:
  const std::vector<uint8_t>& m_pcm;
  int32_t m_nSampleRateHz;
  size_t m_nOffset = 0;
  std::atomic<bool> m_bDone{false};
};

class CQuietObserver : public IRecordObserver {
public:
  void OnRecordData(const AudioBlockView&) override {}
  void OnTrackOpened(const std::string&) override {}
  void OnTrackClosed(const std::string&, ETrackEnd, double) override {}
  void OnAudioLost(double) override {}
  void OnOutputFolderChanged(const std::string&) override {}
  void OnSessionError(uint64_t, const std::string& strMessage) override
  {
    std::fprintf(stderr, "error: %s\n", strMessage.c_str());
  }
};

double ProcessCpuSeconds()
{
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Reads the PCM of a canonical 16-bit stereo WAV file.
bool ReadWav(const std::string& strPath, std::vector<uint8_t>& pcm, int32_t& nRate)
{
  std::ifstream in(strPath, std::ios::binary);
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0)
    return false;
  size_t nPos = 12;
  while (nPos + 8 <= file.size()) {
    uint32_t nChunk;
    std::memcpy(&nChunk, &file[nPos + 4], 4);
    if (std::memcmp(&file[nPos], "fmt ", 4) == 0) {
      uint16_t nChannels, nBits;
      std::memcpy(&nChannels, &file[nPos + 10], 2);
      std::memcpy(&nRate, &file[nPos + 12], 4);
      std::memcpy(&nBits, &file[nPos + 22], 2);
      if (nChannels != 2 || nBits != 16)
        return false;
    } else if (std::memcmp(&file[nPos], "data", 4) == 0) {
      const size_t nBytes = std::min<size_t>(nChunk, file.size() - nPos - 8);
      pcm.assign(file.begin() + static_cast<std::ptrdiff_t>(nPos + 8),
                 file.begin() + static_cast<std::ptrdiff_t>(nPos + 8 + nBytes));
      return true;
    }
    nPos += 8 + nChunk + (nChunk & 1);
  }
  return false;
}

double RunEngine(const std::vector<uint8_t>& pcm, int32_t nRate, const std::string& strFolder,
                 int32_t nFormat)
{
  RecorderSettings settings;
  settings.ResetToDefaults();
  settings.SetSavedFold(strFolder);
  settings.Format = nFormat;
  CFileDriver driver(pcm, nRate);
  CQuietObserver observer;
  const double dStart = ProcessCpuSeconds();
  {
    CRecordController controller(driver, driver.Begin(), settings, observer, 0);
    if (!controller.StartRecording())
      return -1.0;
    while (!driver.Done())
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    controller.StopRecording();
  }
  return ProcessCpuSeconds() - dStart;
}

// The format's command with the engine's default settings for it.
std::vector<std::string> ReferenceCommand(int32_t nFormat, const std::string& strWav,
                                          const std::string& strFolder)
{
  // Each track's loudness is measured for its gain tags: the commands that can do the same work are
  // asked to (flac on what it encodes, lame on what its frames decode to, as the engine); opusenc has
  // no such analysis.
  if (nFormat == RecorderSettings::kFormatFlac) // level 5, MD5 of the audio, ReplayGain, as the engine
    return {"flac", "--silent", "-f", "-5", "--replay-gain", "-o", strFolder + "reference.flac", strWav};
  if (nFormat == RecorderSettings::kFormatOpus) // 160 kbit/s VBR, complexity 10, as the engine
    return {"opusenc", "--quiet", "--bitrate",
            "160",     "--vbr",   "--comp",
            "10",      strWav,    strFolder + "reference.opus"};
  // CBR 128 kbit/s, joint stereo, 44.1 kHz out, copyright, original, no CRC, no bit reservoir, no info
  // tag; ReplayGain of the decoded frames, as the engine.
  return {"lame",    "--quiet", "--cbr",         "-b",                    "128",
          "-m",      "j",       "--resample",    "44.1",                  "-c",
          "--nores", "-t",      "--replaygain-accurate", strWav, strFolder + "reference.mp3"};
}

double RunReference(std::vector<std::string> args)
{
  std::vector<char*> argv;
  for (std::string& str : args)
    argv.push_back(str.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    return -1.0;
  int nStatus = 0;
  rusage usage{};
  if (wait4(pid, &nStatus, 0, &usage) != pid || !WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0)
    return -1.0;
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// The machine's load average over the last minute, as uptime says it.
std::string LoadAverage()
{
  std::ifstream in("/proc/loadavg");
  std::string strLoad;
  in >> strLoad;
  return strLoad.empty() ? "?" : strLoad;
}

double Median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char** argv)
{
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <16-bit stereo WAV> <scratch folder> [rounds] [mp3|flac|opus]\n",
                 argv[0]);
    return 2;
  }
  const std::string strWav = argv[1];
  const std::string strFolder = std::string(argv[2]) + "/";
  const int nRounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  const int32_t nFormat = argc > 4 ? FormatFromName(argv[4]) : RecorderSettings::kFormatMp3;
  if (nFormat < 0) {
    std::fprintf(stderr, "unknown format %s\n", argv[4]);
    return 2;
  }
  const std::vector<std::string> reference = ReferenceCommand(nFormat, strWav, strFolder);
  const char* szReference = reference[0].c_str();
  std::vector<uint8_t> pcm;
  int32_t nRate = 0;
  if (!ReadWav(strWav, pcm, nRate)) {
    std::fprintf(stderr, "cannot read %s as 16-bit stereo WAV\n", strWav.c_str());
    return 1;
  }
  const std::string strLoadBefore = LoadAverage();
  // One round of each first, not counted: the libraries and the input are then in memory for both.
  // Then the two take turns, so that a change in the machine's speed falls on both alike; the ratio
  // is taken round by round and its median reported.
  std::vector<double> references, engines, ratios;
  for (int i = 0; i <= nRounds; ++i) {
    const double dReference = RunReference(reference);
    const double dEngine = RunEngine(pcm, nRate, strFolder, nFormat);
    if (dReference < 0 || dEngine < 0) {
      std::fprintf(stderr, "a run failed (%s %.3f, engine %.3f)\n", szReference, dReference, dEngine);
      return 1;
    }
    if (i == 0)
      continue;
    std::printf("%s round %d: %s %.3f s CPU, engine %.3f s CPU, ratio %.3f\n", FormatName(nFormat), i,
                szReference, dReference, dEngine, dEngine / dReference);
    references.push_back(dReference);
    engines.push_back(dEngine);
    ratios.push_back(dEngine / dReference);
  }
  const double dAudioSeconds = static_cast<double>(pcm.size()) / 4.0 / nRate;
  std::printf("%s: audio %.0f s, %d rounds after a warm-up, load %s to %s; median %s %.3f s, engine %.3f s; "
              "engine/%s CPU ratio median %.3f (min %.3f, max %.3f; best against best %.3f; goal <= 1.05)\n",
              FormatName(nFormat), dAudioSeconds, nRounds, strLoadBefore.c_str(), LoadAverage().c_str(),
              szReference, Median(references), Median(engines), szReference, Median(ratios),
              *std::min_element(ratios.begin(), ratios.end()),
              *std::max_element(ratios.begin(), ratios.end()),
              *std::min_element(engines.begin(), engines.end()) /
                  *std::min_element(references.begin(), references.end()));
  return 0;
}
