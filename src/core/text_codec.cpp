#include "core/text_codec.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace kanata {
namespace {

constexpr char32_t kEscapeBase = 0x10FE00;
// U+FFFF is a noncharacter, so no byte sequence decodes to it.
constexpr char16_t kNoChar = 0xFFFF;
// 0xFF is never a lead byte, so no character encodes to 0xFF 0xFF.
constexpr std::uint16_t kNoBytes = 0xFFFF;

constexpr bool isLeadByte(unsigned b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
constexpr bool isTrailByte(unsigned b) {
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

unsigned byteAt(std::string_view s, std::size_t i) {
  return static_cast<unsigned char>(s[i]);
}

void appendUtf8(std::string& out, char32_t cp) {
  // Gathered first and appended once: decoding a line of kana goes through here per character.
  std::array<char, 4> bytes{};
  std::size_t n = 0;
  auto put = [&](char32_t bits) { bytes[n++] = static_cast<char>(bits); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | (cp >> 6));
    put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | (cp >> 18));
    put(0x80 | ((cp >> 12) & 0x3F));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
  out.append(bytes.data(), n);
}

struct Utf8Char {
  char32_t cp;
  std::size_t length;
};

// The character starting at s[i], or nullopt where s is not well-formed UTF-8 (overlong forms,
// surrogates and values past U+10FFFF included).
std::optional<Utf8Char> readUtf8(std::string_view s, std::size_t i) {
  const unsigned lead = byteAt(s, i);
  if (lead < 0x80) return Utf8Char{lead, 1};
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, smallest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (s.size() - i < length) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned c = byteAt(s, i + k);
    if ((c & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (c & 0x3F);
  }
  if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  return Utf8Char{cp, length};
}

// One iconv conversion, used only while the tables are built.
class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == kInvalid) throw std::runtime_error(std::string("iconv cannot convert ") + from);
  }
  ~Iconv() { iconv_close(cd_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // The whole of in converted, or nullopt when iconv rejects any of it.
  std::optional<std::string> convert(std::string_view in) const {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string input(in);  // iconv wants a mutable pointer
    std::array<char, 16> output{};
    char* inPtr = input.data();
    std::size_t inLeft = input.size();
    char* outPtr = output.data();
    std::size_t outLeft = output.size();
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == kFailed ||
        iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == kFailed) {
      return std::nullopt;
    }
    return std::string(output.data(), outPtr);
  }

 private:
  static inline const iconv_t kInvalid = reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1));
  static constexpr std::size_t kFailed = static_cast<std::size_t>(-1);
  iconv_t cd_;
};

// Decoding and encoding tables taken from the system's iconv once, keeping only the byte
// sequences whose character encodes back to exactly those bytes. Everything else (undefined
// bytes, and the NEC/IBM duplicates whose character is canonically encoded elsewhere) is left to
// escapes, which is what makes decoding lossless.
struct Cp932Tables {
  std::array<char16_t, 0x100> single;
  std::array<char16_t, 0x10000> pair;  // indexed by lead << 8 | trail
  std::array<std::uint16_t, 0x10000> bytesOf;

  Cp932Tables() {
    single.fill(kNoChar);
    pair.fill(kNoChar);
    bytesOf.fill(kNoBytes);
    const Iconv decoder("UTF-8", "CP932");
    const Iconv encoder("CP932", "UTF-8");
    auto roundTrip = [&](std::string_view bytes) -> char16_t {
      const std::optional<std::string> utf8 = decoder.convert(bytes);
      if (!utf8 || utf8->empty()) return kNoChar;
      const std::optional<Utf8Char> c = readUtf8(*utf8, 0);
      if (!c || c->length != utf8->size() || c->cp >= kNoChar) return kNoChar;
      if (encoder.convert(*utf8) != bytes) return kNoChar;
      return static_cast<char16_t>(c->cp);
    };
    for (unsigned b = 0; b < 0x100; ++b) {
      if (isLeadByte(b)) continue;
      const char byte = static_cast<char>(b);
      single[b] = roundTrip({&byte, 1});
      if (single[b] != kNoChar) bytesOf[single[b]] = static_cast<std::uint16_t>(b);
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!isLeadByte(lead)) continue;
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
        if (!isTrailByte(trail)) continue;
        const std::array<char, 2> bytes{static_cast<char>(lead), static_cast<char>(trail)};
        const unsigned code = (lead << 8) | trail;
        pair[code] = roundTrip({bytes.data(), bytes.size()});
        if (pair[code] != kNoChar) bytesOf[pair[code]] = static_cast<std::uint16_t>(code);
      }
    }
    // The ASCII fast paths copy bytes below 0x80 unchanged.
    for (unsigned b = 0; b < 0x80; ++b) {
      if (single[b] != b) throw std::runtime_error("iconv CP932 does not keep ASCII as it is");
    }
  }
};

const Cp932Tables& tables() {
  static const Cp932Tables instance;
  return instance;
}

// Feeds the code-page-932 bytes of utf8 to put, piece by piece; returns the offset of the first
// character that has none.
template <typename Put>
std::optional<std::size_t> encodeWith(std::string_view utf8, Put put) {
  const Cp932Tables& t = tables();
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t run = asciiPrefix(utf8.substr(i));
    put(utf8.substr(i, run));
    i += run;
    if (i == utf8.size()) break;
    const std::optional<Utf8Char> c = readUtf8(utf8, i);
    if (!c) return i;
    std::array<char, 2> bytes{};
    std::size_t count = 1;
    if (c->cp < 0x10000) {
      const std::uint16_t code = t.bytesOf[c->cp];
      if (code == kNoBytes) return i;
      if (code < 0x100) {
        bytes[0] = static_cast<char>(code);
      } else {
        bytes = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        count = 2;
      }
    } else if (c->cp >= kEscapeBase + 0x80 && c->cp <= kEscapeBase + 0xFF) {
      bytes[0] = static_cast<char>(c->cp - kEscapeBase);
    } else {
      return i;
    }
    put(std::string_view(bytes.data(), count));
    i += c->length;
  }
  return std::nullopt;
}

}  // namespace

// Eight bytes at a time: score files are mostly ASCII.
std::size_t asciiPrefix(std::string_view s) {
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, s.data() + i, sizeof word);
    if ((word & 0x8080808080808080u) != 0) break;
  }
  while (i < s.size() && byteAt(s, i) < 0x80)
    ++i;
  return i;
}

std::string decodeCp932(std::string_view bytes) {
  std::string out;
  decodeCp932(bytes, out);
  return out;
}

void decodeCp932(std::string_view bytes, std::string& out) {
  const Cp932Tables& t = tables();
  out.clear();
  out.reserve(bytes.size() + bytes.size() / 2);  // exact for ASCII and double-byte text
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t run = asciiPrefix(bytes.substr(i));
    out.append(bytes.substr(i, run));
    i += run;
    if (i == bytes.size()) break;
    const unsigned b = byteAt(bytes, i);
    if (!isLeadByte(b)) {
      appendUtf8(out, t.single[b] != kNoChar ? t.single[b] : kEscapeBase + b);
      ++i;
      continue;
    }
    if (i + 1 == bytes.size() || !isTrailByte(byteAt(bytes, i + 1))) {
      // A lead byte without a trail: the next byte starts afresh, so a line feed or comma after
      // it still reads as itself.
      appendUtf8(out, kEscapeBase + b);
      ++i;
      continue;
    }
    const unsigned trail = byteAt(bytes, i + 1);
    const char16_t c = t.pair[(b << 8) | trail];
    if (c != kNoChar) {
      appendUtf8(out, c);
      i += 2;
      continue;
    }
    // The pair stays one unit, as Windows reads it. An ASCII trail is left to the next round,
    // which keeps it as itself: no byte below 0x80 is ever escaped.
    appendUtf8(out, kEscapeBase + b);
    ++i;
    if (trail >= 0x80) {
      appendUtf8(out, kEscapeBase + trail);
      ++i;
    }
  }
}

std::optional<std::size_t> encodeCp932(std::string_view utf8, std::string& out) {
  const std::size_t entrySize = out.size();
  // Encoding never lengthens the text. Growing geometrically keeps line-by-line appends linear.
  if (entrySize + utf8.size() > out.capacity()) {
    out.reserve(std::max(entrySize + utf8.size(), 2 * out.capacity()));
  }
  const std::optional<std::size_t> failure =
      encodeWith(utf8, [&out](std::string_view bytes) { out.append(bytes); });
  if (failure) out.resize(entrySize);
  return failure;
}

bool canEncodeCp932(std::string_view utf8) {
  return !encodeWith(utf8, [](std::string_view) {});
}

}  // namespace kanata
