/*
 * Runs the delayed, silent update check on the worker thread, and starts it from the UI thread
 * with the notifier owning the worker.
 */
#include "UpdateCheckThread.h"

#include "CUpdateCheck.h"
#include "CUpdateCheckWorker.h"
#include "CUpdateNotifier.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

void UpdateCheckThread(std::stop_token stopToken, std::shared_ptr<CUpdateNotifierLink> pLink,
                       std::string strBaseUrl, int nDelayMs)
{
  try {
    if (nDelayMs > 0) {
      std::mutex mutex;
      std::condition_variable_any wake;
      std::unique_lock lock(mutex);
      // The predicate never holds, so the wait ends only when the delay runs out or a stop is
      // requested.
      wake.wait_for(lock, stopToken, std::chrono::milliseconds(nDelayMs), [] { return false; });
    }
    if (stopToken.stop_requested())
      return;
    CUpdateCheck check(std::move(pLink), false, stopToken);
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
  // An explicit address bypasses the build's server setting; with neither, no notifier or thread
  // is created.
  if (strBaseUrl.empty() && !UpdateServerConfigured())
    return nullptr;
  auto* pNotifier = new CUpdateNotifier(pWindow);
  pNotifier->AdoptWorker(
      std::make_unique<CUpdateCheckWorker>(pNotifier->Link(), std::move(strBaseUrl), nDelayMs));
  return pNotifier;
}
