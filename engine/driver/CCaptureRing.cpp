#include "CCaptureRing.h"

#include <algorithm>
#include <cstring>

CCaptureRing::CCaptureRing(size_t nCapacityBytes, size_t nFrameBytes, size_t nMaxChunks)
    : m_vData(nCapacityBytes - nCapacityBytes % std::max<size_t>(nFrameBytes, 1)),
      m_nFrameBytes(std::max<size_t>(nFrameBytes, 1)),
      m_vChunks(std::max<size_t>(nMaxChunks, 1))
{
}

CCaptureRing::Chunk& CCaptureRing::ChunkAt(size_t nFromOldest)
{
  return m_vChunks[(m_nFirstChunk + nFromOldest) % m_vChunks.size()];
}

void CCaptureRing::DropOldestBytes(size_t nBytes, bool bCountAsLoss)
{
  nBytes = std::min(nBytes, m_nUsedBytes);
  if (bCountAsLoss) {
    m_nDroppedBytes += nBytes;
    m_nTotalDroppedBytes += nBytes;
  }
  m_nReadPos = m_vData.empty() ? 0 : (m_nReadPos + nBytes) % m_vData.size();
  m_nUsedBytes -= nBytes;
  while (nBytes > 0 && m_nChunkCount > 0) {
    Chunk& oldest = ChunkAt(0);
    const size_t nTake = std::min(nBytes, oldest.nBytes);
    oldest.nBytes -= nTake;
    nBytes -= nTake;
    if (oldest.nBytes == 0) {
      m_nFirstChunk = (m_nFirstChunk + 1) % m_vChunks.size();
      --m_nChunkCount;
    }
  }
}

void CCaptureRing::Push(const uint8_t* pData, size_t nBytes, uint32_t nSerial,
                        int32_t nSampleRateHz, int64_t nArrivalMs)
{
  nBytes -= nBytes % m_nFrameBytes;
  const size_t nCapacity = m_vData.size();
  if (nBytes == 0 || nCapacity == 0)
    return;
  if (nBytes > nCapacity) {
    // Only the newest capacity's worth can be kept; the rest of this piece is lost at once.
    const size_t nSkip = nBytes - nCapacity;
    m_nDroppedBytes += nSkip;
    m_nTotalDroppedBytes += nSkip;
    if (pData)
      pData += nSkip;
    nBytes = nCapacity;
  }
  if (m_nUsedBytes + nBytes > nCapacity)
    DropOldestBytes(m_nUsedBytes + nBytes - nCapacity, true);

  bool bMerge = false;
  if (m_nChunkCount > 0) {
    const Chunk& last = ChunkAt(m_nChunkCount - 1);
    bMerge = last.nSerial == nSerial && last.nSampleRateHz == nSampleRateHz &&
             nArrivalMs - last.nArrivalMs < nMergeMs;
  }
  if (!bMerge && m_nChunkCount == m_vChunks.size())
    DropOldestBytes(ChunkAt(0).nBytes, true);

  size_t nWritePos = (m_nReadPos + m_nUsedBytes) % nCapacity;
  size_t nLeft = nBytes;
  while (nLeft > 0) {
    const size_t nPiece = std::min(nLeft, nCapacity - nWritePos);
    if (pData) {
      std::memcpy(&m_vData[nWritePos], pData, nPiece);
      pData += nPiece;
    } else {
      std::memset(&m_vData[nWritePos], 0, nPiece);
    }
    nLeft -= nPiece;
    nWritePos = (nWritePos + nPiece) % nCapacity;
  }
  m_nUsedBytes += nBytes;

  if (bMerge) {
    ChunkAt(m_nChunkCount - 1).nBytes += nBytes;
  } else {
    ChunkAt(m_nChunkCount) = Chunk{nBytes, nSerial, nSampleRateHz, nArrivalMs};
    ++m_nChunkCount;
  }
}

void CCaptureRing::CopyOut(uint8_t* pOut, size_t nBytes)
{
  const size_t nCapacity = m_vData.size();
  size_t nPos = m_nReadPos;
  while (nBytes > 0) {
    const size_t nPiece = std::min(nBytes, nCapacity - nPos);
    std::memcpy(pOut, &m_vData[nPos], nPiece);
    pOut += nPiece;
    nBytes -= nPiece;
    nPos = (nPos + nPiece) % nCapacity;
  }
}

CCaptureRing::Block CCaptureRing::Pop(int64_t nKeepFromMs, uint8_t* pOut, size_t nOutCapacity)
{
  while (m_nChunkCount > 0 && ChunkAt(0).nArrivalMs < nKeepFromMs)
    DropOldestBytes(ChunkAt(0).nBytes, false);

  Block block;
  if (m_nChunkCount == 0 || !pOut)
    return block;
  block.nSerial = ChunkAt(0).nSerial;
  block.nSampleRateHz = ChunkAt(0).nSampleRateHz;
  size_t nRun = 0;
  for (size_t i = 0; i < m_nChunkCount; ++i) {
    const Chunk& chunk = ChunkAt(i);
    if (chunk.nSerial != block.nSerial || chunk.nSampleRateHz != block.nSampleRateHz)
      break;
    nRun += chunk.nBytes;
  }
  nRun = std::min(nRun, nOutCapacity - nOutCapacity % m_nFrameBytes);
  CopyOut(pOut, nRun);
  DropOldestBytes(nRun, false);
  block.nBytes = nRun;
  block.nDroppedBytes = m_nDroppedBytes;
  if (nRun > 0)
    m_nDroppedBytes = 0;
  return block;
}
