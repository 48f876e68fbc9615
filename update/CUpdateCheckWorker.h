#pragma once

#include <memory>
#include <string>
#include <thread>

class CUpdateNotifierLink;

// Owns the update-check worker thread (UpdateCheckThread). Stop, or destroying the worker, ends the
// check early: the start delay is cut short, a request in progress is aborted at libcurl's next
// progress call (several times a second while a transfer waits), and the thread is joined. So no
// part of the check runs on while the program takes itself down, when libcurl's TLS library frees
// its global state. Owner's thread (the UI thread).
class CUpdateCheckWorker {
public:
  // Longest wait in Stop for a check that does not end; far beyond libcurl's progress period.
  static constexpr int kStopBoundMs = 3000;

  // Starts the thread: UpdateCheckThread(pLink, strBaseUrl, nDelayMs).
  CUpdateCheckWorker(std::shared_ptr<CUpdateNotifierLink> pLink, std::string strBaseUrl, int nDelayMs);
  // Stop().
  ~CUpdateCheckWorker();
  CUpdateCheckWorker(const CUpdateCheckWorker&) = delete;
  CUpdateCheckWorker& operator=(const CUpdateCheckWorker&) = delete;

  // Asks the check to stop and waits up to nBoundMs for the thread to end. Returns true when it has
  // ended and is joined (also when it had ended before); false when it still runs after the bound:
  // it is then left to end by itself.
  bool Stop(int nBoundMs = kStopBoundMs);
  // True until the check has ended, by itself or by Stop.
  bool IsRunning() const;

private:
  struct CEnd; // the thread's end, shared with it
  std::shared_ptr<CEnd> m_pEnd;
  std::jthread m_thread;
};
