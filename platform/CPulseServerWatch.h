#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class CPulseMainLoop;

// Watches the sound server on a connection of its own: output devices (sinks) that come and go,
// and the server itself going away and coming back (a restarted server). What happened is kept as
// flags that the owner takes on its own thread; a handler, when given, is called each time new
// flags are set, so the owner can schedule that. Reconnects by itself after the server is lost.
class CPulseServerWatch {
public:
  enum EEvent : uint32_t {
    kDevicesChanged = 1u << 0,  // a sink was added or removed, or the server's default changed
    kServerRestarted = 1u << 1, // the connection was lost and made again: streams and modules are gone
  };

  // Watcher thread or the server's loop thread: no blocking, no sound-server calls; typically posts
  // a queued call to the owner's thread.
  using Handler = std::function<void()>;

  // Starts watching at once (the first connection is made on the watcher's thread).
  explicit CPulseServerWatch(Handler handler = {});
  // Stops the thread and closes the connection.
  ~CPulseServerWatch();
  CPulseServerWatch(const CPulseServerWatch&) = delete;
  CPulseServerWatch& operator=(const CPulseServerWatch&) = delete;

  // The events since the last call (EEvent bits), clearing them. Any thread.
  uint32_t TakeEvents() { return m_nEvents.exchange(0); }
  // Whether the watch is connected now. Any thread.
  bool IsConnected() const { return m_bConnected.load(); }
  // Waits up to nTimeoutMs for the first connection; returns IsConnected(). From then on, a server
  // that goes away and comes back is reported as kServerRestarted. Owner's thread.
  bool WaitUntilConnected(int nTimeoutMs);

  // Loop thread: called by the subscription with the event's facility and type.
  void OnServerEvent(uint32_t nEventBits);

private:
  // Watcher thread: connects, notices a lost connection and connects again, until stopped.
  void Run();

  Handler m_handler;
  std::atomic<uint32_t> m_nEvents{0};
  std::atomic<bool> m_bConnected{false};
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_connectedChanged;
  bool m_bStop = false; // guarded by m_mutex
  std::thread m_thread;
};
