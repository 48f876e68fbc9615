#include "CUpdateCheckWorker.h"

#include "UpdateCheckThread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

struct CUpdateCheckWorker::CEnd {
  std::mutex mutex;
  std::condition_variable changed;
  bool bEnded = false;
};

CUpdateCheckWorker::CUpdateCheckWorker(std::shared_ptr<CUpdateNotifierLink> pLink, std::string strBaseUrl,
                                       int nDelayMs)
    : m_pEnd(std::make_shared<CEnd>())
{
  // Update-check worker thread: the check, then the end mark. It holds its own share of the end
  // mark, so a thread left running after Stop's bound touches nothing the owner frees.
  m_thread = std::jthread([pEnd = m_pEnd, pLink = std::move(pLink), strBaseUrl = std::move(strBaseUrl),
                           nDelayMs](std::stop_token stopToken) mutable {
    UpdateCheckThread(std::move(stopToken), std::move(pLink), std::move(strBaseUrl), nDelayMs);
    std::lock_guard lock(pEnd->mutex);
    pEnd->bEnded = true;
    pEnd->changed.notify_all();
  });
}

CUpdateCheckWorker::~CUpdateCheckWorker()
{
  Stop();
}

bool CUpdateCheckWorker::Stop(int nBoundMs)
{
  if (!m_thread.joinable())
    return !IsRunning();
  m_thread.request_stop();
  bool bEnded;
  {
    std::unique_lock lock(m_pEnd->mutex);
    bEnded =
        m_pEnd->changed.wait_for(lock, std::chrono::milliseconds(nBoundMs), [&] { return m_pEnd->bEnded; });
  }
  if (bEnded)
    m_thread.join();
  else
    m_thread.detach();
  return bEnded;
}

bool CUpdateCheckWorker::IsRunning() const
{
  std::lock_guard lock(m_pEnd->mutex);
  return !m_pEnd->bEnded;
}
