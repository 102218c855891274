#pragma once
// The first look at a MIDI file before importing: which entries (the channels of a format-0
// file, the track chunks of a format-1 file) have notes, their ranges and names, and the lines
// the two import dialogs show. The dialogs only display these lines and hand back an index.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/result.h"

namespace kanata {

inline constexpr std::size_t kMidiImportSlots = 16;

struct MidiImportEntry {
  bool hasNotes = false;
  int32_t lowest = 128;  // MIDI notes of the note-ons with a velocity above 0
  int32_t highest = 0;
  std::string name;          // format 1: the chunk's track name (UTF-8); else empty
  int32_t nameReplaced = 0;  // characters of the name a score file cannot hold, replaced
  bool operator==(const MidiImportEntry&) const = default;
};

struct MidiImportScan {
  int32_t format = 0;
  int32_t entryCount = 0;  // 16 channels, or the track chunks read (at most 16)
  int32_t division = 0;    // ticks per quarter note
  std::array<MidiImportEntry, kMidiImportSlots> entries{};
};

// Reads every event of the file. Fails with string 600 when the file is not a Standard MIDI File
// of format 0 or 1 or any of its chunks is broken.
Result<MidiImportScan> scanMidiFile(std::span<const uint8_t> bytes);

// One line of the track dialog, and what confirming it imports.
struct MidiTrackChoice {
  int32_t entry = 0;  // the entry slot
  std::string name;  // the file's track name, or "トラック%d" / "チャンネル%d" (entry + 1)
  std::string line;  // name and range: "チャンネル1 （音域：C4 ～ G5）"
  int32_t replaced = 0;  // characters of the name a score file cannot hold, replaced
  bool operator==(const MidiTrackChoice&) const = default;
};

// One line per entry that has notes, in entry order.
std::vector<MidiTrackChoice> midiTrackChoices(const MidiImportScan& scan);
// What confirming line k imports, or nothing for a line the list does not have. With no line at
// all (a file without notes) confirming imports the first entry, as line 0.
std::optional<MidiTrackChoice> midiTrackChoice(const MidiImportScan& scan, std::size_t line);

// The octave dialog: window r keeps MIDI notes 12r to 12r + 35.
inline constexpr int32_t kMidiWindowCount = 8;
std::vector<std::string> midiWindowLines();  // "C-1 ～ B1" … "C6 ～ B8"
// The line preselected for an entry: its lowest note / 12, kept to a line that exists.
int32_t defaultMidiWindow(const MidiImportScan& scan, int32_t entry);

}  // namespace kanata
