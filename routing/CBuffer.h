#pragma once

#include <cstddef>
#include <cstdint>

// A block of audio bytes: either memory of its own (allocating constructor) or a view of memory
// that someone else owns (wrapping constructor). The pipe's ring marks unread blocks with m_bFull.
class CBuffer {
public:
  // Where an owning buffer's bytes come from: nBytes zeroed bytes that delete[] frees, or null
  // when there is no memory. Null stands for new[].
  using Allocate = uint8_t* (*)(size_t nBytes);

  // Allocates nSize zeroed bytes (through pAllocate when given). When memory runs out, "Out of
  // memory!" is reported and the buffer stays empty (null data, size 0).
  CBuffer(int32_t nSize, bool bOwns, Allocate pAllocate = nullptr);
  // Refers to existing memory without owning it; null data gives size 0.
  CBuffer(uint8_t* pData, int32_t nSize);
  virtual ~CBuffer();
  CBuffer(const CBuffer&) = delete;
  CBuffer& operator=(const CBuffer&) = delete;

  uint8_t* m_pData = nullptr;
  int32_t m_nSize = 0;   // valid bytes
  int32_t m_bFull = 0;   // the ring slot holds a block the output has not taken yet
  int32_t m_bOwns = 0;   // the destructor frees m_pData
};
