#pragma once

// For tests of code that must never wait on a FIFO someone put in its way.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>

// Runs the step and says whether it ended within 5 s; a step that waits on the FIFO strFifo is let
// go (a writer and a reader come and go) before false is returned, so that the test can go on.
inline bool EndsInTime(const std::function<void()>& step, const std::string& strFifo)
{
  auto done = std::async(std::launch::async, step);
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
    return true;
  const int nFd = open(strFifo.c_str(), O_RDWR | O_NONBLOCK);
  if (nFd >= 0)
    close(nFd);
  done.wait();
  return false;
}
