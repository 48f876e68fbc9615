#pragma once

#include "CPipe.h"
#include "CPreparedConnection.h"
#include "CWaveBackend.h"
#include "ICaptureDriver.h"
#include "MovedStreams.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CGuardian;
class CInstanceLock;
class CWaveServerWatch;

// The sound routing of one front end, as one object: the wave layer it works on, the one current
// monitoring pipe, whether the default playback device has been switched, and the capture
// driver's read-mode handle. The window and the headless recorder make one at start, keep it while
// they run and destroy it at exit:
//
//   Start:      (on the sound server) the session's instance lock, the guardian and the server
//               watch (connected before anything is made, so that a restart from then on is
//               seen); make sure the virtual device exists, the streams a killed run left moved
//               put back, SwitchPlaybackToVirtualDevice (only the saved name with "only chosen
//               programs"), StartPipe, the driver's Begin (the handle is kept here; on the sound
//               server asked again, bounded, while the server does not answer), the choice of
//               programs applied (SetRecordSource);
//   Exit/~:     StopPipe, RestorePlaybackDevice (when switched), the moved streams put back, the
//               driver's End (when a handle is held), then the guardian is told and the lock given
//               up.
//
// Where the wave layer can watch the server (CWaveBackend::WatchServer), the routing follows the
// desktop while it runs (OnServerEvents): the pipe moves to the first real output when its device
// goes away or its output stream fails, and back when the saved device is found again at a device
// change; after a server restart the virtual device, the default switch and the pipe are made again.
//
// The routing never loads or saves settings: the front end loads them before Start and saves them
// after Exit. The front end stops any recording before Exit. Every call on the main thread.
class CRouting {
public:
  enum class EStart {
    Started,
    // No wave input of the virtual device: the default device has already been switched back, and
    // the caller ends the process with kExitCodeNoVirtualInput without opening its window.
    NoVirtualInput,
    // Another Calderwave (window or headless recorder) runs in this session: nothing was touched.
    AlreadyRunning,
  };
  static constexpr int kExitCodeNoVirtualInput = 1;
  // How long a start waits for the lock of an instance that is ending (its guardian restoring).
  static constexpr int kLockWaitMs = 3000;
  // How long a start on the sound server waits for the server watch's first connection, and how
  // long it keeps asking the capture driver for read mode: a server that restarts during the start
  // (a desktop session starting its sound server, a crash) is caught by the watch and waited for.
  static constexpr int kWatchWaitMs = 1000;
  static constexpr int kDriverWaitMs = 3000;

  // Routing on the sound server, through a wave layer of its own, as the front ends run it: one
  // instance per session, a guardian, and the server watched. A prepared connection (see
  // CPreparedConnection) is used by Start's first step.
  explicit CRouting(ICaptureDriver& driver, CPreparedConnection prepared = {});
  // Routing on the given server layer (which must outlive this object).
  CRouting(ICaptureDriver& driver, CWaveBackend& backend, CPreparedConnection prepared = {});
  // Runs the exit sequence when Exit has not.
  ~CRouting();
  CRouting(const CRouting&) = delete;
  CRouting& operator=(const CRouting&) = delete;

  // bMonitor false (before Start): the default output and the monitoring pipe are left alone and
  // only what is sent to the virtual device is recorded. Start then makes sure the virtual device
  // exists, checks its wave input and begins read mode; NoVirtualInput has switched nothing.
  void SetMonitor(bool bMonitor) { m_bMonitor = bMonitor; }

  // What is recorded: RecorderSettings::kSourceAll (everything that plays), kSourceOnly (only the
  // named programs' streams, moved to the virtual device; the default output is left alone) or
  // kSourceExcept (everything but the named programs, whose streams stay on or go back to a real
  // output). Programs are named as CWaveBackend::CProgram::strName. Before Start, or while started
  // (applied at once). Main thread.
  //
  // With a choice, the routing moves the chosen (with "only") or the excluded (with "except")
  // programs' playback streams, those playing at Start or at the call and every new one the server
  // watch reports (a program that is not running is waited for). The monitoring plays the virtual
  // device on the saved output, as with everything; with "only", on the output the chosen streams
  // played on when they all came from one device that is not the default. A stream the routing moved once is not moved
  // again, and one the user moved elsewhere since stays there. Each moved stream is listed in
  // MovedStreams before it is moved (one that cannot be listed, its folder's disk full, is not moved,
  // and ReportSoundError says so once), and goes back where it was at Exit, at a change of the choice,
  // or through the guardian or the next start when this process was killed (see ReturnMovedStreams). Without monitoring (SetMonitor
  // false) no stream is moved: only what is sent to the virtual device is recorded. With no program
  // named, "only" records nothing and "except" everything.
  void SetRecordSource(int32_t nSource, std::vector<std::string> programs);
  int32_t RecordSource() const { return m_nRecordSource; }
  const std::vector<std::string>& RecordPrograms() const { return m_recordPrograms; }
  // The programs playing now (see CWaveBackend::PlayingPrograms). Main thread; asks the server.
  std::vector<CWaveBackend::CProgram> PlayingPrograms() { return m_backend.PlayingPrograms(); }

  // Runs the start sequence. A second call while started does nothing and returns Started.
  EStart Start();
  // Runs the exit sequence once; later calls do nothing, so a signal path and the normal path may
  // both end here. Undoes only what was done.
  void Exit();

  // The read-mode handle from Start (0 when none).
  DriverReadHandle ReadHandle() const { return m_hRead; }

  // Starts the monitoring pipe, replacing the current one, on the chosen output (an output named
  // strAvoidedOutput only when there is no other). Returns NoVirtualInput, with no pipe left, when
  // there is no virtual input.
  EPipeStart StartPipe(const std::string& strAvoidedOutput = {});
  // Stops and destroys the current pipe; nothing when there is none.
  void StopPipe();
  // The current pipe, or null.
  CPipe* CurrentPipe() const { return m_pPipe.get(); }

  // Saves the user's default playback device and makes the virtual device the default (see the
  // free function of EndpointSwitcher.h); the exit sequence switches back.
  void SwitchPlaybackToVirtualDevice();
  // Makes the saved device the default again.
  void RestorePlaybackDevice();

  // The wave layer the routing works on.
  CWaveBackend& Backend() { return m_backend; }

  // The server watch's thread, or the main thread when the pipe's link could not start, calls the
  // handler when something changed on the sound server; the front end then calls OnServerEvents on the main
  // thread (the window by a queued call, the headless recorder from its loop). Set before Start;
  // no blocking in the handler.
  void SetServerEventHandler(std::function<void()> handler) { m_serverEventHandler = std::move(handler); }
  // Main thread: follows what changed on the server since the last call and returns one line for
  // each thing the user should know (the pipe moved to another output or back, the server
  // restarted and the routing was made again). A pipe whose output failed while its device stays
  // plays on the next real output meanwhile, and goes back to the saved device at the next device
  // change that finds it; a pipe that fails again right after such a move rests until the next
  // device change. Nothing while not started; device changes and restarts only with a watch.
  std::vector<std::string> OnServerEvents();
  // How soon after its start a pipe that fails again counts as failing again.
  static constexpr int kPipeFailsAgainMs = 5000;
  // Whether the virtual device was removed while running and could not be made again: nothing
  // can be recorded any more (the headless recorder ends; the window says so).
  bool VirtualDeviceLost() const { return m_bVirtualDeviceLost; }
  // How often a removed virtual device is made again before it counts as lost, and the pause between.
  static constexpr int kRemakeTries = 4;
  static constexpr int kRemakePauseMs = 250;
  // How long a new stream of a chosen program that the server has not placed yet is waited for, and
  // how often it is looked at meanwhile (see ApplyRecordSource).
  static constexpr int kPlaceWaitMs = 200;
  static constexpr int kPlacePauseMs = 5;
  // The description of the output the pipe plays on ("" when none).
  const std::string& PipeOutputName() const { return m_strPipeOutput; }

private:
  // The virtual device's sink checked (and made) over the prepared connection, or over a new one
  // when none was prepared or it did not come up.
  void EnsureVirtualDeviceForStart();
  // The output the pipe should play on now: the chosen streams' own output (see SetRecordSource), or
  // the saved device, when present; else the first real one.
  std::string ChosenOutputName();
  // What the pipe's output is chosen by: the chosen streams' own output, else the saved name's pattern.
  std::u16string OutputPattern() const;
  // With "only": the output the moved streams that still play came from when it is one device that
  // is not the default ("" otherwise); the pipe is made again there when that changed.
  void FollowStreamsOutput(const std::vector<CWaveBackend::CPlaybackStream>& playing);
  // Whether the choice of what is recorded wants the default output switched (all but "only").
  bool WantsSwitch() const;
  // Moves the streams of the chosen (or excluded) programs that are not moved yet (see
  // SetRecordSource). Nothing while not started, without monitoring, or for everything.
  void ApplyRecordSource();
  // With "except": the real output the excluded streams go to (the pipe's, or the one it will
  // play on); "" when none.
  std::string RealOutputName();
  // With "except", once the default is switched: the excluded programs' new streams should never
  // start on the virtual device, not even for the moment before ApplyRecordSource moves them. Each
  // excluded program is listed in MovedStreams (as a stream that has ended, so that the server
  // forgets its device again at the end); the server is made to remember the real output for it
  // where it keeps such a memory and has none of its own for it (see CWaveBackend::SetProgramDevice);
  // and the watch moves its new streams off the virtual device as soon as the server reports them
  // (see CWaveServerWatch::SetStreamRedirect).
  void KeepExcludedProgramsOff();
  // Puts back the moved streams that the current choice would not move (all of them when
  // bAll), and keeps MovedStreams in step.
  void ReturnMovedStreams(bool bAll);
  // Main thread: a device of the current pipe failed; the pipe is made again (see OnServerEvents).
  void OnPipeFailed(std::vector<std::string>& lines);
  // Main thread: the virtual device unloaded by someone while the server runs is made again with the
  // default switch, the pipe and the chosen streams; false (nothing done) while it is there or no
  // server answers.
  bool RemakeRemovedVirtualDevice(std::vector<std::string>& lines);
  // Main thread: reports, once per output, that the current pipe passed over an output the link
  // cannot address.
  void ReportRefusedOutput();
  // Main thread: the pipe made again after a device change, when a failure left none.
  void RestartPipeAfterFailure(std::vector<std::string>& lines);

  ICaptureDriver& m_driver;
  std::unique_ptr<CWaveBackend> m_pOwnBackend; // null when the caller gave the wave layer
  CWaveBackend& m_backend;
  CPreparedConnection m_preparedConnection;
  std::unique_ptr<CPipe> m_pPipe;
  DriverReadHandle m_hRead = 0;
  bool m_bMonitor = true;
  int32_t m_nRecordSource = 0; // RecorderSettings::kSourceAll
  std::vector<std::string> m_recordPrograms;
  int32_t m_nMovedFor = 0;           // the source the streams in m_moved were moved for
  std::string m_strStreamsOutput; // description; "" while the saved output is the pipe's
  std::vector<CMovedStream> m_moved; // the streams moved for the choice, in move order
  bool m_bListUnwritable = false;    // MovedStreams could not be written (said once until it can)
  bool m_bStarted = false;
  bool m_bSwitched = false;
  bool m_bExited = false;
  // Only on the sound server (the front ends' constructor):
  bool m_bDesktop = false;
  std::unique_ptr<CInstanceLock> m_pLock;
  std::unique_ptr<CGuardian> m_pGuardian;
  // From the wave layer, when it can watch:
  std::function<void()> m_serverEventHandler;
  std::unique_ptr<CWaveServerWatch> m_pWatch; // destroyed first: its thread calls the handler
  std::string m_strPipeOutput;
  // After a pipe failure (main thread): the output that failed, passed over until the next device
  // change; whether the current pipe was started because of a failure, and when; whether a second
  // failure left no pipe.
  std::string m_strFailedOutput;
  bool m_bPipeAfterFailure = false;
  std::chrono::steady_clock::time_point m_pipeStarted;
  bool m_bPipeGivenUp = false;
  bool m_bVirtualDeviceLost = false;
  std::string m_strRefusedReported; // the output ReportRefusedOutput told of last
};
