#pragma once

#include <cstddef>
#include <cstdint>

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
    for (size_t i = 0; i < nBytes; ++i) {
      if (pData[i] != 0) {
        m_nSilenceRun = 0;
        if (m_bDropping) {
          m_bDropping = false;
          nKeepStart = i - i % nFrameBytes;
        }
      } else if (++m_nSilenceRun > nThresholdBytes && !m_bDropping) {
        const size_t nKeepEnd = i - i % nFrameBytes;
        if (nKeepEnd > nKeepStart)
          sink.Keep(nKeepStart, nKeepEnd - nKeepStart);
        m_bDropping = true;
        sink.Split();
      }
    }
    if (!m_bDropping && nBytes > nKeepStart)
      sink.Keep(nKeepStart, nBytes - nKeepStart);
  }

private:
  int64_t m_nSilenceRun = 0;
  bool m_bDropping = false;
};
