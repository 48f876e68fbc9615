#include "CUpdateNotifier.h"
#include "CUpdateNotifierLink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

// Worker threads keep posting while the UI thread destroys the notifier (the window closed):
// nothing may reach the dead notifier and the link must stay usable.
TEST(CUpdateNotifierLink, PostingRacesTheNotifierGoingAway)
{
  for (int nRound = 0; nRound < 20; ++nRound) {
    auto* pNotifier = new CUpdateNotifier(nullptr);
    const std::shared_ptr<CUpdateNotifierLink> pLink = pNotifier->Link();
    std::atomic<bool> bGo{false};
    std::vector<std::thread> workers;
    for (int i = 0; i < 3; ++i) {
      workers.emplace_back([pLink, &bGo] {
        while (!bGo)
          std::this_thread::yield();
        for (int n = 0; n < 200; ++n) {
          pLink->ShowInformation("Unable to check for updates.");
          pLink->AskToOpenPage("question", "https://example.invalid/");
        }
      });
    }
    bGo = true;
    delete pNotifier;
    for (std::thread& worker : workers)
      worker.join();
    pLink->ShowInformation("after the notifier is gone"); // dropped
  }
}
