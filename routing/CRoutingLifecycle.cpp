#include "CRoutingLifecycle.h"

#include "CPipe.h"
#include "CPulseMainLoop.h"
#include "CVirtualDevice.h"
#include "EndpointSwitcher.h"
#include "RecorderSettings.h"

#include <atomic>
#include <future>
#include <memory>
#include <mutex>

namespace {

std::mutex g_mutex;
bool g_bStarted = false;
bool g_bSwitched = false;
bool g_bExited = false;
std::atomic<DriverReadHandle> g_hRead{0};
std::future<std::unique_ptr<CPulseMainLoop>> g_pendingConnection; // under g_mutex

// Main thread, g_mutex held: the virtual device's sink checked (and made) over the prepared
// connection, or over a new one when none was prepared or it did not come up.
void EnsureVirtualDeviceForStart()
{
  if (g_pendingConnection.valid()) {
    const std::unique_ptr<CPulseMainLoop> pLoop = g_pendingConnection.get();
    if (pLoop && pLoop->IsConnected()) {
      EnsureVirtualDevice(*pLoop);
      return;
    }
  }
  EnsureVirtualDevice();
}

} // namespace

void CRoutingLifecycle::PrepareConnection()
{
  std::lock_guard lock(g_mutex);
  if (g_bStarted || g_pendingConnection.valid())
    return;
  // Connection worker thread: only connects; the loop is used and closed by Start.
  g_pendingConnection = std::async(std::launch::async, [] {
    auto pLoop = std::make_unique<CPulseMainLoop>();
    pLoop->Connect("Calderwave");
    return pLoop;
  });
}

CRoutingLifecycle::EStart CRoutingLifecycle::Start()
{
  std::lock_guard lock(g_mutex);
  if (g_bStarted)
    return EStart::Started;
  g_bExited = false;
  // The analogue of an installed device driver: the sink may be missing after a server restart.
  EnsureVirtualDeviceForStart();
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
  if (g_pendingConnection.valid())
    g_pendingConnection.get(); // prepared but never used: closed here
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
