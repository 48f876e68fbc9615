// calderwave-record: records what the computer plays into the output folder, without a window.
#include "CConsoleObserver.h"
#include "CDriverLibrary.h"
#include "CInstanceLock.h"
#include "CNowPlayingWatcher.h"
#include "CRecordController.h"
#include "CRouting.h"
#include "CWavePulseBackend.h"
#include "ConsoleText.h"
#include "PlayDevFile.h"
#include "RecordOptions.h"
#include "RecorderSettings.h"
#include "TrackFiles.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace {

constexpr const char* kProgram = "calderwave-record";

// Makes the folder given with --output (and its parents) and checks that a track can be created in
// it: the engine would otherwise fall back to the default folder without a word.
bool PrepareOutputFolder(const std::string& strFolder, std::string* pError)
{
  std::error_code error;
  std::filesystem::create_directories(strFolder, error);
  if (error) {
    *pError = error.message();
    return false;
  }
  if (!std::filesystem::is_directory(strFolder, error)) {
    *pError = "not a folder";
    return false;
  }
  if (!ProbeFolderWritable(strFolder)) {
    *pError = std::strerror(errno);
    return false;
  }
  return true;
}

// Records until a stop signal, the time limit or a session error. Returns the exit status.
int Record(const RecordOptions& options, const sigset_t& stopSignals)
{
  const CConsoleObserver::EOutput eOutput = options.bQuiet               ? CConsoleObserver::EOutput::Quiet
                                            : isatty(STDOUT_FILENO) != 0 ? CConsoleObserver::EOutput::Terminal
                                                                         : CConsoleObserver::EOutput::Lines;
  CConsoleObserver observer(eOutput);
  // The same start and exit sequence as the window: the default output is switched to the virtual
  // device and the monitoring pipe runs for as long as the recorder does (unless --no-monitor).
  CDriverLibrary driver;
  // Where the server-watch thread's reports are posted; made before the routing, so it outlives it.
  QObject serverEvents;
  CRouting routing(driver);
  routing.SetServerEventHandler([&serverEvents, &routing, &observer] {
    // Server-watch or device thread: only posts. Devices that came or went, a restarted server: the
    // routing follows on the main thread, and says so once.
    QMetaObject::invokeMethod(
        &serverEvents,
        [&routing, &observer] {
          for (const std::string& strLine : routing.OnServerEvents())
            observer.PrintLine(strLine);
        },
        Qt::QueuedConnection);
  });
  routing.SetMonitor(!options.bNoMonitor);
  routing.SetRecordSource(Settings().RecordSource, Settings().RecordPrograms());
  if (!options.bNoMonitor && !HasPlayDevFolder())
    observer.PrintError("Neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your sound "
                        "output's name in, so the default output stays as it is; only what is sent to "
                        "\"Brindlecast Recorder\" is recorded");
  const CRouting::EStart eStart = routing.Start();
  if (eStart == CRouting::EStart::AlreadyRunning) {
    if (const std::string strProblem = CInstanceLock::RuntimeFolderProblem(); !strProblem.empty()) {
      observer.PrintError("No private runtime folder to run in (" + strProblem + "); set XDG_RUNTIME_DIR");
      return kExitFailed;
    }
    observer.PrintError("Calderwave is already running in this session; not starting a second one");
    return kExitAlreadyRunning;
  }
  if (eStart == CRouting::EStart::NoVirtualInput) {
    observer.PrintError("The virtual device \"Brindlecast Recorder\" has no input to record from; "
                        "is a sound server running?");
    return CRouting::kExitCodeNoVirtualInput; // the routing has put everything back; nothing is saved
  }
  const DriverReadHandle hRead = routing.ReadHandle();
  observer.PrintLine("Output folder: " + EnsureOutputFolder(Settings()));
  observer.PrintLine(RecordFormatLine(Settings()));
  if (const std::string strSource = RecordSourceLine(routing.RecordSource(), routing.RecordPrograms());
      !strSource.empty())
    observer.PrintLine(strSource + (options.bNoMonitor
                                        ? " (with --no-monitor, only what is sent to the virtual "
                                          "device is recorded)"
                                        : ""));

  // The main thread sleeps in its event loop until a stop signal, the time limit, a session error, a
  // server event, a media player's report or (on a terminal) the next status line.
  QEventLoop loop;
  const int nSignalFd = signalfd(-1, &stopSignals, SFD_NONBLOCK | SFD_CLOEXEC);
  if (nSignalFd < 0) {
    observer.PrintError(std::string("cannot wait for stop signals: ") + std::strerror(errno));
    routing.Exit();
    return kExitFailed;
  }
  QSocketNotifier signalNotifier(nSignalFd, QSocketNotifier::Read);
  QObject::connect(&signalNotifier, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
  // Called on the capture thread (or this one) after a session error; set while no session runs.
  observer.SetErrorHandler(
      [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });

  int nStatus = kExitRecorded;
  {
    CRecordController controller(driver, hRead, Settings(), observer);
    if (!controller.StartRecording()) {
      observer.PrintError(CRecordController::kRecordingFailedText);
      nStatus = kExitFailed;
    } else {
      QTimer limit;
      limit.setSingleShot(true);
      limit.setTimerType(Qt::PreciseTimer);
      QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
      if (options.nSeconds > 0)
        limit.start(std::chrono::seconds(options.nSeconds));
      const auto start = std::chrono::steady_clock::now();
      const auto showStatus = [&observer, start] {
        observer.PrintStatus(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start)
                .count());
      };
      QTimer status;
      QObject::connect(&status, &QTimer::timeout, showStatus);
      if (eOutput == CConsoleObserver::EOutput::Terminal) {
        showStatus();
        status.start(1000);
      }
      // Media players on the session bus, when there is one: their reports arrive on this thread.
      CNowPlayingWatcher watcher(QDBusConnection::sessionBus(),
                                 [&controller, &observer](const NowPlaying& info,
                                                          CNowPlayingWatcher::Clock::time_point tReport,
                                                          int64_t nLatencyUs) {
                                   controller.OnTrackChange(info, tReport, nLatencyUs);
                                   if (!info.IsEmpty())
                                     observer.PrintLine("Now playing: " + info.DisplayText());
                                 });
      watcher.SetRecordSource(routing.RecordSource(), routing.RecordPrograms());
      watcher.Start();
      // An error that came before the loop runs has posted its quit already.
      loop.exec();
      observer.FinishStatus();
      controller.StopRecording();
      if (observer.HasError())
        nStatus = kExitFailed;
    }
  }
  observer.SetErrorHandler(nullptr);
  close(nSignalFd);
  // Stop the pipe, give the user's output back, end read mode and save the settings, unless options
  // overrode them for this run.
  routing.Exit();
  if (!options.ChangesSettings())
    SaveSettings();
  return nStatus;
}

// --list-apps: the programs playing now, one per line. Returns the exit status.
int ListApps()
{
  CWavePulseBackend backend;
  if (backend.Devices(CWaveBackend::EDirection::Output).empty()) {
    std::fprintf(stderr, "%s: no sound server answers\n", kProgram);
    return kExitFailed;
  }
  for (const CWaveBackend::CProgram& program : backend.PlayingPrograms())
    std::printf("%s\t%s\n", ConsoleText(program.strName).c_str(),
                ConsoleText(program.strDescription).c_str());
  return kExitRecorded;
}

} // namespace

int main(int argc, char** argv)
{
  std::string strError;
  const std::optional<RecordOptions> options = ParseRecordOptions(argc, argv, &strError);
  if (!options) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgram,
                 ConsoleText(strError).c_str(), kProgram);
    return kExitBadUsage;
  }
  if (options->bHelp) {
    std::fputs(RecordOptionsHelp().c_str(), stdout);
    return kExitRecorded;
  }
  if (options->bVersion) {
    std::printf("%s %s\n", kProgram, CALDERWAVE_VERSION_STRING);
    return kExitRecorded;
  }
  if (options->bListApps)
    return ListApps();
  if (options->strOutputFolder && !PrepareOutputFolder(*options->strOutputFolder, &strError)) {
    std::fprintf(stderr, "%s: cannot write into the output folder '%s': %s\n", kProgram,
                 ConsoleText(*options->strOutputFolder).c_str(), ConsoleText(strError).c_str());
    return kExitBadUsage;
  }
  // The stop signals are read from a signalfd by this thread only: blocked before any thread starts,
  // so every thread inherits the mask and no handler ever runs inside the engine.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // An application object for the session bus's events; no window.
  QCoreApplication app(argc, argv);
  // The options override the loaded settings in memory, for this run only.
  LoadSettings();
  options->ApplyTo(Settings());
  return Record(*options, stopSignals);
}
