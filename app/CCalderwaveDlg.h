#pragma once

// The program's main window.

#include "CRecordDataSlot.h"
#include "CScheduleHost.h"
#include "CSpectrumAnalyzer.h"
#include "ICaptureDriver.h"
#include "IRecordObserver.h"
#include "NowPlaying.h"
#include "ProgramChoice.h"

#include <QDialog>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CDesktopOpener;
class CMarqueeLabel;
class CRecordingActions;
class CRecordingLog;
class CNowPlayingWatcher;
class CPeakMeterCtrl;
class CRecordController;
class CRouting;
class CSchedule;
class CxSkinButton;
class QLabel;
class QLineEdit;
class QMenu;

// The program's window: a frameless dialog painted from its background picture, with the record,
// pause and new-track buttons, the spectrum meter, the status line, the output folder and the
// buttons for options, schedule, folder, help and closing. It owns the running recording (through a
// CRecordController), the spectrum analysis and the schedule with its one-second tick.
//
// Everything runs on the UI thread except the IRecordObserver callbacks, which the capture thread
// makes; they only copy what they carry and post it to the UI thread.
//
// Closing it by any means (close buttons, Escape, the window manager, the application's signal
// handling) stops a recording first; the last track is closed before exec() returns. Escape while a
// recording runs asks first (QuitQuestion); idle it closes at once. Enter never closes it: in the
// folder box it commits the typed folder, on a button it presses that button.
// Keys: Ctrl+R record/stop, Ctrl+P pause, Ctrl+N new track, Ctrl+O options, F1 help; the Menu key
// and Shift+F10 open the window's menu (what is recorded, the recordings, About), as a right click does.
class CCalderwaveDlg : public QDialog, public CScheduleHost, private IRecordObserver {
  Q_OBJECT
public:
  // Control numbers of the window; OnCommand takes them.
  enum EControl {
    IDC_RECORD = 1000,
    IDC_PAUSE = 1001,
    IDC_BROWSE = 1003,
    IDC_NEWTRACK = 1004,
    IDC_FOLDER = 1005,
    IDC_METER = 1006,
    IDC_SPEAKER = 1008,
    IDC_CLOSE = 1009,
    IDC_OPTION = 1010,
    IDC_SCHEDULE = 1011,
    IDC_CHANGE = 1012,
    IDC_HELP = 1013,
    IDC_CROSS = 1015,
    IDC_MINUS = 1016,
    IDC_SAMPLE_LABEL = 1017,
    IDC_MODE_LABEL = 1018,
    IDC_BITRATE_LABEL = 1019,
    IDC_TYPE_LABEL = 1020,
    IDC_TIME_LABEL = 1021,
    IDC_STATUS_LABEL = 1022,
  };

  // driver and hRead are the capture driver and its read-mode handle (0: every start fails with
  // "Recording failed."). The driver must outlive the window.
  CCalderwaveDlg(ICaptureDriver& driver, DriverReadHandle hRead, QWidget* pParent = nullptr);
  ~CCalderwaveDlg() override;

  // Runs the command of a control, as a click on it would.
  void OnCommand(int nId);

  // Starts a recording (while recording: stops it, the record button toggles). Shows "Recording
  // failed." when the start fails and returns false then.
  bool StartRecordingOrReport();

  // CScheduleHost (the schedule tick and the commands use these too).
  bool IsRecording() const override;
  // Starts a recording without reporting a failure; returns whether one runs now.
  bool StartRecording() override;
  // Stops the running recording and waits for its last track to be closed; idle: nothing.
  void StopRecording() override;
  void ShowStartFailure() override;

  // One tick of the elapsed-time display (timer 1): counts a second and shows the time.
  void OnElapsedTick();
  // Back to "Ready!" and "00:00:00", the elapsed timer stopped.
  void ResetRecordDisplay();
  // Shows a change of the sound routing (an output device gone or back, a restarted server) in the
  // notice line, the device first; never a box.
  void ShowRoutingNotice(const QString& strText);
  // Shows strShort in the notice line until the next notice, with strFull as its tooltip (and what a
  // screen reader reads).
  void ShowNotice(const QString& strShort, const QString& strFull);
  // The notice line's short form of a routing line: the device first ("Speakers gone; on Headset").
  static QString ShortRoutingNotice(const QString& strLine);
  // Writes the format into the title strip's tag and the TYPE column, and the bit rate and sample
  // rate the file gets into theirs (the configured ones, what MP3 makes of them when it cannot carry
  // the pair, FLAC's "Lossless" and the rate the sound arrives in); a text wider than its column is
  // set smaller.
  void ShowRateLabels();
  // A command of a second start ("record", "stop", "pause", "new-track", "show"), through the window
  // link. Returns false for an unknown command.
  bool OnLinkCommand(const QString& strCommand);
  // Whether the capture driver is in read mode (the application's start sets it once the routing has
  // begun it); without, every start fails with "Recording failed.". Default: available.
  void SetCaptureAvailable(bool bAvailable) { m_bCaptureAvailable = bAvailable; }
  // The routing that what is recorded is handed to (null: the choice is only stored), with the choice
  // saved in Settings() at once: set it before the routing starts. It must outlive the window, or be
  // set to null first.
  void SetRouting(CRouting* pRouting);
  // What is recorded: RecorderSettings::kSourceAll, kSourceOnly or kSourceExcept, with the programs'
  // names. Stored in Settings() (saved at exit with the others), handed to the routing at once, shown
  // in the status line; "only" or "except" without a program is everything.
  void SetRecordSource(int32_t nSource, std::vector<std::string> programs);
  // A program picked in the menu of a choice: in the choice in force it is added or taken out (the
  // last one out: everything again); otherwise it becomes that choice's only program.
  void ToggleRecordProgram(int32_t nSource, const std::string& strName);
  // The programs to offer for that choice: those playing now (asked of the routing's sound server),
  // then those chosen before. Remembers what it learnt of each program for the status line.
  std::vector<CChoosableProgram> ChoosablePrograms();
  // The window's menu: what is recorded (see AddRecordSourceActions), then About.
  void FillContextMenu(QMenu& menu);
  // Opens the window's menu at a point on the screen (the right click, the Menu key, Shift+F10).
  void OpenContextMenu(const QPoint& ptGlobal);
  // Opens the About box (the context menu's "&About Calderwave...").
  void OnAboutBox();
  // Closes every other window of the program first (dialogs, message boxes, menus, the folder
  // chooser: each runs an event loop of its own inside the window's), then ends the modal run as
  // Escape does. For the application's exit on a termination signal.
  void CloseAllForExit();

  // "%02d:%02d:%02d" of hours, minutes and seconds; hours are not wrapped.
  static QString FormatElapsed(int32_t nSeconds);
  // Caption of the window's message boxes: the base name of the program file.
  static QString ApplicationTitle();
  // The page opened by the Help button: the help page installed with the program (for a program run
  // from its build tree, the one in the sources), or the address the build names in CALDERWAVE_HELP_URL.
  static QUrl HelpPageUrl();
  // Names of the pictures the window shows (background and every button state), for CArtwork.
  static QStringList PictureNames();

  // Inspection, for the window's own tests and the application.
  CxSkinButton* Button(int nId) const;
  QLabel* Label(int nId) const;
  // The notice line and the schedule line in the footer.
  QLabel* NoticeLabel() const { return m_pNoticeLabel; }
  QLabel* ScheduleLabel() const { return m_pScheduleLabel; }
  QLineEdit* FolderBox() const { return m_pFolderBox; }
  CPeakMeterCtrl* Meter() const { return m_pMeter; }
  CSchedule& Schedule() const { return *m_pSchedule; }
  int32_t ElapsedSeconds() const { return m_nElapsedSeconds; }
  bool IsElapsedTimerRunning() const { return m_nElapsedTimer != 0; }
  bool IsScheduleTimerRunning() const { return m_nScheduleTimer != 0; }
  bool IsPaused() const;
  // The message box shown last by the window (null once closed).
  QMessageBox* LastMessageBox() const { return m_pLastBox; }
  // The "artist - title" line on the grille.
  CMarqueeLabel* NowPlayingLabel() const { return m_pNowPlaying; }
  // The format's tag in the title strip ("MP3 RECORDER").
  QLabel* TitleTag() const { return m_pTitleTag; }
  // The tracks finished in this run (the last one, the list), what opens files and pages on the
  // desktop, and the menu entries for the tracks (the window's menu and the tray).
  CRecordingLog& Recordings() const { return *m_pRecordings; }
  CDesktopOpener& Opener() const { return *m_pOpener; }
  CRecordingActions& RecordingActions() const { return *m_pRecordingActions; }
  // Where finished tracks are added to the desktop's recently used files (empty: nowhere).
  void SetRecentFilesList(const QString& strPath) { m_strRecentList = strPath; }

  // UI thread: the media player reported new details (from the session bus watcher the window
  // starts itself); shown on the grille and handed to the recording.
  void OnNowPlaying(const NowPlaying& info, std::chrono::steady_clock::time_point tReport,
                    int64_t nLatencyUs);

Q_SIGNALS:
  // A recording started (true) or stopped (false), by any command, the schedule or an error.
  void RecordingChanged(bool bRecording);
  // A recording could not start or ended on an error; strText is what the window's box says.
  void RecordingFailed(const QString& strText);
  // A device error of the monitoring pipe is being shown.
  void DeviceErrorShown(const QString& strText);
  // What is recorded changed (SetRecordSource).
  void RecordSourceChanged();
  // The window has been painted once; what may wait for the first frame starts now.
  void FirstPainted();

public Q_SLOTS:
  // Ends the modal run like the OK action; a recording is stopped first.
  void done(int nResult) override;
  // Shows a device error of the monitoring pipe as a warning box owned by the window.
  void ShowDeviceError(const QString& strText);

protected:
  void paintEvent(QPaintEvent* pEvent) override;
  void keyPressEvent(QKeyEvent* pEvent) override;
  void timerEvent(QTimerEvent* pEvent) override;
  void mousePressEvent(QMouseEvent* pEvent) override;
  void mouseMoveEvent(QMouseEvent* pEvent) override;
  void mouseReleaseEvent(QMouseEvent* pEvent) override;
  void contextMenuEvent(QContextMenuEvent* pEvent) override;
  void showEvent(QShowEvent* pEvent) override;

private:
  // UI thread, once after the first paint: follows the media players on the session bus.
  void StartNowPlayingWatcher();
  // IRecordObserver: capture thread (or the thread stopping the recording). They copy and post to
  // the UI thread; no widgets, no waiting for the UI thread (it may be blocked in StopRecording).
  void OnRecordData(const AudioBlockView& block) override;
  void OnTrackOpened(const std::string& strPath) override;
  void OnTrackClosed(const std::string& strPath, ETrackEnd end, double dAudioSeconds) override;
  void OnTrackDetails(const std::string& strPath, const NowPlaying& info, const std::string& strNote) override;
  void OnOutputFolderChanged(const std::string& strFolder) override;
  void OnAudioLost(double dLostSeconds) override;
  void OnSessionError(uint64_t nSessionId, const std::string& strMessage) override;

  void CreateControls();
  void OnInitDialog();
  // The record button shows "stop" exactly while a recording runs.
  void ShowRecordButtonState();
  // Background and button pictures for the window's current device pixel ratio.
  void LoadPictures();
  // UI thread: analyses the newest block in the slot and feeds the meter.
  void OnRecordDataPosted();
  void OnSessionErrorPosted(uint64_t nSessionId, const QString& strMessage);
  // The status line: "Ready!", "Recording" or "Paused", with the current track on hover; while a choice
  // of programs is in force also what is recorded ("Recording:" over "Firefox").
  void ShowRecordStatus();
  // Text of one of the six labels; screen readers read it after the heading the background paints.
  void SetLabel(int nId, const QString& strText);
  // The record button's command; a Stop inside an armed schedule's window ends that schedule.
  void OnRecordCommand();
  void OnScheduleArmedChanged(bool bArmed);
  // Hands what Settings() says is recorded to the now-playing watcher, and to the routing when it has
  // something else.
  void HandRecordSourceToRouting();
  void OnOptions();
  void OnSchedule();
  // Stores the folder box's text into SavedFold (editing finished, Browse, closing).
  void CommitFolderBox();
  // A notice naming the folder the tracks go to instead of the one the user gave (it cannot be written).
  void ShowFolderReplaced(const QString& strWanted, const QString& strUsed);
  void OnOpenFolder();
  void OnChooseFolder();
  void OnHelp();
  // A warning or information box owned by the window; bModal runs it to its end.
  void ShowBox(const QString& strText, bool bModal);

  ICaptureDriver& m_driver;
  DriverReadHandle m_hRead;
  QPixmap m_pixBackground;
  std::map<int, CxSkinButton*> m_mapButtons;
  std::map<int, QLabel*> m_mapLabels;
  QLineEdit* m_pFolderBox = nullptr;
  CPeakMeterCtrl* m_pMeter = nullptr;
  CMarqueeLabel* m_pNowPlaying = nullptr;
  CNowPlayingWatcher* m_pWatcher = nullptr; // a child; reports on the UI thread; made after the first paint
  bool m_bPainted = false;
  CSchedule* m_pSchedule = nullptr;
  QPointer<QMessageBox> m_pLastBox;
  CSpectrumAnalyzer m_analyzer;
  CRecordDataSlot m_recordData;
  CRecordDataSlot::Block m_blockOnUi;
  bool m_bRecording = false;
  bool m_bCaptureAvailable = true;
  int m_nElapsedTimer = 0;
  int32_t m_nElapsedSeconds = 0;
  QLabel* m_pNoticeLabel = nullptr;
  QLabel* m_pScheduleLabel = nullptr;
  QString m_strCurrentTrack; // the track being written, for the status line's tooltip
  CRouting* m_pRouting = nullptr;
  // The programs seen playing while the window runs (at most kMaxKnownPrograms): what the status line
  // calls a chosen program that does not play now.
  std::vector<CWaveBackend::CProgram> m_knownPrograms;
  static constexpr size_t kMaxKnownPrograms = 256;
  static constexpr size_t kMaxKnownTextBytes = 1024;
  int m_nScheduleTimer = 0;
  CRecordingLog* m_pRecordings = nullptr;           // a child
  CDesktopOpener* m_pOpener = nullptr;              // a child
  CRecordingActions* m_pRecordingActions = nullptr; // a child
  QString m_strRecentList;
  QLabel* m_pTitleTag = nullptr; // the format's tag beside the product name
  int32_t m_nArrivingHz = 0;     // the sample rate of the blocks recorded now (0: none yet)
  static constexpr int kLabelPixelSize = 12;
  // Last member: destroyed first, so the capture thread has ended before anything it reports to.
  std::unique_ptr<CRecordController> m_pRecorder;
};
