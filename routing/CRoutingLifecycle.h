#pragma once

#include "CaptureDriverApi.h"

// The start and exit sequence shared by the window and the headless recorder, in one place.
//
//   start: make sure the virtual device exists, SwitchPlaybackToVirtualDevice, StartPipe,
//          BeginDriverReadMode (the handle is kept here);
//   exit:  StopPipe, RestorePlaybackDevice, EndDriverReadMode (when a handle is held), SaveSettings.
//
// The front end loads the settings before Start and stops any recording before Exit. All calls
// on the main thread.
class CRoutingLifecycle {
public:
  enum class EStart {
    Started,
    // No wave input of the virtual device: the default device has already been switched back, and
    // the caller ends the process with kExitCodeNoVirtualInput without opening its window.
    NoVirtualInput,
  };
  static constexpr int kExitCodeNoVirtualInput = 1;

  // Optional, before Start: opens on a worker thread the sound-server connection Start's first step
  // uses, so that its handshake overlaps the caller's other start-up work (e.g. the display
  // connection). Nothing is asked of the server until Start; the connection closes in Start.
  static void PrepareConnection();
  // Runs the start sequence. A second call while started does nothing and returns Started.
  static EStart Start();
  // Runs the exit sequence once; later calls do nothing, so a signal path and the normal path may
  // both call it. Undoes only what Start did; saves the settings when bSaveSettings.
  static void Exit(bool bSaveSettings = true);
  // The read-mode handle from Start (0 when none).
  static DriverReadHandle ReadHandle();
};
