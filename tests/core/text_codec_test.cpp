#include "core/text_codec.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace kanata {
namespace {

// UTF-8 of code point cp, spelled out here so the tests do not lean on the codec's own helper.
std::string utf8(char32_t cp) {
  auto b = [](char32_t bits) { return static_cast<char>(bits); };
  if (cp < 0x80) return {b(cp)};
  if (cp < 0x800) return {b(0xC0 | (cp >> 6)), b(0x80 | (cp & 0x3F))};
  if (cp < 0x10000) {
    return {b(0xE0 | (cp >> 12)), b(0x80 | ((cp >> 6) & 0x3F)), b(0x80 | (cp & 0x3F))};
  }
  return {b(0xF0 | (cp >> 18)), b(0x80 | ((cp >> 12) & 0x3F)), b(0x80 | ((cp >> 6) & 0x3F)),
          b(0x80 | (cp & 0x3F))};
}

// The escape that stands for an undecodable byte.
std::string esc(unsigned byte) {
  return utf8(0x10FE00 + byte);
}

std::string roundTrip(std::string_view bytes) {
  std::string out;
  EXPECT_EQ(encodeCp932(decodeCp932(bytes), out), std::nullopt);
  return out;
}

struct Sample {
  std::string utf8;
  std::string bytes;
};

TEST(Cp932Test, TextWithKnownBytesConvertsBothWays) {
  const Sample samples[] = {
      {"", ""},
      {"Track,1\r\n", "Track,1\r\n"},
      {"\\~", "\x5C\x7E"},  // stay backslash and tilde, not yen sign and overline
      {"尺八譜", "\x8E\xDA\x94\xAA\x95\x88"},
      {"三味線譜", "\x8E\x4F\x96\xA1\x90\xFC\x95\x88"},
      {"ｼｬｸﾊﾁ", "\xBC\xAC\xB8\xCA\xC1"},
      {"，、。　", "\x81\x43\x81\x41\x81\x42\x81\x40"},
      {"～", "\x81\x60"},
      {"①ⅰ", "\x87\x40\xFA\x40"},  // NEC and IBM extensions in their canonical places
      {"\uE000", "\xF0\x40"},      // user-defined area
      {"彼方歌道 2.4", "\x94\xDE\x95\xFB\x89\xCC\x93\xB9 2.4"},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.utf8);
    EXPECT_EQ(decodeCp932(s.bytes), s.utf8);
    std::string out = "head";
    EXPECT_EQ(encodeCp932(s.utf8, out), std::nullopt);
    EXPECT_EQ(out, "head" + s.bytes);
  }
}

TEST(Cp932Test, UndecodableBytesBecomeEscapesAndEncodeBack) {
  const Sample samples[] = {
      {esc(0x80) + esc(0xA0) + esc(0xFD) + esc(0xFE) + esc(0xFF), "\x80\xA0\xFD\xFE\xFF"},
      {"A" + esc(0x81), "A\x81"},                          // lead byte at the end
      {esc(0x95) + "\n1", "\x95\n1"},                      // the line still ends
      {esc(0x95) + ",3", "\x95,3"},                        // the field still ends
      {esc(0x85) + esc(0x80), "\x85\x80"},                 // unassigned pair
      {esc(0x87) + esc(0x90) + "亜", "\x87\x90\x88\x9F"},  // duplicate of ≒ 81 E0, one unit
      {esc(0xED) + "@", "\xED\x40"},  // duplicate of 纊 FA 5C; its ASCII trail stays
      {esc(0xFA) + "T", "\xFA\x54"},  // duplicate of ￢ 81 CA
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.utf8);
    EXPECT_EQ(decodeCp932(s.bytes), s.utf8);
    std::string out;
    EXPECT_EQ(encodeCp932(s.utf8, out), std::nullopt);
    EXPECT_EQ(out, s.bytes);
  }
}

// The ASCII fast paths work in blocks; a non-ASCII byte must be seen wherever it falls.
TEST(Cp932Test, NonAsciiAfterAsciiRunsOfEveryLength) {
  for (std::size_t length = 0; length < 20; ++length) {
    const std::string run(length, 'a');
    EXPECT_EQ(decodeCp932(run + "\x95\x88\xFF" + run), run + "譜" + esc(0xFF) + run) << length;
    std::string out;
    EXPECT_EQ(encodeCp932(run + "譜" + esc(0xFF) + run, out), std::nullopt) << length;
    EXPECT_EQ(out, run + "\x95\x88\xFF" + run) << length;
  }
}

TEST(Cp932Test, EveryOneAndTwoByteSequenceRoundTrips) {
  for (unsigned first = 0; first < 0x100; ++first) {
    const std::string one{static_cast<char>(first)};
    ASSERT_EQ(roundTrip(one), one) << first;
    for (unsigned second = 0; second < 0x100; ++second) {
      const std::string two{static_cast<char>(first), static_cast<char>(second)};
      ASSERT_EQ(roundTrip(two), two) << first << ' ' << second;
    }
  }
}

TEST(Cp932Test, RandomBuffersRoundTrip) {
  std::mt19937 random(932);
  std::uniform_int_distribution<int> length(0, 64);
  std::uniform_int_distribution<int> anyByte(0, 0xFF);
  std::uniform_int_distribution<int> asciiByte(0x20, 0x7E);
  // Uniform bytes hit every pair; mostly-ASCII buffers exercise the fast path's run boundaries.
  for (const double asciiShare : {0.0, 0.8}) {
    std::bernoulli_distribution pickAscii(asciiShare);
    for (int round = 0; round < 5000; ++round) {
      std::string bytes(static_cast<std::size_t>(length(random)), '\0');
      for (char& c : bytes)
        c = static_cast<char>(pickAscii(random) ? asciiByte(random) : anyByte(random));
      ASSERT_EQ(roundTrip(bytes), bytes) << "round " << round << " ascii share " << asciiShare;
    }
  }
}

TEST(Cp932Test, EveryEncodableCharacterDecodesToItself) {
  for (char32_t cp = 0; cp < 0x10000; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const std::string text = utf8(cp);
    std::string bytes;
    const bool encoded = !encodeCp932(text, bytes).has_value();
    ASSERT_EQ(canEncodeCp932(text), encoded) << std::hex << static_cast<unsigned>(cp);
    if (encoded) {
      ASSERT_EQ(decodeCp932(bytes), text) << std::hex << static_cast<unsigned>(cp);
    }
  }
}

TEST(Cp932Test, RefusesWhatItCannotHoldAndLeavesOutAlone) {
  struct Refusal {
    std::string utf8;
    std::size_t offset;
  };
  const Refusal refusals[] = {
      {"ab😀", 2},
      {"譜한", 3},
      {"é", 0},
      {"x¥", 1},             // iconv would write 0x5C, which reads back as a backslash
      {"〜", 0},             // WAVE DASH; iconv would write the bytes of FULLWIDTH TILDE
      {"a" + esc(0x0A), 1},  // escapes of low bytes could smuggle a line feed or comma in
      {"三," + esc(0x2C), 4},
      {esc(0x7F), 0},
      {"\U0010FDFF", 0},  // neighbours of the escape range
      {"\U0010FF00", 0},
      // Malformed UTF-8.
      {"ok\x80", 2},
      {"ok\xE8\xAD", 2},
      {"ok\xE8\xAD"
       "x",
       2},
      {"ok\xC0\xAF", 2},
      {"ok\xE0\x80\xAF", 2},
      {"ok\xED\xA0\x80", 2},
      {"ok\xF4\x90\x80\x80", 2},
      {"ok\xFF", 2},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.utf8);
    std::string out = "kept";
    EXPECT_EQ(encodeCp932(r.utf8, out), r.offset);
    EXPECT_EQ(out, "kept");
    EXPECT_FALSE(canEncodeCp932(r.utf8));
  }
}

}  // namespace
}  // namespace kanata
