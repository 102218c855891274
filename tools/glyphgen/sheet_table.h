#pragma once
// A glyph sheet described cell by cell: what each cell shows, not where the ink goes. The
// placement of each role lives with the painter, so every sheet of a family shares one look.

#include <array>
#include <cstdint>
#include <span>

#include "render/kit/canvas.h"
#include "render/kit/glyph_sheet_ids.h"

namespace kanata::glyphgen {

enum class Role : uint8_t {
  None,
  Kana,         // the written note, kana or kanji, about two thirds of the cell
  LinedKana,    // the written note of a school whose rhythm lines run through the cell's
                // middle both ways (琴古流): smaller, in the lower left, clear of the lines
  SmallKana,    // the note written small, half the cell, centred
  SideMark,     // meri marks and small kana beside the note: right of it, lower half
  HoleNumbers,  // hole numerals right of the note, one under another from the top
  OctaveMark,   // register marks: small, in the top-right corner
  Stroke,       // a mark drawn with the pen (see Stroke)
  NoteValue,    // a note or rest drawn with the pen: its value by the cell's column, its form by
                // the row (note_value_sheets.h)
  Name,         // a string name, centred and large
  PressName,    // a string name with its small press sign before it (the sign in text)
  CornerMark,   // a small sign in the top-right corner
  EdgeMark,     // a small sign at the left edge, mid height
};

enum class Stroke : uint8_t {
  None,
  Hook,            // the short-rest hook, shaped like "ゝ" so it also serves as the repeat sign
  Circle,          // "○", a rest
  Tick,            // "ヽ", a small slanted beat tick in the lower right of the cell
  Triangle,        // "△", a rest off the beat
  DottedCircle,    // a circle with a black dot: a note held on
  DottedTriangle,  // a triangle with a black dot: a note held half a beat on
  PressSlash,      // the slanted stroke over the press sign of a third press
  ArrowLeftMid,    // arrows at mid height, at the bottom and at the top of the cell
  ArrowRightMid,
  ArrowLeftLow,
  ArrowRightLow,
  ArrowLeftHigh,
  ArrowRightHigh,
  Wavy,          // a wavy vertical line: a glissando running on
  BarredCircle,  // "○" with a horizontal bar through its middle
  HalfCircle,    // "○" with its left half filled
  // The shamisen's 家庭式譜 technique strokes.
  InvertedV,       // a large "∧" standing for a plucked repeat (ハジキ)
  SmallInvertedV,  // a small "∧" in the top-right corner, laid over a numeral
  SlideUp,         // a curved stroke rising to the right (スリ, コキ upwards)
  SlideDown,       // a curved stroke falling to the right
  Cup,             // an arc open upwards
  Cap,             // an arc open downwards
};

struct Item {
  Role role = Role::None;
  const char* text = "";  // UTF-8
  FontFace face = FontFace::Mincho;
  Stroke stroke = Stroke::None;
};

struct CellSpec {
  int column = 0;
  int row = 0;
  std::array<Item, 3> items{};
};

// One sheet of a family: drawn at the screen cell size and again, from the same description,
// at twice that size for pages. Its ids and grid are the renderers' (glyph_sheet_ids.h).
struct SheetTable {
  const char* name;
  GlyphSheetSpec sheet;
  std::span<const CellSpec> cells;  // cells not listed stay blank
  // The ink of row r is drawn in rowColours[r]; rows past the list (every row of most sheets)
  // are black.
  std::span<const Color> rowColours = {};
};

constexpr Item kana(const char* text, FontFace face = FontFace::Mincho) {
  return {Role::Kana, text, face, Stroke::None};
}
constexpr Item linedKana(const char* text) {
  return {Role::LinedKana, text};
}
constexpr Item smallKana(const char* text) {
  return {Role::SmallKana, text};
}
constexpr Item side(const char* text) {
  return {Role::SideMark, text};
}
constexpr Item holes(const char* text) {
  return {Role::HoleNumbers, text};
}
constexpr Item octave(const char* text) {
  return {Role::OctaveMark, text};
}
constexpr Item name(const char* text) {
  return {Role::Name, text};
}
// The press sign first, then the name: "ヲ一".
constexpr Item pressName(const char* text) {
  return {Role::PressName, text};
}
constexpr Item corner(const char* text) {
  return {Role::CornerMark, text};
}
constexpr Item edge(const char* text) {
  return {Role::EdgeMark, text};
}
constexpr Item stroke(Stroke kind) {
  return {Role::Stroke, "", FontFace::Mincho, kind};
}

}  // namespace kanata::glyphgen
