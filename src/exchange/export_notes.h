#pragma once
// What each track of a score gives the MusicXML export: its notes as sounding MIDI pitches on an
// exact clock, with the written form of each note (the row's name) for tracks other than the
// staff. A staff track's notes are as they are; every other kind's are what playback sounds,
// by the same note rules, and a note that sounds nothing but a rest row is a rest.

#include <cstdint>
#include <string>
#include <vector>

#include "core/score.h"

namespace kanata {

// The export's divisions: 240 a quarter note, 30 a Tick, so every sub-note of a group of 3, 5
// or 6 starts and ends on a whole division.
inline constexpr int64_t kExportDivisions = 240;
inline constexpr int64_t kUnitsPerTick = kExportDivisions / 8;

struct ExportNote {
  int64_t start = 0;  // in divisions
  int64_t end = 0;
  int32_t midi = -1;  // −1 a rest
  std::string label;  // the written form; empty on staff tracks
  // A sub-note of a note group of count above 1: the group's count and this sub-note's index.
  int32_t tuplet = 0;
  int32_t subNote = 0;
};

struct ExportPart {
  int32_t track = 0;
  std::string name;
  int32_t program = 0;            // the General MIDI program playback starts the track with
  std::vector<ExportNote> notes;  // by start
};

// One part per track that is not a lyrics track (kind 14), in track order. Muted tracks are
// exported too: muting is a playback choice.
std::vector<ExportPart> exportParts(const Score& score);

}  // namespace kanata
