#include "CCalderwaveApp.h"

#include "CCalderwaveDlg.h"
#include "CDriverLibrary.h"
#include "CExitSignals.h"
#include "CRoutingLifecycle.h"
#include "CSoundErrorRelay.h"
#include "CUpdateNotifier.h"
#include "RecorderSettings.h"
#include "UpdateCheckThread.h"

#include <QPointer>
#include <QSocketNotifier>

#include <cstdio>
#include <exception>

CCalderwaveApp::CCalderwaveApp() = default;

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
  // the window exists, and does not block it.
  QPointer<CUpdateNotifier> pUpdateNotifier;
  if (Settings().IsCheckUpdate.load() != 0)
    pUpdateNotifier = StartUpdateCheckThread(nullptr);

  if (CRoutingLifecycle::Start() == CRoutingLifecycle::EStart::NoVirtualInput) {
    std::fprintf(stderr, "calderwave: the virtual sound device has no wave input\n");
    m_bSaveAtExit = false;
    if (pnExitCode)
      *pnExitCode = CRoutingLifecycle::kExitCodeNoVirtualInput;
    return false;
  }
  if (CExitSignals::TakeSignal() != 0)
    return false;

  CDriverLibrary driver;
  CCalderwaveDlg dlg(driver, CRoutingLifecycle::ReadHandle());
  m_pWindow = &dlg;
  m_pErrorRelay->AttachWindow(&dlg);
  if (pUpdateNotifier)
    pUpdateNotifier->SetWindow(&dlg);
  dlg.exec();
  // exec() returns after done(), which has stopped any recording: the capture thread has ended
  // and the last track is closed before the routing is taken down.
  m_pErrorRelay->AttachWindow(nullptr);
  m_pWindow = nullptr;
  return false;
}

int CCalderwaveApp::ExitInstance()
{
  if (m_bExited)
    return 0;
  m_bExited = true;
  m_pSignalNotifier.reset();
  CRoutingLifecycle::Exit(m_bSaveAtExit);
  // No sound thread runs any more: their reports may go back to standard error.
  if (m_pErrorRelay)
    m_pErrorRelay->Uninstall();
  m_pErrorRelay.reset();
  CExitSignals::Uninstall();
  return 0;
}

void CCalderwaveApp::OnExitSignal()
{
  if (CExitSignals::TakeSignal() == 0)
    return;
  if (m_pWindow)
    m_pWindow->reject();
}
