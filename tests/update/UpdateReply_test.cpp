/*
 * Checks the update reply rules. ParseUpdateReply packs major and minor into one version with the
 * major in the high 16 bits. AppendReplyChunk enforces the size limit and the 0xFF stop byte.
 * LeadingNumber reads like atol but saturates.
 */
#include "UpdateReply.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Bytes(const char* p, size_t n)
{
  // The explicit length keeps embedded zero bytes, which the const char* constructor would stop
  // at.
  return std::string(p, n);
}

} // namespace

TEST(UpdateReply, ParsesTheAnnouncedVersionAndPage)
{
  struct Case {
    std::string strReply;
    uint32_t nVersion;
    std::string strPage;
  };
  // Example: "2|2|p" gives (2 << 16) | 2 = 131074. Each part is reduced modulo 65536, so 70000
  // keeps 4464. The huge major saturates to 2147483647 first, and 2147483647 % 65536 = 65535.
  const Case cases[] = {
      {"3|0|https://example.invalid/new", 3u << 16, "https://example.invalid/new"},
      {"2|2|p", (2u << 16) | 2u, "p"},
      {"", 0, ""},
      {"no digits here", 0, ""},
      {"4", 4u << 16, ""},
      {"4|7", (4u << 16) | 7u, ""},
      {"5|1|page|extra", (5u << 16) | 1u, "page"},
      {" 6|1|p", (6u << 16) | 1u, "p"}, // atol skips leading blanks
      {"\xEF\xBB\xBF"
       "3|4|u",
       (3u << 16) | 4u, "u"},             // byte-order mark before the major number
      {"<x>7|2|u", (7u << 16) | 2u, "u"}, // bytes that start no number are skipped
      {"70000|70001|u", ((70000u % 65536) << 16) | (70001u % 65536), "u"},
      {"99999999999999|1|u", (65535u << 16) | 1u, "u"}, // saturates instead of overflowing
      {Bytes("\0"
             "5|1|u",
             6),
       5u << 16, ""}, // a zero byte ends the whole reply's text
      {Bytes("9|1|ab\0cd", 9), (9u << 16) | 1u, "ab"},
  };
  for (const Case& c : cases) {
    const CUpdateReply reply = ParseUpdateReply(c.strReply);
    EXPECT_EQ(reply.nAnnouncedVersion, c.nVersion) << c.strReply;
    EXPECT_EQ(reply.strPageUrl, c.strPage) << c.strReply;
  }
}

TEST(UpdateReply, GathersAtMost1024BytesWithoutByteFF)
{
  std::string strReply;
  // Two 512-byte chunks fill the 1024-byte limit exactly. After that an empty chunk still
  // continues, but one more byte gives TooLong and is not appended.
  EXPECT_EQ(AppendReplyChunk(strReply, std::string(512, 'a')), EReplyChunk::Continue);
  EXPECT_EQ(AppendReplyChunk(strReply, std::string(512, 'b')), EReplyChunk::Continue);
  EXPECT_EQ(strReply.size(), kMaxReplyBytes);
  EXPECT_TRUE(IsReplyUsable(strReply));
  EXPECT_EQ(AppendReplyChunk(strReply, ""), EReplyChunk::Continue);
  EXPECT_EQ(AppendReplyChunk(strReply, "c"), EReplyChunk::TooLong);
  EXPECT_EQ(strReply.size(), kMaxReplyBytes) << "a chunk that does not fit is not appended";
  EXPECT_FALSE(IsReplyUsable(std::string(kMaxReplyBytes + 1, 'a')));

  std::string strWithFF = "3|0|";
  EXPECT_EQ(AppendReplyChunk(strWithFF, "x\xFFy"), EReplyChunk::Stop);
  EXPECT_FALSE(IsReplyUsable(strWithFF));
}

TEST(UpdateReply, LeadingNumberReadsLikeAtolWithoutOverflow)
{
  EXPECT_EQ(LeadingNumber(""), 0);
  EXPECT_EQ(LeadingNumber("  \t-42x"), -42);
  EXPECT_EQ(LeadingNumber("+7"), 7);
  // A sign must be followed directly by a digit; here the blank ends the number, giving 0.
  EXPECT_EQ(LeadingNumber("- 7"), 0);
  EXPECT_EQ(LeadingNumber("2147483648"), 2147483647);
  EXPECT_EQ(LeadingNumber("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(LeadingNumber("-99999999999999999999"), -2147483647 - 1);
  EXPECT_EQ(LeadingNumber(Bytes("1\0"
                                "2",
                                3)),
            1);
}
