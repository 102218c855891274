// The editing grid without a window: note rectangles, hit and handle tests, snapping, the length
// label, and a drag from the first mouse move to what it writes back.
#include "app/grid/grid_geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "app/grid/grid_drag.h"
#include "core/score.h"

namespace kanata {

// Prints the edges in order so a failed rectangle comparison is readable; it sits in namespace
// kanata, beside GridRect, so gtest finds it by argument-dependent lookup.
void PrintTo(const GridRect& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

// Only the fields the geometry reads are set; count defaults to 1, a plain single event.
ScoreEvent event(EventType type, Tick pos, Tick len, int32_t count = 1) {
  ScoreEvent e;
  e.pos = pos;
  e.len = len;
  e.count = count;
  e.type = type;
  return e;
}

ScoreEvent note(Tick pos, Tick len, int32_t count = 1) {
  return event(EventType::Note, pos, len, count);
}

// The length a count-1 rectangle writes back.
int64_t writtenLength(const GridRect& r) {
  // Rectangles span 6 px per Tick with left = 6·pos + 1 and right = 6·(pos + len), so the width is
  // 6·L − 1; adding 2 before dividing recovers L, e.g. a quarter at x 1..48 gives 49 / 6 = 8.
  return (r.right - r.left + 2) / 6;
}

// --- Rectangles and hit tests ---

struct RectCase {
  const char* what;
  ScoreEvent event;
  int32_t subNote;
  int32_t row;
  GridRect expected;
};

// Expected values follow left = 6·pos + 1, right = 6·(pos + len), top = 14·row + 1 and bottom =
// 14·row + 14. A tuplet sub-note k is 6·len / count pixels wide, truncated, and starts k widths
// in, so the length-8 triplet at Tick 8 puts sub-note 1 at 48 + 16 + 1 = 65.
TEST(GridGeometryTest, NoteRectangles) {
  // Chosen near the top of Tick so that its pixel edges exceed 32 bits; the expected values widen
  // to int64_t before multiplying.
  constexpr Tick kFar = std::numeric_limits<Tick>::max() - 10;
  const RectCase cases[] = {
      {"quarter at Tick 0", note(0, 8), 0, 0, {1, 1, 48, 14}},
      {"quarter at Tick 10, row 2", note(10, 8), 0, 2, {61, 29, 108, 42}},
      {"triplet, sub-note 1", note(8, 8, 3), 1, 3, {65, 43, 80, 56}},
      {"triplet, last sub-note", note(8, 8, 3), 2, 3, {81, 43, 96, 56}},
      // 48 ÷ 5 truncates before it is multiplied: sub-note 2 starts 18 px in, not 19.
      {"5-tuplet, sub-note 2", note(0, 8, 5), 2, 0, {19, 1, 27, 14}},
      {"single narimono stroke", event(EventType::NarimonoNote, 2, 4), 0, 1, {13, 15, 36, 28}},
      {"comment of length 0", event(EventType::Text, 10, 0), 0, 5, {61, 71, 60, 84}},
      {"tie", event(EventType::Tie, 4, 6), 0, 6, {25, 85, 60, 98}},
      {"count 0 counts as 1", note(1, 2, 0), 0, 0, {7, 1, 18, 14}},
      {"beyond 32 bits",
       note(kFar, 8),
       0,
       0,
       {6 * int64_t{kFar} + 1, 1, 6 * int64_t{kFar} + 48, 14}},
  };
  for (const RectCase& c : cases) {
    EXPECT_EQ(noteRect(c.event, c.subNote, c.row), c.expected) << c.what;
  }
}

TEST(GridGeometryTest, NarrowEllipsesAreHitAroundTheirLeftEdge) {
  // A comment of length 0 at Tick 10: its rectangle starts at 61 and is −1 px wide.
  const ScoreEvent comment = event(EventType::Text, 10, 0);
  // The hit area is 14 px wide, from 7 px left of the rectangle's left edge to 7 px right of it,
  // and contains() excludes the right edge, so 54 and 67 hit while 53 and 68 miss.
  const GridRect hit = hitRect(comment, noteRect(comment, 0, 0));
  EXPECT_EQ(hit, (GridRect{54, 1, 68, 14}));
  EXPECT_TRUE(hit.contains({54, 5}));
  EXPECT_TRUE(hit.contains({67, 5}));
  EXPECT_FALSE(hit.contains({53, 5}));
  EXPECT_FALSE(hit.contains({68, 5}));

  // These are not widened: each keeps its drawn rectangle as its hit area.
  const ScoreEvent others[] = {
      event(EventType::Tie, 10, 1),     // narrow, but a tie is a line, not an ellipse
      event(EventType::Text, 10, 4),    // wide enough already
      event(EventType::Breath, 10, 3),  // 17 px
  };
  for (const ScoreEvent& e : others) {
    EXPECT_EQ(hitRect(e, noteRect(e, 0, 0)), noteRect(e, 0, 0)) << static_cast<int>(e.type);
  }
  // A one-Tick stroke at x 61..66 is narrow too and gets the same 54..68 area as the length-0
  // comment.
  const ScoreEvent stroke = event(EventType::NarimonoNote, 10, 1);
  EXPECT_EQ(hitRect(stroke, noteRect(stroke, 0, 0)), (GridRect{54, 1, 68, 14}));
}

struct HandleCase {
  const char* what;
  ScoreEvent event;
  int32_t subNote;
  GridPoint p;
  GridHit expected;
};

TEST(GridGeometryTest, HandleTest) {
  // Row 0: rectangles run y 1..14, the handles y 2..12 (the middle is 7).
  const ScoreEvent quarter = note(0, 8);  // x 1..48
  // A length-8 triplet has three 16 px sub-notes, x 1..16, 17..32 and 33..48.
  const ScoreEvent triplet = note(0, 8, 3);
  // Handles are 10 px wide inside each end, x 1..10 and 38..47 here, and the hit area grows one
  // pixel left, right and below, so x 0, x 48 and y 14 still hit the body. Only a group's first
  // sub-note has a left handle and only its last a right one, while comments and single narimono
  // strokes have none.
  const HandleCase cases[] = {
      {"left handle, outer edge", quarter, 0, {1, 7}, GridHit::Left},
      {"left handle, inner edge", quarter, 0, {10, 7}, GridHit::Left},
      {"just past the left handle", quarter, 0, {11, 7}, GridHit::Body},
      {"above the left handle", quarter, 0, {5, 1}, GridHit::Body},
      {"below the left handle", quarter, 0, {5, 12}, GridHit::Body},
      {"right handle, inner edge", quarter, 0, {38, 7}, GridHit::Right},
      {"right handle, outer edge", quarter, 0, {47, 7}, GridHit::Right},
      {"the pixel grown on the right", quarter, 0, {48, 7}, GridHit::Body},
      {"the pixel grown on the left", quarter, 0, {0, 7}, GridHit::Body},
      {"the pixel grown below", quarter, 0, {20, 14}, GridHit::Body},
      {"beyond the grown pixel", quarter, 0, {49, 7}, GridHit::Nothing},
      {"left of the grown pixel", quarter, 0, {-1, 7}, GridHit::Nothing},
      {"overlapping handles: right wins", note(0, 1), 0, {3, 7}, GridHit::Right},
      {"triplet start: left handle", triplet, 0, {2, 7}, GridHit::Left},
      {"triplet start: no right handle", triplet, 0, {15, 7}, GridHit::Body},
      {"triplet middle: no left handle", triplet, 1, {18, 7}, GridHit::Body},
      {"triplet middle: no right handle", triplet, 1, {31, 7}, GridHit::Body},
      {"triplet end: no left handle", triplet, 2, {34, 7}, GridHit::Body},
      {"triplet end: right handle", triplet, 2, {47, 7}, GridHit::Right},
      {"a tie has handles", event(EventType::Tie, 0, 8), 0, {2, 7}, GridHit::Left},
      {"a comment has none", event(EventType::Text, 0, 8), 0, {2, 7}, GridHit::Body},
      {"a single stroke has none", event(EventType::NarimonoNote, 0, 8), 0, {47, 7}, GridHit::Body},
      {"a stroke tuplet has them",
       event(EventType::NarimonoNote, 0, 8, 3),
       0,
       {2, 7},
       GridHit::Left},
      // A comment of length 0 at Tick 1 is dragged wherever it is hit (x 0..13).
      {"narrow comment, widened", event(EventType::Text, 1, 0), 0, {12, 7}, GridHit::Body},
  };
  for (const HandleCase& c : cases) {
    EXPECT_EQ(handleTest(c.event, c.subNote, noteRect(c.event, c.subNote, 0), c.p), c.expected)
        << c.what;
  }
}

TEST(GridGeometryTest, NoHandlesOnRectanglesLowerThanFivePixels) {
  const ScoreEvent quarter = note(0, 8);
  // Heights are bottom minus top: 4 px here is too low for handles, against 5 px below.
  const GridRect low{1, 1, 48, 5};
  EXPECT_FALSE(hasLeftHandle(quarter, 0, low));
  EXPECT_FALSE(hasRightHandle(quarter, 0, low));
  EXPECT_EQ(handleTest(quarter, 0, low, {2, 3}), GridHit::Body);
  const GridRect five{1, 1, 48, 6};
  EXPECT_TRUE(hasLeftHandle(quarter, 0, five));
  EXPECT_TRUE(hasRightHandle(quarter, 0, five));
}

// --- Snapping ---

struct SnapCase {
  const char* what;
  GridRect proposed;
  int64_t offset;
  GridRect expected;
};

// A shift counts as the next Tick from 5 px and as the next row from 13 px; left of Tick 0 or
// above row 0 it falls to the previous step, so a −4 px shift gives x −5. The offset is taken out
// before snapping and added back: 72 − 1 − 16 = 55 px snaps to 54, giving 71.
TEST(GridSnapTest, MoveSnapsToWholeTicksAndRows) {
  const SnapCase cases[] = {
      {"in place", {1, 1, 48, 14}, 0, {1, 1, 48, 14}},
      {"4 px right stays", {5, 1, 52, 14}, 0, {1, 1, 48, 14}},
      {"5 px right is the next Tick", {6, 1, 53, 14}, 0, {7, 1, 54, 14}},
      {"left of the origin rounds down", {-3, 1, 44, 14}, 0, {-5, 1, 42, 14}},
      // Triplet sub-note 1 (offset 16) stays 16 px after a Tick boundary.
      {"sub-note offset kept", {72, 43, 87, 56}, 16, {71, 43, 86, 56}},
      {"13 px down is the next row", {1, 14, 48, 27}, 0, {1, 15, 48, 28}},
      {"above the first row rounds down", {1, -1, 48, 12}, 0, {1, -13, 48, 0}},
  };
  for (const SnapCase& c : cases) {
    EXPECT_EQ(snapMove(c.proposed, c.offset), c.expected) << c.what;
  }
}

struct ResizeCase {
  const char* what;
  GridRect proposed;
  GridHit edge;
  GridRect expected;
  int64_t ticks;  // the length it writes back
};

// The right edge falls back to the absolute 24 px grid below 192 px and to the 48 px grid from
// there, never to less than one Tick: x 75 drops to 72, 12 Ticks, and 239 drops to 192. A left
// edge keeps the right end fixed and stops at Tick 0, so 29 becomes 25, a 12-Tick note ending at
// 96.
TEST(GridSnapTest, SingleNoteResizeSnapsToStandardLengths) {
  const ResizeCase cases[] = {
      // A quarter at Tick 0 (x 1..48) pulled by its right edge.
      {"to x = 75: dotted quarter", {1, 1, 75, 14}, GridHit::Right, {1, 1, 72, 14}, 12},
      {"to x = 50: quarter", {1, 1, 50, 14}, GridHit::Right, {1, 1, 48, 14}, 8},
      {"where it was", {1, 1, 48, 14}, GridHit::Right, {1, 1, 48, 14}, 8},
      {"just under 32 Ticks: steps of 4", {1, 1, 191, 14}, GridHit::Right, {1, 1, 168, 14}, 28},
      {"192 px: whole quarters", {1, 1, 193, 14}, GridHit::Right, {1, 1, 192, 14}, 32},
      {"wider: whole quarters", {1, 1, 239, 14}, GridHit::Right, {1, 1, 192, 14}, 32},
      {"an exact quarter more", {1, 1, 240, 14}, GridHit::Right, {1, 1, 240, 14}, 40},
      // The grid is absolute: a note from Tick 1 ends on a multiple of 24 px, not 24 px on.
      {"from Tick 1", {7, 1, 78, 14}, GridHit::Right, {7, 1, 72, 14}, 11},
      {"pulled past the left end", {1, 1, -20, 14}, GridHit::Right, {1, 1, 6, 14}, 1},
      // A quarter at Tick 8 (x 49..96) pulled by its left edge.
      {"left to 29: dotted quarter", {29, 1, 96, 14}, GridHit::Left, {25, 1, 96, 14}, 12},
      {"left 1 px in", {50, 1, 96, 14}, GridHit::Left, {49, 1, 96, 14}, 8},
      {"left 1 px out", {48, 1, 96, 14}, GridHit::Left, {49, 1, 96, 14}, 8},
      {"left before Tick 0", {-30, 1, 96, 14}, GridHit::Left, {1, 1, 96, 14}, 16},
      {"left past the right end", {100, 1, 96, 14}, GridHit::Left, {91, 1, 96, 14}, 1},
      {"left, 192 px: whole quarters", {90, 1, 288, 14}, GridHit::Left, {49, 1, 288, 14}, 40},
  };
  for (const ResizeCase& c : cases) {
    const GridRect snapped = snapResizeSingle(c.proposed, c.edge);
    EXPECT_EQ(snapped, c.expected) << c.what;
    // Each snapped rectangle must also decode to the listed length, which ties the pixel grid back
    // to Ticks.
    EXPECT_EQ(writtenLength(snapped), c.ticks) << c.what;
  }
}

// Widths pick from fixed lengths per count. A 3-tuplet is 4 Ticks below 24 px, 8 below 48 and 16
// from 48 on, even at 5000, and negative widths take the shortest. A 5-tuplet has no 4-Tick form
// and starts at 8.
TEST(GridSnapTest, TupletLengths) {
  struct Case {
    int32_t count;
    int64_t width;
    Tick expected;
  };
  const Case cases[] = {
      {3, -10, 4}, {3, 0, 4},   {3, 23, 4},  {3, 24, 8},    {3, 30, 8}, {3, 47, 8},
      {3, 48, 16}, {3, 95, 16}, {3, 96, 16}, {3, 5000, 16}, {5, 0, 8},  {5, 30, 8},
      {5, 47, 8},  {5, 48, 16}, {6, 23, 8},  {6, 96, 16},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(snapTupletLength(c.count, c.width), c.expected) << c.count << "-tuplet, " << c.width;
  }
}

TEST(GridSnapTest, TupletSubNotesAreLaidOutFromTheWholeLength) {
  // 6·8·i ÷ 5: sub-note 2 starts 19 px in (where the rectangles before the drag put it at 18).
  EXPECT_EQ(tupletSubNoteRect(1, 8, 5, 2, 1, 14), (GridRect{20, 1, 28, 14}));
  EXPECT_EQ(tupletSubNoteRect(49, 16, 3, 2, 15, 28), (GridRect{113, 15, 144, 28}));
}

// --- Length label ---

TEST(GridLabelTest, LengthNames) {
  struct Case {
    int32_t count;
    GridRect rect;
    bool rest;
    const char* expected;
  };
  // Count 1: x 1 to 6·L − 1 is L Ticks. Tuplets: the first sub-note of a group at Tick 0.
  auto ticks = [](int64_t l) { return GridRect{1, 1, 6 * l - 1, 14}; };
  // ticks(l) builds the rectangle writtenLength reads as l Ticks; 40 still reads as a whole note
  // and 0 as a 32nd.
  const Case cases[] = {
      {1, ticks(40), false, "全音符"},
      {1, ticks(32), false, "全音符"},
      {1, ticks(31), false, "複附点2分音符"},
      {1, ticks(24), false, "附点2分音符"},
      {1, ticks(16), false, "2分音符"},
      {1, ticks(14), false, "複附点4分音符"},
      {1, ticks(13), false, "附点4分音符"},
      {1, ticks(8), false, "4分音符"},
      {1, ticks(8), true, "4分休符"},
      {1, ticks(7), false, "複附点8分音符"},
      {1, ticks(6), false, "附点8分音符"},
      {1, ticks(5), false, "8分音符"},
      {1, ticks(3), false, "附点16分音符"},
      {1, ticks(2), false, "16分音符"},
      {1, ticks(1), false, "32分音符"},
      {1, ticks(0), false, "32分音符"},
      {3, noteRect(note(0, 16, 3), 0, 0), false, "3連4分音符"},
      {3, noteRect(note(0, 8, 3), 0, 0), false, "3連8分音符"},
      {3, noteRect(note(0, 4, 3), 0, 0), true, "3連16分休符"},
      {5, noteRect(note(0, 16, 5), 0, 0), false, "5連8分音符"},
      {5, noteRect(note(0, 8, 5), 0, 0), false, "5連16分音符"},
      {6, noteRect(note(0, 16, 6), 0, 0), true, "6連8分休符"},
      {6, noteRect(note(0, 8, 6), 0, 0), false, "6連16分音符"},
  };
  // The name depends on the count, the rectangle's width and the rest flag; tuplets are named from
  // one sub-note's width together with the count.
  for (const Case& c : cases) {
    EXPECT_EQ(lengthLabel(c.count, c.rect, c.rest), c.expected) << c.expected;
  }
}

TEST(GridLabelTest, LabelGoesBelowTheNoteNearTheTopOfTheView) {
  // The label is 120 by 20 px at the note's left. It sits 10 px above the note while the note's
  // top is at least 50 px below the second argument, and otherwise 10 px below the note's bottom.
  const GridRect note{61, 141, 108, 154};
  EXPECT_EQ(lengthLabelRect(note, 0), (GridRect{61, 111, 181, 131}));
  EXPECT_EQ(lengthLabelRect(note, 91), (GridRect{61, 111, 181, 131}));  // 50 px of room
  EXPECT_EQ(lengthLabelRect(note, 92), (GridRect{61, 164, 181, 184}));  // 49 px
  EXPECT_EQ(lengthLabelRect(note, 200), (GridRect{61, 164, 181, 184}));
}

// --- Dragging ---

class NoteDragTest : public ::testing::Test {
 protected:
  // Rows run 0..5; a drag keeps every object of its group inside them.
  static constexpr int32_t kRows = 6;

  // Objects of the events below; the events live as long as the fixture.
  DragObject object(const ScoreEvent& e, int32_t subNote, int32_t row) {
    // DragObject keeps the event's address, so the event must outlive the drag.
    return {&e, subNote, row};
  }
  std::vector<DragObject> subNotes(const ScoreEvent& e, int32_t row) {
    // One object per sub-note k = 0..count − 1: the whole group the tuplet tests drag.
    std::vector<DragObject> group;
    for (int32_t k = 0; k < e.count; ++k)
      group.push_back(object(e, k, row));
    return group;
  }
  static GridPoint shifted(GridPoint p, int64_t dx, int64_t dy) { return {p.x + dx, p.y + dy}; }
};

TEST_F(NoteDragTest, MoveShiftsTheGroupByWholeTicksAndRows) {
  const ScoreEvent quarter = note(4, 8);
  const ScoreEvent triplet = note(8, 8, 3);
  // The triplet's sub-note 1 is dragged 13 px right and 15 px down: 2 Ticks, 1 row.
  const GridPoint start{70, 50};
  // The group, the index of the grabbed object, the part that was hit, the press point and the row
  // count.
  NoteDrag drag({object(quarter, 0, 2), object(triplet, 1, 3)}, 1, GridHit::Body, start, kRows);
  EXPECT_TRUE(drag.moveTo(shifted(start, 13, 15)));
  // moveTo reports whether the snapped rectangles changed; 14 px and 16 px snap to the same 2
  // Ticks and 1 row as before.
  EXPECT_FALSE(drag.moveTo(shifted(start, 14, 16))) << "same Tick, same row";
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(drag.rects()[i], drag.originalRects()[i].translated(12, 14)) << i;
  }
  EXPECT_TRUE(drag.changed());

  // One entry per event that changed, where object is the index in the group of the entry it came
  // from.
  const std::vector<DragResult> results = drag.results();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].object, 0u);
  EXPECT_EQ(results[0].pos, 6);
  EXPECT_EQ(results[0].row, 3);
  EXPECT_EQ(results[0].len, 8);
  EXPECT_FALSE(results[0].resized);
  // The sub-note writes its group's start, not its own.
  EXPECT_EQ(results[1].object, 1u);
  EXPECT_EQ(results[1].pos, 10);
  EXPECT_EQ(results[1].row, 4);
  EXPECT_EQ(results[1].len, 8);
}

TEST_F(NoteDragTest, MoveStopsAtTickZeroAndAtTheRowsEnds) {
  const ScoreEvent early = note(2, 4);
  const ScoreEvent later = note(10, 8);
  struct Case {
    const char* what;
    int64_t dx, dy;
    Tick earlyPos, laterPos;
    int32_t earlyRow, laterRow;
  };
  // Rows 1 and 4 of 6: the group may go up 1 row and down 1 row.
  const Case cases[] = {
      {"far left", -100, 0, 0, 8, 1, 4},
      {"far left and down", -100, 200, 0, 8, 2, 5},
      {"up past row 0", 30, -100, 7, 15, 0, 3},
      {"exactly to Tick 0 and the last row", -12, 14, 0, 8, 2, 5},
  };
  // The whole group shifts by one clamped amount. Far left stops when the early note reaches Tick
  // 0, so the later one lands at 8, and rows stop once either note reaches row 0 or row 5.
  for (const Case& c : cases) {
    const GridPoint start{70, 62};
    NoteDrag drag({object(early, 0, 1), object(later, 0, 4)}, 1, GridHit::Body, start, kRows);
    drag.moveTo(shifted(start, c.dx, c.dy));
    const std::vector<DragResult> results = drag.results();
    ASSERT_EQ(results.size(), 2u) << c.what;
    EXPECT_EQ(results[0].pos, c.earlyPos) << c.what;
    EXPECT_EQ(results[1].pos, c.laterPos) << c.what;
    EXPECT_EQ(results[0].row, c.earlyRow) << c.what;
    EXPECT_EQ(results[1].row, c.laterRow) << c.what;
  }
}

TEST_F(NoteDragTest, ResizingASingleNoteWritesItsNewLength) {
  const ScoreEvent quarter = note(0, 8);
  const GridPoint start{46, 20};  // on the right handle
  NoteDrag drag({object(quarter, 0, 1)}, 0, GridHit::Right, start, kRows);
  // The press at 46 moves 27 px, taking the right edge from 48 to 75, which snaps back to 72: 12
  // Ticks.
  EXPECT_TRUE(drag.moveTo({73, 20}));  // the edge to x = 75
  EXPECT_EQ(drag.rects()[0], (GridRect{1, 15, 72, 28}));
  EXPECT_EQ(lengthLabel(1, drag.rects()[0], false), "附点4分音符");
  const std::vector<DragResult> results = drag.results();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].pos, 0);
  EXPECT_EQ(results[0].len, 12);
  EXPECT_EQ(results[0].row, 1);
  EXPECT_TRUE(results[0].resized);

  // Back at a quarter the rectangle differs from the last move, so moveTo is true, yet it equals
  // the original, so nothing is written.
  EXPECT_TRUE(drag.moveTo({48, 20}));  // the edge to x = 50: a quarter again
  EXPECT_FALSE(drag.changed());
  EXPECT_TRUE(drag.results().empty());
}

TEST_F(NoteDragTest, ResizingATupletLaysOutItsSubNotesAgain) {
  struct Case {
    const char* what;
    ScoreEvent triplet;
    GridHit edge;
    int64_t dx;
    Tick pos, len;
  };
  const Case cases[] = {
      // x 49..144; the right edge to 79 is 30 px from the start: 8 Ticks.
      {"right edge, 30 px wide", note(8, 16, 3), GridHit::Right, 79 - 144, 8, 8},
      // x 49..96; the left edge 60 px before the end: 16 Ticks, keeping the end at Tick 16.
      {"left edge, 60 px wide", note(8, 8, 3), GridHit::Left, 36 - 49, 0, 16},
      // x 37..60, ending at Tick 10: 16 Ticks would start before Tick 0, so 8.
      {"left edge, stopped by Tick 0", note(6, 4, 3), GridHit::Left, -78, 2, 8},
  };
  for (const Case& c : cases) {
    const ScoreEvent& e = c.triplet;
    // A right-edge drag grabs the last sub-note and a left-edge drag the first, each pressed 2 px
    // inside its edge.
    const std::size_t dragged = c.edge == GridHit::Right ? 2 : 0;
    const GridRect handle = noteRect(e, static_cast<int32_t>(dragged), 2);
    const GridPoint start{c.edge == GridHit::Right ? handle.right - 2 : handle.left + 2, 35};
    NoteDrag drag(subNotes(e, 2), dragged, c.edge, start, kRows);
    EXPECT_TRUE(drag.moveTo(shifted(start, c.dx, 0))) << c.what;
    for (int32_t k = 0; k < 3; ++k) {
      // Row 2 gives y 29..42; every sub-note is laid out afresh from the new start and length.
      EXPECT_EQ(drag.rects()[k], tupletSubNoteRect(6 * c.pos + 1, c.len, 3, k, 29, 42))
          << c.what << ", sub-note " << k;
    }
    const std::vector<DragResult> results = drag.results();
    // A resized tuplet writes one result, for sub-note 0, carrying the group's new start and
    // length.
    ASSERT_EQ(results.size(), 1u) << c.what;
    EXPECT_EQ(results[0].object, 0u) << c.what;
    EXPECT_EQ(results[0].pos, c.pos) << c.what;
    EXPECT_EQ(results[0].len, c.len) << c.what;
    EXPECT_EQ(results[0].row, 2) << c.what;
    EXPECT_TRUE(results[0].resized) << c.what;
  }
}

TEST_F(NoteDragTest, ATupletResizedToItsOwnLengthIsUnchanged) {
  // Laid out afresh, a 5-tuplet's sub-notes would land a pixel off the rectangles it had.
  const ScoreEvent quintuplet = note(0, 8, 5);
  const GridPoint start{44, 7};
  NoteDrag drag(subNotes(quintuplet, 0), 4, GridHit::Right, start, kRows);
  // Moving 4 px left still snaps to 8 Ticks, the current length, so nothing changes; going out to
  // 16 Ticks and back to 8 restores the original rectangles.
  EXPECT_FALSE(drag.moveTo({40, 7}));
  EXPECT_TRUE(drag.moveTo({100, 7}));
  EXPECT_TRUE(drag.moveTo({40, 7}));
  EXPECT_FALSE(drag.changed());
  EXPECT_TRUE(drag.results().empty());
}

TEST_F(NoteDragTest, ATupletThatCannotKeepItsEndStaysAsItWas) {
  // Ends at Tick 3: no 3-tuplet length fits before it.
  const ScoreEvent triplet = note(0, 3, 3);
  const GridPoint start{2, 7};
  NoteDrag drag(subNotes(triplet, 0), 0, GridHit::Left, start, kRows);
  // The shortest 3-tuplet is 4 Ticks, which would start before Tick 0, so the drag does nothing.
  EXPECT_FALSE(drag.moveTo({-200, 7}));
  EXPECT_FALSE(drag.changed());
}

TEST_F(NoteDragTest, BackWhereItStartedOrCancelledChangesNothing) {
  // A note from Tick 1, 12 Ticks: its right edge (78) is off the absolute resize grid, so any
  // snapping at all would move it.
  const ScoreEvent dotted = note(1, 12);
  const ScoreEvent other = note(20, 8);
  struct Case {
    const char* what;
    std::vector<DragObject> group;
    GridHit hit;
    GridPoint start;
  };
  const Case cases[] = {
      {"move", {object(dotted, 0, 1), object(other, 0, 3)}, GridHit::Body, {40, 20}},
      {"resize", {object(dotted, 0, 1)}, GridHit::Right, {76, 20}},
  };
  for (const Case& c : cases) {
    NoteDrag away(c.group, 0, c.hit, c.start, kRows);
    // Moving straight to the press point changes nothing. Returning there after moving away
    // reports a change of rectangles but leaves nothing to write.
    EXPECT_FALSE(away.moveTo(c.start)) << c.what;
    EXPECT_TRUE(away.moveTo(shifted(c.start, 25, 16))) << c.what;
    EXPECT_TRUE(away.moveTo(c.start)) << c.what;
    EXPECT_FALSE(away.changed()) << c.what;
    EXPECT_TRUE(away.results().empty()) << c.what;

    NoteDrag cancelled(c.group, 0, c.hit, c.start, kRows);
    cancelled.moveTo(shifted(c.start, 25, 16));
    ASSERT_TRUE(cancelled.changed()) << c.what;
    // cancel() restores the original rectangles and clears the results.
    cancelled.cancel();
    EXPECT_FALSE(cancelled.changed()) << c.what;
    EXPECT_TRUE(cancelled.results().empty()) << c.what;
    for (std::size_t i = 0; i < c.group.size(); ++i) {
      EXPECT_EQ(cancelled.rects()[i], cancelled.originalRects()[i]) << c.what;
    }
  }
}

}  // namespace
}  // namespace kanata
