// Conversion between the code-page-932 (Microsoft Shift-JIS) bytes of score files and the UTF-8
// strings used everywhere in memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kanata {

// Decodes code-page-932 bytes to UTF-8. Bytes that do not decode, or whose character would not
// encode back to the same bytes, become escape code points U+10FE00 + byte, one per byte, so that
// encoding the result gives back exactly the input. Bytes below 0x80 always decode as ASCII.
std::string decodeCp932(std::string_view bytes);

// Appends the code-page-932 form of utf8 to out. Escapes U+10FE80..U+10FEFF become their raw
// byte; escapes of bytes below 0x80 are refused, since they could carry a comma or line feed
// into a file. Returns std::nullopt on success, otherwise the byte offset in utf8 of the first
// character code page 932 cannot hold (also for malformed UTF-8); out is then left as it was on
// entry.
std::optional<std::size_t> encodeCp932(std::string_view utf8, std::string& out);

// Whether encodeCp932 would succeed on utf8.
bool canEncodeCp932(std::string_view utf8);

}  // namespace kanata
