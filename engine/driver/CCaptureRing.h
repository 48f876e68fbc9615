#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The bounded buffer between the sound server's thread, which appends captured audio, and the
// capture thread, which takes it out at each poll. Audio is kept in chunks that carry the stream
// serial and sample rate they belong to and the time they arrived, so that one poll hands out a run
// of a single serial and format, and audio that nobody collected in time can be told apart.
//
// When full, the oldest audio gives way to the newest (whole frames) and the loss is counted; the
// newest audio is what a late reader still needs, and what it missed is reported with the next block.
//
// Not thread-safe: the owner guards it with one mutex. Capacity is allocated once, in the constructor;
// Push and Pop never allocate.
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

  // nCapacityBytes of audio in at most nMaxChunks chunks; nFrameBytes is the size of one frame, the
  // unit in which audio is dropped.
  CCaptureRing(size_t nCapacityBytes, size_t nFrameBytes, size_t nMaxChunks = 1024);

  // Appends nBytes (whole frames) of one serial and rate; pData null appends silence. Audio that
  // arrives within nMergeMs of the last chunk's first byte, with the same serial and rate, joins it.
  void Push(const uint8_t* pData, size_t nBytes, uint32_t nSerial, int32_t nSampleRateHz,
            int64_t nArrivalMs);

  // Forgets every chunk that arrived before nKeepFromMs (not counted as a loss), then copies the
  // oldest run of chunks of one serial and rate to pOut, at most nOutCapacity bytes (whole frames).
  // Returns the block; nBytes is 0 when nothing is buffered.
  Block Pop(int64_t nKeepFromMs, uint8_t* pOut, size_t nOutCapacity);

  // Forgets the overflow count (for audio that was deliberately left uncollected).
  void ForgetDrops() { m_nDroppedBytes = 0; }

  size_t BufferedBytes() const { return m_nUsedBytes; }
  size_t CapacityBytes() const { return m_vData.size(); }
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

  Chunk& ChunkAt(size_t nFromOldest);
  void DropOldestBytes(size_t nBytes, bool bCountAsLoss);
  void CopyOut(uint8_t* pOut, size_t nBytes);

  std::vector<uint8_t> m_vData;
  size_t m_nFrameBytes;
  size_t m_nReadPos = 0;  // offset of the oldest byte in m_vData
  size_t m_nUsedBytes = 0;

  std::vector<Chunk> m_vChunks;  // circular, oldest at m_nFirstChunk
  size_t m_nFirstChunk = 0;
  size_t m_nChunkCount = 0;

  uint64_t m_nDroppedBytes = 0;
  uint64_t m_nTotalDroppedBytes = 0;
};
