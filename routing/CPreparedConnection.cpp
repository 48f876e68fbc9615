#include "CPreparedConnection.h"

#include "CPulseMainLoop.h"

CPreparedConnection::~CPreparedConnection() = default;

CPreparedConnection CPreparedConnection::Begin()
{
  CPreparedConnection prepared;
  // Connection worker thread: only connects; the loop is used and closed on the main thread.
  prepared.m_pending = std::async(std::launch::async, [] {
    auto pLoop = std::make_unique<CPulseMainLoop>();
    pLoop->Connect("Calderwave");
    return pLoop;
  });
  return prepared;
}

std::unique_ptr<CPulseMainLoop> CPreparedConnection::Take()
{
  if (!m_pending.valid())
    return nullptr;
  std::unique_ptr<CPulseMainLoop> pLoop = m_pending.get();
  if (!pLoop || !pLoop->IsConnected())
    return nullptr;
  return pLoop;
}
