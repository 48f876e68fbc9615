// The capture-to-UI hand-over of the newest recorded block.
#include "CRecordDataSlot.h"

#include <algorithm>
#include <cstring>
#include <utility>

// The slot's buffer is sized once here; Put only writes into it and never resizes it.
CRecordDataSlot::CRecordDataSlot() : m_block(MakeBlock()) {}

CRecordDataSlot::Block CRecordDataSlot::MakeBlock()
{
  Block block;
  block.vecBytes.resize(kMeterBufferBytes);
  return block;
}

AudioBlockView CRecordDataSlot::Block::View() const
{
  AudioBlockView view;
  view.fmt = fmt;
  view.nDataLength = nDataLength;
  view.pcm = std::span<const uint8_t>(vecBytes.data(), nBytes);
  return view;
}

// Capture thread: copies under the lock only; never touches a widget or allocates.
bool CRecordDataSlot::Put(const AudioBlockView& block)
{
  {
    const std::lock_guard<std::mutex> lock(m_mutex);
    // A block longer than the buffer is cut: one twice the buffer's size keeps only its first
    // half.
    const std::size_t nBytes = std::min(block.pcm.size(), m_block.vecBytes.size());
    if (nBytes > 0)
      std::memcpy(m_block.vecBytes.data(), block.pcm.data(), nBytes);
    m_block.nBytes = nBytes;
    m_block.fmt = block.fmt;
    m_block.nDataLength = block.nDataLength;
    m_bFull = true;
  }
  // exchange returns the old flag, so only the first Put after a Take asks for a notice and at
  // most one waits in the queue.
  return !m_bNoticeOutstanding.exchange(true);
}

bool CRecordDataSlot::Take(Block& block)
{
  const std::lock_guard<std::mutex> lock(m_mutex);
  // Cleared even when nothing waits, so the next Put notifies again.
  m_bNoticeOutstanding.store(false);
  if (!m_bFull)
    return false;
  if (block.vecBytes.size() != m_block.vecBytes.size())
    block.vecBytes.resize(m_block.vecBytes.size());
  // The swap gives the slot the caller's buffer, sized just above, so both stay the same size and
  // neither allocates again.
  std::swap(block, m_block);
  m_bFull = false;
  return true;
}
