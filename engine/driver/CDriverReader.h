#pragma once

// One read mode of the capture driver.

#include "CByteRing.h"
#include "CCaptureRing.h"
#include "CaptureDriverApi.h"

#include <pulse/mainloop-api.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

class CPipeWireCapture;
class CPulseMainLoop;
struct pa_context;
struct pa_stream;
struct pa_sink_info;
struct pa_sink_input_info;

// One read mode of the capture driver: a connection of its own to the sound server that records the
// virtual device's monitor as 16-bit stereo at the sink's rate, on the connection's own thread, and
// keeps what the virtual device received for the capture thread to collect.
//
// Audio is taken in only while at least one playback stream is connected to the virtual sink (plus a
// short grace period after the last one leaves, so the end of its sound, still on its way through the
// monitor, is not cut off). The monitor of an idle null sink is endless silence that the device never
// received. The serial changes when sound starts on the idle device; a stream joining one that plays
// keeps it.
//
// Resting: while nobody polls (no recording, or a pause) and nothing plays into the virtual sink,
// what the monitor gives is silence that the next recording drops anyway. After kRestAfterMs of
// that, the monitor stream is closed, so that an idle server and this connection can sleep; the next
// poll, or a playback stream joining the sink, opens it again at once. A recording polls every 80 ms
// (at least every half second while nothing arrives) and never lets it rest, whatever plays or does not.
//
// What the server threw away: the server keeps a record stream's audio in a queue of bounded length
// while this connection does not read it (the whole process stopped, a machine that swaps); once
// that queue is full, the server drops audio. The server says nothing of it, so the connection
// compares: when audio arrives after a pause in arrivals of at least kStallMs, the backlog that
// follows is counted until arrivals come at their usual pace again; when the backlog filled the
// server's queue and falls short of the time that passed by more than kStallMarginMs, the shortfall
// is counted as lost, like audio the full buffer below had to give up. (A pause without a full
// queue is the server's source at rest: nothing played, nothing lost.) A PipeWire stream keeps no
// such queue: the cycles its process missed while the graph went on are counted instead (see
// CPipeWireCapture).
//
// A sleeping sink: a sink whose streams play nothing (a paused player keeps its stream) may sleep:
// suspended, or on PipeWire idle whenever nothing but passive streams (the monitoring link) keeps
// the graph running. The monitor then delivers nothing, though the time is silence for the
// recording (its silence split and the short-track rule count it). While a stream is
// connected, the sink is reported asleep (suspended; idle on PipeWire, where an idle sink renders
// nothing) and no audio arrived for kSleepFillMs, each poll adds the silence of the time since the
// last audio, by the clock, under the current serial; the first audio after the sleep adds the time
// since the last poll's silence that it does not cover itself. A sink that renders delivers on its own, so a
// late delivery is never doubled by silence of the same time.
//
// Nothing plays (PipeWire): the sink is recorded through PipeWire's own interface, by a stream
// whose links are passive (CPipeWireCapture), so the graph may sleep while a recording waits for
// sound, and the cycle that wakes the sink delivers to the stream as well: nothing of a sound's
// beginning waits for a request of ours. Such a stream delivers nothing while the sink sleeps, so
// a last stream's grace ends by the clock there, when no delivery ended it. (PulseAudio's monitor of
// an idle null sink costs little, and its sinks wake without asking; there the monitor is recorded
// through the server, as on a PipeWire machine without libpipewire.)
//
// Buffering between polls: up to kBufferMs of audio at the highest rate (longer at lower rates).
// However late a poll comes, it gets everything still buffered. When the buffer is full, the oldest
// audio gives way and the loss is reported in the next block's Reserved word. Audio that played while
// nobody recorded (not recording, or paused) is the caller's to drop when it starts listening again.
class CDriverReader {
public:
  static constexpr int64_t kBufferMs = 4000;
  static constexpr int64_t kFreshMs = 250; // idle audio kept for a stream's first sound
  static constexpr int64_t kGraceMs = 500;
  static constexpr int64_t kFragmentMs = 80;
  static constexpr int32_t kMaxBufferedRateHz = 192000;
  static constexpr int32_t kFrameBytes = 4; // 16-bit stereo
  static constexpr int kReconnectPauseMs = 1000;
  static constexpr int64_t kRestAfterMs = 10000;
  static constexpr int64_t kStallMs = 500;
  static constexpr int64_t kStallMarginMs = 250;
  static constexpr int64_t kSleepFillMs = 500;
  static constexpr int64_t kLinkWaitMs = 3000; // the longest Start waits for the stream's link

  // nServerQueueMs: the longest audio the server is asked to keep for a stalled connection (0: the
  // server's own limit, several seconds).
  explicit CDriverReader(int64_t nRestAfterMs = kRestAfterMs, int64_t nServerQueueMs = 0);
  ~CDriverReader();
  CDriverReader(const CDriverReader&) = delete;
  CDriverReader& operator=(const CDriverReader&) = delete;

  // Connects, makes sure the virtual device exists and starts recording its monitor. Returns false
  // when no sound server answers. UI thread; blocks for at most a few seconds.
  bool Start();

  // Capture thread: fills *pBlock with the audio that arrived since the last call (one serial and
  // format per block). Returns false when there is nothing new. Takes only the buffer's mutex, never
  // the sound server's lock, so it cannot wait behind the server.
  bool Get(DriverAudioBlock* pBlock);

  // True while the connection to the server is lost (a reconnection is tried every second).
  bool IsServerGone() const { return m_bServerGone.load(); }

  // True while the monitor stream rests (see above).
  bool IsResting() const { return m_bResting.load(); }

private:
  enum class EActivity { Idle, Active, Grace };

  // Everything below runs on the connection's thread (libpulse callbacks, lock held) or with the
  // lock held; none of it may block or wait on the capture thread.
  static void OnContextState(pa_context* pContext, void* pUser);
  static void OnSubscription(pa_context* pContext, int nEvent, uint32_t nIndex, void* pUser);
  static void OnSinkInfo(pa_context* pContext, const pa_sink_info* pInfo, int nEol, void* pUser);
  static void OnSinkInputInfo(pa_context* pContext, const pa_sink_input_info* pInfo, int nEol, void* pUser);
  static void OnStreamRead(pa_stream* pStream, size_t nBytes, void* pUser);
  static void OnStreamState(pa_stream* pStream, void* pUser);
  static void OnWakeRequest(pa_mainloop_api* pApi, pa_io_event* pEvent, int nFd, pa_io_event_flags_t nEvents,
                            void* pUser);
  static void OnRestCheck(pa_mainloop_api* pApi, pa_time_event* pEvent, const struct timeval* pTime,
                          void* pUser);
  static void OnGraceEnd(pa_mainloop_api* pApi, pa_time_event* pEvent, const struct timeval* pTime,
                         void* pUser);
  static void OnNativeEvent(pa_mainloop_api* pApi, pa_io_event* pEvent, int nFd, pa_io_event_flags_t nEvents,
                            void* pUser);

  bool Connect(int nTimeoutMs);
  void TearDown();
  void ReconnectLoop();

  void AdoptSink(const pa_sink_info& info);
  void ForgetSink();
  bool OpenStream();
  void CloseStream();
  bool HasStream() const { return m_pStream || m_pNative; }
  bool StreamConnecting() const;
  void LookUpSinkAgain();
  void RestIfUnused();
  void WakeUp();
  void ListSinkInputs();
  void UpdateActivity();
  void TakeCaptured(const uint8_t* pData, size_t nBytes);
  void NoteArrival(int64_t nNowMs, size_t nBytes);
  void PushToPreRoll(const uint8_t* pData, size_t nBytes);
  void FlushPreRoll(int64_t nNowMs);
  void NoteSinkState(int nState);
  void UpdateSleep(int64_t nNowMs);
  void FillSleepingTime(int64_t nNowMs);

  std::unique_ptr<CPulseMainLoop> m_pLoop;

  // Connection thread's state (lock held).
  pa_stream* m_pStream = nullptr;              // the monitor through the server, or
  std::unique_ptr<CPipeWireCapture> m_pNative; // the sink through PipeWire (see "Nothing plays")
  pa_io_event* m_pNativeEvent = nullptr;       // m_pNative has something to hand over
  std::vector<uint8_t> m_vNative;              // what it handed over last
  bool m_bLinkWaitOver = false;                // Start waited long enough for the link
  uint32_t m_nSinkIndex;
  int32_t m_nSampleRateHz = 0;
  std::string m_strMonitor; // the virtual sink's monitor source
  pa_io_event* m_pWakeEvent = nullptr;
  pa_time_event* m_pRestCheck = nullptr;
  pa_time_event* m_pGraceEnd = nullptr;
  std::set<uint32_t> m_setInputs; // playback streams on the virtual sink
  EActivity m_activity = EActivity::Idle;
  size_t m_nGraceBytesLeft = 0;
  uint32_t m_nSerial = 0;
  // Arrivals (see "What the server threw away"): the last one, the start of a backlog after a
  // stall (0 when none is counted) and the bytes of that backlog so far.
  const int64_t m_nServerQueueMs;
  int64_t m_nLastArrivalMs = 0;
  int64_t m_nBacklogFromMs = 0;
  size_t m_nBacklogBytes = 0;
  CByteRing m_preRoll; // the newest idle audio, in case a stream's first sound arrives before we
                       // learn that the stream is ours

  std::atomic<bool> m_bServerGone{false};

  // Resting. m_nLastPollMs and m_bResting are written on both sides in an order that lets either the
  // poll see the rest or the rest see the poll; a poll that finds the stream resting writes to
  // m_nWakeFd once, which wakes the connection's thread.
  const int64_t m_nRestAfterMs;
  std::atomic<int64_t> m_nLastPollMs{0};
  std::atomic<bool> m_bResting{false};
  std::atomic<bool> m_bWakeAsked{false};
  int m_nWakeFd = -1;

  // The reconnecting thread: wakes when the server went away, and is the only one to replace m_pLoop
  // after Start.
  std::thread m_reconnector;
  std::mutex m_reconnectMutex;
  std::condition_variable m_reconnectWake;
  bool m_bStopping = false; // guarded by m_reconnectMutex

  // Shared between the connection's thread (Push) and the capture thread (Get).
  std::mutex m_mutex;
  CCaptureRing m_ring;
  std::vector<uint8_t> m_vOut; // the buffer the last block's Data points into
  // A sleeping sink (see above), set by the connection's thread and filled by the polls.
  struct CSleep {
    bool bSleeping = false; // a stream is connected and the sink renders nothing
    uint32_t nSerial = 0;
    int32_t nSampleRateHz = 0;
    int64_t nFilledToMs = 0; // the time up to which audio or silence is in the buffer
    bool bSlept = false;     // the sink slept since the last audio (its first audio fills the rest)
  };
  CSleep m_sleep;
  bool m_bPipeWire = false;     // the server is PipeWire's (asked on connecting)
  bool m_bSinkAsleep = false;   // connection thread: the sink's state says it renders nothing
  int64_t m_nActiveSinceMs = 0; // connection thread: when the playing streams began
};
