// Where a reported track change splits held audio: the nearest silence run in the window, else the
// reported position; nothing lost or repeated across the split.
#include "CTrackChangeSplitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Frames of 4 bytes; positions in the cases are in frames.
constexpr int64_t kFrame = 4;

struct Piece {
  int64_t nFrames;
  bool bSilent;
};

std::vector<uint8_t> Audio(const std::vector<Piece>& pieces)
{
  std::vector<uint8_t> bytes;
  for (const Piece& piece : pieces)
    bytes.insert(bytes.end(), static_cast<size_t>(piece.nFrames * kFrame), piece.bSilent ? 0 : 7);
  return bytes;
}

// Collects what leaves: the audio in one buffer and where each change fell.
struct CCollect {
  std::vector<uint8_t> audio;
  std::vector<int64_t> splits;
  std::vector<std::string> titles;
  void Audio(const uint8_t* pData, size_t nBytes) { audio.insert(audio.end(), pData, pData + nBytes); }
  void Change(const NowPlaying& info)
  {
    splits.push_back(static_cast<int64_t>(audio.size()) / kFrame);
    titles.push_back(info.strTitle);
  }
};

struct SplitCase {
  const char* szName;
  std::vector<Piece> audio;
  int64_t nReportFrame;
  int64_t nExpectedFrame;
};

} // namespace

TEST(TrackChangeSplitter, SplitsAtTheNearestSilenceElseAtTheReport)
{
  // Window 100 frames each side, runs of at least 20 frames count.
  const SplitCase cases[] = {
      {"silence after the report", {{500, false}, {30, true}, {500, false}}, 450, 530},
      {"silence before the report", {{500, false}, {30, true}, {500, false}}, 600, 530},
      {"report inside the silence", {{500, false}, {30, true}, {500, false}}, 510, 530},
      {"nearest of two", {{400, false}, {25, true}, {100, false}, {25, true}, {400, false}}, 470, 425},
      {"too short a run is no boundary", {{500, false}, {10, true}, {500, false}}, 480, 480},
      {"silence beyond the window", {{500, false}, {30, true}, {500, false}}, 300, 300},
      {"no silence at all", {{1000, false}}, 321, 321},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.szName);
    const std::vector<uint8_t> bytes = Audio(c.audio);
    CTrackChangeSplitter splitter;
    splitter.Reset(kFrame, 100 * kFrame, 20 * kFrame, 150 * kFrame);
    CCollect out;
    NowPlaying info;
    info.strTitle = "next";
    // Blocks of 37 frames, the change reported when the block holding its position arrives.
    bool bAdded = false;
    for (size_t nOffset = 0; nOffset < bytes.size(); nOffset += 37 * kFrame) {
      const size_t nBytes = std::min<size_t>(37 * kFrame, bytes.size() - nOffset);
      splitter.Push(bytes.data() + nOffset, nBytes);
      if (!bAdded && splitter.End() >= c.nReportFrame * kFrame) {
        splitter.AddChange(c.nReportFrame * kFrame, info);
        bAdded = true;
      }
      splitter.Release(false, true, out);
    }
    splitter.Release(true, true, out);
    ASSERT_EQ(out.splits.size(), 1u);
    EXPECT_EQ(out.splits[0], c.nExpectedFrame);
    EXPECT_EQ(out.titles[0], "next");
    EXPECT_EQ(out.audio, bytes) << "every byte once, in order";
  }
}

TEST(TrackChangeSplitter, HoldsBackOnlyWhileFollowingAndDecidesLateChangesAtOnce)
{
  const std::vector<uint8_t> bytes = Audio({{1000, false}});
  CTrackChangeSplitter splitter;
  splitter.Reset(kFrame, 100 * kFrame, 20 * kFrame, 150 * kFrame);
  CCollect out;
  splitter.Push(bytes.data(), 400 * kFrame);
  splitter.Release(false, true, out);
  EXPECT_EQ(out.audio.size(), 250u * kFrame) << "the hold stays back";
  splitter.Release(false, false, out);
  EXPECT_EQ(out.audio.size(), 400u * kFrame) << "not following: nothing held";

  // A change reported for audio already gone splits at the oldest held byte; one ahead of the audio
  // waits for its window, and a stop decides it with what there is.
  splitter.AddChange(100 * kFrame, NowPlaying{});
  splitter.Push(bytes.data() + 400 * kFrame, 100 * kFrame);
  splitter.AddChange(900 * kFrame, NowPlaying{});
  splitter.Release(false, true, out);
  ASSERT_EQ(out.splits.size(), 1u);
  EXPECT_EQ(out.splits[0], 400);
  EXPECT_TRUE(splitter.HasPendingChange());
  splitter.Release(true, true, out);
  ASSERT_EQ(out.splits.size(), 2u);
  EXPECT_EQ(out.splits[1], 500);
  EXPECT_EQ(out.audio.size(), 500u * kFrame);
}
