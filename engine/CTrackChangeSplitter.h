#pragma once

// Where a track change reported by the player falls in the recorded audio.

#include "AudioBlock.h"
#include "NowPlaying.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

// Holds back the newest recorded audio of one stream (one format) so that a track change reported
// by the player can split it where the tracks really meet. A change comes as the position where the
// player's report says its sound arrives (the report moment plus the stream's latency) and that
// latency: the player may have announced when it wrote the new title or when it was heard, so the
// change lies anywhere from the report moment to that position. Players also announce early (what
// they have buffered, up to kEarlyMs before it is heard) or report late (internet radio, up to
// kLateMs after), so the sound is searched in both directions. A change reported within half a
// second of the stream's start splits there (at the oldest byte held). Else the split goes
//   - at the silence run (zero bytes, at least nMinRunBytes long) nearest to that span, within the
//     span widened by half a second on each side;
//   - else, when the format is known, where the sound changes within that range (a level or
//     spectrum change: a gapless change or a crossfade);
//   - else at the silence run nearest to the span within nWindowBytes of the reported position, or
//     from kLateMs before the report to kEarlyMs after the position;
//   - else where the sound changes from kLateMs before the report up to the position, or from the
//     report up to kEarlyMs after the position, whichever lies nearer the span;
//   - else at the reported position itself.
// No split goes before the previous one (and the reference sound before it), so a change is never
// found where the last one was. A change that only brings later details of the same song does not
// split: it is handed out at once.
// Positions count bytes of the stream since Reset. Audio leaves in order and whole frames; every
// byte pushed leaves exactly once. Capture thread only.
class CTrackChangeSplitter {
public:
  // How far beyond the reported span the sound is searched for the change.
  static constexpr int kSoundMarginMs = 500;
  // The sound just before the searched range that stands for the old track (the new track's is
  // taken from what is held after it).
  static constexpr int kReferenceMs = 500;
  // How early a player may announce a change, and how late it may report one. Early reaches further:
  // a player that announces what it writes through a stream of 2 s whose latency the sound server
  // does not tell (PipeWire may not) announces 2 s early and more.
  static constexpr int kEarlyMs = 3000;
  static constexpr int kLateMs = 2000;

  // Starts a new stream: drops nothing (call Release with bAll first), positions start at 0.
  // nHoldBytes is how much audio is kept back while following a player. fmt (16-bit or 8-bit PCM)
  // enables the search for a change in the sound; without it only silence is looked for.
  void Reset(std::size_t nFrameBytes, int64_t nWindowBytes, int64_t nMinRunBytes, int64_t nHoldBytes,
             const AudioFormat& fmt = {});

  // Appends recorded bytes.
  void Push(const uint8_t* pData, std::size_t nBytes);
  // A track change whose sound the report places at stream position nPosition (may lie ahead of what
  // was pushed), nLatencyBytes after the report moment; changes are taken in the order added.
  // bSplit false: the same song's later details, handed out in order without a split.
  void AddChange(int64_t nPosition, NowPlaying info, int64_t nLatencyBytes = 0, bool bSplit = true);

  // Hands out what may leave: sink.Audio(pData, nBytes) for held audio and sink.Change(info) at each
  // decided change, in stream order. A change is decided once the audio up to its position plus the
  // window is held (or at once with bAll); audio leaves when it is older than the hold (or all of it
  // with bAll) and no undecided change may still split it. bHold false keeps nothing back but the
  // search range of undecided changes.
  template <typename Sink> void Release(bool bAll, bool bHold, Sink& sink)
  {
    for (;;) {
      if (!m_changes.empty() && !m_changes.front().bSplit) {
        sink.Change(m_changes.front().info);
        m_changes.pop_front();
        continue;
      }
      if (!m_changes.empty() && (bAll || End() >= SearchEnd(m_changes.front()))) {
        const int64_t nSplit = FindSplit(m_changes.front().nPosition, m_changes.front().nLatencyBytes);
        Emit(nSplit, sink);
        m_nLastSplit = nSplit;
        sink.Change(m_changes.front().info);
        m_changes.pop_front();
        continue;
      }
      int64_t nLimit = bAll ? End() : End() - (bHold ? m_nHoldBytes : 0);
      if (!m_changes.empty())
        nLimit = std::min(nLimit, SearchStart(m_changes.front()));
      Emit(nLimit, sink);
      return;
    }
  }

  // Position just after the last byte pushed.
  int64_t End() const { return m_nStart + static_cast<int64_t>(m_held.size()); }
  // Position of the oldest byte still held.
  int64_t Start() const { return m_nStart; }
  // True while a reported change waits for its audio.
  bool HasPendingChange() const { return !m_changes.empty(); }

  // Where a change reported at nPosition (nLatencyBytes after the report moment) splits the audio
  // held now (frame aligned, within what is held).
  int64_t FindSplit(int64_t nPosition, int64_t nLatencyBytes = 0) const;

private:
  struct Change {
    int64_t nPosition;
    NowPlaying info;
    int64_t nLatencyBytes;
    bool bSplit;
  };

  int64_t MarginBytes() const { return m_nBytesPerSecond * kSoundMarginMs / 1000; }
  int64_t ReferenceBytes() const { return m_nBytesPerSecond * kReferenceMs / 1000; }
  // The first and last byte a change's search may look at.
  int64_t EarlyBytes() const { return m_nBytesPerSecond * kEarlyMs / 1000; }
  int64_t LateBytes() const { return m_nBytesPerSecond * kLateMs / 1000; }
  int64_t NewReferenceBytes() const;
  int64_t SearchStart(const Change& change) const
  {
    if (!change.bSplit)
      return change.nPosition;
    return std::min(change.nPosition - m_nWindowBytes,
                    change.nPosition - change.nLatencyBytes - LateBytes() - ReferenceBytes());
  }
  int64_t SearchEnd(const Change& change) const
  {
    if (!change.bSplit)
      return change.nPosition;
    return std::max(change.nPosition + m_nWindowBytes, change.nPosition + EarlyBytes() + NewReferenceBytes());
  }
  // The silence split nearest to [nFrom, nTo] within [nFirst, nLast]; -1 when there is none.
  int64_t FindSilence(int64_t nFirst, int64_t nLast, int64_t nFrom, int64_t nTo) const;
  // Where the sound changes within [nFrom, nTo]; -1 when it does not change clearly.
  int64_t FindSoundChange(int64_t nFrom, int64_t nTo) const;

  int64_t AlignDown(int64_t nPosition) const { return nPosition - nPosition % m_nFrameBytes; }
  int64_t AlignUp(int64_t nPosition) const { return AlignDown(nPosition + m_nFrameBytes - 1); }

  // Hands out held audio up to nPosition (frame aligned, clamped to what is held).
  template <typename Sink> void Emit(int64_t nPosition, Sink& sink)
  {
    const int64_t nEnd = std::min(End(), AlignDown(nPosition));
    if (nEnd <= m_nStart)
      return;
    const auto nBytes = static_cast<std::size_t>(nEnd - m_nStart);
    sink.Audio(m_held.data(), nBytes);
    m_held.erase(m_held.begin(), m_held.begin() + static_cast<std::ptrdiff_t>(nBytes));
    m_nStart = nEnd;
  }

  int64_t m_nFrameBytes = 1;
  int64_t m_nWindowBytes = 0;
  int64_t m_nMinRunBytes = 1;
  int64_t m_nHoldBytes = 0;
  AudioFormat m_fmt;
  int64_t m_nBytesPerSecond = 0; // 0: the format is not known, no search in the sound
  int64_t m_nStart = 0;
  int64_t m_nLastSplit = -1; // where the last change split, -1 before the first
  std::vector<uint8_t> m_held;
  std::deque<Change> m_changes;
};
