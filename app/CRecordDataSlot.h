#pragma once

// The latest recorded block, handed from the capture thread to the window's UI thread.

#include "AudioBlock.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

// The capture thread overwrites it block by block; the UI thread takes whatever is newest when its
// queued notice arrives, so a busy UI skips blocks instead of queueing copies. This is the one place
// where a block's bytes are copied on their way to the display (at most kMeterBufferBytes). Both
// buffers are sized once and then swapped, so neither side allocates per block.
class CRecordDataSlot {
public:
  // The block as the UI thread receives it.
  struct Block {
    AudioFormat fmt;
    int32_t nDataLength = 0;
    std::vector<uint8_t> vecBytes; // the first nBytes entries are the block's PCM bytes
    std::size_t nBytes = 0;

    // The copy as a view, for the analysis; valid while the block is neither changed nor swapped.
    AudioBlockView View() const;
  };

  CRecordDataSlot();

  // Capture thread: stores a copy of the block's first kMeterBufferBytes bytes, replacing one that
  // was not taken yet. Returns true when the UI thread has to be notified (no notice is
  // outstanding). No widgets, no allocation.
  bool Put(const AudioBlockView& block);

  // UI thread: swaps the newest block into block (whose buffer must come from MakeBlock) and clears
  // the outstanding notice. Returns false when no block is waiting.
  bool Take(Block& block);

  // A block with its buffer already sized (kMeterBufferBytes), for Take.
  static Block MakeBlock();

private:
  std::mutex m_mutex;
  Block m_block;
  bool m_bFull = false;
  std::atomic<bool> m_bNoticeOutstanding{false};
};
