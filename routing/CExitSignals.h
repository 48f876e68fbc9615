#pragma once

// Tells a front end that SIGINT, SIGTERM or SIGHUP arrived, so that it runs its normal exit
// (stop the recording, end the CRouting) instead of dying with the user's sound still on
// the virtual device. The signal handler only writes the signal number into a pipe (a self-pipe,
// async-signal-safe); the front end watches the pipe's read end:
//
//   window:   QSocketNotifier on ReadFd(); in its slot, TakeSignal() and close the window.
//   headless: poll ReadFd() (or Wait(nMs)) in its loop; on a signal, leave the loop and exit.
//
// Every further signal is reported the same way; the exit sequence is bounded, so a second
// Ctrl-C is not needed. Install and Uninstall on the main thread.
class CExitSignals {
public:
  // Installs the handlers (idempotent). Returns false when the pipe cannot be made.
  static bool Install();
  // Puts back the handlers that were there before Install.
  static void Uninstall();
  // The pipe's read end (non-blocking), readable while a signal is pending; -1 before Install.
  static int ReadFd();
  // The pending signal's number, draining the pipe, or 0 when none is pending. Never blocks.
  static int TakeSignal();
  // Waits up to nTimeoutMs (-1: without limit) for a signal; returns its number or 0.
  static int Wait(int nTimeoutMs);
  // The number of the last signal received (0 when none), e.g. for an exit code of 128 + n.
  static int LastSignal();
};
