#pragma once

// The virtual sink's sound through PipeWire's own interface.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct pw_stream;
struct pw_thread_loop;

// A record stream of the virtual sink's output on PipeWire, 16-bit stereo at the sink's rate, on a
// thread of its own. Its links are passive: it never keeps the graph running, and it stays linked
// while the graph sleeps, so the first cycle that wakes the sink delivers to it as well. No request
// of ours stands between a program's first sound and this stream, however busy the machine is.
// (The server's PulseAudio service cannot offer this: a passive record stream of that service
// misses the sound that wakes its sink.)
//
// Audio is handed over through a buffer of its own: Take collects it from another thread, and the
// notification descriptor becomes readable whenever something new (audio or a change of state)
// waits there. libpipewire is loaded at run time; a machine without it has no PipeWire server.
class CPipeWireCapture {
public:
  enum class EState { Connecting, Ready, Failed };

  // The PipeWire server that serves the PulseAudio server named (PULSE_SERVER's value; null or empty:
  // the session's own). PipeWire keeps its socket beside its PulseAudio service's, in the same
  // runtime folder: <folder>/pipewire-0 beside <folder>/pulse/native. The result is "" for the
  // session's own server, a socket's path, or nothing when the server named is not a local socket
  // of that layout (a server on another machine, say): then no PipeWire server is known to serve it.
  static std::optional<std::string> RemoteForPulseServer(const char* szPulseServer);

  // Null when libpipewire cannot be loaded or the stream cannot be made. strRemote as above;
  // nFragmentFrames is the period the stream asks the graph for.
  static std::unique_ptr<CPipeWireCapture> Open(const std::string& strRemote, const char* szSinkName,
                                                const char* szClientName, int32_t nSampleRateHz,
                                                uint32_t nFragmentFrames);
  ~CPipeWireCapture();
  CPipeWireCapture(const CPipeWireCapture&) = delete;
  CPipeWireCapture& operator=(const CPipeWireCapture&) = delete;

  // Readable while audio or a change of state waits; Take empties it.
  int NotifyFd() const { return m_nNotifyFd; }

  // Replaces vOut's content with the audio that arrived since the last call (whole frames) and returns
  // the bytes of audio that were lost meanwhile: what the hand-over buffer had no room for, and the
  // graph's cycles this stream missed while the graph went on without it (a stalled process).
  // Any thread.
  size_t Take(std::vector<uint8_t>& vOut);

  // Ready once the stream is in the graph; Failed once it lost the sink or the server.
  EState State() const { return m_state.load(); }

private:
  friend struct CPipeWireCaptureEvents;

  CPipeWireCapture() = default;
  void Process();
  void CountStall(size_t nArrivedBytes);
  void Notify();

  static constexpr size_t kFrameBytes = 4;                             // 16-bit stereo
  static constexpr size_t kMaxWaitingBytes = 4 * 192000 * kFrameBytes; // 4 s at the highest rate
  static constexpr int64_t kStallMs = 500; // a gap between cycles that counts as missed cycles

  int32_t m_nSampleRateHz = 0;

  pw_thread_loop* m_pLoop = nullptr;
  pw_stream* m_pStream = nullptr;
  int m_nNotifyFd = -1;
  std::atomic<EState> m_state{EState::Connecting};
  // The loop's thread: the graph's clock at the last delivery, and the monotonic time of that cycle.
  uint64_t m_nLastTicks = 0;
  int64_t m_nLastNowNs = 0;

  std::mutex m_mutex;
  std::vector<uint8_t> m_vWaiting; // guarded by m_mutex
  size_t m_nLostBytes = 0;         // guarded by m_mutex
};
