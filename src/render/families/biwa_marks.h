#pragma once
// The biwa's tablature marks, drawn the same on the strip and in page rows: four string-group
// lines, the open-string circle or the stopped-note triangle on the item's line, the written
// number with its small circles by 段 and press, the rest and sign cells, and the technique
// marks with their extent lines.

#include <cstdint>
#include <optional>
#include <string>

#include "core/score.h"
#include "render/kit/canvas.h"
#include "render/kit/glyph_sheet.h"

namespace kanata {

// The written number of a stopped note (段 1 to 5) with its presses: the digit and how many
// small circles follow it.
struct BiwaNumber {
  int digit = 0;
  int circles = 0;
  bool operator==(const BiwaNumber&) const = default;
};
BiwaNumber biwaNumber(int32_t fret, int32_t press);

// The line of string group s (1 bottom to 4 top) on a band whose centre line is centre.
int biwaLineY(int centre, int32_t group);

// Where one band's marks go: the centre line, and the sign cells: their sheet, the side of a
// cell there and the side they are drawn at (pages draw their sharper cells at screen size).
struct BiwaBand {
  int centre = 0;
  const GlyphSheet* sheet = nullptr;
  int cell = 30;
  int drawn = 30;
};

// One note item at x; previousEndsHere: the previous note group of the track ends where this
// one starts (ユリ then draws no triangle).
void drawBiwaItem(Canvas& canvas, const BiwaBand& band, const NoteItem& item, int x,
                  bool previousEndsHere);

// The group lines across a band from x = 0 to right.
void drawBiwaLines(Canvas& canvas, int centre, int right);

// The repeat sign with its lines and bars across the four group lines, from x0 to x1; with a
// count, the count text.
void drawBiwaRepeat(Canvas& canvas, int centre, int x0, int x1, std::optional<int32_t> count);

// A tie from the line of one group to that of another, below them.
void drawBiwaTie(Canvas& canvas, int centre, const ScoreEvent& tie, int64_t x, int64_t width);

}  // namespace kanata
