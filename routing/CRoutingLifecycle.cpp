#include "CRoutingLifecycle.h"

#include "CPipe.h"
#include "CVirtualDevice.h"
#include "EndpointSwitcher.h"
#include "RecorderSettings.h"

#include <atomic>
#include <mutex>

namespace {

std::mutex g_mutex;
bool g_bStarted = false;
bool g_bSwitched = false;
bool g_bExited = false;
std::atomic<DriverReadHandle> g_hRead{0};

} // namespace

CRoutingLifecycle::EStart CRoutingLifecycle::Start()
{
  std::lock_guard lock(g_mutex);
  if (g_bStarted)
    return EStart::Started;
  g_bExited = false;
  // The analogue of an installed device driver: the sink may be missing after a server restart.
  EnsureVirtualDevice();
  SwitchPlaybackToVirtualDevice();
  g_bSwitched = true;
  if (StartPipe() == EPipeStart::NoVirtualInput) {
    // The user's sound must not stay on a device nobody listens to.
    StopPipe();
    RestorePlaybackDevice();
    g_bSwitched = false;
    return EStart::NoVirtualInput;
  }
  g_hRead.store(BeginDriverReadMode());
  g_bStarted = true;
  return EStart::Started;
}

void CRoutingLifecycle::Exit(bool bSaveSettings)
{
  std::lock_guard lock(g_mutex);
  if (g_bExited)
    return;
  g_bExited = true;
  StopPipe();
  if (g_bSwitched)
    RestorePlaybackDevice();
  g_bSwitched = false;
  if (const DriverReadHandle hRead = g_hRead.exchange(0))
    EndDriverReadMode(hRead);
  g_bStarted = false;
  if (bSaveSettings)
    SaveSettings();
}

DriverReadHandle CRoutingLifecycle::ReadHandle()
{
  return g_hRead.load();
}
