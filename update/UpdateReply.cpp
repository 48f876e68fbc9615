#include "UpdateReply.h"

#include <algorithm>
#include <limits>

namespace {

constexpr char kFieldSeparator = '|';

bool IsCSpace(char c)
{
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The text as a C string sees it: up to the first zero byte.
std::string_view UpToNul(std::string_view text)
{
  const std::size_t nNul = text.find('\0');
  return nNul == std::string_view::npos ? text : text.substr(0, nNul);
}

// Field nIndex of a "|"-separated text; a field that does not exist is empty.
std::string_view Field(std::string_view text, std::size_t nIndex)
{
  for (std::size_t i = 0; i < nIndex; ++i) {
    const std::size_t nBar = text.find(kFieldSeparator);
    if (nBar == std::string_view::npos)
      return {};
    text.remove_prefix(nBar + 1);
  }
  return text.substr(0, text.find(kFieldSeparator));
}

} // namespace

EReplyChunk AppendReplyChunk(std::string& strReply, std::string_view chunk)
{
  if (chunk.size() > kMaxReplyBytes - std::min(strReply.size(), kMaxReplyBytes))
    return EReplyChunk::TooLong;
  strReply.append(chunk);
  return chunk.find('\xFF') == std::string_view::npos ? EReplyChunk::Continue : EReplyChunk::Stop;
}

bool IsReplyUsable(std::string_view reply)
{
  return reply.size() <= kMaxReplyBytes && reply.find('\xFF') == std::string_view::npos;
}

int32_t LeadingNumber(std::string_view text)
{
  text = UpToNul(text);
  std::size_t i = 0;
  while (i < text.size() && IsCSpace(text[i]))
    ++i;
  bool bNegative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    bNegative = text[i] == '-';
    ++i;
  }
  // Accumulated as a negative number so that INT32_MIN is reachable without overflow.
  constexpr int64_t nLimit = static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1;
  int64_t nValue = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    nValue = nValue * 10 + (text[i] - '0');
    if (nValue > nLimit)
      nValue = nLimit;
  }
  if (bNegative)
    return static_cast<int32_t>(-nValue);
  return static_cast<int32_t>(std::min<int64_t>(nValue, std::numeric_limits<int32_t>::max()));
}

CUpdateReply ParseUpdateReply(std::string_view reply)
{
  std::size_t nStart = reply.size();
  for (std::size_t i = 0; i < reply.size(); ++i) {
    if (LeadingNumber(reply.substr(i)) != 0) {
      nStart = i;
      break;
    }
  }
  const std::string_view fromStart = UpToNul(reply.substr(nStart));
  const std::string_view whole = UpToNul(reply);

  const int64_t nMajor = LeadingNumber(Field(fromStart, 0)) % 65536;
  const int64_t nMinor = LeadingNumber(Field(whole, 1)) % 65536;
  CUpdateReply result;
  // Negative numbers wrap modulo 2^32 like the unsigned word they stand for.
  result.nAnnouncedVersion = static_cast<uint32_t>(static_cast<uint64_t>(nMajor * 65536 + nMinor));
  result.strPageUrl = std::string(Field(whole, 2));
  return result;
}
