// The track-change split: held audio and the search for the silence where two tracks meet.
#include "CTrackChangeSplitter.h"

#include <cstdlib>

void CTrackChangeSplitter::Reset(std::size_t nFrameBytes, int64_t nWindowBytes, int64_t nMinRunBytes,
                                 int64_t nHoldBytes)
{
  m_nFrameBytes = std::max<int64_t>(1, static_cast<int64_t>(nFrameBytes));
  m_nWindowBytes = std::max<int64_t>(0, nWindowBytes);
  m_nMinRunBytes = std::max<int64_t>(1, nMinRunBytes);
  m_nHoldBytes = std::max<int64_t>(0, nHoldBytes);
  m_nStart = 0;
  m_held.clear();
  m_changes.clear();
  // One allocation for the hold and a few blocks beyond it, not one per block.
  m_held.reserve(static_cast<std::size_t>(m_nHoldBytes + m_nWindowBytes * 2));
}

void CTrackChangeSplitter::Push(const uint8_t* pData, std::size_t nBytes)
{
  m_held.insert(m_held.end(), pData, pData + nBytes);
}

void CTrackChangeSplitter::AddChange(int64_t nPosition, NowPlaying info)
{
  m_changes.push_back(Change{nPosition, std::move(info)});
}

int64_t CTrackChangeSplitter::FindSplit(int64_t nPosition) const
{
  const int64_t nFrom = std::max(m_nStart, nPosition - m_nWindowBytes);
  const int64_t nTo = std::min(End(), nPosition + m_nWindowBytes);
  int64_t nBest = -1;
  int64_t nBestDistance = 0;
  int64_t nRunStart = -1;
  for (int64_t nPos = nFrom; nPos <= nTo; ++nPos) {
    const bool bZero = nPos < nTo && m_held[static_cast<std::size_t>(nPos - m_nStart)] == 0;
    if (bZero) {
      if (nRunStart < 0)
        nRunStart = nPos;
      continue;
    }
    if (nRunStart < 0)
      continue;
    // A run of zero bytes [nRunStart, nPos): its whole frames count, and the split goes where the
    // silence ends, so the next track begins with its first sound.
    const int64_t nFirst = AlignUp(nRunStart);
    const int64_t nLast = AlignDown(nPos);
    nRunStart = -1;
    if (nLast - nFirst < m_nMinRunBytes)
      continue;
    const int64_t nDistance =
        nPosition < nFirst ? nFirst - nPosition : (nPosition > nLast ? nPosition - nLast : 0);
    if (nBest < 0 || nDistance < nBestDistance) {
      nBest = nLast;
      nBestDistance = nDistance;
    }
  }
  if (nBest >= 0)
    return nBest;
  return std::clamp(AlignDown(nPosition), m_nStart, AlignDown(End()));
}
