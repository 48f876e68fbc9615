// The hand-over of recorded blocks from the capture thread to the window's UI thread.

#include "CRecordDataSlot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

AudioBlockView MakeData(const std::vector<uint8_t>& bytes, int32_t nSerial)
{
  AudioBlockView data;
  data.fmt = AudioFormat{2, 16, 44100};
  data.nSerial = nSerial;
  data.nDataLength = static_cast<int32_t>(bytes.size());
  data.pcm = bytes;
  return data;
}

TEST(RecordDataSlotTest, KeepsTheNewestBlockAndAsksForOneNoticeUntilTaken)
{
  CRecordDataSlot slot;
  CRecordDataSlot::Block block = CRecordDataSlot::MakeBlock();
  EXPECT_FALSE(slot.Take(block));

  const std::vector<uint8_t> first(100, 1);
  const std::vector<uint8_t> second(50, 2);
  EXPECT_TRUE(slot.Put(MakeData(first, 1)));
  EXPECT_FALSE(slot.Put(MakeData(second, 1))); // a notice is already on its way
  ASSERT_TRUE(slot.Take(block));
  EXPECT_EQ(block.nBytes, 50u);
  EXPECT_EQ(block.nDataLength, 50);
  EXPECT_EQ(block.vecBytes[0], 2);
  EXPECT_EQ(block.vecBytes.size(), kMeterBufferBytes);
  EXPECT_FALSE(slot.Take(block));
  EXPECT_TRUE(slot.Put(MakeData(first, 1)));
}

TEST(RecordDataSlotTest, CutsBlocksAboveTheLimitAndToleratesNoBytes)
{
  CRecordDataSlot slot;
  CRecordDataSlot::Block block = CRecordDataSlot::MakeBlock();
  const std::vector<uint8_t> huge(kMeterBufferBytes + 4096, 7);
  AudioBlockView data = MakeData(huge, 3);
  slot.Put(data);
  ASSERT_TRUE(slot.Take(block));
  EXPECT_EQ(block.nBytes, kMeterBufferBytes);
  EXPECT_EQ(block.nDataLength, static_cast<int32_t>(huge.size()));

  data.pcm = {};
  slot.Put(data);
  ASSERT_TRUE(slot.Take(block));
  EXPECT_EQ(block.nBytes, 0u);
}

// A capture thread writing blocks of one repeated byte while the UI thread takes them: every block
// taken is whole (one value throughout), and no notice is lost.
TEST(RecordDataSlotTest, BlocksCrossThreadsWhole)
{
  CRecordDataSlot slot;
  std::atomic<int> nNotices{0};
  std::atomic<bool> bDone{false};
  std::thread capture([&] {
    std::vector<uint8_t> bytes(16384);
    for (int i = 1; i <= 2000; ++i) {
      std::fill(bytes.begin(), bytes.end(), static_cast<uint8_t>(i));
      if (slot.Put(MakeData(bytes, i)))
        nNotices.fetch_add(1);
    }
    bDone = true;
  });
  CRecordDataSlot::Block block = CRecordDataSlot::MakeBlock();
  int nTaken = 0;
  int nHandled = 0;
  int nLastValue = 0;
  while (!bDone.load() || nHandled < nNotices.load()) {
    if (nHandled < nNotices.load()) {
      ++nHandled;
      if (slot.Take(block)) {
        ++nTaken;
        ASSERT_EQ(block.nBytes, 16384u);
        for (size_t i = 0; i < block.nBytes; i += 997)
          ASSERT_EQ(block.vecBytes[i], block.vecBytes[0]);
        nLastValue = block.vecBytes[0];
      }
    } else {
      std::this_thread::yield();
    }
  }
  capture.join();
  EXPECT_GT(nTaken, 0);
  // the newest block always arrives with the last notice, and nothing is left behind
  EXPECT_EQ(nLastValue, static_cast<uint8_t>(2000));
  EXPECT_FALSE(slot.Take(block));
}

} // namespace
