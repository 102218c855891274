// Conversion between the code-page-932 (Microsoft Shift-JIS) bytes of score files and the UTF-8
// strings used everywhere in memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kanata {

// Length of the run of bytes below 0x80 at the start of s.
std::size_t asciiPrefix(std::string_view s);

// Decodes code-page-932 bytes to UTF-8. Bytes that do not decode, or whose character would not
// encode back to the same bytes, become escape code points U+10FE00 + byte, one per byte, so that
// encoding the result gives back exactly the input. Bytes below 0x80 always decode as ASCII, and
// no byte from 0x80 up decodes to ASCII or swallows one: text cut at a line feed or comma decodes
// piece by piece to the same result.
std::string decodeCp932(std::string_view bytes);
// The same into out, whose storage is reused.
void decodeCp932(std::string_view bytes, std::string& out);

// Appends the code-page-932 form of utf8 to out. Escapes U+10FE80..U+10FEFF become their raw
// byte; escapes of bytes below 0x80 are refused, since they could carry a comma or line feed
// into a file. Returns std::nullopt on success, otherwise the byte offset in utf8 of the first
// character code page 932 cannot hold (also for malformed UTF-8); out is then left as it was on
// entry.
std::optional<std::size_t> encodeCp932(std::string_view utf8, std::string& out);

// Whether encodeCp932 would succeed on utf8.
bool canEncodeCp932(std::string_view utf8);

}  // namespace kanata
