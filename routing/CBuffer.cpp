#include "CBuffer.h"

#include "SoundErrors.h"

#include <atomic>
#include <new>

namespace {

std::atomic<int> g_nFailAllocations{0};

} // namespace

CBuffer::CBuffer(int32_t nSize, bool bOwns)
{
  uint8_t* pData = nullptr;
  int nFail = g_nFailAllocations.load();
  while (nFail > 0 && !g_nFailAllocations.compare_exchange_weak(nFail, nFail - 1)) {
  }
  if (nFail <= 0 && nSize > 0)
    pData = new (std::nothrow) uint8_t[static_cast<size_t>(nSize)]();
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

void CBuffer::FailNextAllocations(int nCount)
{
  g_nFailAllocations.store(nCount);
}
