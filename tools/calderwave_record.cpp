// calderwave-record: records what the computer plays into the output folder, without a window.
#include "CConsoleObserver.h"
#include "CDriverLibrary.h"
#include "CRecordController.h"
#include "CRouting.h"
#include "RecorderSettings.h"
#include "TrackFiles.h"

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
constexpr int kExitCodeAlreadyRunning = 3;

struct RecordOptions {
  bool bHelp = false;
  bool bVersion = false;
  long nSeconds = 0; // 0: until a signal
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
      "  --version     print the version and exit\n"
      "  -h, --help    show this help and exit\n"
      "\n"
      "Only one Calderwave (window or recorder) runs per user session.\n"
      "\n"
      "Exit status: 0 when the recording ended normally, 1 when it failed or the virtual device has no\n"
      "input, 2 for a bad command line, 3 when Calderwave is already running (nothing was changed).\n",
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
  const CRouting::EStart eStart = routing.Start();
  if (eStart == CRouting::EStart::AlreadyRunning) {
    std::fprintf(stderr, "%s: Calderwave is already running in this session; not starting a second one\n",
                 kProgram);
    return kExitCodeAlreadyRunning;
  }
  if (eStart == CRouting::EStart::NoVirtualInput) {
    observer.PrintLine("The virtual device \"Brindlecast Recorder\" has no input to record from; "
                       "is a sound server running?");
    return CRouting::kExitCodeNoVirtualInput; // the routing has put everything back; nothing is saved
  }
  const DriverReadHandle hRead = routing.ReadHandle();
  observer.PrintLine("Output folder: " + EnsureOutputFolder(Settings()));

  int nStatus = 0;
  {
    CRecordController controller(driver, hRead, Settings(), observer);
    if (!controller.StartRecording()) {
      observer.PrintLine(CRecordController::kRecordingFailedText);
      nStatus = 1;
    } else {
      const auto start = std::chrono::steady_clock::now();
      int64_t nShownSeconds = -1;
      for (;;) {
        const timespec wait{0, 200 * 1000 * 1000};
        const int nSignal = sigtimedwait(&stopSignals, nullptr, &wait);
        if (nSignal > 0)
          break;
        if (observer.HasError())
          break;
        // Devices that came or went, a restarted server: the routing follows, and says so once.
        for (const std::string& strLine : routing.OnServerEvents())
          observer.PrintLine(strLine);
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

  LoadSettings();
  return Record(*options, stopSignals);
}
