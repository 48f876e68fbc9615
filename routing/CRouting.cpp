#include "CRouting.h"

#include "CGuardian.h"
#include "CInstanceLock.h"
#include "CPulseMainLoop.h"
#include "CVirtualDevice.h"
#include "CWaveBackend.h"
#include "CWavePulseBackend.h"
#include "CWaveServerWatch.h"
#include "EndpointSwitcher.h"
#include "MovedStreams.h"
#include "PlayDevFile.h"
#include "RecorderSettings.h"
#include "SoundErrors.h"

#include <QCoreApplication>
#include <QString>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

namespace {

// A line of what the routing did, in the user's language; the names are put in whole (a "%" in a
// device's name is never taken for a place holder).
std::string Line(const char* pText, const std::string& str1 = std::string(),
                 const std::string& str2 = std::string())
{
  QString strLine = QCoreApplication::translate("CRouting", pText);
  if (strLine.contains(QLatin1String("%2")))
    strLine = strLine.arg(QString::fromStdString(str1), QString::fromStdString(str2));
  else if (strLine.contains(QLatin1String("%1")))
    strLine = strLine.arg(QString::fromStdString(str1));
  return strLine.toStdString();
}

// The name of an output device that has none.
std::string DeviceName(const std::string& strName)
{
  return strName.empty() ? QCoreApplication::translate("CRouting", "device").toStdString() : strName;
}

constexpr auto kDriverRetryPause = std::chrono::milliseconds(100);

} // namespace

CRouting::CRouting(ICaptureDriver& driver, CPreparedConnection prepared)
    : m_driver(driver), m_pOwnBackend(std::make_unique<CWavePulseBackend>()), m_backend(*m_pOwnBackend),
      m_preparedConnection(std::move(prepared)), m_bDesktop(true)
{
}

CRouting::CRouting(ICaptureDriver& driver, CWaveBackend& backend, CPreparedConnection prepared)
    : m_driver(driver), m_backend(backend), m_preparedConnection(std::move(prepared))
{
}

CRouting::~CRouting()
{
  Exit();
}

void CRouting::EnsureVirtualDeviceForStart()
{
  if (m_preparedConnection.IsPending()) {
    if (const std::unique_ptr<CPulseMainLoop> pLoop = m_preparedConnection.Take()) {
      EnsureVirtualDevice(*pLoop);
      return;
    }
  }
  EnsureVirtualDevice();
}

CRouting::EStart CRouting::Start()
{
  if (m_bStarted)
    return EStart::Started;
  if (m_bDesktop) {
    // Before anything touches the default output, PlayDev.ini or the pipe.
    if (!m_pLock)
      m_pLock = CInstanceLock::Acquire(kLockWaitMs);
    if (!m_pLock) {
      m_preparedConnection = {};
      m_bExited = true; // nothing to undo
      return EStart::AlreadyRunning;
    }
  }
  if (!m_pWatch)
    m_pWatch = m_backend.WatchServer(m_serverEventHandler);
  // The guardian is started while the watch connects; it is there before the output is switched.
  std::future<std::unique_ptr<CGuardian>> guardianStarted;
  if (m_bDesktop && !m_pGuardian)
    guardianStarted =
        std::async(std::launch::async, [nLockFd = m_pLock->Fd()] { return CGuardian::Start(nLockFd); });
  // A server restarting between the steps below and the watch's first connection would go
  // unseen, and the routing would stay on the old server's devices.
  if (m_pWatch)
    m_pWatch->WaitUntilConnected(kWatchWaitMs);
  m_bExited = false;
  // The analogue of an installed device driver: the sink may be missing after a server restart.
  EnsureVirtualDeviceForStart();
  if (guardianStarted.valid())
    m_pGuardian = guardianStarted.get();
  const bool bVirtualInput = ChooseInputDevice(Descriptions(m_backend.Devices(CWaveBackend::EDirection::Input))) >= 0;
  if (!m_bMonitor && !bVirtualInput)
    return EStart::NoVirtualInput;
  // Read mode is entered on a connection of the driver's own while the output is switched and the
  // pipe starts.
  std::future<DriverReadHandle> readModeEntered;
  if (bVirtualInput)
    readModeEntered = std::async(std::launch::async, [this] { return m_driver.Begin(); });
  if (m_bMonitor) {
    // A monitoring link of an instance that was killed would play the sound twice; the streams it
    // moved go back first (its guardian may have been killed too).
    m_backend.RemoveLeftoverMonitorLinks();
    if (const std::vector<CMovedStream> leftover = ReadMovedStreams(); !leftover.empty())
      if (::ReturnMovedStreams(m_backend, leftover) == 0)
        WriteMovedStreams({});
    if (WantsSwitch())
      SwitchPlaybackToVirtualDevice();
    else
      SavePlaybackDevice(m_backend);
    EPipeStart ePipe = StartPipe();
    // The virtual input was there a moment ago: the server is restarting under the start. It is
    // waited for, bounded, and the steps are made again on it (the watch then reports the restart).
    const auto pipeDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDriverWaitMs);
    while (m_bDesktop && bVirtualInput && ePipe == EPipeStart::NoVirtualInput &&
           std::chrono::steady_clock::now() < pipeDeadline) {
      std::this_thread::sleep_for(kDriverRetryPause);
      EnsureVirtualDevice();
      if (WantsSwitch())
        SwitchPlaybackToVirtualDevice();
      ePipe = StartPipe();
    }
    if (ePipe == EPipeStart::NoVirtualInput) {
      // The user's sound must not stay on a device nobody listens to.
      StopPipe();
      RestorePlaybackDevice();
      if (const DriverReadHandle hRead = readModeEntered.valid() ? readModeEntered.get() : 0)
        m_driver.End(hRead);
      return EStart::NoVirtualInput;
    }
  }
  m_hRead = readModeEntered.valid() ? readModeEntered.get() : m_driver.Begin();
  // The driver's connection fails while the server restarts; the watch then has the routing
  // made again, and read mode can be had as soon as the server answers.
  const auto driverDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDriverWaitMs);
  while (m_bDesktop && m_hRead == 0 && std::chrono::steady_clock::now() < driverDeadline) {
    std::this_thread::sleep_for(kDriverRetryPause);
    m_hRead = m_driver.Begin();
  }
  m_bStarted = true;
  ApplyRecordSource();
  return EStart::Started;
}

void CRouting::Exit()
{
  if (m_bExited)
    return;
  m_bExited = true;
  m_pWatch.reset();          // no handler call after this
  m_preparedConnection = {}; // prepared but never used: closed here
  StopPipe();
  if (m_bSwitched)
    RestorePlaybackDevice();
  // After the default is back: a stream that follows the default again goes to the user's output.
  ReturnMovedStreams(true);
  if (const DriverReadHandle hRead = m_hRead) {
    m_hRead = 0;
    m_driver.End(hRead);
  }
  m_bStarted = false;
  // The guardian ends once it has read the end of its socket; the lock goes with it.
  m_pGuardian.reset();
  m_pLock.reset();
}

EPipeStart CRouting::StartPipe(const std::string& strAvoidedOutput)
{
  m_pPipe.reset();
  m_strPipeOutput.clear();
  m_bPipeAfterFailure = false;
  m_bPipeGivenUp = false;
  m_pipeStarted = std::chrono::steady_clock::now();
  auto pPipe = std::make_unique<CPipe>(m_backend);
  if (pPipe->Start(strAvoidedOutput, m_strStreamsOutput) == EPipeStart::NoVirtualInput)
    return EPipeStart::NoVirtualInput;
  m_pPipe = std::move(pPipe);
  m_strPipeOutput = m_pPipe->OutputDescription();
  ReportRefusedOutput();
  // A link that could not start is followed up like one that fails later.
  if (m_pPipe->HasFailed() && m_serverEventHandler)
    m_serverEventHandler();
  return EPipeStart::Started;
}

void CRouting::SetRecordSource(int32_t nSource, std::vector<std::string> programs)
{
  m_nRecordSource = nSource;
  m_recordPrograms = std::move(programs);
  if (!m_bStarted || !m_bMonitor)
    return;
  if (m_pWatch)
    m_pWatch->SetStreamRedirect({}, {}, {});
  ReturnMovedStreams(false);
  if (WantsSwitch() && !m_bSwitched)
    SwitchPlaybackToVirtualDevice();
  else if (!WantsSwitch() && m_bSwitched)
    RestorePlaybackDevice();
  else if (m_bSwitched && nSource == RecorderSettings::kSourceExcept && !m_recordPrograms.empty())
    KeepExcludedProgramsOff();
  if (!m_strStreamsOutput.empty() && (nSource != RecorderSettings::kSourceOnly || m_recordPrograms.empty())) {
    // Back on the saved output.
    m_strStreamsOutput.clear();
    if (m_pPipe) {
      StopPipe();
      StartPipe();
    }
  }
  ApplyRecordSource();
}

bool CRouting::WantsSwitch() const
{
  return m_nRecordSource != RecorderSettings::kSourceOnly;
}

void CRouting::ApplyRecordSource()
{
  const bool bOnly = m_nRecordSource == RecorderSettings::kSourceOnly;
  const bool bExcept = m_nRecordSource == RecorderSettings::kSourceExcept;
  if (m_bExited || !m_bMonitor || (!bOnly && !bExcept) || m_recordPrograms.empty())
    return;
  // With "except", the excluded streams go to the output the monitoring plays on; without a switched
  // default they play on a real output already.
  std::string strRealOutput;
  if (bExcept) {
    if (!m_bSwitched)
      return;
    strRealOutput = RealOutputName();
    if (strRealOutput.empty())
      return;
  }
  std::string strDefault;
  std::vector<CWaveBackend::CRenderEndpoint> endpoints;
  if (bOnly && m_backend.EnumerateRenderEndpoints(endpoints))
    for (const CWaveBackend::CRenderEndpoint& endpoint : endpoints)
      if (endpoint.bDefault)
        strDefault = endpoint.strId;

  const std::string strTarget = bOnly ? std::string(CVirtualDevice::SinkName) : strRealOutput;
  const auto IsChosen = [this](const CWaveBackend::CPlaybackStream& stream) {
    return CWaveBackend::IsChosen(stream, m_recordPrograms);
  };
  const auto IsKnown = [this](const CWaveBackend::CPlaybackStream& stream) {
    return std::any_of(m_moved.begin(), m_moved.end(), [&stream](const CMovedStream& moved) {
      return !moved.bEnded && moved.stream.nIndex == stream.nIndex && moved.stream.strProgram == stream.strProgram;
    });
  };
  // An earlier stream of the same program that the routing moved to the same device.
  const auto Earlier = [this, &strTarget](const CWaveBackend::CPlaybackStream& stream) -> const CMovedStream* {
    for (const CMovedStream& earlier : m_moved)
      if (earlier.strMovedTo == strTarget && earlier.stream.strProgram == stream.strProgram &&
          earlier.stream.strApplicationName == stream.strApplicationName)
        return &earlier;
    return nullptr;
  };
  std::vector<CWaveBackend::CPlaybackStream> playing = m_backend.PlaybackStreams();
  // Where a stream goes back to is where the server placed it. PipeWire places a new stream a moment
  // after it appears (on the device it remembers for the program, which may be one the user chose):
  // that moment is waited for, briefly, unless an earlier stream of the program tells.
  const auto Unplaced = [&] {
    return std::any_of(playing.begin(), playing.end(), [&](const CWaveBackend::CPlaybackStream& stream) {
      return stream.strSink.empty() && IsChosen(stream) && !IsKnown(stream) && !Earlier(stream);
    });
  };
  const auto placeDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPlaceWaitMs);
  while (bOnly && Unplaced() && std::chrono::steady_clock::now() < placeDeadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kPlacePauseMs));
    playing = m_backend.PlaybackStreams();
  }
  // A moved stream no longer playing has ended for certain (the server never numbers a stream
  // twice while it runs); only its program's memory is left to put back. (No stream at all may be
  // a server that does not answer.)
  if (!playing.empty())
    for (CMovedStream& moved : m_moved)
      if (!moved.bEnded && std::none_of(playing.begin(), playing.end(), [&moved](const auto& stream) {
            return stream.nIndex == moved.stream.nIndex && stream.strProgram == moved.stream.strProgram;
          }))
        moved.bEnded = true;
  std::vector<CMovedStream> moves;
  for (const CWaveBackend::CPlaybackStream& stream : playing) {
    if (IsKnown(stream) || !IsChosen(stream))
      continue;
    // A stream already where it would be moved was put there by the server's memory of an earlier
    // move: it is listed too, so that the memory goes with the choice.
    CMovedStream moved{stream, true, strTarget, false};
    if (bOnly)
      moved.bFollowedDefault = stream.strSink == strDefault || stream.strSink == CVirtualDevice::SinkName;
    else if (stream.strSink != CVirtualDevice::SinkName && stream.strSink != strRealOutput)
      continue; // placed on another output by the user: not recorded anyway
    if (stream.strSink == strTarget || stream.strSink.empty()) {
      // Placed there by the memory of our own move of an earlier stream of the program: it goes back
      // where that one came from.
      if (const CMovedStream* pEarlier = Earlier(stream)) {
        moved.bFollowedDefault = pEarlier->bFollowedDefault;
        moved.stream.strSink = pEarlier->stream.strSink;
      } else if (stream.strSink.empty()) {
        moved.bFollowedDefault = true; // not placed in time: as most streams are
      }
    }
    moves.push_back(std::move(moved));
  }
  if (moves.empty()) {
    if (bOnly)
      FollowStreamsOutput(playing);
    return;
  }
  // Listed before the moves: a death in the middle of them is put right too. What cannot be listed
  // could not be put back after a death: it is not moved.
  std::vector<CMovedStream> listed = m_moved;
  listed.insert(listed.end(), moves.begin(), moves.end());
  if (!WriteMovedStreams(listed)) {
    if (!m_bListUnwritable) {
      const QString strPath = QString::fromStdString(MovedStreamsPath());
      ReportSoundError(
          (bOnly ? QCoreApplication::translate("CRouting",
                                               "Cannot write the list of moved streams (%1), so the chosen "
                                               "programs' streams are not moved and not recorded")
                 : QCoreApplication::translate("CRouting",
                                               "Cannot write the list of moved streams (%1), so the excluded "
                                               "programs' streams are not moved and are recorded"))
              .arg(strPath)
              .toStdString());
    }
    m_bListUnwritable = true;
    if (bOnly)
      FollowStreamsOutput(playing);
    return;
  }
  m_bListUnwritable = false;
  m_nMovedFor = m_nRecordSource;
  m_moved = CompactMovedStreams(std::move(listed));
  for (const CMovedStream& moved : moves)
    if (moved.stream.strSink != strTarget)
      m_backend.MovePlaybackStream(moved.stream.nIndex, strTarget);
  if (bOnly)
    FollowStreamsOutput(playing);
}

std::string CRouting::RealOutputName()
{
  std::string strRealOutput = m_pPipe ? m_pPipe->OutputName() : std::string();
  if (strRealOutput.empty()) { // the pipe is not started yet: the output it will play on
    const std::string strChosen = ChosenOutputName();
    for (const CWaveBackend::CDevice& device : m_backend.Devices(CWaveBackend::EDirection::Output))
      if (!strChosen.empty() && device.strDescription == strChosen && strRealOutput.empty())
        strRealOutput = device.strName;
  }
  return strRealOutput;
}

void CRouting::KeepExcludedProgramsOff()
{
  const std::string strRealOutput = RealOutputName();
  if (strRealOutput.empty())
    return;
  // Each excluded program as the server files its memory: by its streams playing now, else (not
  // running yet) by its name, which most programs give as their application name too.
  std::vector<CWaveBackend::CPlaybackStream> programs;
  const std::vector<CWaveBackend::CPlaybackStream> playing = m_backend.PlaybackStreams();
  const auto SameMemory = [](const CWaveBackend::CPlaybackStream& a, const CWaveBackend::CPlaybackStream& b) {
    return a.strApplicationName == b.strApplicationName && a.strApplicationId == b.strApplicationId &&
           a.strMediaRole == b.strMediaRole;
  };
  for (const std::string& strProgram : m_recordPrograms) {
    bool bPlays = false;
    for (const CWaveBackend::CPlaybackStream& stream : playing)
      if (CWaveBackend::IsChosen(stream, {strProgram})) {
        bPlays = true;
        if (std::none_of(programs.begin(), programs.end(), [&](const auto& p) { return SameMemory(p, stream); }))
          programs.push_back(stream);
      }
    if (!bPlays) {
      // Not playing: its memory is kept under its application name ("binary/application name", or
      // one name for both; a program's binary name holds no '/').
      CWaveBackend::CPlaybackStream program;
      const size_t nSlash = strProgram.find('/');
      program.strProgram = strProgram.substr(0, nSlash);
      program.strApplicationName = nSlash == std::string::npos ? strProgram : strProgram.substr(nSlash + 1);
      if (std::none_of(programs.begin(), programs.end(), [&](const auto& p) { return SameMemory(p, program); }))
        programs.push_back(std::move(program));
    }
  }
  for (CWaveBackend::CPlaybackStream& program : programs) {
    // Listed first, as a move is: the guardian or the exit makes the server forget the device again,
    // this one and the one a move of the program's streams (below, and by the watch) leaves. (No
    // stream has this number.)
    program.nIndex = UINT32_MAX;
    program.strSink = CVirtualDevice::SinkName;
    std::vector<CMovedStream> listed = m_moved;
    listed.push_back(CMovedStream{program, true, strRealOutput, true});
    if (!WriteMovedStreams(listed))
      return; // nothing set and nothing moved early; ApplyRecordSource says why
    m_nMovedFor = m_nRecordSource;
    m_moved = CompactMovedStreams(std::move(listed));
    m_backend.SetProgramDevice(program, strRealOutput);
  }
  // Where the server keeps no such memory (or it names another key for a program), the watch moves
  // the excluded programs' new streams off the virtual device the moment the server reports them.
  if (m_pWatch)
    m_pWatch->SetStreamRedirect(m_recordPrograms, CVirtualDevice::SinkName, strRealOutput);
}

void CRouting::ReturnMovedStreams(bool bAll)
{
  if (m_moved.empty())
    return;
  std::vector<CMovedStream> back;
  std::vector<CMovedStream> kept;
  for (CMovedStream& moved : m_moved) {
    const bool bStillChosen =
        m_nMovedFor == m_nRecordSource && CWaveBackend::IsChosen(moved.stream, m_recordPrograms);
    (bAll || !bStillChosen ? back : kept).push_back(std::move(moved));
  }
  const int nFailed = ::ReturnMovedStreams(m_backend, back);
  m_moved = std::move(kept);
  // What could not be put back (no server answers) stays listed for the guardian or the next start.
  if (nFailed == 0 || m_moved.empty())
    WriteMovedStreams(nFailed == 0 ? m_moved : back);
}

void CRouting::StopPipe()
{
  if (!m_pPipe)
    return;
  m_pPipe->Stop();
  m_pPipe.reset();
  m_strPipeOutput.clear();
}

void CRouting::SwitchPlaybackToVirtualDevice()
{
  // Told first: a death in the middle of the switch is put right too.
  if (m_pGuardian)
    m_pGuardian->Tell(CGuardian::kSwitched);
  // Excluded programs' streams stay where they play; where the server itself moves the streams that
  // follow the default (PipeWire), they are moved off the virtual device at once.
  const bool bExcept = m_nRecordSource == RecorderSettings::kSourceExcept && m_bMonitor;
  const bool bAsked =
      ::SwitchPlaybackToVirtualDevice(m_backend, bExcept ? m_recordPrograms : std::vector<std::string>());
  m_bSwitched = true;
  if (m_pGuardian && !bAsked)
    m_pGuardian->Tell(CGuardian::kRestored); // nothing changed: nothing for it to put back
  if (bExcept && bAsked) {
    // The excluded programs' streams that followed the default to the virtual device are recorded
    // until they are moved off: that comes first. Their new streams would start there too: where
    // the server keeps a memory of programs' devices, it is told the real output for them (which
    // takes a moment per program on PipeWire).
    ApplyRecordSource();
    KeepExcludedProgramsOff();
  }
}

void CRouting::RestorePlaybackDevice()
{
  // Every stream on the virtual device must come back, those that started a moment ago too.
  m_backend.RefreshView();
  const bool bRestored = ::RestorePlaybackDevice(m_backend);
  m_bSwitched = false;
  // Otherwise the guardian, which outlives this process, goes on trying once it ends.
  if (m_pGuardian && bRestored)
    m_pGuardian->Tell(CGuardian::kRestored);
}

std::u16string CRouting::OutputPattern() const
{
  return m_strStreamsOutput.empty() ? ReadOutputDevicePattern() : Utf8ToUtf16(m_strStreamsOutput);
}

void CRouting::FollowStreamsOutput(const std::vector<CWaveBackend::CPlaybackStream>& playing)
{
  std::optional<std::string> strOwn; // sink name; "" for the default output
  for (const CMovedStream& moved : m_moved) {
    const bool bPlays = !moved.bEnded && std::any_of(playing.begin(), playing.end(), [&moved](const auto& stream) {
      return stream.nIndex == moved.stream.nIndex && stream.strProgram == moved.stream.strProgram;
    });
    if (!bPlays)
      continue;
    const std::string strFrom = moved.bFollowedDefault ? std::string() : moved.stream.strSink;
    if (strOwn && *strOwn != strFrom) {
      strOwn = std::string(); // several devices: the default output
      break;
    }
    strOwn = strFrom;
  }
  std::string strOutput;
  for (const CWaveBackend::CDevice& device : m_backend.Devices(CWaveBackend::EDirection::Output))
    if (strOwn && !strOwn->empty() && device.strName == *strOwn)
      strOutput = device.strDescription.empty() ? device.strName : device.strDescription;
  if (strOutput == m_strStreamsOutput)
    return;
  m_strStreamsOutput = strOutput;
  if (m_pPipe && m_pPipe->OutputDescription() != (strOutput.empty() ? ChosenOutputName() : strOutput)) {
    StopPipe();
    StartPipe();
  }
}

std::string CRouting::ChosenOutputName()
{
  const std::vector<std::string> names =
      LinkableOutputDescriptions(m_backend, m_backend.Devices(CWaveBackend::EDirection::Output));
  const int nChosen = ChooseOutputDevice(names, OutputPattern());
  return nChosen >= 0 && static_cast<size_t>(nChosen) < names.size() ? names[static_cast<size_t>(nChosen)]
                                                                     : std::string();
}

void CRouting::OnPipeFailed(std::vector<std::string>& lines)
{
  const std::string strFailed = m_strPipeOutput;
  const bool bFailsAgain = m_bPipeAfterFailure && std::chrono::steady_clock::now() - m_pipeStarted <
                                                      std::chrono::milliseconds(kPipeFailsAgainMs);
  StopPipe();
  const std::vector<std::string> names = Descriptions(m_backend.Devices(CWaveBackend::EDirection::Output));
  if (names.empty()) {
    // The server is gone: its restart makes the routing again (the watch reports it).
    m_bPipeGivenUp = true;
    return;
  }
  if (bFailsAgain) {
    m_bPipeGivenUp = true;
    lines.push_back(
        Line(QT_TRANSLATE_NOOP("CRouting", "Sound output %1 failed again; the sound is not monitored "
                                           "until an output device comes or goes"),
             strFailed));
    return;
  }
  m_strFailedOutput = strFailed;
  if (StartPipe(m_strFailedOutput) == EPipeStart::NoVirtualInput) {
    m_bPipeGivenUp = true;
    lines.push_back(Line(
        QT_TRANSLATE_NOOP("CRouting", "The virtual device has no input now; the sound is not monitored")));
    return;
  }
  m_bPipeAfterFailure = true;
  const bool bGone = std::find(names.begin(), names.end(), strFailed) == names.end();
  if (m_strPipeOutput == strFailed)
    lines.push_back(
        Line(QT_TRANSLATE_NOOP("CRouting", "Sound output %1 failed; playing on it again"), strFailed));
  else
    lines.push_back(
        bGone ? Line(QT_TRANSLATE_NOOP("CRouting", "Sound output %1 is gone; playing on %2 meanwhile"),
                     DeviceName(strFailed), m_strPipeOutput)
              : Line(QT_TRANSLATE_NOOP("CRouting", "Sound output %1 failed; playing on %2 meanwhile"),
                     DeviceName(strFailed), m_strPipeOutput));
}

void CRouting::RestartPipeAfterFailure(std::vector<std::string>& lines)
{
  if (StartPipe() == EPipeStart::NoVirtualInput) {
    m_bPipeGivenUp = true;
    return;
  }
  lines.push_back(Line(QT_TRANSLATE_NOOP("CRouting", "Playing the sound on %1 again"), m_strPipeOutput));
}

std::vector<std::string> CRouting::OnServerEvents()
{
  std::vector<std::string> lines;
  if (!m_bStarted)
    return lines;
  const uint32_t nEvents = m_pWatch ? m_pWatch->TakeEvents() : 0;
  if (nEvents & CWaveServerWatch::kServerRestarted) {
    // Streams and modules did not survive the restart: everything is made again as at start. The
    // capture driver reconnects by itself; a recording goes on (a new track may begin). A pipe
    // that failed with the old server is replaced here too.
    m_strFailedOutput.clear();
    StopPipe();
    EnsureVirtualDevice();
    if (!m_bMonitor) { // as at start: the user's output stays, no pipe
      lines.push_back(Line(
          QT_TRANSLATE_NOOP("CRouting", "The sound server restarted; the virtual device is there again")));
      return lines;
    }
    // The moved streams ended with the server (its memory of their programs stays); the choice is
    // made again on the streams of the new one, whose indexes may be the old ones.
    for (CMovedStream& moved : m_moved)
      moved.bEnded = true;
    if (WantsSwitch())
      SwitchPlaybackToVirtualDevice();
    if (StartPipe() == EPipeStart::NoVirtualInput)
      lines.push_back(Line(
          QT_TRANSLATE_NOOP("CRouting", "The sound server restarted; the virtual device has no input now")));
    else
      lines.push_back(
          Line(QT_TRANSLATE_NOOP("CRouting", "The sound server restarted; sound routed again to %1"),
               m_strPipeOutput));
    ApplyRecordSource();
    return lines;
  }
  if (((nEvents & CWaveServerWatch::kDevicesChanged) || (m_pPipe && m_pPipe->HasFailed())) &&
      RemakeRemovedVirtualDevice(lines))
    return lines;
  if ((nEvents & CWaveServerWatch::kStreamsAdded) && m_nRecordSource != RecorderSettings::kSourceAll) {
    // The new stream must be seen: PipeWire's view of a long-lived connection can lag behind.
    m_backend.RefreshView();
    ApplyRecordSource();
  }
  // The devices as they are now: a device that just came must be seen.
  if (nEvents & CWaveServerWatch::kDevicesChanged)
    m_backend.RefreshView();
  if (m_pPipe && m_pPipe->HasFailed())
    OnPipeFailed(lines);
  if (!(nEvents & CWaveServerWatch::kDevicesChanged))
    return lines;
  // A device came or went: a failed output gets another chance.
  m_strFailedOutput.clear();
  if (!m_pPipe) {
    if (m_bPipeGivenUp && m_bMonitor)
      RestartPipeAfterFailure(lines);
    return lines;
  }
  const std::vector<std::string> names = Descriptions(m_backend.Devices(CWaveBackend::EDirection::Output));
  const std::string strWas = m_strPipeOutput;
  const bool bPresent = std::find(names.begin(), names.end(), strWas) != names.end();
  const std::string strChosen = ChosenOutputName();
  if (strChosen.empty() || strChosen == strWas)
    return lines;
  // The pipe's device went away (it plays on the first real output meanwhile), or the saved
  // device is back: the pipe is made again on the chosen output.
  const std::u16string strPattern = OutputPattern();
  const bool bSavedBack =
      bPresent && !strPattern.empty() && strChosen.find(Utf16ToUtf8(strPattern)) != std::string::npos;
  if (bPresent && !bSavedBack)
    return lines;
  StopPipe();
  if (StartPipe() == EPipeStart::NoVirtualInput) {
    lines.push_back(Line(
        QT_TRANSLATE_NOOP("CRouting", "The virtual device has no input now; the sound is not monitored")));
    return lines;
  }
  if (bSavedBack)
    lines.push_back(Line(QT_TRANSLATE_NOOP("CRouting", "Sound output back on %1"), m_strPipeOutput));
  else
    lines.push_back(Line(QT_TRANSLATE_NOOP("CRouting", "Sound output %1 is gone; playing on %2 meanwhile"),
                         DeviceName(strWas), m_strPipeOutput));
  return lines;
}

bool CRouting::RemakeRemovedVirtualDevice(std::vector<std::string>& lines)
{
  m_backend.RefreshView();
  // No answer: the server itself is going, and its restart makes everything again.
  if (m_backend.Devices(CWaveBackend::EDirection::Output).empty() ||
      ChooseInputDevice(Descriptions(m_backend.Devices(CWaveBackend::EDirection::Input))) >= 0)
    return false;
  // Someone unloaded the virtual device while the server runs: the server has moved its streams to
  // another output and made that the default. Everything is made again as after a restart.
  m_strFailedOutput.clear();
  StopPipe();
  // A server on its way down (a restart) removes its devices before it stops answering: the device
  // is tried again a few times, and a server that no longer answers is left to its restart, which
  // makes everything again.
  bool bMade = EnsureVirtualDevice();
  for (int nTry = 1; !bMade && nTry < kRemakeTries; ++nTry) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kRemakePauseMs));
    m_backend.RefreshView();
    if (m_backend.Devices(CWaveBackend::EDirection::Output).empty())
      return false;
    bMade = EnsureVirtualDevice();
  }
  if (!bMade) {
    m_bVirtualDeviceLost = true;
    lines.push_back(
        Line(QT_TRANSLATE_NOOP("CRouting", "The virtual device \"%1\" was removed and cannot be made "
                                           "again; nothing can be recorded"),
             CVirtualDevice::Description));
    return true;
  }
  m_backend.RefreshView();
  if (!m_bMonitor) {
    lines.push_back(
        Line(QT_TRANSLATE_NOOP("CRouting", "The virtual device \"%1\" was removed; it is there again"),
             CVirtualDevice::Description));
    return true;
  }
  if (WantsSwitch()) {
    // The output the server fell back to is not the user's choice: the saved one stays.
    std::u16string strSaved;
    const bool bSaved = ReadSavedPlaybackDevice(strSaved);
    SwitchPlaybackToVirtualDevice();
    if (bSaved)
      WritePlayDev(strSaved);
  } else if (m_nMovedFor == RecorderSettings::kSourceOnly) {
    // The chosen programs' streams went to the fallback output with the device: back to it.
    for (const CMovedStream& moved : m_moved)
      if (!moved.bEnded)
        m_backend.MovePlaybackStream(moved.stream.nIndex, CVirtualDevice::SinkName);
  }
  if (StartPipe() == EPipeStart::NoVirtualInput) {
    m_bVirtualDeviceLost = true;
    lines.push_back(
        Line(QT_TRANSLATE_NOOP("CRouting", "The virtual device \"%1\" was removed and has no input "
                                           "now; nothing can be recorded"),
             CVirtualDevice::Description));
    return true;
  }
  lines.push_back(
      Line(QT_TRANSLATE_NOOP("CRouting",
                             "The virtual device \"%1\" was removed; made again, sound routed again to %2"),
           CVirtualDevice::Description, m_strPipeOutput));
  ApplyRecordSource();
  return true;
}

void CRouting::ReportRefusedOutput()
{
  const std::string& strRefused = m_pPipe->RefusedOutput();
  if (strRefused.empty() || strRefused == m_strRefusedReported)
    return;
  // Once per output: the pipe passes it over every time, without a word.
  m_strRefusedReported = strRefused;
  const std::string strInstead =
      m_strPipeOutput.empty() ? Line(QT_TRANSLATE_NOOP("CRouting", "no other output")) : m_strPipeOutput;
  ReportSoundError(FormatWaveError(
      true, kWaveErrBadDevice,
      QCoreApplication::translate(
          "CRouting", "Sound output \"%1\" cannot be used for the monitoring: its name on the sound "
                      "server (%2) holds characters other than letters, digits and ._-:@+, which "
                      "could not be passed on safely; the sound plays on %3 instead.")
          .arg(QString::fromStdString(strRefused), QString::fromStdString(m_pPipe->RefusedOutputName()),
               QString::fromStdString(strInstead))
          .toStdString(),
      "in start()"));
}
