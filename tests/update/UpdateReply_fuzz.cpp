// libFuzzer entry for the update server's reply rules: parsing and gathering must cope with any
// bytes, and gathering in chunks must agree with the whole-reply rule.
#include "UpdateReply.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
  const std::string_view input(reinterpret_cast<const char*>(pData), nSize);

  const CUpdateReply reply = ParseUpdateReply(input);
  if (reply.strPageUrl.size() > nSize || reply.strPageUrl.find('|') != std::string::npos ||
      reply.strPageUrl.find('\0') != std::string::npos)
    std::abort();
  if (ParseUpdateReply(input).nAnnouncedVersion != reply.nAnnouncedVersion)
    std::abort();

  // Gather the input in chunks whose size the first byte chooses.
  const size_t nChunk = nSize == 0 ? 1 : pData[0] % 97 + 1;
  std::string strGathered;
  EReplyChunk last = EReplyChunk::Continue;
  for (size_t nPos = 0; nPos < nSize && last == EReplyChunk::Continue; nPos += nChunk)
    last = AppendReplyChunk(strGathered, input.substr(nPos, nChunk));
  if (strGathered.size() > kMaxReplyBytes)
    std::abort();
  const bool bUsable = last == EReplyChunk::Continue && IsReplyUsable(strGathered);
  if (bUsable != IsReplyUsable(input) || (bUsable && strGathered != input))
    std::abort();
  return 0;
}
