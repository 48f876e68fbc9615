#pragma once

#include "CWaveServerWatch.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CPulseMainLoop;
struct pa_context;

// Watches the sound server on a connection of its own: output devices (sinks) that come and go,
// and the server itself going away and coming back (a restarted server). Reconnects by itself
// after the server is lost.
class CPulseServerWatch : public CWaveServerWatch {
public:
  // Starts watching at once (the first connection is made on the watcher's thread).
  explicit CPulseServerWatch(Handler handler = {});
  // Stops the thread and closes the connection.
  ~CPulseServerWatch() override;
  CPulseServerWatch(const CPulseServerWatch&) = delete;
  CPulseServerWatch& operator=(const CPulseServerWatch&) = delete;

  uint32_t TakeEvents() override { return m_nEvents.exchange(0); }
  // Whether the watch is connected now. Any thread.
  bool IsConnected() const { return m_bConnected.load(); }
  bool WaitUntilConnected(int nTimeoutMs) override;

  void SetStreamRedirect(std::vector<std::string> programs, std::string strFromSink,
                         std::string strToSink) override;

  // Loop thread: called by the subscription with the event's facility and type.
  void OnServerEvent(uint32_t nEventBits);
  // Loop thread, lock held: a playback stream began; moved when the redirect says so.
  void OnNewStream(pa_context* pContext, uint32_t nIndex);
  // The redirect as it is now (programs empty: none). Any thread.
  struct CRedirect {
    std::vector<std::string> programs;
    std::string strFromSink;
    std::string strToSink;
  };
  CRedirect Redirect() const;
  // One new stream on its way through the redirect: its program and sink are asked for, then (when it
  // plays on a sink) that sink's name. Loop thread; kept by the watch until its last callback has run
  // (bDone) or the connection ends (a cancelled request gets no callback).
  struct CRedirectedStream {
    CRedirect redirect;
    uint32_t nIndex = 0;
    bool bHandedOn = false; // the sink's name was asked for: that callback finishes it
    bool bDone = false;
  };
  // Loop thread: the connection failed or was closed by the server.
  void OnConnectionLost();

private:
  // Watcher thread: connects, notices a lost connection and connects again, until stopped.
  void Run();
  // Watcher thread: tells the server, on this connection, that the device the redirect moves from
  // is the default (see the notes there).
  void TellDefault(CPulseMainLoop& loop);

  Handler m_handler;
  std::atomic<uint32_t> m_nEvents{0};
  std::atomic<bool> m_bConnected{false};
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_connectedChanged;
  bool m_bStop = false;           // guarded by m_mutex
  bool m_bConnectionLost = false; // guarded by m_mutex
  bool m_bTellDefault = false;     // guarded by m_mutex: a redirect was set
  std::thread m_thread;
  mutable std::mutex m_redirectMutex;
  CRedirect m_redirect; // guarded by m_redirectMutex
  // Loop thread (the watch's thread once the connection is gone).
  std::vector<std::unique_ptr<CRedirectedStream>> m_redirecting;
};
