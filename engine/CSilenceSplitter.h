#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The silence scan of the capture thread: counts consecutive zero bytes across blocks and, when a
// run grows longer than the threshold, asks for one split and drops the rest of the run; the next
// non-zero byte is recorded again. Kept ranges start and end on whole frames, so dropping never
// shifts the channels or the bytes of a sample. Capture thread only; no allocation.
class CSilenceSplitter {
public:
  // Starts over, as at a new stream: no run, nothing being dropped.
  void Reset()
  {
    m_nSilenceRun = 0;
    m_bDropping = false;
  }

  // Consecutive zero bytes seen up to now.
  int64_t SilenceRun() const { return m_nSilenceRun; }
  // True while the bytes of a run that passed the threshold are being dropped.
  bool IsDropping() const { return m_bDropping; }

  // Scans one block of nBytes bytes, first to last. Calls sink.Keep(nOffset, nLength) for each range
  // to record and sink.Split() when a run passes nThresholdBytes; the calls come in block order.
  template <typename Sink>
  void Scan(const uint8_t* pData, size_t nBytes, int64_t nThresholdBytes, size_t nFrameBytes, Sink& sink)
  {
    if (nFrameBytes == 0)
      nFrameBytes = 1;
    size_t nKeepStart = 0;
    // By runs, not bytes: sound is skipped to its next zero byte, a zero run to its end.
    for (size_t i = 0; i < nBytes;) {
      if (pData[i] != 0) {
        m_nSilenceRun = 0;
        if (m_bDropping) {
          m_bDropping = false;
          nKeepStart = i - i % nFrameBytes;
        }
        const void* pZero = std::memchr(pData + i, 0, nBytes - i);
        i = pZero ? static_cast<size_t>(static_cast<const uint8_t*>(pZero) - pData) : nBytes;
        continue;
      }
      const size_t nRunEnd = NextNonZero(pData, i, nBytes);
      const int64_t nRun = static_cast<int64_t>(nRunEnd - i);
      if (!m_bDropping && m_nSilenceRun + nRun > nThresholdBytes) {
        // The first zero byte that makes the run longer than the threshold.
        const size_t nSplit = i + static_cast<size_t>(std::max<int64_t>(0, nThresholdBytes - m_nSilenceRun));
        const size_t nKeepEnd = nSplit - nSplit % nFrameBytes;
        if (nKeepEnd > nKeepStart)
          sink.Keep(nKeepStart, nKeepEnd - nKeepStart);
        m_bDropping = true;
        sink.Split();
      }
      m_nSilenceRun += nRun;
      i = nRunEnd;
    }
    if (!m_bDropping && nBytes > nKeepStart)
      sink.Keep(nKeepStart, nBytes - nKeepStart);
  }

private:
  // The offset of the first non-zero byte from i on, or nBytes; a word at a time.
  static size_t NextNonZero(const uint8_t* pData, size_t i, size_t nBytes)
  {
    for (; i + sizeof(uint64_t) <= nBytes; i += sizeof(uint64_t)) {
      uint64_t nWord;
      std::memcpy(&nWord, pData + i, sizeof nWord);
      if (nWord != 0)
        break;
    }
    while (i < nBytes && pData[i] == 0)
      ++i;
    return i;
  }

  int64_t m_nSilenceRun = 0;
  bool m_bDropping = false;
};
