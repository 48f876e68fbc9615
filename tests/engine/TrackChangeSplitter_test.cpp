// Where a reported track change splits held audio: the nearest silence run in the window, else the
// reported position; nothing lost or repeated across the split.
#include "CTrackChangeSplitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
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

namespace {

constexpr int kRateHz = 44100;

// A "song": a chord with its own tremolo and a little noise, 16-bit stereo; 0 amplitude is silence.
double SongSample(int nSong, int64_t nFrame, uint32_t& nNoise)
{
  const double t = static_cast<double>(nFrame) / kRateHz;
  nNoise = nNoise * 1664525u + 1013904223u;
  const double dNoise = (static_cast<double>(nNoise >> 8) / (1u << 24) - 0.5) * 0.02;
  if (nSong == 0)
    return (0.15 * std::sin(2 * M_PI * 220 * t) + 0.1 * std::sin(2 * M_PI * 330 * t) +
            0.08 * std::sin(2 * M_PI * 550 * t)) *
               (0.8 + 0.2 * std::sin(2 * M_PI * 5 * t)) +
           dNoise;
  return (0.12 * std::sin(2 * M_PI * 294 * t) + 0.1 * std::sin(2 * M_PI * 440 * t) +
          0.1 * std::sin(2 * M_PI * 1175 * t) + 0.05 * std::sin(2 * M_PI * 3520 * t)) *
             (0.7 + 0.3 * std::sin(2 * M_PI * 3 * t)) +
         dNoise;
}

enum class EJoin { Gap, Gapless, Crossfade };

// Two songs meeting at dChangeSeconds: after 0.2 s of digital silence, directly, or in a 2 s
// crossfade centred there.
std::vector<uint8_t> TwoSongs(EJoin join, double dChangeSeconds, double dSeconds)
{
  const auto nFrames = static_cast<int64_t>(dSeconds * kRateHz);
  const auto nChange = static_cast<int64_t>(dChangeSeconds * kRateHz);
  std::vector<uint8_t> bytes(static_cast<size_t>(nFrames) * 4);
  uint32_t nNoise = 1;
  for (int64_t n = 0; n < nFrames; ++n) {
    double dValue = 0.0;
    if (join == EJoin::Crossfade) {
      const double dB = std::clamp(static_cast<double>(n - nChange + kRateHz) / (2.0 * kRateHz), 0.0, 1.0);
      dValue = (1 - dB) * SongSample(0, n, nNoise) + dB * SongSample(1, n, nNoise);
    } else if (n >= nChange) {
      dValue = SongSample(1, n, nNoise);
    } else if (join == EJoin::Gapless || n < nChange - kRateHz / 5) {
      dValue = SongSample(0, n, nNoise);
    }
    const auto nSample = static_cast<int16_t>(std::lround(dValue * 32767.0));
    std::memcpy(bytes.data() + 4 * n, &nSample, 2);
    std::memcpy(bytes.data() + 4 * n + 2, &nSample, 2);
  }
  return bytes;
}

} // namespace

// A player announces a new title either when it writes it (its sound arrives one stream latency
// later) or when it is heard, some 1.5 s early (what they have buffered) or 1.5 s late (radio); the
// split still lands where the songs meet, in the sound itself.
TEST(TrackChangeSplitter, SplitsWhereTheSoundChangesWhateverThePlayerAnnounces)
{
  const AudioFormat fmt{2, 16, kRateHz};
  const int64_t nBytesPerMs = 176;
  constexpr double kChange = 6.0;
  struct Case {
    EJoin join;
    const char* szJoin;
    double dLatency;
    bool bHeard;         // announced when heard, else when written
    double dShift = 0.0; // announced this much later (negative: earlier)
  };
  std::vector<Case> cases;
  for (const auto& [join, szJoin] : {std::pair{EJoin::Gap, "0.2 s gap"}, std::pair{EJoin::Gapless, "gapless"},
                                     std::pair{EJoin::Crossfade, "2 s crossfade"}})
    for (const double dLatency : {0.05, 2.0})
      for (const bool bHeard : {false, true})
        cases.push_back({join, szJoin, dLatency, bHeard});
  for (const auto& [join, szJoin] :
       {std::pair{EJoin::Gap, "0.2 s gap"}, std::pair{EJoin::Gapless, "gapless"}})
    for (const double dLatency : {0.05, 2.0})
      for (const double dShift : {-1.5, 1.5})
        cases.push_back({join, szJoin, dLatency, true, dShift});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.szJoin << ", latency " << c.dLatency << " s, announced when "
                                    << (c.bHeard ? "heard" : "written") << ", shifted " << c.dShift << " s");
    const std::vector<uint8_t> bytes = TwoSongs(c.join, kChange, 12.0);
    // The new title begins at the change, or where its fade begins.
    const double dTitleStart = c.join == EJoin::Crossfade ? kChange - 1.0 : kChange;
    const double dReport = (c.bHeard ? dTitleStart : dTitleStart - c.dLatency) + c.dShift;
    const auto nLatencyBytes = static_cast<int64_t>(c.dLatency * 1000) * nBytesPerMs;
    const int64_t nReport = static_cast<int64_t>(dReport * 1000) * nBytesPerMs;
    CTrackChangeSplitter splitter;
    // The hold the session keeps: a late report still finds the change before it.
    splitter.Reset(kFrame, 1500 * nBytesPerMs, 50 * nBytesPerMs, 4000 * nBytesPerMs, fmt);
    CCollect out;
    NowPlaying info;
    info.strTitle = "B";
    bool bAdded = false;
    // Blocks of 80 ms; the report is taken with the first block after its moment.
    const size_t nBlock = 80 * 176;
    for (size_t nOffset = 0; nOffset < bytes.size(); nOffset += nBlock) {
      splitter.Push(bytes.data() + nOffset, std::min(nBlock, bytes.size() - nOffset));
      if (!bAdded && splitter.End() >= nReport) {
        splitter.AddChange(nReport + nLatencyBytes, info, nLatencyBytes);
        bAdded = true;
      }
      splitter.Release(false, true, out);
    }
    splitter.Release(true, true, out);
    ASSERT_EQ(out.splits.size(), 1u);
    EXPECT_EQ(out.audio, bytes) << "every byte once, in order";
    const double dSplit = static_cast<double>(out.splits[0]) / kRateHz;
    std::printf("%-13s latency %.2f s, announced when %-7s %+.1f s: split at %.3f s (change at %.1f s)\n",
                c.szJoin, c.dLatency, c.bHeard ? "heard" : "written", c.dShift, dSplit, kChange);
    if (c.join == EJoin::Crossfade) {
      EXPECT_GT(dSplit, kChange - 1.0 + 0.2) << "inside the fade, where the new song is heard already";
      EXPECT_LT(dSplit, kChange + 1.0) << "inside the fade";
    } else {
      EXPECT_NEAR(dSplit, kChange, 0.1);
    }
  }
}
