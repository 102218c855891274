#pragma once
// Every glyph sheet of the program by its numbers: the resource ids of its screen and page
// pictures and its grid. glyphgen draws the sheets from these numbers and the renderers blit
// from them, so a sheet's id or grid is written here and nowhere else. Plain constants, no Qt:
// glyphgen reads this header without the render layer.

namespace kanata {

// A sheet of equal cells, drawn once for the screen and again at twice the cell size for pages.
struct GlyphSheetSpec {
  int screenId;    // ":/glyphs/<screenId>.png"
  int pageId;      // ":/glyphs/<pageId>.png"
  int screenCell;  // px wide, and as tall unless screenCellHeight says otherwise
  int columns;
  int rows;
  int screenCellHeight = 0;  // px, for sheets of narrow cells; 0: square

  constexpr int pageCell() const { return 2 * screenCell; }
  constexpr int screenHeight() const {
    return screenCellHeight > 0 ? screenCellHeight : screenCell;
  }
  constexpr int pageHeight() const { return 2 * screenHeight(); }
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

// The note values of the wadaiko and the Western staff, narrow cells 20 × 30: six columns from
// the whole note to the thirty-second; row 0 notes with stems up, row 1 the same with cross
// heads, row 2 rests.
inline constexpr GlyphSheetSpec kNoteValueSheet{362, 361, 20, 6, 3, 30};
// Sanshin: two parts in one picture. The upper part is this grid of 30-px cells, column the
// note, row variant − 3 × string + 9 (女絃 rows 0–2, 中絃 3–5, 男絃 6–8) and row 9 the marks; the
// lower part, from kSanshinLowerTop down, holds the same ten rows again as narrow cells.
inline constexpr GlyphSheetSpec kSanshinSheet{360, 359, 30, 25, 10};
inline constexpr int kSanshinMarkRow = 9;
// The lower part on screen (pages double every number): its top, its cells of 25 × 25, 30
// columns of which the first 25 are used, and the whole picture's size.
inline constexpr int kSanshinLowerTop = 300;
inline constexpr int kSanshinLowerCell = 25;
inline constexpr int kSanshinLowerColumns = 30;
inline constexpr int kSanshinSheetWidth = 750;
inline constexpr int kSanshinSheetHeight = 550;
// A lower cell blitted as a GlyphCell of kSanshinLowerCell counts its rows from the sheet's
// top: the lower part starts this many cell rows down.
inline constexpr int kSanshinLowerRowOffset = kSanshinLowerTop / kSanshinLowerCell;
static_assert(kSanshinLowerRowOffset * kSanshinLowerCell == kSanshinLowerTop);
static_assert(kSanshinLowerTop + kSanshinSheet.rows * kSanshinLowerCell == kSanshinSheetHeight);
static_assert(kSanshinLowerColumns * kSanshinLowerCell == kSanshinSheetWidth);

// Biwa signs, five circled cells of 30: ⊗ (ハタキ), ス (カラ撥), マ (rest), 上, 下.
inline constexpr GlyphSheetSpec kBiwaSheet{377, 376, 30, 5, 1};
// The shamisen's 家庭式譜, 25 columns by position: rows 0 to 2 the positions of 三の糸 (Arabic
// numerals), 二の糸 (kanji) and 一の糸 (kanji with 亻), row 3 the marks.
inline constexpr GlyphSheetSpec kShamisenSheet{356, 355, 24, 25, 4};
// The koto and 17-string koto: columns 0 to 12 the string names 一 … 巾, 13 to 19 the 17-string
// koto's digits 1 … 7; row = the press (0 none, 1 ヲ, 2 オ, 3 オ with a stroke); row 4 the marks.
inline constexpr GlyphSheetSpec kKotoSheet{358, 357, 24, 22, 5};

// The narimono strokes, one row per drum line (大鼓, 小鼓, 太鼓右, 太鼓左), column stroke − 1;
// the one coloured sheet: each row is drawn in its line's colour.
inline constexpr GlyphSheetSpec kNarimonoSheet{346, 353, 30, 17, 4};

// Every sheet above, so a check can walk them all.
inline constexpr GlyphSheetSpec kGlyphSheets[] = {
    kShakuhachiNoteSheet, kShakuhachiMarkSheet, kHichirikiSheet, kRyutekiSheet,  kShoSheet,
    kNoteValueSheet,      kSanshinSheet,        kBiwaSheet,      kShamisenSheet, kKotoSheet,
    kNarimonoSheet,
};

}  // namespace kanata
