#include "CRecordDataSlot.h"

#include "IRecordObserver.h"

#include <algorithm>
#include <cstring>
#include <utility>

CRecordDataSlot::CRecordDataSlot() : m_block(MakeBlock()) {}

CRecordDataSlot::Block CRecordDataSlot::MakeBlock()
{
  Block block;
  block.vecBytes.resize(kMaxBytes);
  return block;
}

// Capture thread: copies under the lock only; never touches a widget or allocates.
bool CRecordDataSlot::Put(const RecordMeterData& data)
{
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    const std::size_t nBytes = data.pPcm ? std::min(data.nPcmBytes, m_block.vecBytes.size()) : 0;
    if (nBytes > 0)
      std::memcpy(m_block.vecBytes.data(), data.pPcm, nBytes);
    m_block.nBytes = nBytes;
    m_block.nChannels = data.Channels;
    m_block.nBitsPerSample = data.BitsPerSample;
    m_block.nSampleRateHz = data.SampleRate;
    m_block.nDataLength = data.DataLength;
    m_bFull = true;
  }
  return !m_bNoticeOutstanding.exchange(true);
}

bool CRecordDataSlot::Take(Block& block)
{
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_bNoticeOutstanding.store(false);
  if (!m_bFull)
    return false;
  if (block.vecBytes.size() != m_block.vecBytes.size())
    block.vecBytes.resize(m_block.vecBytes.size());
  std::swap(block, m_block);
  m_bFull = false;
  return true;
}
