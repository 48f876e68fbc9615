#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

struct RecordMeterData;

// The latest recorded block for the spectrum display, handed from the capture thread to the UI
// thread. The capture thread overwrites it block by block; the UI thread takes whatever is newest
// when its queued notice arrives, so a busy UI skips blocks instead of queueing copies. Both
// buffers are sized once and then swapped, so neither side allocates per block.
class CRecordDataSlot {
public:
  // Largest block kept, like the process-wide meter copy of the engine.
  static constexpr std::size_t kMaxBytes = 1048576;

  // The block as the UI thread receives it.
  struct Block {
    int32_t nChannels = 0;
    int32_t nBitsPerSample = 0;
    int32_t nSampleRateHz = 0;
    int32_t nDataLength = 0;
    std::vector<uint8_t> vecBytes; // the first nBytes entries are the block's PCM bytes
    std::size_t nBytes = 0;
  };

  CRecordDataSlot();

  // Capture thread: stores a copy of the block, replacing one that was not taken yet. Returns true
  // when the UI thread has to be notified (no notice is outstanding). No widgets, no allocation.
  bool Put(const RecordMeterData& data);

  // UI thread: swaps the newest block into block (whose buffer must come from MakeBlock) and clears
  // the outstanding notice. Returns false when no block is waiting.
  bool Take(Block& block);

  // A block with its buffer already sized, for Take.
  static Block MakeBlock();

private:
  std::mutex m_mutex;
  Block m_block;
  bool m_bFull = false;
  std::atomic<bool> m_bNoticeOutstanding{false};
};
