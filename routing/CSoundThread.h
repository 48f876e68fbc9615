#pragma once

#include "CFixedRing.h"

#include <semaphore.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

struct CWaveHeader;

// Messages of a sound thread's queue.
constexpr uint32_t WM_SOUND_QUIT = 1134; // ends the thread's message loop
constexpr uint32_t MM_WOM_DONE = 0x3BD;  // an output buffer was played
constexpr uint32_t MM_WIM_DATA = 0x3C0;  // an input buffer was filled

// A thread with a message queue of its own, the base of CSoundIn and CSoundOut. Messages are
// handled one at a time with m_handlerMutex held, so the owner can keep the handler out while it
// starts or stops the device, and remove messages that no longer apply.
class CSoundThread {
public:
  CSoundThread();
  virtual ~CSoundThread();
  CSoundThread(const CSoundThread&) = delete;
  CSoundThread& operator=(const CSoundThread&) = delete;

  // The most messages waiting at once. A device thread has at most one per buffer it owns (six)
  // and the quit message waiting.
  static constexpr size_t kMaxMessages = 64;

  // Queues a message for the thread. Any thread; never blocks for long and never allocates.
  // Returns false, posting nothing, when kMaxMessages are already waiting.
  bool PostThreadMessage(uint32_t nMsg, CWaveHeader* pHeader = nullptr);
  // Posts WM_SOUND_QUIT and waits for the thread to end. Safe to call more than once.
  void QuitAndWait();
  // Raises the thread to real-time priority when the system allows it; otherwise leaves it.
  void SetTimeCriticalPriority();
  // The thread's own identifier (set by InitInstance once the thread runs).
  std::thread::id ThreadId() const { return m_threadId.load(); }

protected:
  // Starts the thread; called by the derived class at the end of its constructor, so that the
  // thread never sees a half-built object.
  void StartThread();
  // Sound thread, once at its start.
  virtual void InitInstance();
  // Sound thread, with m_handlerMutex held: one message other than WM_SOUND_QUIT.
  virtual void OnThreadMessage(uint32_t nMsg, CWaveHeader* pHeader) = 0;
  // Drops queued messages of that kind; call with m_handlerMutex held.
  void PurgeMessages(uint32_t nMsg);

  std::mutex m_handlerMutex;

private:
  struct CMessage {
    uint32_t nMsg = 0;
    CWaveHeader* pHeader = nullptr;
  };
  void Run();

  std::thread m_thread;
  std::atomic<std::thread::id> m_threadId{};
  std::mutex m_queueMutex;
  // One count per posted message (purged ones leave theirs, which only wake the thread once for
  // nothing). The thread sleeps on it rather than on a condition variable: waking from a condition
  // variable leaves its mutex marked as contended, which costs a second trip into the kernel on
  // every message, and messages come some two hundred times a second.
  sem_t m_messageCount;
  CFixedRing<CMessage, kMaxMessages> m_messages; // under m_queueMutex
};
