#include "CSoundThread.h"

#include <pthread.h>
#include <sched.h>

#include <cerrno>

CSoundThread::CSoundThread()
{
  sem_init(&m_messageCount, 0, 0);
  m_messages.resize(64);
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

void CSoundThread::PostThreadMessage(uint32_t nMsg, CWaveHeader* pHeader)
{
  {
    std::lock_guard lock(m_queueMutex);
    if (m_nCount == m_messages.size()) {
      std::vector<CMessage> grown(m_messages.size() * 2);
      for (size_t i = 0; i < m_nCount; ++i)
        grown[i] = m_messages[(m_nHead + i) % m_messages.size()];
      m_messages.swap(grown);
      m_nHead = 0;
    }
    m_messages[(m_nHead + m_nCount) % m_messages.size()] = {nMsg, pHeader};
    ++m_nCount;
  }
  sem_post(&m_messageCount);
}

void CSoundThread::QuitAndWait()
{
  if (!m_thread.joinable())
    return;
  PostThreadMessage(WM_SOUND_QUIT);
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
  size_t nKept = 0;
  const size_t nSize = m_messages.size();
  for (size_t i = 0; i < m_nCount; ++i) {
    const CMessage message = m_messages[(m_nHead + i) % nSize];
    if (message.nMsg != nMsg)
      m_messages[(m_nHead + nKept++) % nSize] = message;
  }
  m_nCount = nKept;
}

// Sound thread: waits for messages and handles them one by one until WM_SOUND_QUIT.
void CSoundThread::Run()
{
  InitInstance();
  while (true) {
    while (sem_wait(&m_messageCount) != 0 && errno == EINTR) {
    }
    std::lock_guard handlerLock(m_handlerMutex);
    CMessage message{};
    {
      std::lock_guard lock(m_queueMutex);
      if (m_nCount == 0) // purged while this thread waited for the handler lock
        continue;
      message = m_messages[m_nHead];
      m_nHead = (m_nHead + 1) % m_messages.size();
      --m_nCount;
    }
    if (message.nMsg == WM_SOUND_QUIT)
      break;
    OnThreadMessage(message.nMsg, message.pHeader);
  }
}
