// The fixed ring and the byte ring: order across the wrap, overflow, removal, pieces.
#include "CByteRing.h"
#include "CFixedRing.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

// Gives nCount consecutive byte values from nFirst, wrapping past 255.
std::vector<uint8_t> Bytes(uint8_t nFirst, std::size_t nCount)
{
  std::vector<uint8_t> v(nCount);
  std::iota(v.begin(), v.end(), nFirst);
  return v;
}

// Drains the ring and checks that Read returns as many bytes as Size reported.
std::vector<uint8_t> ReadAll(CByteRing& ring)
{
  std::vector<uint8_t> v(ring.Size());
  EXPECT_EQ(ring.Read(v), v.size());
  return v;
}

} // namespace

TEST(FixedRing, KeepsOrderAcrossTheWrapAndRefusesWhenFull)
{
  CFixedRing<int, 3> ring;
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(ring.TryPush(i));
  EXPECT_FALSE(ring.TryPush(99));
  EXPECT_EQ(ring.TryPop(), 0);
  EXPECT_TRUE(ring.TryPush(3)); // wraps
  std::vector<int> out;
  while (auto v = ring.TryPop())
    out.push_back(*v);
  EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(ring.TryPop().has_value());
}

TEST(FixedRing, RemoveIfKeepsTheOthersInOrder)
{
  CFixedRing<int, 4> ring;
  ring.TryPush(9); // shift the head so that the kept values wrap
  ring.TryPop();
  for (int v : {1, 2, 3, 4})
    ring.TryPush(v);
  // Removes 2 and 4, returning the count, and leaves 1 and 3 in their order.
  EXPECT_EQ(ring.RemoveIf([](int v) { return v % 2 == 0; }), 2u);
  ASSERT_EQ(ring.Size(), 2u);
  EXPECT_EQ(ring.At(0), 1);
  EXPECT_EQ(ring.At(1), 3);
  EXPECT_TRUE(ring.TryPush(5));
  EXPECT_EQ(ring.Back(), 5);
}

TEST(ByteRing, OverflowDropsTheOldestAndCountsThem)
{
  struct Case {
    std::size_t nCapacity, nFirst, nSecond;
    std::size_t nDroppedBySecond;
  };
  // Worked case {8, 3, 20, 15}: 23 bytes go into 8 places, so the second write drops 15, and the
  // last 8 bytes of that write remain. {4, 0, 4, 0} fills the ring exactly with nothing dropped.
  for (const Case& c : {Case{8, 5, 2, 0}, Case{8, 5, 5, 2}, Case{8, 3, 20, 15}, Case{4, 0, 4, 0}}) {
    SCOPED_TRACE(c.nCapacity * 1000 + c.nFirst * 100 + c.nSecond);
    CByteRing ring(c.nCapacity);
    EXPECT_EQ(ring.Write(Bytes(0, c.nFirst)), 0u);
    EXPECT_EQ(ring.Write(Bytes(100, c.nSecond)), c.nDroppedBySecond);
    std::vector<uint8_t> all = Bytes(0, c.nFirst);
    const std::vector<uint8_t> second = Bytes(100, c.nSecond);
    all.insert(all.end(), second.begin(), second.end());
    // The newest bytes are the last min(total, capacity) bytes that were written.
    const std::vector<uint8_t> newest(all.end() - std::min(all.size(), c.nCapacity), all.end());
    EXPECT_EQ(ReadAll(ring), newest);
  }
}

TEST(ByteRing, PeekDropAndZerosAcrossTheWrap)
{
  CByteRing ring(6);
  ring.Write(Bytes(1, 4));
  ring.Drop(3);                     // 4 left, read position 3
  EXPECT_EQ(ring.WriteZeros(3), 0u); // wraps
  // The ring of 6 is now full, holding 4, 0, 0, 0, 7, 8 from the read position.
  ring.Write(Bytes(7, 2));
  std::vector<uint8_t> peek(4);
  EXPECT_EQ(ring.Peek(peek, 1), 4u);
  EXPECT_EQ(peek, (std::vector<uint8_t>{0, 0, 0, 7}));
  // Skipping 1 byte, the rest is split where the storage wraps: {0, 0} up to the end, then {0, 7,
  // 8} from the start.
  const auto pieces = ring.Pieces(1);
  EXPECT_EQ(std::vector<uint8_t>(pieces[0].begin(), pieces[0].end()), (std::vector<uint8_t>{0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(pieces[1].begin(), pieces[1].end()), (std::vector<uint8_t>{0, 7, 8}));
  // Skipping all 6 bytes leaves no piece.
  EXPECT_TRUE(ring.Pieces(6)[0].empty());
  EXPECT_EQ(ReadAll(ring), (std::vector<uint8_t>{4, 0, 0, 0, 7, 8}));
  EXPECT_EQ(ring.Size(), 0u);
}
