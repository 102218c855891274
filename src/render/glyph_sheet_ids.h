#pragma once
// Every glyph sheet of the program by its numbers: the resource ids of its screen and page
// pictures and its grid. glyphgen draws the sheets from these numbers and the renderers blit
// from them, so a sheet's id or grid is written here and nowhere else. Plain constants, no Qt:
// glyphgen reads this header without the render layer.

namespace kanata {

// A sheet of equal square cells, drawn once for the screen and again at twice the cell size
// for pages.
struct GlyphSheetSpec {
  int screenId;    // ":/glyphs/<screenId>.png"
  int pageId;      // ":/glyphs/<pageId>.png"
  int screenCell;  // px, square
  int columns;
  int rows;

  constexpr int pageCell() const { return 2 * screenCell; }
};

// Shakuhachi notes: 32 columns by note, row 3 × school + variant.
inline constexpr GlyphSheetSpec kShakuhachiNoteSheet{321, 322, 30, 32, 6};
// Shakuhachi marks: octave marks, rests and the Kinko tick.
inline constexpr GlyphSheetSpec kShakuhachiMarkSheet{324, 325, 30, 4, 2};

// The gagaku winds, five rows each: rows 0 and 1 the large and small sung syllables (the sho's
// pipe names), rows 2 and 3 the large and small hole names (the sho's chord names), row 4 the
// rest and beat marks ○ ● •.
inline constexpr GlyphSheetSpec kHichirikiSheet{380, 379, 30, 47, 5};
inline constexpr GlyphSheetSpec kRyutekiSheet{382, 381, 30, 47, 5};
inline constexpr GlyphSheetSpec kShoSheet{384, 383, 30, 18, 5};

// The shamisen's 家庭式譜, 25 columns by position: rows 0 to 2 the positions of 三の糸 (Arabic
// numerals), 二の糸 (kanji) and 一の糸 (kanji with 亻), row 3 the marks.
inline constexpr GlyphSheetSpec kShamisenSheet{356, 355, 24, 25, 4};
// The koto and 17-string koto: columns 0 to 12 the string names 一 … 巾, 13 to 19 the 17-string
// koto's digits 1 … 7; row = the press (0 none, 1 ヲ, 2 オ, 3 オ with a stroke); row 4 the marks.
inline constexpr GlyphSheetSpec kKotoSheet{358, 357, 24, 22, 5};

}  // namespace kanata
