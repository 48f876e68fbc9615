#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A running watch on the sound server itself (see CWaveBackend::WatchServer): output devices that
// come and go, and the server going away and coming back. What happened is kept as flags that the
// owner takes on its own thread; the handler is called each time new flags are set. Destroying the
// watch ends it: no handler call once the destructor has returned.
class CWaveServerWatch {
public:
  enum EEvent : uint32_t {
    kDevicesChanged = 1u << 0,  // a sink was added or removed, or the server's default changed
    kServerRestarted = 1u << 1, // the connection was lost and made again: streams and modules are gone
    kLinksChanged = 1u << 2,    // a module ended: a monitor link may have ended with it
    kStreamsAdded = 1u << 3,    // a playback stream began
  };

  // The watch's own thread or the server's loop thread: no blocking, no sound-server calls;
  // typically posts a queued call to the owner's thread.
  using Handler = std::function<void()>;

  virtual ~CWaveServerWatch() = default;

  // The events since the last call (EEvent bits), clearing them. Any thread.
  virtual uint32_t TakeEvents() = 0;
  // Waits up to nTimeoutMs for the watch's first connection; true once it is connected. From then
  // on, a server that goes away and comes back is reported as kServerRestarted. Owner's thread.
  virtual bool WaitUntilConnected(int nTimeoutMs) = 0;

  // New playback streams of these programs (named as CWaveBackend::CProgram::strName) that start on
  // the sink strFromSink, or on no sink yet, are moved to the sink strToSink as soon as the server
  // reports them, on the watch's own connection, before the owner hears of them (kStreamsAdded);
  // a stream placed on another device stays there. No programs: nothing is moved. Owner's thread.
  virtual void SetStreamRedirect(std::vector<std::string> /*programs*/, std::string /*strFromSink*/,
                                 std::string /*strToSink*/)
  {
  }
};
