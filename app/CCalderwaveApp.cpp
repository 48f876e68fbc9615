#include "CCalderwaveApp.h"

#include "CArtwork.h"
#include "CCalderwaveDlg.h"
#include "CDesktopNotifications.h"
#include "CDriverLibrary.h"
#include "CExitSignals.h"
#include "CRouting.h"
#include "CSoundErrorRelay.h"
#include "CTrayIcon.h"
#include "CUpdateCheck.h"
#include "CUpdateNotifier.h"
#include "CWindowLink.h"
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

#include <cstdio>
#include <exception>
#include <future>
#include <utility>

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

} // namespace

QString CCalderwaveApp::NoSoundServerText()
{
  return QStringLiteral(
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

  // The update question waits a few seconds on its worker; its box is given to the window once
  // the window exists, and does not block it. A build without an update server has no check.
  QPointer<CUpdateNotifier> pUpdateNotifier;
  if (Settings().IsCheckUpdate.load() != 0 && UpdateServerConfigured())
    pUpdateNotifier = StartUpdateCheckThread(nullptr);

  // The routing below mostly waits on the sound server; meanwhile the window's pictures are
  // decoded and the fonts found on worker threads. Neither has an effect outside this process.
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
  const CRouting::EStart eStart = m_pRouting->Start();
  if (eStart == CRouting::EStart::AlreadyRunning) {
    std::fprintf(stderr, "calderwave: Calderwave is already running in this session\n");
    if (m_strStartAction.isEmpty())
      CWindowLink::AskRunningWindowToShow();
    else
      CWindowLink::SendCommand(m_strStartAction);
    m_bSaveAtExit = false; // the running one saves its settings
    return false;
  }
  if (eStart == CRouting::EStart::NoVirtualInput) {
    std::fprintf(stderr, "calderwave: no sound server answers: the virtual device \"Brindlecast Recorder\" "
                         "has nothing to record from\n");
    // Started from the desktop's menu, standard error is read by no one: the window program says it
    // where the user looks.
    QMessageBox box(QMessageBox::Critical, CCalderwaveDlg::ApplicationTitle(), NoSoundServerText(),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("NoSoundServerBox"));
    box.exec();
    m_bSaveAtExit = false;
    if (pnExitCode)
      *pnExitCode = CRouting::kExitCodeNoVirtualInput;
    return false;
  }
  if (CExitSignals::TakeSignal() != 0)
    return false;

  fontsReady.wait();
  CCalderwaveDlg dlg(*m_pDriver, m_pRouting->ReadHandle());
  m_pWindow = &dlg;
  m_pErrorRelay->AttachWindow(&dlg);
  m_pWindowLink = std::make_unique<CWindowLink>();
  m_pWindowLink->Listen(&dlg, [&dlg](const QString& strCommand) { dlg.OnLinkCommand(strCommand); });
  if (pUpdateNotifier)
    pUpdateNotifier->SetWindow(&dlg);
  // The window runs until done(), in a loop of its own rather than exec(): the tray icon may hide it,
  // which would end an exec(). The notifications and the tray (children of the window) are made once
  // the window is on screen, since both ask the session bus.
  QEventLoop loop;
  QObject::connect(&dlg, &QDialog::finished, &loop, &QEventLoop::quit);
  QObject::connect(&dlg, &CCalderwaveDlg::FirstPainted, &dlg, [this, &dlg] {
    new CDesktopNotifications(dlg);
    new CTrayIcon(dlg);
    if (!m_strStartAction.isEmpty())
      dlg.OnLinkCommand(m_strStartAction);
  });
  WindowPlacement::Restore(dlg);
  dlg.show();
  loop.exec();
  WindowPlacement::Save(dlg);
  // The loop ends after done(), which has stopped any recording: the capture thread has ended
  // and the last track is closed before the routing is taken down.
  m_pErrorRelay->AttachWindow(nullptr);
  m_pWindowLink.reset();
  m_pWindow = nullptr;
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
