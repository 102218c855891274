#pragma once
// The rows of the editing grid for one track: every written form its notation can write, with
// the rest, comment, breath and tie rows, in display order from the top.

#include <cstdint>
#include <string>
#include <vector>

#include "core/note_item.h"
#include "core/score.h"
#include "instruments/catalogue.h"

namespace kanata {

enum class RowType : int32_t {
  BandStart = 0,     // a new pitch or group begins
  BandContinue = 1,  // another written form of the pitch above, or the next group member
  Rest = 2,          // rest and technique rows, in their own colour
  Symbol = 3,        // symbol rows, in their own colour
};

// 0 note and rest rows, 1 narimono strokes; 2, 3 and 4 are the event types a note placed on a
// comment, breath-mark or tie row becomes.
using SymbolKind = int32_t;

struct Row {
  RowType type = RowType::BandStart;
  SymbolKind symbolKind = 0;
  int32_t value = 0;  // the NoteValue the row writes; −1 on the rest row
  std::string label;
  int32_t altIndex = 0;   // shakuhachi, sanshin: which written form of the sound
  int32_t stringNo = 0;   // shamisen, sanshin, koto, biwa
  int32_t press = 0;      // koto: raise 0..3; biwa: presses 0..7
  int32_t rim = 0;        // wadaiko: 1 rim stroke
  int32_t line = 0;       // narimono: line 1..8, 0 on comment rows
  int32_t noteClass = 0;  // hichiriki, ryuteki: 1 hole, 2 kana or rest, 0 comment; sho: 1, 2, 3
  int32_t variant = 0;    // hichiriki, ryuteki: semitones the hole is lowered
  bool operator==(const Row&) const = default;
};

struct RowTable {
  NotationKind kind = 0;
  std::vector<Row> rows;
};

// Builds the table for a track's kind, sub-kind, style and the preset of its first tuning entry.
// A style or preset outside the tables builds as style 0 / preset 0.
RowTable buildRowTable(InstrumentKind kind, int32_t subKind, int32_t style, int32_t preset);

// Writes the row's values into an item of the table's layout (fields the row does not set keep
// their value). Rows whose symbol kind is above 1 write nothing.
void applyRowToItem(const Row& row, NotationKind kind, NoteItem& item);

// The NotePitch / MidiNote arguments that audition a row, and whether it sounds at all.
struct RowSound {
  int32_t v = 0;
  int32_t s = 0;
  int32_t t = 0;
  bool sounds = false;
};
RowSound rowSound(const Row& row, NotationKind kind);

}  // namespace kanata
