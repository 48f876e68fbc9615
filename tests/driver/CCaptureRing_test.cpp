/*
 * Tests CCaptureRing, which takes chunks tagged with a serial, a sample rate and a millisecond
 * time, and hands them back through Pop. Each Pop call returns one block: a run of chunks that
 * share a serial and a rate. The block carries the bytes lost since the last Pop. Pop can drop
 * chunks older than a given time and fills its output only with whole frames. The constructor's
 * first two arguments act as the byte capacity and the frame size, and an optional third limits
 * how many chunks are held.
 */
#include "CCaptureRing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace {

// The bytes run upward from nFirst and wrap at 256, so Counting(3, 254) gives 254, 255, 0.
std::vector<uint8_t> Counting(size_t nBytes, uint8_t nFirst)
{
  std::vector<uint8_t> bytes(nBytes);
  std::iota(bytes.begin(), bytes.end(), nFirst);
  return bytes;
}

struct Popped {
  CCaptureRing::Block block;
  std::vector<uint8_t> bytes;
};

// Pops into a scratch buffer, 4096 bytes by default, and trims it to the block's nBytes. INT64_MIN
// as the keep-from time keeps every chunk, whatever its time.
Popped PopAll(CCaptureRing& ring, int64_t nKeepFromMs = INT64_MIN, size_t nOut = 4096)
{
  Popped popped;
  popped.bytes.resize(nOut);
  popped.block = ring.Pop(nKeepFromMs, popped.bytes.data(), popped.bytes.size());
  popped.bytes.resize(popped.block.nBytes);
  return popped;
}

} // namespace

TEST(CaptureRing, KeepsBytesInOrderAcrossTheWrap)
{
  // Each round pushes 44 bytes into a 64-byte buffer, so the later rounds must run past its end
  // and continue at its start.
  CCaptureRing ring(64, 4);
  for (int nRound = 0; nRound < 5; ++nRound) {
    const auto first = Counting(24, static_cast<uint8_t>(nRound * 50));
    const auto second = Counting(20, static_cast<uint8_t>(nRound * 50 + 24));
    ring.Push(first.data(), first.size(), 1, 44100, nRound * 100);
    ring.Push(second.data(), second.size(), 1, 44100, nRound * 100 + 10);
    const Popped popped = PopAll(ring);
    EXPECT_EQ(popped.bytes, Counting(44, static_cast<uint8_t>(nRound * 50)));
    // Both pushes share serial 1 and one rate, so they come back as a single block.
    EXPECT_EQ(popped.block.nSerial, 1u);
    EXPECT_EQ(popped.block.nSampleRateHz, 44100);
    EXPECT_EQ(popped.block.nDroppedBytes, 0u);
  }
  EXPECT_EQ(ring.BufferedBytes(), 0u);
}

TEST(CaptureRing, OneBlockPerSerialAndRate)
{
  CCaptureRing ring(256, 4);
  const auto bytes = Counting(16, 1);
  ring.Push(bytes.data(), 8, 1, 44100, 0);
  ring.Push(bytes.data() + 8, 8, 2, 44100, 1);   // new stream
  ring.Push(bytes.data(), 8, 2, 48000, 2);       // same serial, new rate
  // Its time of 100 is far after the 2 before it, yet it joins that block: only a change of serial
  // or rate starts a new one.
  ring.Push(bytes.data() + 8, 8, 2, 48000, 100);  // a later chunk of the same run joins it

  const struct {
    uint32_t nSerial;
    int32_t nRateHz;
    size_t nBytes;
  } expected[] = {{1, 44100, 8}, {2, 44100, 8}, {2, 48000, 16}};
  for (const auto& want : expected) {
    const Popped popped = PopAll(ring);
    EXPECT_EQ(popped.block.nSerial, want.nSerial);
    EXPECT_EQ(popped.block.nSampleRateHz, want.nRateHz);
    EXPECT_EQ(popped.block.nBytes, want.nBytes);
  }
  // An empty ring pops a zero-byte block.
  EXPECT_EQ(PopAll(ring).block.nBytes, 0u);
}

TEST(CaptureRing, FullBufferGivesWayToNewestAndCountsTheLoss)
{
  CCaptureRing ring(40, 4);
  const auto bytes = Counting(100, 0);
  ring.Push(bytes.data(), 24, 1, 44100, 0);
  // 48 bytes into 40: the oldest 8 give way, so the block starts at byte 8 and reports 8 lost.
  ring.Push(bytes.data() + 24, 24, 1, 44100, 100);  // 8 bytes too many
  Popped popped = PopAll(ring);
  EXPECT_EQ(popped.bytes, std::vector<uint8_t>(bytes.begin() + 8, bytes.begin() + 48));
  EXPECT_EQ(popped.block.nDroppedBytes, 8u);

  // A single piece larger than the whole buffer keeps its newest part.
  ring.Push(bytes.data(), 100, 1, 44100, 200);
  popped = PopAll(ring);
  // Only the newest 40 of the 100 bytes fit, bytes 60 to 99, so 60 are lost, and the total is 8 +
  // 60 = 68.
  EXPECT_EQ(popped.bytes, std::vector<uint8_t>(bytes.begin() + 60, bytes.end()));
  EXPECT_EQ(popped.block.nDroppedBytes, 60u);
  EXPECT_EQ(ring.TotalDroppedBytes(), 68u);

  // The loss is reported once.
  ring.Push(bytes.data(), 4, 1, 44100, 300);
  EXPECT_EQ(PopAll(ring).block.nDroppedBytes, 0u);
}

TEST(CaptureRing, RunningOutOfChunkRecordsDropsTheOldestChunk)
{
  // At most two chunks can be held, so the third push evicts the first, 4 bytes of serial 1, which
  // count as lost.
  CCaptureRing ring(1024, 4, 2);
  const auto bytes = Counting(12, 0);
  for (int i = 0; i < 3; ++i)
    ring.Push(bytes.data() + 4 * i, 4, static_cast<uint32_t>(i + 1), 44100, i * 100);
  EXPECT_EQ(ring.TotalDroppedBytes(), 4u);
  const Popped popped = PopAll(ring);
  EXPECT_EQ(popped.block.nSerial, 2u);
  EXPECT_EQ(popped.bytes, std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 8));
}

TEST(CaptureRing, ExpiredAudioIsForgottenWithoutCountingALoss)
{
  CCaptureRing ring(256, 4);
  const auto bytes = Counting(24, 1);
  ring.Push(bytes.data(), 8, 1, 44100, 1000);
  ring.Push(bytes.data() + 8, 8, 1, 44100, 2000);
  ring.Push(bytes.data() + 16, 8, 1, 44100, 3000);
  // The chunk at 1000 is older than 2000 and is dropped uncounted; the one at exactly 2000 is
  // kept.
  const Popped popped = PopAll(ring, 2000);
  EXPECT_EQ(popped.bytes, std::vector<uint8_t>(bytes.begin() + 8, bytes.end()));
  EXPECT_EQ(popped.block.nDroppedBytes, 0u);
}

TEST(CaptureRing, HolesAreSilenceAndPartialFramesAreRefused)
{
  CCaptureRing ring(256, 4);
  const auto bytes = Counting(8, 1);
  ring.Push(bytes.data(), 8, 1, 44100, 0);
  // A null pointer adds 8 bytes of silence. The 3-byte push is less than a 4-byte frame and adds
  // nothing, so the block is 16 bytes.
  ring.Push(nullptr, 8, 1, 44100, 1);
  ring.Push(bytes.data(), 3, 1, 44100, 2);  // less than a frame
  const Popped popped = PopAll(ring);
  std::vector<uint8_t> expected = bytes;
  expected.resize(16, 0);
  EXPECT_EQ(popped.bytes, expected);

  // A small output buffer takes whole frames and leaves the rest for the next call.
  ring.Push(bytes.data(), 8, 1, 44100, 3);
  // 6 bytes of room hold one whole 4-byte frame, and the other 4 bytes wait for the next call.
  EXPECT_EQ(PopAll(ring, INT64_MIN, 6).block.nBytes, 4u);
  EXPECT_EQ(PopAll(ring).bytes, std::vector<uint8_t>(bytes.begin() + 4, bytes.end()));
}
