#pragma once

#include "CPipe.h"
#include "CPreparedConnection.h"
#include "ICaptureDriver.h"

#include <memory>

class CWaveBackend;

// The sound routing of one front end, as one object: the wave layer it works on, the one current
// monitoring pipe, whether the default playback device has been switched, and the capture
// driver's read-mode handle. The window and the headless recorder make one at start, keep it while
// they run and destroy it at exit:
//
//   Start:      make sure the virtual device exists, SwitchPlaybackToVirtualDevice, StartPipe,
//               the driver's Begin (the handle is kept here);
//   Exit/~:     StopPipe, RestorePlaybackDevice (when switched), the driver's End (when a handle
//               is held).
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
  };
  static constexpr int kExitCodeNoVirtualInput = 1;

  // Routing on the sound server, through a wave layer of its own. A prepared connection (see
  // CPreparedConnection) is used by Start's first step.
  explicit CRouting(ICaptureDriver& driver, CPreparedConnection prepared = {});
  // Routing on the given wave layer (which must outlive this object); the pipe's ring slots get
  // their memory from pAllocateRingSlot (null: new[]).
  CRouting(ICaptureDriver& driver, CWaveBackend& backend, CPreparedConnection prepared = {},
           CBuffer::Allocate pAllocateRingSlot = nullptr);
  // Runs the exit sequence when Exit has not.
  ~CRouting();
  CRouting(const CRouting&) = delete;
  CRouting& operator=(const CRouting&) = delete;

  // bMonitor false (before Start): the default output and the monitoring pipe are left alone and
  // only what is sent to the virtual device is recorded. Start then makes sure the virtual device
  // exists, checks its wave input and begins read mode; NoVirtualInput has switched nothing.
  void SetMonitor(bool bMonitor) { m_bMonitor = bMonitor; }

  // Runs the start sequence. A second call while started does nothing and returns Started.
  EStart Start();
  // Runs the exit sequence once; later calls do nothing, so a signal path and the normal path may
  // both end here. Undoes only what was done.
  void Exit();

  // The read-mode handle from Start (0 when none).
  DriverReadHandle ReadHandle() const { return m_hRead; }

  // Starts the monitoring pipe, replacing the current one. Returns NoVirtualInput, with no pipe
  // left, when there is no virtual input.
  EPipeStart StartPipe();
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

private:
  // The virtual device's sink checked (and made) over the prepared connection, or over a new one
  // when none was prepared or it did not come up.
  void EnsureVirtualDeviceForStart();

  ICaptureDriver& m_driver;
  std::unique_ptr<CWaveBackend> m_pOwnBackend; // null when the caller gave the wave layer
  CWaveBackend& m_backend;
  CPreparedConnection m_preparedConnection;
  CBuffer::Allocate m_pAllocateRingSlot = nullptr;
  std::unique_ptr<CPipe> m_pPipe;
  DriverReadHandle m_hRead = 0;
  bool m_bMonitor = true;
  bool m_bStarted = false;
  bool m_bSwitched = false;
  bool m_bExited = false;
};
