#pragma once

// The update server's reply: how it is gathered and what it announces. Plain C++ without Qt or
// libcurl, so the rules can be unit-tested and fuzzed on their own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The largest reply that is used; anything longer is ignored as a whole.
inline constexpr std::size_t kMaxReplyBytes = 1024;

// What the reader does after a chunk of the reply has arrived.
enum class EReplyChunk {
  Continue, // keep reading
  Stop,     // the reply holds a byte 0xFF: stop reading, the reply is not used
  TooLong,  // the reply would exceed kMaxReplyBytes: stop reading, the reply is not used
};

// Appends one received chunk to strReply under the reply rules: a chunk that would take the reply
// beyond kMaxReplyBytes is not appended (TooLong); a chunk holding a byte 0xFF ends the read (Stop).
EReplyChunk AppendReplyChunk(std::string& strReply, std::string_view chunk);

// True when a gathered reply may be parsed: at most kMaxReplyBytes and no byte 0xFF anywhere.
bool IsReplyUsable(std::string_view reply);

// What a reply announces.
struct CUpdateReply {
  uint32_t nAnnouncedVersion = 0; // (major mod 65536) * 65536 + (minor mod 65536), as the high version word
  std::string strPageUrl;         // third "|"-separated field, bytes as sent (may be empty)
};

// Parses "major|minor|page address". The major number is taken from the first position at which a
// decimal number other than 0 begins, so bytes before it that start no number (a byte-order mark,
// say) are skipped; minor and page address are the second and third fields of the whole reply.
// The reply is read as a C string: a zero byte ends a field's text. Never fails: a reply without
// digits announces version 0.
CUpdateReply ParseUpdateReply(std::string_view reply);

// The number a text begins with, read like C's atol: optional white space, optional sign, decimal
// digits; saturates at the 32-bit range instead of overflowing. Reading stops at a zero byte.
int32_t LeadingNumber(std::string_view text);
