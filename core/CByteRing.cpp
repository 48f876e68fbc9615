// The byte ring shared by every layer that buffers audio.
#include "CByteRing.h"

#include <algorithm>
#include <cstring>

CByteRing::CByteRing(std::size_t nCapacityBytes)
    : m_vData(nCapacityBytes)
{
}

std::size_t CByteRing::Write(std::span<const uint8_t> data)
{
  return Append(data.data(), data.size());
}

std::size_t CByteRing::WriteZeros(std::size_t nBytes)
{
  return Append(nullptr, nBytes);
}

std::size_t CByteRing::Append(const uint8_t* pData, std::size_t nBytes)
{
  const std::size_t nCapacity = m_vData.size();
  std::size_t nDropped = 0;
  // Example: capacity 8 holding 3 bytes, writing 10: dropped = 3 + 2 = 5, the first 2 data bytes
  // are skipped, and 8 are written.
  if (nBytes > nCapacity) {
    // Only the newest nCapacity bytes of the data can be kept.
    nDropped = m_nUsed + (nBytes - nCapacity);
    if (pData)
      pData += nBytes - nCapacity;
    nBytes = nCapacity;
    // Clearing sets the read offset to 0, so the full-capacity write below lands at the start of
    // the storage.
    Clear();
  } else if (nBytes > Free()) {
    nDropped = nBytes - Free();
    Drop(nDropped);
  }
  // The write position is just past the newest byte. With capacity 0, nBytes has already been cut
  // to 0; the max only avoids a modulo by zero.
  std::size_t nWrite = (m_nRead + m_nUsed) % std::max<std::size_t>(nCapacity, 1);
  std::size_t nLeft = nBytes;
  while (nLeft > 0) {
    // A write wraps at most once, so this loop runs for one or two pieces.
    const std::size_t nPiece = std::min(nLeft, nCapacity - nWrite);
    if (pData) {
      std::memcpy(m_vData.data() + nWrite, pData, nPiece);
      pData += nPiece;
    } else {
      std::memset(m_vData.data() + nWrite, 0, nPiece);
    }
    nLeft -= nPiece;
    nWrite = (nWrite + nPiece) % nCapacity;
  }
  m_nUsed += nBytes;
  return nDropped;
}

std::size_t CByteRing::Peek(std::span<uint8_t> out, std::size_t nOffset) const
{
  if (nOffset >= m_nUsed)
    return 0;
  const std::size_t nCapacity = m_vData.size();
  const std::size_t nBytes = std::min(out.size(), m_nUsed - nOffset);
  std::size_t nFrom = (m_nRead + nOffset) % nCapacity;
  std::size_t nDone = 0;
  while (nDone < nBytes) {
    const std::size_t nPiece = std::min(nBytes - nDone, nCapacity - nFrom);
    std::memcpy(out.data() + nDone, m_vData.data() + nFrom, nPiece);
    nDone += nPiece;
    nFrom = (nFrom + nPiece) % nCapacity;
  }
  return nBytes;
}

std::array<std::span<const uint8_t>, 2> CByteRing::Pieces(std::size_t nOffset) const
{
  if (nOffset >= m_nUsed)
    return {};
  const std::size_t nCapacity = m_vData.size();
  const std::size_t nFrom = (m_nRead + nOffset) % nCapacity;
  const std::size_t nBytes = m_nUsed - nOffset;
  // Example: capacity 8, read offset 6, 5 bytes used: the first piece is storage 6..7, the second
  // 0..2.
  const std::size_t nFirst = std::min(nBytes, nCapacity - nFrom);
  return {std::span<const uint8_t>(m_vData.data() + nFrom, nFirst),
          std::span<const uint8_t>(m_vData.data(), nBytes - nFirst)};
}

std::size_t CByteRing::Read(std::span<uint8_t> out)
{
  const std::size_t nBytes = Peek(out);
  Drop(nBytes);
  return nBytes;
}

void CByteRing::Drop(std::size_t nBytes)
{
  nBytes = std::min(nBytes, m_nUsed);
  if (nBytes == 0)
    return;
  // nBytes > 0 here implies bytes are stored, so the capacity is not zero.
  m_nRead = (m_nRead + nBytes) % m_vData.size();
  m_nUsed -= nBytes;
  // Resetting to 0 when empty lets the next write start at the storage's beginning, as one
  // contiguous piece.
  if (m_nUsed == 0)
    m_nRead = 0;
}

void CByteRing::Clear()
{
  m_nRead = 0;
  m_nUsed = 0;
}
