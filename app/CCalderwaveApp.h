#pragma once

#include "CPreparedConnection.h"

#include <QString>

#include <memory>

class CCalderwaveDlg;
class CDriverLibrary;
class CRouting;
class CSoundErrorRelay;
class CWindowLink;
class QObject;
class QSocketNotifier;

// The application: the start sequence (settings, sound routing, capture driver read mode, update
// check), the main window's modal run, and the exit sequence in reverse order with the settings
// saved last. SIGINT, SIGTERM and SIGHUP close the window the normal way, so they run the same exit.
// Needs a QApplication; everything runs on the UI thread.
class CCalderwaveApp {
public:
  // The sound-server connection, when one was begun before the display's, is used by the routing's start.
  // strStartAction ("record", "new-track", ...; see CCalderwaveDlg::OnLinkCommand) runs once the
  // window is on screen; a second start hands it to the running window instead.
  explicit CCalderwaveApp(CPreparedConnection preparedConnection = {}, QString strStartAction = {});
  ~CCalderwaveApp();

  // Runs the program from start to end; returns the process exit code (0, or 1 when the virtual
  // device has no wave input). A second start in the same session brings the running window to the
  // front and ends with 0, touching nothing.
  int Run();

  // The start sequence and the window's modal run. Returns false in the normal course: the program
  // ends when the window closes. *pnExitCode is set when the start itself ends the program.
  bool InitInstance(int* pnExitCode);
  // The exit sequence; runs once, later calls do nothing. Returns the exit code.
  int ExitInstance();

  // Exit code of a start with a command (--record, ...) while Calderwave runs already in the session
  // and its window did not take the command (the headless recorder runs, or the window does not answer).
  static constexpr int kExitCodeCommandNotTaken = 3;
  // How long a start that finds the session held keeps asking the running window before it says
  // the window does not answer (longer than the window takes to make its socket again).
  static constexpr int kAskAgainMs = 3000;

  // The box's text when no sound server answers: what is missing and what to start.
  static QString NoSoundServerText();

  // The window while it runs (null before and after).
  CCalderwaveDlg* MainWindow() const { return m_pWindow; }

private:
  // UI thread, once the window is on screen: the routing's start. False when the program ends here
  // (another instance holds the session, no sound server, a termination signal); *pnExitCode is set
  // when the start itself ends the program.
  bool StartRouting(CCalderwaveDlg& dlg, int* pnExitCode);
  // The session is held by another instance: asks its window (to come to the front, or to run the
  // start's command) for up to kAskAgainMs; true when it answered.
  bool AskRunningWindowAgain() const;
  // UI thread: a termination signal arrived; closes the open dialogs, then the window as Escape would.
  void OnExitSignal();
  // UI thread (queued from the routing's server watch): lets the routing follow the server and
  // shows each line in the window's status line.
  void OnServerEvents();

  CPreparedConnection m_preparedConnection; // handed to the routing when it is made
  QString m_strStartAction;
  std::unique_ptr<CDriverLibrary> m_pDriver;
  std::unique_ptr<CRouting> m_pRouting; // made at start; destroying it runs the routing's exit
  CCalderwaveDlg* m_pWindow = nullptr;
  std::unique_ptr<CSoundErrorRelay> m_pErrorRelay;
  std::unique_ptr<QSocketNotifier> m_pSignalNotifier;
  // Receiver of the server watch's queued calls; outlives the routing's watch thread.
  std::unique_ptr<QObject> m_pServerEventContext;
  std::unique_ptr<CWindowLink> m_pWindowLink;
  bool m_bExited = false;
  bool m_bSaveAtExit = true;
};
