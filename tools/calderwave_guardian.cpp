// calderwave-guardian: started by Calderwave (see CGuardian); not meant to be run by hand. Reads the
// routing's lines on standard input; when input ends while the default output is switched and not
// yet restored, or while MovedStreams lists streams moved for a choice of programs (the program
// died), puts the user's output, the streams on the virtual device and the moved streams back, as the
// program's own exit would, and ends. A server that does not answer (frozen, restarting) is
// asked again, for up to kRestoreTimeout; the guardian says it restored the output only once the
// server names that output as the default. Holds the instance lock (descriptor 3) until then.
#include "CGuardian.h"
#include "CWavePulseBackend.h"
#include "EndpointSwitcher.h"
#include "MovedStreams.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr auto kRestoreTimeout = std::chrono::seconds(60);
constexpr auto kRetryPause = std::chrono::seconds(1);
constexpr int kMovedTries = 3;

} // namespace

int main(int argc, char** argv)
{
  if (argc > 1) {
    std::fprintf(stderr, "%s: started by Calderwave; takes no options\n", argv[0]);
    return 2;
  }
  // Only our standard input and the lock: nothing else of the program's stays open here.
  close_range(4, ~0U, 0);
  // Closing the terminal or the session must not end the guardian before it has done its work.
  std::signal(SIGHUP, SIG_IGN);
  std::signal(SIGINT, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);

  bool bSwitched = false;
  std::string strLine;
  char buffer[256];
  for (;;) {
    const ssize_t nRead = read(STDIN_FILENO, buffer, sizeof buffer);
    if (nRead < 0 && errno == EINTR)
      continue;
    if (nRead <= 0)
      break;
    for (ssize_t i = 0; i < nRead; ++i) {
      strLine.push_back(buffer[i]);
      if (buffer[i] != '\n')
        continue;
      if (strLine == CGuardian::kSwitched)
        bSwitched = true;
      else if (strLine == CGuardian::kRestored)
        bSwitched = false;
      strLine.clear();
    }
    if (strLine.size() > 64)
      strLine.clear(); // not a line of ours
  }
  std::vector<CMovedStream> moved = ReadMovedStreams();
  if (!bSwitched && moved.empty())
    return 0;
  // Each try on a new connection: one to a server that stopped answering is of no more use.
  const auto deadline = std::chrono::steady_clock::now() + kRestoreTimeout;
  int nMovedTries = 0;
  for (;;) {
    CWavePulseBackend backend;
    // The monitoring link must go first: it plays the virtual device on the output being restored.
    backend.RemoveLeftoverMonitorLinks();
    if (bSwitched && RestorePlaybackDevice(backend)) {
      std::fprintf(stderr,
                   "calderwave-guardian: Calderwave ended without restoring the sound output; restored it\n");
      bSwitched = false;
    }
    // After the default: a stream that follows it again goes to the user's output.
    // A stream that is put back twice is heard moving twice: a few tries only.
    if (!bSwitched && !moved.empty() && ++nMovedTries <= kMovedTries) {
      const bool bBack = ReturnMovedStreams(backend, moved) == 0;
      if (bBack || nMovedTries == kMovedTries) {
        std::fprintf(stderr,
                     "calderwave-guardian: Calderwave ended without putting back the streams it moved; %s\n",
                     bBack ? "put them back" : "some of them could not be put back");
        WriteMovedStreams({});
        moved.clear();
      }
    }
    if (!bSwitched && moved.empty())
      return 0;
    if (std::chrono::steady_clock::now() + kRetryPause >= deadline)
      break;
    std::this_thread::sleep_for(kRetryPause);
  }
  std::fprintf(stderr,
               "calderwave-guardian: Calderwave ended without restoring the sound output, and the sound "
               "server did not take it back within %lld s: the default output may still be \"Brindlecast "
               "Recorder\"; choose your output in the sound settings\n",
               static_cast<long long>(kRestoreTimeout.count()));
  return 1;
}
