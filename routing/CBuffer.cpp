/*
 * Builds CBuffer blocks from fresh or borrowed bytes; the destructor frees them with delete[] only
 * for an owning buffer that has data.
 */
#include "CBuffer.h"

#include "SoundErrors.h"

#include <new>

CBuffer::CBuffer(int32_t nSize, bool bOwns, Allocate pAllocate)
{
  uint8_t* pData = nullptr;
  if (nSize > 0)
    pData = pAllocate ? pAllocate(static_cast<size_t>(nSize)) : new (std::nothrow) uint8_t[static_cast<size_t>(nSize)]();
  // A zero or negative size also ends here, silently, leaving null data and size 0.
  if (!pData) {
    if (nSize > 0)
      ReportSoundError("Out of memory!");
    m_bOwns = bOwns ? 1 : 0;
    return;
  }
  m_pData = pData;
  m_nSize = nSize;
  m_bOwns = bOwns ? 1 : 0;
}

CBuffer::CBuffer(uint8_t* pData, int32_t nSize) : m_pData(pData), m_nSize(pData ? nSize : 0)
{
}

CBuffer::~CBuffer()
{
  if (m_bOwns && m_pData)
    delete[] m_pData;
}
