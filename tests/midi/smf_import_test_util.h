#pragma once
// MIDI fixtures written as commented text and compiled to bytes, so a test shows every byte it
// feeds the importer. Tokens, separated by white space:
//   # ...        a comment to the end of the line
//   MThd MTrk    the chunk tags (any token in single quotes gives its own bytes: 'Piano')
//   {  }         after a tag: the chunk body, preceded by its 4-byte length
//   90 3C 0001E0 hexadecimal bytes, two digits each
//   v480         a variable-length number (a delta time or a length)
// A token the compiler does not know throws, so a typo never passes as an empty fixture.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kanata::testing {

inline void appendVariableLength(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = static_cast<uint8_t>(value & 0x7Fu);
    value >>= 7;
  } while (value != 0);
  while (n-- > 1)
    out.push_back(static_cast<uint8_t>(groups[n] | 0x80u));
  out.push_back(groups[0]);
}

inline std::vector<uint8_t> smfBytes(std::string_view text) {
  std::vector<uint8_t> out;
  std::vector<std::size_t> openChunks;  // where each open chunk's length goes
  std::size_t at = 0;
  const auto hexDigit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  while (at < text.size()) {
    const char c = text[at];
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      ++at;
    } else if (c == '#') {
      at = std::min(text.find('\n', at), text.size());
    } else if (c == '\'') {
      const std::size_t end = text.find('\'', at + 1);
      if (end == std::string_view::npos) throw std::invalid_argument("unclosed quote");
      out.insert(out.end(), text.begin() + static_cast<std::ptrdiff_t>(at + 1),
                 text.begin() + static_cast<std::ptrdiff_t>(end));
      at = end + 1;
    } else if (c == '{') {
      openChunks.push_back(out.size());
      out.insert(out.end(), 4, 0);
      ++at;
    } else if (c == '}') {
      if (openChunks.empty()) throw std::invalid_argument("unmatched }");
      const std::size_t lengthAt = openChunks.back();
      openChunks.pop_back();
      const auto length = static_cast<uint32_t>(out.size() - lengthAt - 4);
      for (int i = 0; i < 4; ++i)
        out[lengthAt + static_cast<std::size_t>(i)] = static_cast<uint8_t>(length >> (24 - 8 * i));
      ++at;
    } else {
      const std::size_t end = std::min(text.find_first_of(" \n\t\r{}#", at), text.size());
      const std::string_view token = text.substr(at, end - at);
      at = end;
      if (token == "MThd" || token == "MTrk") {
        out.insert(out.end(), token.begin(), token.end());
      } else if (token[0] == 'v' && token.size() > 1) {
        appendVariableLength(out, static_cast<uint32_t>(std::stoul(std::string(token.substr(1)))));
      } else if (token.size() % 2 == 0) {
        for (std::size_t i = 0; i < token.size(); i += 2) {
          const int high = hexDigit(token[i]);
          const int low = hexDigit(token[i + 1]);
          if (high < 0 || low < 0) throw std::invalid_argument("bad token " + std::string(token));
          out.push_back(static_cast<uint8_t>(high * 16 + low));
        }
      } else {
        throw std::invalid_argument("bad token " + std::string(token));
      }
    }
  }
  if (!openChunks.empty()) throw std::invalid_argument("unclosed {");
  return out;
}

inline void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kanata::testing
