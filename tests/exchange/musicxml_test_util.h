#pragma once
// Small helpers of the MusicXML tests: reading text or a fixture, and an event's staff pitches.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exchange/musicxml_reader.h"

namespace kanata::testing {

inline std::span<const uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline Result<MusicXmlScore> readText(std::string_view text) {
  return readMusicXml(bytesOf(text));
}

inline std::string musicXmlFixture(std::string_view name) {
  return std::string(KANATA_FIXTURES_DIR) + "/musicxml/" + std::string(name);
}

// The pitch of every item; −1 for rests.
inline std::vector<int32_t> pitchesOf(const ScoreEvent& event) {
  std::vector<int32_t> pitches;
  for (const NoteItem& item : event.items) {
    const auto* staff = std::get_if<StaffItem>(&item);
    pitches.push_back(staff != nullptr ? staff->pitch : -99);
  }
  return pitches;
}

// A staff note group: pos, len and the pitches of its sub-notes.
struct StaffNote {
  Tick pos;
  Tick len;
  std::vector<int32_t> pitches;
  bool operator==(const StaffNote&) const = default;
};

inline std::vector<StaffNote> staffNotes(const std::vector<ScoreEvent>& events) {
  std::vector<StaffNote> notes;
  for (const ScoreEvent& e : events) {
    if (isNoteGroup(e.type)) notes.push_back({e.pos, e.len, pitchesOf(e)});
  }
  return notes;
}

inline void PrintTo(const StaffNote& n, std::ostream* os) {
  *os << "{" << n.pos << ", " << n.len << ", [";
  for (int32_t p : n.pitches)
    *os << p << " ";
  *os << "]}";
}

}  // namespace kanata::testing
