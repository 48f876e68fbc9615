#pragma once

#include "CBuffer.h"
#include "CSoundIn.h"
#include "CSoundOut.h"
#include "CWaveActivityClient.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CWaveActivityWatch;
class CWaveBackend;

// What CPipe::Start found.
enum class EPipeStart {
  Started,        // the pipe runs (a device that failed to open has been reported)
  NoVirtualInput, // no wave input named with "Brindlecast": the caller restores and ends with code 1
};

// The monitoring pipe: records the virtual device's wave input and plays the same sound on the
// user's real output, through a ring of twelve 2048-byte blocks (512 frames of 16-bit stereo at
// 44100 Hz) guarded by one lock. The output holds back until six blocks have been captured.
// The routing (CRouting) owns the one current pipe; made, started and ended on the main thread.
//
// While nothing plays into the virtual device (no unpaused playback stream on it, as the wave
// layer's watch reports), the pipe rests: after kRestAfterMs both devices are stopped, so that
// neither the sound server nor the virtual device runs for nothing. When a stream starts, the pipe
// wakes: the ring is prepared as at Start, the input starts first with pass-through set, then the
// output, whose prefill holds back for the first six recorded blocks and plays them (at Start it
// plays six silent buffers). A wave layer that cannot watch leaves the pipe running. Resting and
// waking run on the pipe's own rest thread.
class CPipe : private CWaveActivityClient {
public:
  static constexpr int kRingSlots = 60;
  static constexpr int kRingLength = 12;
  static constexpr int kHoldBackBlocks = 6;
  static constexpr int kBlockFrames = 512;
  // How long the output waits for the first captured blocks before it plays silence and tries
  // again at its next buffer: a device that never delivers must not hold the thread.
  static constexpr int kHoldBackWaitMs = 1000;
  // How long nothing must play before the pipe rests: the tail of the last sound (the ring, the
  // output's queue) is heard out, and a player moving to its next track does not close the pipe.
  static constexpr int kRestAfterMs = 2000;

  // Makes both threads (output first), devices closed, on the given wave layer. The ring's slots
  // get their memory from pAllocateSlot (null: new[]).
  explicit CPipe(CWaveBackend& backend, CBuffer::Allocate pAllocateSlot = nullptr);
  ~CPipe() override;
  CPipe(const CPipe&) = delete;
  CPipe& operator=(const CPipe&) = delete;

  // Chooses the output device by the saved playback device name and the input by "Brindlecast",
  // then starts the input and the output. An output named strAvoidedOutput (one that failed) is
  // passed over for the next acceptable one, unless there is none. Returns NoVirtualInput, opening
  // nothing, when there is no virtual input. Main thread, once per pipe.
  EPipeStart Start(const std::string& strAvoidedOutput = {});
  // Sound thread of the failing device, once per device: a device of the pipe failed under it (see
  // CSoundDevice::SetFailureHandler). No device calls and no waiting there. Set before Start.
  void SetFailureHandler(std::function<void()> handler) { m_failureHandler = std::move(handler); }
  // Whether the output or the input failed since the pipe started. Any thread.
  bool OutputFailed() const { return m_soundOut.HasFailed(); }
  bool InputFailed() const { return m_soundIn.HasFailed(); }
  // Stops both devices and ends the pass-through; the destructor ends the threads. Main thread.
  void Stop();
  // Whether the pipe rests (its devices stopped because nothing plays). Any thread.
  bool IsResting() const { return m_bResting.load(); }
  // Times the pipe woke from resting. Any thread.
  uint64_t WakeCount() const { return m_nWakes.load(); }

  // Blocks the input dropped because the output had not taken the slot yet, and times the output
  // found no block and played its buffer's last block again. Any thread.
  uint64_t DroppedBlocks() const { return m_nDroppedBlocks.load(); }
  uint64_t RepeatedBlocks() const { return m_nRepeatedBlocks.load(); }

  CSoundOut m_soundOut;
  CSoundIn m_soundIn;
  std::atomic<int32_t> m_nBlocksDelivered{0}; // changed under m_ringLock, read without it
  int32_t m_nRingLength = kRingLength;
  std::mutex m_ringLock;                                   // guards the slots and both indices
  std::array<std::unique_ptr<CBuffer>, kRingSlots> m_ring; // the first m_nRingLength are used
  int32_t m_nReadIndex = 0;
  int32_t m_nWriteIndex = 0;
  std::atomic<bool> m_bPassThrough{false};
  std::atomic<bool> m_bStopping{false}; // set first when the pipe stops: ends the output's wait
  int m_nInputDevice = -1;
  int m_nOutputDevice = -1;
  std::atomic<uint64_t> m_nDroppedBlocks{0};
  std::atomic<uint64_t> m_nRepeatedBlocks{0};

  // Prepares the ring and starts the input. Main thread.
  void StartPipeInput();
  // Empties the ring as at start: write index 0, fresh slots, no block delivered. Main thread or
  // the rest thread, devices stopped.
  void PrepareRing();
  // Input thread: one recorded block into the ring (while passing through). No waiting under the lock.
  static int PipeInputCallback(CBuffer* pBlock, void* pContext);
  // Output thread (and the main thread for the six buffers of the output's start): fills the buffer
  // with the next block of the ring. Waits, bounded, for the first six blocks; never under the lock.
  static int PipeOutputCallback(CBuffer* pBuffer, void* pContext);

private:
  // Watch's thread: records whether something plays and wakes the rest thread.
  void OnWaveActivity(bool bPlaying) override;
  // Rest thread: watches the input's activity; rests after kRestAfterMs without sound, wakes when
  // sound starts, until told to end; the watch ends with it.
  void RestLoop();
  // Rest thread: both devices stopped, pass-through clear.
  void Rest();
  // Rest thread: the ring prepared, the input started, then the output (see above).
  void Wake();
  // Main thread: ends the rest thread and its watch (a rest or wake under way is finished first).
  void EndRestThread();

  CWaveBackend& m_backend;
  const CBuffer::Allocate m_pAllocateSlot;
  std::function<void()> m_failureHandler;
  std::thread m_restThread;
  std::mutex m_restMutex;
  std::condition_variable m_restChanged;
  bool m_bSoundPlaying = true; // under m_restMutex: the watch's last report
  bool m_bEndRest = false;     // under m_restMutex
  std::atomic<bool> m_bResting{false};
  std::atomic<uint64_t> m_nWakes{0};
};

// The output device pattern: the first min(n, 31) - 1 characters of the first line (at most 99
// characters) of "PlayDev.ini"; empty when the file cannot be read.
std::u16string ReadOutputDevicePattern();
// The output device for the product names: the first one without "Brindlecast", "virtual" or
// "fake" whose name contains the pattern, else the first acceptable one, else 0.
int ChooseOutputDevice(const std::vector<std::string>& names, const std::u16string& strPattern);
// The input device: the first whose name contains "Brindlecast" and not "MIDI" in any case; -1
// when there is none.
int ChooseInputDevice(const std::vector<std::string>& names);
