#pragma once

#include <cstdint>

// A block of audio bytes: either memory of its own (allocating constructor) or a view of memory
// that someone else owns (wrapping constructor). The pipe's ring marks unread blocks with m_bFull.
class CBuffer {
public:
  // Allocates nSize zeroed bytes. When memory runs out, "Out of memory!" is reported and the
  // buffer stays empty (null data, size 0).
  CBuffer(int32_t nSize, bool bOwns);
  // Refers to existing memory without owning it; null data gives size 0.
  CBuffer(uint8_t* pData, int32_t nSize);
  virtual ~CBuffer();
  CBuffer(const CBuffer&) = delete;
  CBuffer& operator=(const CBuffer&) = delete;

  // For tests: the next nCount allocating constructions fail as if memory had run out.
  static void FailNextAllocations(int nCount);

  uint8_t* m_pData = nullptr;
  int32_t m_nSize = 0;   // valid bytes
  int32_t m_bFull = 0;   // the ring slot holds a block the output has not taken yet
  int32_t m_bOwns = 0;   // the destructor frees m_pData
};
