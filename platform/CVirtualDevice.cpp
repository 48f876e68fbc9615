#include "CVirtualDevice.h"

#include "CPulseMainLoop.h"
#include "PulseRequests.h"

#include <pulse/pulseaudio.h>

#include <cstdint>

namespace {

constexpr uint32_t kNoIndex = PA_INVALID_INDEX;

// What a sink lookup found; filled on the loop thread, read after the operation ended.
struct SinkLookup {
  CPulseMainLoop* pLoop = nullptr;
  bool bFound = false;
  uint32_t nOwnerModule = kNoIndex;
};

// Loop thread: records the sink, if any, and wakes the waiter. No blocking calls here.
void SinkInfoCallback(pa_context*, const pa_sink_info* pInfo, int nEol, void* pUser)
{
  auto* pLookup = static_cast<SinkLookup*>(pUser);
  if (nEol == 0 && pInfo) {
    pLookup->bFound = true;
    pLookup->nOwnerModule = pInfo->owner_module;
  }
  if (nEol != 0)
    pLookup->pLoop->Signal();
}


// Lock held by the caller.
SinkLookup LookUpSink(CPulseMainLoop& loop)
{
  SinkLookup lookup;
  lookup.pLoop = &loop;
  loop.WaitForOperation(pa_context_get_sink_info_by_name(loop.Context(), CVirtualDevice::SinkName,
                                                         SinkInfoCallback, &lookup));
  return lookup;
}

} // namespace

bool EnsureVirtualDevice(CPulseMainLoop& loop)
{
  if (!loop.IsConnected())
    return false;
  CPulseMainLoop::Guard guard(loop);
  if (LookUpSink(loop).bFound)
    return true;

  CModuleLoadRequest load{&loop, kNoIndex};
  for (const char* szArguments :
       {CVirtualDevice::ModuleArguments, CVirtualDevice::BasicModuleArguments}) {
    loop.WaitForOperation(pa_context_load_module(loop.Context(), "module-null-sink", szArguments,
                                                 ModuleLoadCallback, &load));
    if (load.nIndex != kNoIndex)
      break;
  }
  const SinkLookup after = LookUpSink(loop);
  // Another program may have loaded the sink between our lookup and our load; the server then names
  // our copy "brindlecast_recorder.2". Unload ours so that exactly one virtual device remains.
  if (load.nIndex != kNoIndex && after.bFound && after.nOwnerModule != load.nIndex) {
    CSuccessRequest unload{&loop, false};
    loop.WaitForOperation(pa_context_unload_module(loop.Context(), load.nIndex, SuccessCallback, &unload));
  }
  return after.bFound;
}

bool EnsureVirtualDevice()
{
  CPulseMainLoop loop;
  if (!loop.Connect("Calderwave"))
    return false;
  return EnsureVirtualDevice(loop);
}
