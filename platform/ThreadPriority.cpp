#include "ThreadPriority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

namespace {

// The level desktop sound clients ask for (below the sound server's own threads).
constexpr int kRealtimeLevel = 5;
constexpr int kBestNice = -11;

} // namespace

bool RaiseThreadToAudioPriority()
{
  rlimit limit{};
  int nLevel = kRealtimeLevel;
  if (getrlimit(RLIMIT_RTPRIO, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur > 0)
    nLevel = std::min<int>(kRealtimeLevel, static_cast<int>(limit.rlim_cur));
  sched_param param{};
  param.sched_priority = nLevel;
  // SCHED_RESET_ON_FORK: a program started from this thread does not inherit the priority.
  if (pthread_setschedparam(pthread_self(), SCHED_RR | SCHED_RESET_ON_FORK, &param) == 0)
    return true;
  // RLIMIT_NICE allows nice values down to 20 - rlim_cur.
  int nNice = kBestNice;
  if (getrlimit(RLIMIT_NICE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
    nNice = std::max<int>(kBestNice, 20 - static_cast<int>(limit.rlim_cur));
  const auto nThread = static_cast<id_t>(syscall(SYS_gettid));
  if (nNice < getpriority(PRIO_PROCESS, nThread))
    setpriority(PRIO_PROCESS, nThread, nNice);
  return false;
}
