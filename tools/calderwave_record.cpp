// calderwave-record: records what the computer plays into the output folder, without a window.
#include "CConsoleObserver.h"
#include "CDriverLibrary.h"
#include "CInstanceLock.h"
#include "CNowPlayingWatcher.h"
#include "CRecordController.h"
#include "CRecordSession.h"
#include "CRouting.h"
#include "CWavePulseBackend.h"
#include "ConsoleText.h"
#include "PlayDevFile.h"
#include "RecordOptions.h"
#include "RecorderSettings.h"
#include "SoundErrors.h"
#include "TrackFiles.h"
#include "Translations.h"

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
    *pError = ConsoleTr("calderwave-record", QT_TRANSLATE_NOOP("calderwave-record", "not a folder"));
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
  // The sound routing's device failures (any thread), with the device names in them made safe for
  // the terminal; back to the plain report after the routing is gone.
  SetSoundErrorHandler([&observer](const std::string& strText) { observer.PrintError(strText); });
  struct CErrorHandlerReset {
    ~CErrorHandlerReset() { SetSoundErrorHandler({}); }
  } errorHandlerReset;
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
          const bool bLostBefore = routing.VirtualDeviceLost();
          for (const std::string& strLine : routing.OnServerEvents()) {
            // Without the virtual device nothing can be recorded: the recorder ends rather than run
            // on doing nothing.
            if (!bLostBefore && routing.VirtualDeviceLost())
              observer.OnSessionError(0, strLine);
            else
              observer.PrintLine(strLine);
          }
        },
        Qt::QueuedConnection);
  });
  routing.SetMonitor(!options.bNoMonitor);
  routing.SetRecordSource(Settings().RecordSource, Settings().RecordPrograms());
  if (!options.bNoMonitor && !HasPlayDevFolder())
    observer.PrintError(ConsoleTr(
        "calderwave-record",
        QT_TRANSLATE_NOOP("calderwave-record",
                          "Neither XDG_DATA_HOME nor HOME is set: there is no data folder to keep your "
                          "sound output's name in, so the default output stays as it is; only what is "
                          "sent to \"Brindlecast Recorder\" is recorded")));
  const CRouting::EStart eStart = routing.Start();
  if (eStart == CRouting::EStart::AlreadyRunning) {
    if (const std::string strProblem = CInstanceLock::RuntimeFolderProblem(); !strProblem.empty()) {
      observer.PrintError(
          ConsoleTr("calderwave-record",
                    QT_TRANSLATE_NOOP("calderwave-record",
                                      "No private runtime folder to run in (%1); set XDG_RUNTIME_DIR"),
                    {QString::fromStdString(strProblem)}));
      return kExitFailed;
    }
    observer.PrintError(ConsoleTr(
        "calderwave-record",
        QT_TRANSLATE_NOOP("calderwave-record",
                          "Calderwave is already running in this session; not starting a second one")));
    return kExitAlreadyRunning;
  }
  if (eStart == CRouting::EStart::NoVirtualInput) {
    observer.PrintError(ConsoleTr(
        "calderwave-record",
        QT_TRANSLATE_NOOP("calderwave-record", "The virtual device \"Brindlecast Recorder\" has no input to "
                                               "record from; is a sound server running?")));
    return CRouting::kExitCodeNoVirtualInput; // the routing has put everything back; nothing is saved
  }
  const DriverReadHandle hRead = routing.ReadHandle();
  observer.PrintLine(ConsoleTr("CConsoleObserver", QT_TRANSLATE_NOOP("CConsoleObserver", "Output folder: %1"),
                               {QString::fromStdString(EnsureOutputFolder(Settings()))}));
  observer.PrintLine(RecordFormatLine(Settings()));
  if (const std::string strSource = RecordSourceLine(routing.RecordSource(), routing.RecordPrograms());
      !strSource.empty())
    observer.PrintLine(
        strSource +
        (options.bNoMonitor
             ? ConsoleTr("calderwave-record",
                         QT_TRANSLATE_NOOP("calderwave-record", " (with --no-monitor, only what is sent "
                                                                "to the virtual device is recorded)"))
             : std::string()));

  // The main thread sleeps in its event loop until a stop signal, the time limit, a session error, a
  // server event, a media player's report or (on a terminal) the next status line.
  QEventLoop loop;
  const int nSignalFd = signalfd(-1, &stopSignals, SFD_NONBLOCK | SFD_CLOEXEC);
  if (nSignalFd < 0) {
    observer.PrintError(ConsoleTr("calderwave-record",
                                  QT_TRANSLATE_NOOP("calderwave-record", "cannot wait for stop signals: %1"),
                                  {QString::fromLocal8Bit(std::strerror(errno))}));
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
    // The status line shows the levels once a second and nothing else wants a block the moment it
    // arrives, so the capture thread may rest while nothing plays.
    CRecordController controller(driver, hRead, Settings(), observer, kPollPeriodMs, kRestPollPeriodMs);
    if (!controller.StartRecording()) {
      observer.PrintError(
          ConsoleTr("calderwave-record", QT_TRANSLATE_NOOP("calderwave-record", "Recording failed.")));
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
                                     observer.PrintLine(
                                         ConsoleTr("calderwave-record",
                                                   QT_TRANSLATE_NOOP("calderwave-record", "Now playing: %1"),
                                                   {QString::fromStdString(info.DisplayText())}));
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

// What the server calls a program, for --list-apps: one line of at most about 100 bytes.
std::string ListedDescription(const std::string& strDescription)
{
  constexpr size_t kMaxBytes = 100;
  if (strDescription.size() <= kMaxBytes)
    return ConsoleText(strDescription);
  size_t nCut = kMaxBytes;
  while (nCut > 0 && (static_cast<unsigned char>(strDescription[nCut]) & 0xC0) == 0x80)
    --nCut; // not inside a character
  return ConsoleText(strDescription.substr(0, nCut)) + "\u2026";
}

// --list-apps: the programs playing now, one per line, each by a name --app takes back. Returns the
// exit status.
int ListApps()
{
  CWavePulseBackend backend;
  if (backend.Devices(CWaveBackend::EDirection::Output).empty()) {
    std::fprintf(
        stderr, "%s: %s\n", kProgram,
        ConsoleTr("calderwave-record", QT_TRANSLATE_NOOP("calderwave-record", "no sound server answers"))
            .c_str());
    return kExitFailed;
  }
  size_t nListed = 0;
  size_t nTooLong = 0;
  for (const CWaveBackend::CProgram& program : backend.PlayingPrograms()) {
    // A name no choice can hold is not offered.
    if (program.strName.size() > RecorderSettings::kMaxProgramNameBytes) {
      ++nTooLong;
      continue;
    }
    std::printf("%s\t%s\n", TypedProgramName(program.strName).c_str(),
                ListedDescription(program.strDescription).c_str());
    ++nListed;
  }
  std::fflush(stdout);
  if (nTooLong > 0)
    std::fprintf(
        stderr, "%s: %s\n", kProgram,
        ConsoleTr("calderwave-record",
                  QT_TRANSLATE_NOOP("calderwave-record",
                                    "%1 program(s) not listed: a name longer than %2 bytes cannot be chosen"),
                  {QString::number(nTooLong), QString::number(RecorderSettings::kMaxProgramNameBytes)})
            .c_str());
  if (nListed == 0 && nTooLong == 0)
    std::fprintf(
        stderr, "%s: %s\n", kProgram,
        ConsoleTr("calderwave-record", QT_TRANSLATE_NOOP("calderwave-record", "nothing plays now")).c_str());
  return kExitRecorded;
}

} // namespace

int main(int argc, char** argv)
{
  // The stop signals are read from a signalfd by this thread only: blocked before any thread starts,
  // so every thread inherits the mask and no handler ever runs inside the engine. (Making the
  // application object starts no thread; it comes first so that every text is in the user's
  // language, --help and the command line's errors too.)
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGHUP);
  // An application object for the session bus's events and the translations; no window.
  QCoreApplication app(argc, argv);
  InstallTranslations();
  std::string strError;
  const std::optional<RecordOptions> options = ParseRecordOptions(argc, argv, &strError);
  if (!options) {
    std::fprintf(stderr, "%s: %s\n%s\n", kProgram, ConsoleText(strError).c_str(),
                 ConsoleTr("calderwave-record",
                           QT_TRANSLATE_NOOP("calderwave-record", "Try '%1 --help' for more information."),
                           {QLatin1String(kProgram)})
                     .c_str());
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
    std::fprintf(
        stderr, "%s: %s\n", kProgram,
        ConsoleTr("calderwave-record",
                  QT_TRANSLATE_NOOP("calderwave-record", "cannot write into the output folder '%1': %2"),
                  {QString::fromStdString(ConsoleText(*options->strOutputFolder)),
                   QString::fromStdString(ConsoleText(strError))})
            .c_str());
    return kExitBadUsage;
  }
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // The options override the loaded settings in memory, for this run only.
  LoadSettings();
  options->ApplyTo(Settings());
  return Record(*options, stopSignals);
}
