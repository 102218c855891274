#include "shakuhachi_sheets.h"

namespace kanata::glyphgen {

namespace {

// Column = the note (semitone step from the lowest note), row = 3 × school + variant: rows 0-2
// are 琴古流, rows 3-5 都山流. 琴古流 writes a meri note with a small メ (大メ deeper, 中 for
// chu-meri) beside the kana, and its kana stand clear of the duration bars drawn through the
// cell's middle; 都山流 writes most meri notes as a small kana.
constexpr CellSpec kNoteCells[] = {
    // 琴古流, variant 0
    {0, 0, {linedKana("ロ"), side("大メ")}},
    {1, 0, {linedKana("ロ"), side("メ")}},
    {2, 0, {linedKana("ロ")}},
    {3, 0, {linedKana("ツ"), side("メ")}},
    {4, 0, {linedKana("ツ"), side("中")}},
    {5, 0, {linedKana("ツ")}},
    {6, 0, {linedKana("レ"), side("メ")}},
    {7, 0, {linedKana("レ")}},
    {8, 0, {linedKana("チ"), side("メ")}},
    {9, 0, {linedKana("チ")}},
    {10, 0, {linedKana("リ"), side("メ")}},
    {11, 0, {linedKana("リ"), side("中")}},
    {12, 0, {linedKana("リ")}},
    {13, 0, {linedKana("ヒ"), holes("五"), side("メ")}},
    {14, 0, {linedKana("ヒ"), holes("五")}},
    {15, 0, {linedKana("ツ"), side("メ")}},
    {16, 0, {linedKana("ツ"), side("中")}},
    {17, 0, {linedKana("ツ")}},
    {18, 0, {linedKana("レ"), side("メ")}},
    {19, 0, {linedKana("レ")}},
    {20, 0, {linedKana("チ"), side("メ")}},
    {21, 0, {linedKana("チ")}},
    {22, 0, {linedKana("ヒ"), side("メ")}},
    {23, 0, {linedKana("ヒ"), side("中")}},
    {24, 0, {linedKana("ヒ")}},
    {25, 0, {linedKana("ヒ"), holes("五"), side("メ")}},
    {26, 0, {linedKana("ヒ"), holes("五")}},
    {27, 0, {linedKana("ハ"), holes("三五")}},
    {28, 0, {linedKana("ハ"), holes("四")}},
    {29, 0, {linedKana("ツ")}},
    {30, 0, {linedKana("レ"), side("メ")}},
    {31, 0, {linedKana("レ")}},
    // 琴古流, variants 1 and 2
    {8, 1, {linedKana("ウ")}},
    {10, 1, {linedKana("チ"), side("カ")}},
    {13, 1, {linedKana("ハ"), holes("二四五")}},
    {13, 2, {linedKana("ロ"), side("メ")}},
    {14, 1, {linedKana("ロ")}},
    {18, 1, {linedKana("ウ")}},
    {20, 1, {linedKana("ウ")}},
    {22, 1, {linedKana("ウ")}},
    {26, 1, {linedKana("ハ"), holes("五")}},
    {26, 2, {linedKana("ハ"), holes("四五")}},
    {27, 1, {linedKana("ハ"), holes("二四五")}},
    // 都山流, variant 0
    {0, 3, {kana("ロ"), side("メ")}},
    {1, 3, {smallKana("ロ")}},
    {2, 3, {kana("ロ")}},
    {3, 3, {smallKana("ツ")}},
    {4, 3, {kana("ツ"), side("メ")}},
    {5, 3, {kana("ツ")}},
    {6, 3, {smallKana("レ")}},
    {7, 3, {kana("レ")}},
    {8, 3, {smallKana("チ")}},
    {9, 3, {kana("チ")}},
    {10, 3, {smallKana("ハ")}},
    {11, 3, {kana("ハ"), side("メ")}},
    {12, 3, {kana("ハ")}},
    {13, 3, {smallKana("ヒ")}},
    {14, 3, {kana("ヒ")}},
    {15, 3, {smallKana("ツ")}},
    {16, 3, {kana("ツ"), side("メ")}},
    {17, 3, {kana("ツ")}},
    {18, 3, {smallKana("レ")}},
    {19, 3, {kana("レ")}},
    {20, 3, {smallKana("チ")}},
    {21, 3, {kana("チ")}},
    {22, 3, {smallKana("ハ")}},
    {23, 3, {kana("ハ"), side("メ")}},
    {24, 3, {kana("ハ")}},
    {25, 3, {smallKana("ヒ")}},
    {26, 3, {kana("ヒ")}},
    {27, 3, {kana("タ")}},
    {28, 3, {kana("四")}},
    {29, 3, {kana("ツ")}},
    {30, 3, {smallKana("レ")}},
    {31, 3, {kana("レ")}},
    // 都山流, variants 1 and 2
    {8, 4, {kana("ウ")}},
    {10, 4, {kana("チ"), side("カ")}},
    {13, 4, {kana("リ")}},
    {13, 5, {smallKana("ロ")}},
    {14, 4, {kana("ロ")}},
    {15, 4, {kana("ラ")}},
    {20, 4, {kana("ウ")}},
    {22, 4, {kana("井")}},
    {25, 4, {kana("リ")}},
    // The second form of ヒ is the Gothic letter: the same sign, plainly told apart from the
    // Mincho ヒ of the row above.
    {26, 4, {kana("ヒ", FontFace::Gothic)}},
};

constexpr SheetTable kNoteSheet{"shakuhachi notes", kShakuhachiNoteSheet, kNoteCells};

// Drawn at the note's own spot: the register marks stand off in the top-right corner, the
// rests replace the note, and the beat tick is blitted a little right of and below the note.
constexpr CellSpec kMarkCells[] = {
    {0, 0, {octave("乙")}},         {1, 0, {octave("甲")}},
    {2, 0, {octave("大甲")}},       {0, 1, {octave("呂")}},
    {1, 1, {stroke(Stroke::Hook)}}, {2, 1, {stroke(Stroke::Circle)}},
    {3, 1, {stroke(Stroke::Tick)}},
};

constexpr SheetTable kMarkSheet{"shakuhachi marks", kShakuhachiMarkSheet, kMarkCells};

}  // namespace

const SheetTable& shakuhachiNoteSheet() {
  return kNoteSheet;
}
const SheetTable& shakuhachiMarkSheet() {
  return kMarkSheet;
}

}  // namespace kanata::glyphgen
