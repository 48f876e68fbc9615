#pragma once

#include "CBuffer.h"
#include "CSoundIn.h"
#include "CSoundOut.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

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
class CPipe {
public:
  static constexpr int kRingSlots = 60;
  static constexpr int kRingLength = 12;
  static constexpr int kHoldBackBlocks = 6;
  static constexpr int kBlockFrames = 512;
  // How long the output waits for the first captured blocks before it plays silence and tries
  // again at its next buffer: a device that never delivers must not hold the thread.
  static constexpr int kHoldBackWaitMs = 1000;

  // Makes both threads (output first), devices closed, on the given wave layer. The ring's slots
  // get their memory from pAllocateSlot (null: new[]).
  explicit CPipe(CWaveBackend& backend, CBuffer::Allocate pAllocateSlot = nullptr);
  virtual ~CPipe();
  CPipe(const CPipe&) = delete;
  CPipe& operator=(const CPipe&) = delete;

  // Chooses the output device by the saved playback device name and the input by "Brindlecast",
  // then starts the input and the output. Returns NoVirtualInput, opening nothing, when there is
  // no virtual input. Main thread, once per pipe.
  EPipeStart Start();
  // Stops both devices and ends the pass-through; the destructor ends the threads. Main thread.
  void Stop();

  // Blocks the input dropped because the output had not taken the slot yet, and times the output
  // found no block and played its buffer's last block again. Any thread.
  uint64_t DroppedBlocks() const { return m_nDroppedBlocks.load(); }
  uint64_t RepeatedBlocks() const { return m_nRepeatedBlocks.load(); }

  CSoundOut m_soundOut;
  CSoundIn m_soundIn;
  std::atomic<int32_t> m_nBlocksDelivered{0}; // changed under m_ringLock, read without it
  int32_t m_nRingLength = kRingLength;
  std::mutex m_ringLock;                                    // guards the slots and both indices
  std::array<std::unique_ptr<CBuffer>, kRingSlots> m_ring;  // the first m_nRingLength are used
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
  // Input thread: one recorded block into the ring (while passing through). No waiting under the lock.
  static int PipeInputCallback(CBuffer* pBlock, void* pContext);
  // Output thread (and the main thread for the six buffers of the output's start): fills the buffer
  // with the next block of the ring. Waits, bounded, for the first six blocks; never under the lock.
  static int PipeOutputCallback(CBuffer* pBuffer, void* pContext);

private:
  CWaveBackend& m_backend;
  const CBuffer::Allocate m_pAllocateSlot;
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
