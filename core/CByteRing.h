#pragma once

// A byte ring of fixed capacity.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A ring of bytes of a fixed capacity, allocated once in the constructor. Writing into a full ring
// makes the oldest bytes give way to the newest, and says how many were lost. Not thread-safe: the
// owner guards it.
class CByteRing {
public:
  explicit CByteRing(std::size_t nCapacityBytes = 0);

  // Appends data (pData null: that many zero bytes). When it does not fit, the oldest bytes are
  // dropped first; data longer than the capacity keeps only its newest bytes. Returns the number of
  // bytes dropped (old ones and any of data that did not fit).
  std::size_t Write(std::span<const uint8_t> data);
  std::size_t WriteZeros(std::size_t nBytes);

  // Copies the oldest min(out.size(), Size() - nOffset) bytes from nOffset on into out, without
  // removing them. Returns the number copied.
  std::size_t Peek(std::span<uint8_t> out, std::size_t nOffset = 0) const;
  // Peek, then removes what was copied.
  std::size_t Read(std::span<uint8_t> out);
  // The buffered bytes from nOffset on, oldest first, as two contiguous pieces in place (the second
  // is empty unless the bytes wrap round the end of the storage); both empty when nOffset >= Size().
  // Valid until the ring next changes.
  std::array<std::span<const uint8_t>, 2> Pieces(std::size_t nOffset = 0) const;
  // Removes the oldest min(nBytes, Size()) bytes.
  void Drop(std::size_t nBytes);
  void Clear();

  std::size_t Size() const { return m_nUsed; }
  std::size_t Capacity() const { return m_vData.size(); }
  std::size_t Free() const { return m_vData.size() - m_nUsed; }

private:
  std::size_t Append(const uint8_t* pData, std::size_t nBytes);

  std::vector<uint8_t> m_vData;
  std::size_t m_nRead = 0; // offset of the oldest byte
  std::size_t m_nUsed = 0;
};
