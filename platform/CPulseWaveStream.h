#pragma once

#include "CFixedRing.h"
#include "CWaveFormat.h"
#include "CWaveStream.h"

#include <pulse/pulseaudio.h>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class CPulseMainLoop;
class CWaveClient;

// One open sink (output) or source (input) of the sound server's wave layer. Buffers are copied to
// the server as they are queued (output) or filled from the server's fragments (input); a queued
// output buffer is reported done once the server has played past its last byte, which paces the
// owner like a hardware device.
//
// The owner's threads queue buffers without the loop's lock: that lock is held by the loop thread
// for as long as it handles the server's messages, and the owner's thread, woken by a buffer done
// report from inside that handling, would otherwise wait for it on every buffer (a priority-
// inheriting lock, so each such wait is a round trip through the kernel). The queue has a lock of
// its own. On PulseAudio the server's target fill is one buffer less than the owner keeps queued,
// so a buffer handed back waits on our side and is written by the loop thread when the server next
// asks for more, in the same wake-up that reports the next buffer done; only when the server is
// already waiting (it ran short) is the loop thread woken for it, through an event counter. On
// PipeWire every buffer queued wakes the loop thread that way and is written at once.
class CPulseWaveStream final : public CWaveStream {
public:
  // The most buffers queued at once; the device threads keep six.
  static constexpr size_t kMaxQueuedBuffers = 16;

  CPulseWaveStream(std::shared_ptr<CPulseMainLoop> pLoop, bool bOutput, CWaveClient* pClient);
  ~CPulseWaveStream() override;

  // What one exchange with the server carries, in whole buffers of the owner's queue. Playback: one
  // buffer; each buffer handed back is refilled from the pipe's ring at once, and two buffers per
  // exchange add two buffers' length to the pipe's latency (median 80 -> 106 ms, maximum 82 -> 141 ms
  // on PulseAudio). Recording on PulseAudio: four buffers at a time (the virtual sink then renders,
  // and every recorder of its monitor wakes, four times less often, at the same latency); two buffers
  // of the queue always stay free for the owner to hand back. Recording on PipeWire: one buffer; with
  // two, the capture driver's recording of the same monitor came out garbled (a 440 Hz tone read as
  // 460-620 Hz) in two of three runs.
  static uint32_t TransferBytes(bool bOutput, bool bPipeWire, uint32_t nBufferBytes, uint32_t nQueuedBytes);

  // The server's sample format for a PCM wave format; false when it has none.
  static bool ToSampleSpec(const CWaveFormat& format, pa_sample_spec& spec);

  // Connects to the named device (empty: the server's default). Owner's thread, without the loop lock.
  uint32_t Connect(const std::string& strDevice, const pa_sample_spec& spec, uint32_t nBufferBytes,
                   uint32_t nQueuedBytes);

  // Owner's thread, without the loop lock: takes only the queue's own lock.
  uint32_t Queue(CWaveHeader& header) override;
  uint32_t Start() override;
  uint32_t Reset() override;
  uint32_t Close() override;

protected:
  bool IsQueued(const CWaveHeader& header) override;

private:
  // Buffers finished in one pass of a callback; reported after the queue's lock is let go, so the
  // woken owner does not find it taken.
  class CDoneList {
  public:
    explicit CDoneList(CPulseWaveStream& stream) : m_stream(stream) {}
    ~CDoneList() { Flush(); }
    CDoneList(const CDoneList&) = delete;
    CDoneList& operator=(const CDoneList&) = delete;
    // Caller holds the queue's lock only when the list has room (see Add's return).
    bool Add(CWaveHeader* pHeader)
    {
      m_apHeaders[m_nCount++] = pHeader;
      return m_nCount < m_apHeaders.size();
    }
    // Loop thread, without the queue's lock.
    void Flush();

  private:
    CPulseWaveStream& m_stream;
    std::array<CWaveHeader*, 8> m_apHeaders{};
    size_t m_nCount = 0;
  };

  struct CStreamUnref {
    void operator()(pa_stream* pStream) const { pa_stream_unref(pStream); }
  };

  struct CPending {
    CWaveHeader* pHeader = nullptr;
    uint64_t nEndByte = 0; // output: bytes written to the server up to and including this buffer
  };

  bool AcceptingLocked();
  // Owner's thread with the loop lock: the counter through which queued output buffers reach the
  // loop thread.
  bool OpenWriteWakeLocked();
  uint32_t FailLocked();
  // Owner's thread with the loop lock, right after the playback stream became ready.
  void RestartSinkIfAhead();
  void DisconnectLocked();
  // Loop thread or owner with the loop lock: hands every queued header back, oldest first (those
  // written to the server before those still waiting to be written).
  void CompleteAllLocked();

  // Loop thread: a lost device gives its buffers back so that the owner never waits for them.
  static void StateCallback(pa_stream* pStream, void* pUser);
  // Loop thread, queue lock held: writes the queued output buffers, oldest first, while the server
  // has room for a whole one; notes whether it is left waiting.
  void WriteUnwrittenLocked();
  // Loop thread: writes the output buffers the owner queued since the last time, in order.
  static void WriteWakeCallback(pa_mainloop_api*, pa_io_event*, int nFd, pa_io_event_flags_t, void* pUser);
  // Loop thread: the server asks for more, so it has played what it held beyond its target fill;
  // every buffer that ends at or before the played position is done.
  static void WriteCallback(pa_stream* pStream, size_t, void* pUser);
  // Loop thread: copies the recorded fragments into the queued buffers in order; a full buffer
  // is done. Sound that arrives while no buffer is queued is dropped, as a device would.
  static void ReadCallback(pa_stream* pStream, size_t, void* pUser);

  std::shared_ptr<CPulseMainLoop> m_pLoop;
  const bool m_bOutput;
  CWaveClient* const m_pClient;
  std::unique_ptr<pa_stream, CStreamUnref> m_pStream;
  int m_nWriteWakeFd = -1;             // output: counts buffers queued for the loop thread to write
  pa_io_event* m_pWriteWake = nullptr; // the loop's watch on m_nWriteWakeFd
  uint64_t m_nWrittenBytes = 0;        // loop thread
  uint32_t m_nBufferBytes = 0;         // output: the owner's buffer size
  bool m_bWriteOnAsk = false;          // output: a buffer queued waits for the server's next ask

  // Guards the queues and the headers' queued state between the owner's threads and the loop
  // thread. Together the two queues never hold more than kMaxQueuedBuffers (Queue refuses more).
  std::mutex m_queueMutex;
  bool m_bAccepting = false;
  // Output: the server has room for a buffer and none was left to write, so the next one queued
  // wakes the loop thread.
  bool m_bServerWaiting = true;
  CFixedRing<CPending, kMaxQueuedBuffers>
      m_pending; // input: queued; output: written to the server, oldest first
  CFixedRing<CWaveHeader*, kMaxQueuedBuffers> m_unwritten; // output: queued, not yet written
};
