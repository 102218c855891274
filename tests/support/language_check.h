#pragma once
// Finds text of the other language in what the program shows: Japanese left in an English text
// (outside the terms kept beside their romanised names and the notation's own signs), English
// words left in a Japanese text (outside what the user types and the names of formats).

#include <cstdint>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"
#include "core/string_table.h"

namespace kanata::testing {

// Code points of UTF-8 text (malformed bytes come out as themselves).
inline std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int length = byte < 0x80 ? 1 : byte >> 5 == 6 ? 2 : byte >> 4 == 14 ? 3 : 4;
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k)
      c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(c);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

inline bool isJapanese(char32_t c) {
  return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

// Japanese left in an English text; empty when there is none. Kept: a term in parentheses
// beside its romanised name ("suri (スリ)"), and a text that is a sign of the notation alone (a
// kana, a numeral: one or two characters and nothing else).
inline std::string japaneseIn(const std::string& text) {
  static const std::regex kBeside(R"(([A-Za-z]) \([^()]*\))");
  const std::string rest = std::regex_replace(text, kBeside, "$1");
  const std::vector<char32_t> all = codePoints(rest);
  if (all.size() <= 2) return {};
  std::string found;
  for (const char32_t c : all) {
    // ゝ (a repeated note) and the circle and triangle of the repeat marks are notation.
    const bool sign = c == U'ゝ' || c == U'○' || c == U'△' || c == U'〓';
    if (isJapanese(c) && !sign) found += "U+" + std::to_string(static_cast<uint32_t>(c)) + " ";
  }
  return found.empty() ? found : found + "in \"" + text + "\"";
}

// English words left in a Japanese text; empty when there is none. What a user types stays as
// typed: command lines (usage syntax), options, paths and file names, shortcuts and the names of
// formats and units.
inline std::string englishIn(const std::string& text) {
  static const std::set<std::string> kTyped = {
      "kanata", "cli", "Tick", "px", "MIDI", "MusicXML", "SoundFont", "JACK", "WAV", "zip", "Ctrl",
      "Hz", "LANG", "KANATA_LANG", "JSON", "PDF", "PrintTitle", "General", "keep", "number",
      "sound", "en", "ja", "midi", "Standard", "File", "Shift", "Alt", "Del", "Ins", "Space",
      "Backspace", "OK", "English", "knt", "mid", "musicxml", "xml", "mxl",
      // The version resource's name and copyright line, the same in every language.
      "Ver", "Copyright", "Kanata", "developers"};
  static const std::regex kSyntaxLine(R"(^\s*(使い方: )?kanata-cli [a-z-]+( |$)|^\s+\[)");
  static const std::regex kPrefix(R"(^kanata-cli( [a-z-]+)?: )");
  static const std::regex kWord("[A-Za-z][A-Za-z_]+");
  static const std::regex kQuoted("「[^」]*」");
  static const std::regex kIdentifier("[A-Z][a-z]+[A-Z][A-Za-z]*");
  std::string found;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_search(line, kSyntaxLine)) continue;
    line = std::regex_replace(line, kPrefix, "");
    // What the user typed, quoted back: 「frobnicate」.
    line = std::regex_replace(line, kQuoted, "「」");
    std::istringstream tokens(line);
    for (std::string token; tokens >> token;) {
      // Options, paths and file names, and values quoted back to the user.
      if (token.find_first_of("-/.|=") != std::string::npos) continue;
      for (std::sregex_iterator it(token.begin(), token.end(), kWord), end; it != end; ++it) {
        const std::string word = it->str();
        const bool placeholder = word.find_first_of("abcdefghijklmnopqrstuvwxyz") == word.npos;
        // A settings value name as --set takes it: "PrintTitle", "ShakuhachiRepeat".
        const bool identifier = std::regex_match(word, kIdentifier);
        if (!placeholder && !identifier && !kTyped.contains(word)) found += word + " ";
      }
    }
  }
  return found.empty() ? found : found + "in \"" + text + "\"";
}

// The text of the other language in a text shown in `language`; empty when there is none.
inline std::string otherLanguageIn(const std::string& text, Language language) {
  return language == Language::English ? japaneseIn(text) : englishIn(text);
}

}  // namespace kanata::testing
