#pragma once

#include <future>
#include <memory>

class CPulseMainLoop;

// A sound-server connection opened ahead of the routing's start on a worker thread, so that its
// handshake overlaps the front end's other start-up work (e.g. the display connection). Nothing is
// asked of the server over it; CRouting::Start takes it for its first step. Made, moved and ended
// on the main thread; destroying an untaken one waits for the worker and closes the connection.
class CPreparedConnection {
public:
  // None: Start opens a connection of its own.
  CPreparedConnection() = default;
  CPreparedConnection(CPreparedConnection&&) = default;
  CPreparedConnection& operator=(CPreparedConnection&&) = default;
  ~CPreparedConnection();

  // Begins connecting on a worker thread.
  static CPreparedConnection Begin();

  // Whether a connection was begun and not taken yet.
  bool IsPending() const { return m_pending.valid(); }
  // Waits for the worker: the connected loop, or null when none was begun or the server did not
  // answer. Afterwards nothing is pending.
  std::unique_ptr<CPulseMainLoop> Take();

private:
  std::future<std::unique_ptr<CPulseMainLoop>> m_pending;
};
