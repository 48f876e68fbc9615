#pragma once

#include <mutex>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_operation;

// One connection to the sound server: a libpulse threaded main loop and its context.
// Every libpulse call on the context must be made with the loop locked (CPulseMainLoop::Lock);
// libpulse callbacks run on the loop's own thread with the lock held and should only record
// what happened and call Signal().
class CPulseMainLoop {
public:
  CPulseMainLoop();
  ~CPulseMainLoop();
  CPulseMainLoop(const CPulseMainLoop&) = delete;
  CPulseMainLoop& operator=(const CPulseMainLoop&) = delete;

  // Starts the loop and connects to the sound server named by the environment (PULSE_SERVER or
  // the user's runtime folder), never autospawning one. Returns false when no server answers
  // within nTimeoutMs. Call from any thread except the loop's own, without the lock.
  bool Connect(const char* szClientName, int nTimeoutMs = 3000);

  bool IsConnected() const;

  // Closes the connection and stops the loop's thread; afterwards no callback runs any more. Also
  // done by the destructor. Call without the lock, from any thread except the loop's own.
  void Disconnect();

  pa_threaded_mainloop* Loop() const { return m_pLoop; }
  pa_context* Context() const { return m_pContext; }

  void Lock();
  void Unlock();
  // Waits for a Signal() from a callback; the lock must be held.
  void Wait();
  // Wakes the waiter; called from libpulse callbacks on the loop thread.
  void Signal();

  // Whether the server is PipeWire's (its PulseAudio service) rather than PulseAudio: asked once
  // per connection, then remembered. The lock must be held.
  bool IsPipeWireServer();

  // Waits until an operation has finished and releases it; the lock must be held.
  // Returns false for a null operation (the call failed at once).
  bool WaitForOperation(pa_operation* pOp);

  // Holds the loop's lock for a scope.
  class Guard {
  public:
    explicit Guard(CPulseMainLoop& loop) : m_loop(loop) { m_loop.Lock(); }
    ~Guard() { m_loop.Unlock(); }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

  private:
    CPulseMainLoop& m_loop;
  };

private:
  pa_threaded_mainloop* m_pLoop = nullptr;
  pa_context* m_pContext = nullptr;
  int m_nPipeWire = -1; // under the lock: -1 not asked yet, else 0 or 1
};
