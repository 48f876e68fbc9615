#include "CCalderwaveApp.h"

#include "CArtwork.h"
#include "CCalderwaveDlg.h"
#include "CDesktopNotifications.h"
#include "CDriverLibrary.h"
#include "CExitSignals.h"
#include "CInstanceLock.h"
#include "CRouting.h"
#include "CSoundErrorRelay.h"
#include "CTrayIcon.h"
#include "CUpdateCheck.h"
#include "CUpdateNotifier.h"
#include "CWindowLink.h"
#include "PlayDevFile.h"
#include "RecorderSettings.h"
#include "UpdateCheckThread.h"
#include "WindowPlacement.h"

#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <future>
#include <thread>
#include <utility>

namespace {

// A line on standard error, in the user's language and the terminal's encoding.
void PrintError(const QString& strLine)
{
  std::fprintf(stderr, "calderwave: %s\n", strLine.toLocal8Bit().constData());
}

} // namespace

namespace {

// Start-up worker thread: has the font database read the system's fonts (the part of it that is
// shared by all threads) while the UI thread waits on the sound server. Paints into a QImage
// only; no widgets.
void WarmUpFonts()
{
  QImage image(32, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  QFont font;
  font.setPixelSize(12);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(0, 12, QStringLiteral("0"));
}

// The window's view of the capture driver: the window is made before the routing has put the driver
// into read mode, so it is given a placeholder handle and this object hands the routing's handle to the
// driver once it is known (until then nothing is read). SetReadHandle: UI thread; Get and Discard:
// the capture thread, which starts only after the routing (a recording needs a click).
class CDeferredReadDriver : public ICaptureDriver {
public:
  static constexpr DriverReadHandle kHandle = 1;

  explicit CDeferredReadDriver(ICaptureDriver& driver) : m_driver(driver) {}
  void SetReadHandle(DriverReadHandle hRead) { m_hRead.store(hRead); }

  DriverReadHandle Begin() override { return kHandle; }
  bool Get(DriverReadHandle, AudioBlockView& block) override
  {
    const DriverReadHandle hRead = m_hRead.load();
    return hRead != 0 && m_driver.Get(hRead, block);
  }
  void Discard(DriverReadHandle) override
  {
    if (const DriverReadHandle hRead = m_hRead.load(); hRead != 0)
      m_driver.Discard(hRead);
  }
  // The routing ends the read mode it began.
  void End(DriverReadHandle) override {}

private:
  ICaptureDriver& m_driver;
  std::atomic<DriverReadHandle> m_hRead{0};
};

} // namespace

QString CCalderwaveApp::NoSoundServerText()
{
  return QCoreApplication::translate(
      "CCalderwaveApp",
      "Calderwave cannot record: no sound server answers, so its virtual device \"Brindlecast Recorder\" "
      "has nothing to record from.\n\n"
      "Start the desktop's sound server (PipeWire with pipewire-pulse, or PulseAudio), for example with "
      "\"systemctl --user start pipewire-pulse\" or \"pulseaudio --start\", then start Calderwave again.");
}

CCalderwaveApp::CCalderwaveApp(CPreparedConnection preparedConnection, QString strStartAction)
    : m_preparedConnection(std::move(preparedConnection)), m_strStartAction(std::move(strStartAction))
{
}

CCalderwaveApp::~CCalderwaveApp()
{
  ExitInstance();
}

int CCalderwaveApp::Run()
{
  int nExitCode = 0;
  try {
    InitInstance(&nExitCode);
  } catch (const std::exception& e) {
    // Whatever went wrong, the user's sound device is put back and the settings are kept.
    std::fprintf(stderr, "calderwave: %s\n", e.what());
  }
  const int nExitResult = ExitInstance();
  return nExitCode != 0 ? nExitCode : nExitResult;
}

bool CCalderwaveApp::InitInstance(int* pnExitCode)
{
  LoadSettings();

  // Installed before the routing starts, so that even a signal during the start ends in the exit
  // sequence that puts the user's output device back.
  if (CExitSignals::Install()) {
    m_pSignalNotifier = std::make_unique<QSocketNotifier>(CExitSignals::ReadFd(), QSocketNotifier::Read);
    QObject::connect(m_pSignalNotifier.get(), &QSocketNotifier::activated, m_pSignalNotifier.get(),
                     [this] { OnExitSignal(); });
  }
  m_pErrorRelay = std::make_unique<CSoundErrorRelay>();
  m_pErrorRelay->Install();

  // A window that runs already in this session comes to the front (or does the command) and this
  // start ends, touching nothing. (The headless recorder has no window: the routing's start finds
  // its lock below.)
  if (m_strStartAction.isEmpty() ? CWindowLink::AskRunningWindowToShow()
                                 : CWindowLink::SendCommand(m_strStartAction)) {
    PrintError(
        QCoreApplication::translate("CCalderwaveApp", "Calderwave is already running in this session"));
    m_bSaveAtExit = false; // the running one saves its settings
    return false;
  }

  // The update question waits a few seconds on its worker; its box is given to the window once
  // the window exists, and does not block it. A build without an update server has no check.
  QPointer<CUpdateNotifier> pUpdateNotifier;
  if (Settings().IsCheckUpdate.load() != 0 && UpdateServerConfigured())
    pUpdateNotifier = StartUpdateCheckThread(nullptr);

  // The window's pictures are decoded and the fonts found on worker threads while the display
  // connection settles. Neither has an effect outside this process.
  const QScreen* pScreen = QGuiApplication::primaryScreen();
  CArtwork::Preload(CCalderwaveDlg::PictureNames(), pScreen ? pScreen->devicePixelRatio() : 1.0);
  std::future<void> fontsReady = std::async(std::launch::async, WarmUpFonts);

  m_pDriver = std::make_unique<CDriverLibrary>();
  m_pRouting = std::make_unique<CRouting>(*m_pDriver, std::move(m_preparedConnection));
  m_pServerEventContext = std::make_unique<QObject>();
  QObject* pContext = m_pServerEventContext.get();
  m_pRouting->SetServerEventHandler([this, pContext] {
    // Server-watch thread: only posts; the queued call is dropped if the context is gone.
    QMetaObject::invokeMethod(
        pContext, [this] { OnServerEvents(); }, Qt::QueuedConnection);
  });

  fontsReady.wait();
  // The window is on screen before the routing starts (the routing waits on the sound server for a
  // good part of a second); it reads the driver through the handle the routing's start gives.
  CDeferredReadDriver windowDriver(*m_pDriver);
  CCalderwaveDlg dlg(windowDriver, CDeferredReadDriver::kHandle);
  m_pWindow = &dlg;
  // What is recorded, as saved, is in force from the routing's start on (it starts once the window
  // is on screen); the window's choices go to it at once. The routing outlives the window.
  dlg.SetRouting(m_pRouting.get());
  m_pErrorRelay->AttachWindow(&dlg);
  if (pUpdateNotifier)
    pUpdateNotifier->SetWindow(&dlg);
  // The window runs until done(), in a loop of its own rather than exec(): the tray icon may hide it,
  // which would end an exec().
  QEventLoop loop;
  bool bClosed = false;
  QObject::connect(&dlg, &QDialog::finished, &loop, [&] {
    bClosed = true;
    loop.quit();
  });
  // Once the window is on screen: the routing's start (the user's output switched to the virtual
  // device, the monitoring pipe, the driver's read mode); then the notifications and the tray
  // (children of the window), which ask the session bus, and the command of the command line.
  QObject::connect(&dlg, &CCalderwaveDlg::FirstPainted, &dlg, [&, this] {
    if (bClosed)
      return;
    if (!StartRouting(dlg, pnExitCode)) {
      bClosed = true;
      dlg.hide();
      loop.quit();
      return;
    }
    windowDriver.SetReadHandle(m_pRouting->ReadHandle());
    dlg.SetCaptureAvailable(m_pRouting->ReadHandle() != 0);
    m_pWindowLink = std::make_unique<CWindowLink>();
    m_pWindowLink->Listen(&dlg, [&dlg](const QString& strCommand) { dlg.OnLinkCommand(strCommand); });
    new CDesktopNotifications(dlg);
    new CTrayIcon(dlg);
    if (!m_strStartAction.isEmpty())
      dlg.OnLinkCommand(m_strStartAction);
  });
  WindowPlacement::Restore(dlg);
  dlg.show();
  loop.exec();
  if (m_bSaveAtExit) // the window really ran
    WindowPlacement::Save(dlg);
  // The loop ends after done(), which has stopped any recording: the capture thread has ended
  // and the last track is closed before the routing is taken down.
  m_pErrorRelay->AttachWindow(nullptr);
  m_pWindowLink.reset();
  m_pWindow = nullptr;
  return false;
}

bool CCalderwaveApp::StartRouting(CCalderwaveDlg& dlg, int* pnExitCode)
{
  if (!HasPlayDevFolder())
    PrintError(QCoreApplication::translate(
        "CCalderwaveApp", "neither XDG_DATA_HOME nor HOME is set: there is no data folder to "
                          "keep your sound output's name in, so the default output stays as it is"));
  const CRouting::EStart eStart = m_pRouting->Start();
  if (eStart == CRouting::EStart::AlreadyRunning) {
    if (const std::string strProblem = CInstanceLock::RuntimeFolderProblem(); !strProblem.empty()) {
      PrintError(QCoreApplication::translate("CCalderwaveApp",
                                             "no private runtime folder to run in (%1); set XDG_RUNTIME_DIR")
                     .arg(QString::fromStdString(strProblem)));
      m_bSaveAtExit = false;
      dlg.hide();
      QMessageBox box(QMessageBox::Warning, CCalderwaveDlg::ApplicationTitle(),
                      QCoreApplication::translate("CCalderwaveApp",
                                                  "Calderwave found no private folder to run in (%1). Set "
                                                  "XDG_RUNTIME_DIR to a folder only you can use.")
                          .arg(QString::fromStdString(strProblem)),
                      QMessageBox::Ok);
      box.exec();
      return false;
    }
    // A window that holds the session may be making its socket again: it is asked for a while.
    PrintError(
        QCoreApplication::translate("CCalderwaveApp", "Calderwave is already running in this session"));
    m_bSaveAtExit = false; // the running one saves its settings
    dlg.hide();
    if (AskRunningWindowAgain())
      return false;
    if (!m_strStartAction.isEmpty()) {
      // A command from a script or a shortcut: no box that waits for a click.
      PrintError(QCoreApplication::translate("CCalderwaveApp",
                                             "the running Calderwave did not take the command \"%1\"")
                     .arg(m_strStartAction));
      if (pnExitCode)
        *pnExitCode = kExitCodeCommandNotTaken;
      return false;
    }
    // The headless recorder holds the session's lock; it has no window to show.
    QMessageBox box(
        QMessageBox::Information, CCalderwaveDlg::ApplicationTitle(),
        QCoreApplication::translate("CCalderwaveApp",
                                    "Calderwave is already recording in this session (calderwave-record)."),
        QMessageBox::Ok);
    box.exec();
    return false;
  }
  if (eStart == CRouting::EStart::NoVirtualInput) {
    PrintError(QCoreApplication::translate("CCalderwaveApp",
                                           "no sound server answers: the virtual device "
                                           "\"Brindlecast Recorder\" has nothing to record from"));
    // Started from the desktop's menu, standard error is read by no one: the window program says it
    // where the user looks.
    dlg.hide();
    QMessageBox box(QMessageBox::Critical, CCalderwaveDlg::ApplicationTitle(), NoSoundServerText(),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("NoSoundServerBox"));
    box.exec();
    m_bSaveAtExit = false;
    if (pnExitCode)
      *pnExitCode = CRouting::kExitCodeNoVirtualInput;
    return false;
  }
  // A termination signal during the start: the exit sequence puts everything back.
  return CExitSignals::TakeSignal() == 0;
}

bool CCalderwaveApp::AskRunningWindowAgain() const
{
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAskAgainMs);
  do {
    if (m_strStartAction.isEmpty() ? CWindowLink::AskRunningWindowToShow()
                                   : CWindowLink::SendCommand(m_strStartAction))
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

int CCalderwaveApp::ExitInstance()
{
  if (m_bExited)
    return 0;
  m_bExited = true;
  m_pSignalNotifier.reset();
  // The routing's exit (pipe stopped, the user's output device back, read mode ended), then the
  // settings, saved last.
  m_pRouting.reset();
  m_pServerEventContext.reset();
  m_preparedConnection = {};
  if (m_bSaveAtExit)
    SaveSettings();
  // No sound thread runs any more: their reports may go back to standard error.
  if (m_pErrorRelay)
    m_pErrorRelay->Uninstall();
  m_pErrorRelay.reset();
  CExitSignals::Uninstall();
  return 0;
}

void CCalderwaveApp::OnServerEvents()
{
  if (!m_pRouting)
    return;
  for (const std::string& strLine : m_pRouting->OnServerEvents()) {
    if (m_pWindow)
      m_pWindow->ShowRoutingNotice(QString::fromStdString(strLine));
    else
      std::fprintf(stderr, "calderwave: %s\n", strLine.c_str());
  }
}

void CCalderwaveApp::OnExitSignal()
{
  if (CExitSignals::TakeSignal() == 0)
    return;
  // A dialog open over the window would hold its run (and the exit sequence) until closed by hand.
  if (m_pWindow)
    m_pWindow->CloseAllForExit();
}
