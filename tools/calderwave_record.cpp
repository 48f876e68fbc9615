// calderwave-record: records what the computer plays into the output folder, without a window.
#include "CConsoleObserver.h"
#include "CDriverLibrary.h"
#include "CNowPlayingWatcher.h"
#include "CRecordController.h"
#include "CRouting.h"
#include "RecorderSettings.h"
#include "TrackFiles.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

constexpr const char* kProgram = "calderwave-record";
constexpr long kMaxSeconds = 10L * 365 * 24 * 3600;

struct RecordOptions {
  bool bHelp = false;
  bool bVersion = false;
  long nSeconds = 0; // 0: until a signal
  bool bNoTags = false;
  bool bNoTrackSplit = false;
  std::optional<std::string> namePattern;
};

void PrintHelp()
{
  std::printf(
      "Usage: %s [--seconds N]\n"
      "\n"
      "Records whatever the computer plays into MP3 files, one per track, in the output folder of\n"
      "Calderwave's settings (~/.config/Calderwave/Settings.conf), with the same bit rate, sample rate,\n"
      "track splitting and discarding. Sound reaches it through the virtual device \"Brindlecast "
      "Recorder\",\n"
      "which is created on the sound server if it is missing and made the default output while the\n"
      "recorder runs; a monitoring pipe keeps the sound audible on your own output device, which is\n"
      "the default again when the recorder ends.\n"
      "\n"
      "Recording ends on Ctrl-C, SIGTERM or SIGHUP, or after N seconds; the last track is finished\n"
      "and the settings are saved.\n"
      "\n"
      "Options:\n"
      "  --seconds N   stop after N seconds (a whole number, at least 1)\n"
      "  --no-tags     write no ID3 tag into the tracks\n"
      "  --no-track-split\n"
      "                do not split when the media player reports a new track\n"
      "  --name PATTERN\n"
      "                name tracks from the player's details, e.g. \"%%artist%% - %%title%%\"\n"
      "                (also %%album%% and %%track%%); an empty PATTERN names them by time\n"
      "  (these three apply to this run only; the stored settings are left as they are)\n"
      "  --version     print the version and exit\n"
      "  -h, --help    show this help and exit\n"
      "\n"
      "Exit status: 0 when the recording ended normally, 1 when it failed or the virtual device has no\n"
      "input, 2 for a bad command line.\n",
      kProgram);
}

// Reads the command line; prints the problem and returns nothing when it is not understood.
std::optional<RecordOptions> ParseOptions(int argc, char** argv)
{
  RecordOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string strArg = argv[i];
    if (strArg == "-h" || strArg == "--help") {
      options.bHelp = true;
      continue;
    }
    if (strArg == "--version") {
      options.bVersion = true;
      continue;
    }
    if (strArg == "--no-tags") {
      options.bNoTags = true;
      continue;
    }
    if (strArg == "--no-track-split") {
      options.bNoTrackSplit = true;
      continue;
    }
    if (strArg == "--name" || strArg.rfind("--name=", 0) == 0) {
      if (strArg == "--name" && i + 1 >= argc) {
        std::fprintf(stderr, "%s: --name needs a pattern\n", kProgram);
        return std::nullopt;
      }
      options.namePattern = strArg == "--name" ? std::string(argv[++i]) : strArg.substr(7);
      continue;
    }
    std::string strValue;
    if (strArg == "--seconds") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s: --seconds needs a number\n", kProgram);
        return std::nullopt;
      }
      strValue = argv[++i];
    } else if (strArg.rfind("--seconds=", 0) == 0) {
      strValue = strArg.substr(10);
    } else {
      std::fprintf(stderr, "%s: unknown option '%s'\n", kProgram, strArg.c_str());
      return std::nullopt;
    }
    char* pEnd = nullptr;
    errno = 0;
    const long nSeconds = std::strtol(strValue.c_str(), &pEnd, 10);
    if (strValue.empty() || *pEnd != '\0' || errno != 0 || nSeconds < 1 || nSeconds > kMaxSeconds) {
      std::fprintf(stderr, "%s: --seconds wants a whole number of seconds from 1 to %ld, not '%s'\n",
                   kProgram, kMaxSeconds, strValue.c_str());
      return std::nullopt;
    }
    options.nSeconds = nSeconds;
  }
  return options;
}

// Records until a stop signal, the time limit or a session error. Returns the exit status.
int Record(const RecordOptions& options, const sigset_t& stopSignals)
{
  CConsoleObserver observer(isatty(STDOUT_FILENO) != 0);
  // The same start and exit sequence as the window: the default output is switched to the virtual
  // device and the monitoring pipe runs for as long as the recorder does.
  CDriverLibrary driver;
  CRouting routing(driver);
  if (routing.Start() == CRouting::EStart::NoVirtualInput) {
    observer.PrintLine("The virtual device \"Brindlecast Recorder\" has no input to record from; "
                       "is a sound server running?");
    return CRouting::kExitCodeNoVirtualInput; // the routing has put everything back; nothing is saved
  }
  const DriverReadHandle hRead = routing.ReadHandle();
  observer.PrintLine("Output folder: " + EnsureOutputFolder(Settings()));

  // The options of this run change the settings only until they are saved.
  RecorderSettings& settings = Settings();
  const int32_t nStoredWriteTags = settings.IsWriteTags.load();
  const int32_t nStoredSplit = settings.IsSplitOnTrackChange.load();
  const std::string strStoredPattern = settings.TrackNamePattern();
  if (options.bNoTags)
    settings.IsWriteTags = 0;
  if (options.bNoTrackSplit)
    settings.IsSplitOnTrackChange = 0;
  if (options.namePattern)
    settings.SetTrackNamePattern(*options.namePattern);

  int nStatus = 0;
  {
    CRecordController controller(driver, hRead, Settings(), observer);
    // Media players on the session bus, when there is one; their reports arrive on this thread
    // while it waits for signals below.
    CNowPlayingWatcher watcher(QDBusConnection::sessionBus(),
                               [&controller, &observer](const NowPlaying& info,
                                                        CNowPlayingWatcher::Clock::time_point tReport,
                                                        int64_t nLatencyUs) {
                                 controller.OnTrackChange(info, tReport, nLatencyUs);
                                 if (!info.IsEmpty())
                                   observer.PrintLine("Now playing: " + info.DisplayText());
                               });
    watcher.Start();
    if (!controller.StartRecording()) {
      observer.PrintLine(CRecordController::kRecordingFailedText);
      nStatus = 1;
    } else {
      const auto start = std::chrono::steady_clock::now();
      int64_t nShownSeconds = -1;
      for (;;) {
        // Short waits: a player's report is taken within 20 ms of its arrival.
        const timespec wait{0, 20 * 1000 * 1000};
        const int nSignal = sigtimedwait(&stopSignals, nullptr, &wait);
        if (nSignal > 0)
          break;
        QCoreApplication::processEvents();
        if (observer.HasError())
          break;
        const int64_t nElapsed =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start)
                .count();
        if (options.nSeconds > 0 && nElapsed >= options.nSeconds)
          break;
        if (nElapsed != nShownSeconds) {
          observer.PrintStatus(nElapsed);
          nShownSeconds = nElapsed;
        }
      }
      observer.FinishStatus();
      controller.StopRecording();
      if (observer.HasError())
        nStatus = 1;
    }
  }
  // Stop the pipe, give the user's output back, end read mode and save the settings.
  routing.Exit();
  settings.IsWriteTags = nStoredWriteTags;
  settings.IsSplitOnTrackChange = nStoredSplit;
  settings.SetTrackNamePattern(strStoredPattern);
  SaveSettings();
  return nStatus;
}

} // namespace

int main(int argc, char** argv)
{
  const std::optional<RecordOptions> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "Try '%s --help' for more information.\n", kProgram);
    return 2;
  }
  if (options->bHelp) {
    PrintHelp();
    return 0;
  }
  if (options->bVersion) {
    std::printf("%s %s\n", kProgram, CALDERWAVE_VERSION_STRING);
    return 0;
  }
  // The stop signals are taken by sigtimedwait on this thread only: blocked before any thread starts,
  // so every thread inherits the mask and no handler ever runs inside the engine.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // An event loop's application object for the session bus; no window.
  QCoreApplication app(argc, argv);
  LoadSettings();
  return Record(*options, stopSignals);
}
