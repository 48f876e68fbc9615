// The capture driver's buffer: audio bytes in chunks of one serial, rate and arrival time.
#include "CCaptureRing.h"

#include <algorithm>

// The frame size is raised to at least 1 so the modulo below never divides by zero, and the
// capacity is cut to whole frames: 1002 bytes with 4-byte frames keeps 1000.
CCaptureRing::CCaptureRing(size_t nCapacityBytes, size_t nFrameBytes, size_t nMaxChunks)
    : m_nFrameBytes(std::max<size_t>(nFrameBytes, 1)),
      m_bytes(nCapacityBytes - nCapacityBytes % m_nFrameBytes),
      m_nMaxChunks(std::clamp<size_t>(nMaxChunks, 1, kMaxChunks))
{
}

void CCaptureRing::DropOldestBytes(size_t nBytes, bool bCountAsLoss)
{
  // Clamped so the chunk records never lose more than the byte ring holds, keeping their sum equal
  // to m_bytes.Size().
  nBytes = std::min(nBytes, m_bytes.Size());
  if (bCountAsLoss) {
    m_nDroppedBytes += nBytes;
    m_nTotalDroppedBytes += nBytes;
  }
  m_bytes.Drop(nBytes);
  // Trims records from the oldest: dropping 300 bytes from chunks of 200 and 500 pops the first
  // and leaves 400.
  while (nBytes > 0 && !m_chunks.Empty()) {
    Chunk& oldest = m_chunks.Front();
    const size_t nTake = std::min(nBytes, oldest.nBytes);
    oldest.nBytes -= nTake;
    nBytes -= nTake;
    if (oldest.nBytes == 0)
      m_chunks.TryPop();
  }
}

void CCaptureRing::Push(const uint8_t* pData, size_t nBytes, uint32_t nSerial, int32_t nSampleRateHz,
                        int64_t nArrivalMs)
{
  nBytes -= nBytes % m_nFrameBytes;
  const size_t nCapacity = m_bytes.Capacity();
  if (nBytes == 0 || nCapacity == 0)
    return;
  // Pushing 5000 bytes into a 4000-byte ring counts 1000 as lost and keeps the last 4000.
  if (nBytes > nCapacity) {
    // Only the newest capacity's worth can be kept; the rest of this piece is lost at once.
    const size_t nSkip = nBytes - nCapacity;
    m_nDroppedBytes += nSkip;
    m_nTotalDroppedBytes += nSkip;
    if (pData)
      pData += nSkip;
    nBytes = nCapacity;
  }
  // Room is made here, whole chunks' bookkeeping included, so the byte ring itself never drops.
  if (m_bytes.Size() + nBytes > nCapacity)
    DropOldestBytes(m_bytes.Size() + nBytes - nCapacity, true);

  bool bMerge = false;
  if (!m_chunks.Empty()) {
    const Chunk& last = m_chunks.Back();
    bMerge = last.nSerial == nSerial && last.nSampleRateHz == nSampleRateHz &&
             nArrivalMs - last.nArrivalMs < nMergeMs;
  }
  // A new record needs a free slot, so the whole oldest chunk is dropped and counted as a loss.
  if (!bMerge && m_chunks.Size() == m_nMaxChunks)
    DropOldestBytes(m_chunks.Front().nBytes, true);

  if (pData)
    m_bytes.Write(std::span<const uint8_t>(pData, nBytes));
  else
    m_bytes.WriteZeros(nBytes);

  if (bMerge)
    m_chunks.Back().nBytes += nBytes;
  else
    m_chunks.TryPush(Chunk{nBytes, nSerial, nSampleRateHz, nArrivalMs});
}

CCaptureRing::Block CCaptureRing::Pop(int64_t nKeepFromMs, uint8_t* pOut, size_t nOutCapacity)
{
  while (!m_chunks.Empty() && m_chunks.Front().nArrivalMs < nKeepFromMs)
    DropOldestBytes(m_chunks.Front().nBytes, false);

  Block block;
  if (m_chunks.Empty() || !pOut)
    return block;
  block.nSerial = m_chunks.Front().nSerial;
  block.nSampleRateHz = m_chunks.Front().nSampleRateHz;
  // Sums the leading chunks until serial or rate changes, so one block never mixes formats.
  size_t nRun = 0;
  for (size_t i = 0; i < m_chunks.Size(); ++i) {
    const Chunk& chunk = m_chunks.At(i);
    if (chunk.nSerial != block.nSerial || chunk.nSampleRateHz != block.nSampleRateHz)
      break;
    nRun += chunk.nBytes;
  }
  // Limited to whole frames of pOut: a capacity of 1001 with 4-byte frames takes at most 1000.
  nRun = std::min(nRun, nOutCapacity - nOutCapacity % m_nFrameBytes);
  m_bytes.Peek(std::span<uint8_t>(pOut, nRun));
  DropOldestBytes(nRun, false);
  block.nBytes = nRun;
  block.nDroppedBytes = m_nDroppedBytes;
  // Reset only when audio went out, so a loss counted while nothing was buffered rides with the
  // next block.
  if (nRun > 0)
    m_nDroppedBytes = 0;
  return block;
}
