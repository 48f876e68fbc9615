#pragma once

// The capture driver's buffer between the sound server's thread and the capture thread.

#include "CByteRing.h"
#include "CFixedRing.h"

#include <cstddef>
#include <cstdint>

// The bounded buffer between the sound server's thread, which appends captured audio, and the
// capture thread, which takes it out at each poll. Audio is kept in chunks that carry the stream
// serial and sample rate they belong to and the time they arrived, so that one poll hands out a run
// of a single serial and format, and audio that nobody collected in time can be told apart.
//
// When full, the oldest audio gives way to the newest (whole frames) and the loss is counted; the
// newest audio is what a late reader still needs, and what it missed is reported with the next block.
//
// Not thread-safe: the owner guards it with one mutex. Capacity is allocated once, in the constructor;
// Push and Pop never allocate. The bytes live in a CByteRing, the chunk records in a CFixedRing.
class CCaptureRing {
public:
  // What Pop handed out.
  struct Block {
    uint32_t nSerial = 0;
    int32_t nSampleRateHz = 0;
    size_t nBytes = 0;
    // Bytes lost to overflow since the previous Pop that handed out audio.
    uint64_t nDroppedBytes = 0;
  };

  // The most chunks a ring can keep.
  static constexpr size_t kMaxChunks = 1024;

  // nCapacityBytes of audio in at most nMaxChunks chunks (1..kMaxChunks); nFrameBytes is the size of
  // one frame, the unit in which audio is dropped.
  CCaptureRing(size_t nCapacityBytes, size_t nFrameBytes, size_t nMaxChunks = kMaxChunks);

  // Appends nBytes (whole frames) of one serial and rate; pData null appends silence. Audio that
  // arrives within nMergeMs of the last chunk's first byte, with the same serial and rate, joins it.
  void Push(const uint8_t* pData, size_t nBytes, uint32_t nSerial, int32_t nSampleRateHz,
            int64_t nArrivalMs);

  // Forgets every chunk that arrived before nKeepFromMs (not counted as a loss), then copies the
  // oldest run of chunks of one serial and rate to pOut, at most nOutCapacity bytes (whole frames).
  // Returns the block; nBytes is 0 when nothing is buffered.
  Block Pop(int64_t nKeepFromMs, uint8_t* pOut, size_t nOutCapacity);

  // Counts nBytes lost before the audio buffered now reached the ring (reported like an overflow).
  void CountLoss(uint64_t nBytes)
  {
    m_nDroppedBytes += nBytes;
    m_nTotalDroppedBytes += nBytes;
  }

  // Forgets the overflow count (for audio that was deliberately left uncollected).
  void ForgetDrops() { m_nDroppedBytes = 0; }

  size_t BufferedBytes() const { return m_bytes.Size(); }
  size_t CapacityBytes() const { return m_bytes.Capacity(); }
  // Bytes lost to overflow since construction.
  uint64_t TotalDroppedBytes() const { return m_nTotalDroppedBytes; }

  static constexpr int64_t nMergeMs = 40;

private:
  struct Chunk {
    size_t nBytes;
    uint32_t nSerial;
    int32_t nSampleRateHz;
    int64_t nArrivalMs;
  };

  void DropOldestBytes(size_t nBytes, bool bCountAsLoss);

  size_t m_nFrameBytes;
  CByteRing m_bytes;
  CFixedRing<Chunk, kMaxChunks> m_chunks; // the runs of m_bytes, oldest first
  size_t m_nMaxChunks;

  uint64_t m_nDroppedBytes = 0;
  uint64_t m_nTotalDroppedBytes = 0;
};
