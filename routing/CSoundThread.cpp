#include "CSoundThread.h"

#include <pthread.h>
#include <sched.h>

#include <cerrno>
#include <optional>

CSoundThread::CSoundThread()
{
  sem_init(&m_messageCount, 0, 0);
}

CSoundThread::~CSoundThread()
{
  QuitAndWait();
  sem_destroy(&m_messageCount);
}

void CSoundThread::StartThread()
{
  m_thread = std::thread([this] { Run(); });
}

void CSoundThread::InitInstance()
{
  m_threadId.store(std::this_thread::get_id());
}

bool CSoundThread::PostThreadMessage(uint32_t nMsg, CWaveHeader* pHeader)
{
  {
    std::lock_guard lock(m_queueMutex);
    if (!m_messages.TryPush({nMsg, pHeader}))
      return false;
  }
  sem_post(&m_messageCount);
  return true;
}

void CSoundThread::QuitAndWait()
{
  if (!m_thread.joinable())
    return;
  // The thread drains its queue, so a full one (never seen: a device thread holds a few messages
  // at most) soon has room.
  while (!PostThreadMessage(WM_SOUND_QUIT))
    std::this_thread::yield();
  m_thread.join();
}

void CSoundThread::SetTimeCriticalPriority()
{
  if (!m_thread.joinable())
    return;
  sched_param param{};
  param.sched_priority = sched_get_priority_max(SCHED_FIFO) / 2;
  // Without the right to real-time scheduling the thread keeps its normal priority; the sound
  // server's own real-time thread carries the timing, ours only copy blocks.
  pthread_setschedparam(m_thread.native_handle(), SCHED_FIFO, &param);
}

void CSoundThread::PurgeMessages(uint32_t nMsg)
{
  std::lock_guard lock(m_queueMutex);
  m_messages.RemoveIf([nMsg](const CMessage& message) { return message.nMsg == nMsg; });
}

// Sound thread: waits for messages and handles them one by one until WM_SOUND_QUIT.
void CSoundThread::Run()
{
  InitInstance();
  while (true) {
    while (sem_wait(&m_messageCount) != 0 && errno == EINTR) {
    }
    std::lock_guard handlerLock(m_handlerMutex);
    CMessage message;
    {
      std::lock_guard lock(m_queueMutex);
      std::optional<CMessage> next = m_messages.TryPop();
      if (!next) // purged while this thread waited for the handler lock
        continue;
      message = *next;
    }
    if (message.nMsg == WM_SOUND_QUIT)
      break;
    OnThreadMessage(message.nMsg, message.pHeader);
  }
}
