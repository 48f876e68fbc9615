#include "UpdateCheckThread.h"

#include "CUpdateCheck.h"
#include "CUpdateNotifier.h"

#include <chrono>
#include <thread>

void UpdateCheckThread(std::shared_ptr<CUpdateNotifierLink> pLink, std::string strBaseUrl, int nDelayMs)
{
  try {
    if (nDelayMs > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(nDelayMs));
    CUpdateCheck check(std::move(pLink), false);
    if (strBaseUrl.empty())
      check.CheckForUpdate();
    else
      check.CheckUrl(strBaseUrl);
  } catch (...) {
    // Nothing to tell the user: the check simply did not happen.
  }
}

CUpdateNotifier* StartUpdateCheckThread(QWidget* pWindow, std::string strBaseUrl, int nDelayMs)
{
  if (strBaseUrl.empty() && !UpdateServerConfigured())
    return nullptr;
  auto* pNotifier = new CUpdateNotifier(pWindow);
  // Never joined: the program does not wait for the check, and the thread touches nothing that the
  // program destroys (it owns its link, which drops messages once the notifier is gone).
  std::thread(UpdateCheckThread, pNotifier->Link(), std::move(strBaseUrl), nDelayMs).detach();
  return pNotifier;
}
