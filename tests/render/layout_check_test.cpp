// The layout check on hand-made call lists: which overlaps of ink count as collisions, and
// that the ink is the glyph's and the stroke's, not the cell's or the line's whole box.

#include "render/kit/layout_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/kit/recording_canvas.h"

namespace kanata {
namespace {

// Every test glyph is a 30 × 30 cell whose ink is the middle 10 × 10.
Rect middleInk(int /*sheet*/, const GlyphCell& /*cell*/) {
  // Rects here are left, top, right, bottom, so every cell's ink spans 10 to 20 on both axes.
  return {10, 10, 20, 20};
}

constexpr GlyphCell kCell{0, 0, 30, 30};
// Two notes with different ids: marks of different owners may collide, while marks of one owner
// never do.
constexpr MarkOwner kNoteA{MarkRole::Note, 1};
constexpr MarkOwner kNoteB{MarkRole::Note, 2};

struct Drawn {
  DrawCall call;
  MarkOwner owner;
};

// Splits the pairs into the parallel call and owner lists that findCollisions takes, where index i
// of each list belongs together. area, when given, bounds the drawing for the cut-at-edge check.
std::vector<Collision> check(const std::vector<Drawn>& drawn,
                             std::optional<Rect> area = std::nullopt) {
  std::vector<DrawCall> calls;
  std::vector<MarkOwner> owners;
  for (const Drawn& d : drawn) {
    calls.push_back(d.call);
    owners.push_back(d.owner);
  }
  return findCollisions(calls, owners, middleInk, area);
}

DrawCall glyphAt(int x, int y) {
  return BlitCall{1, kCell, {x, y}};
}

TEST(LayoutCheck, TellsCollisionsFromMarksMeantToMeet) {
  struct Case {
    const char* what;
    std::vector<Drawn> drawn;
    std::size_t collisions;
  };
  const LineCall across{{0, 15}, {100, 15}, kBlackPen};
  // Ink must overlap with some area; touching is not enough. Ground marks never collide, and Text
  // marks collide whether or not they have an event. A Connector collides with another owner's
  // glyph, but not with its own group's glyph or with another connector. Lines are tested by their
  // path, so a slanting stroke that only crosses the cell's corner misses the ink. Ownerless
  // glyphs still collide, but ownerless lines are skipped. A pair of owners counts once however
  // often they meet.
  const Case cases[] = {
      {"two notes' glyphs whose ink overlaps",
       {{glyphAt(0, 0), kNoteA}, {glyphAt(5, 5), kNoteB}},
       1},
      {"cells overlap, ink does not", {{glyphAt(0, 0), kNoteA}, {glyphAt(12, 0), kNoteB}}, 0},
      {"ink only touching", {{glyphAt(0, 0), kNoteA}, {glyphAt(10, 0), kNoteB}}, 0},
      {"one note's own marks", {{glyphAt(0, 0), kNoteA}, {glyphAt(2, 2), kNoteA}}, 0},
      {"a ground line through a note", {{across, {MarkRole::Ground}}, {glyphAt(0, 0), kNoteA}}, 0},
      {"a comment over a note", {{glyphAt(0, 0), kNoteA}, {glyphAt(3, 0), {MarkRole::Text, 7}}}, 1},
      {"a label of no event over a note",
       {{glyphAt(0, 0), kNoteA}, {glyphAt(3, 0), {MarkRole::Text}}},
       1},
      {"a tie through another note",
       {{across, {MarkRole::Connector, 5}}, {glyphAt(0, 0), kNoteA}},
       1},
      {"a group's own tuplet bracket",
       {{across, {MarkRole::Connector, 1}}, {glyphAt(0, 0), kNoteA}},
       0},
      {"two ties meeting",
       {{across, {MarkRole::Connector, 5}}, {across, {MarkRole::Connector, 6}}},
       0},
      {"beams of neighbouring notes joining on one line",
       {{LineCall{{0, 15}, {20, 15}, kBlackPen}, kNoteA},
        {LineCall{{20, 15}, {40, 15}, kBlackPen}, kNoteB}},
       0},
      {"a slanting stroke through a glyph's ink",
       {{LineCall{{0, 0}, {30, 30}, kBlackPen}, kNoteA}, {glyphAt(0, 0), kNoteB}},
       1},
      {"a slanting stroke past the ink, inside the cell",
       {{LineCall{{0, 12}, {12, 0}, kBlackPen}, kNoteA}, {glyphAt(0, 0), kNoteB}},
       0},
      {"glyphs of no one overlapping", {{glyphAt(0, 0), {}}, {glyphAt(4, 4), {}}}, 1},
      {"lines of no one are not checked",
       {{across, {}}, {LineCall{{50, 0}, {50, 30}, kBlackPen}, {}}},
       0},
      {"the same pair meeting twice is one collision",
       {{glyphAt(0, 0), kNoteA},
        {glyphAt(5, 5), kNoteB},
        {glyphAt(40, 0), kNoteA},
        {glyphAt(45, 0), kNoteB}},
       1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(check(c.drawn).size(), c.collisions) << c.what;
  }
}

TEST(LayoutCheck, NamesTheCallsAndWhereTheyMeet) {
  // Indices count every call, the ground line included, so the two glyphs are calls 1 and 2. Their
  // ink, [10,20]² and [16,26]×[13,23], overlaps in {16, 13, 20, 20}.
  const std::vector<Collision> found =
      check({{LineCall{{0, 0}, {0, 100}, kBlackPen}, {MarkRole::Ground}},
             {glyphAt(0, 0), kNoteA},
             {glyphAt(6, 3), kNoteB}});
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].first, 1u);
  EXPECT_EQ(found[0].second, 2u);
  EXPECT_EQ(found[0].firstOwner, kNoteA);
  EXPECT_EQ(found[0].secondOwner, kNoteB);
  EXPECT_EQ(found[0].overlap, (Rect{16, 13, 20, 20}));
}

TEST(LayoutCheck, FollowsTranslationsAndFindsMarksCutAtTheEdge) {
  // The second glyph is drawn at the same call coordinates, moved 40 px away: no collision.
  EXPECT_TRUE(check({{glyphAt(0, 0), kNoteA}, {TranslateCall{40, 0}, {}}, {glyphAt(0, 0), kNoteB}})
                  .empty());
  // Moved back over the first one, it collides.
  EXPECT_EQ(check({{glyphAt(0, 0), kNoteA},
                   {TranslateCall{40, 0}, {}},
                   {TranslateCall{-38, 0}, {}},
                   {glyphAt(0, 0), kNoteB}})
                .size(),
            1u);

  const Rect area{0, 0, 1000, 100};
  // A glyph whose ink crosses the area's edge is reported as cut, with its ink as the overlap:
  // {-5, 10, 5, 20} for the cell at −15. The glyph at y 85 crosses the bottom at 100. The ground
  // glyph's ink also crosses the left edge but is not counted.
  const std::vector<Collision> cut = check({{glyphAt(-15, 0), kNoteA},
                                            {glyphAt(500, 85), kNoteB},
                                            {glyphAt(-15, 40), {MarkRole::Ground}}},
                                           area);
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_TRUE(cut[0].cutAtEdge());
  EXPECT_EQ(cut[0].overlap, (Rect{-5, 10, 5, 20}));
  EXPECT_EQ(cut[1].first, 1u);
  EXPECT_TRUE(check({{glyphAt(-10, 0), kNoteA}}, area).empty()) << "blank cell outside is fine";
}

TEST(LayoutCheck, RecordingCanvasKeepsEachCallsOwner) {
  // Each recorded call, translate included, gets the owner set last; before any setMarkOwner that
  // owner is the empty one. clear() empties the owners.
  RecordingCanvas canvas;
  canvas.line({0, 0}, {1, 1}, kBlackPen);
  canvas.setMarkOwner(kNoteA);
  canvas.line({0, 0}, {1, 1}, kBlackPen);
  canvas.translate(1, 0);
  canvas.setMarkOwner({MarkRole::Ground});
  canvas.fillRect({0, 0, 1, 1}, kBlackBrush);
  EXPECT_EQ(canvas.owners(), (std::vector<MarkOwner>{{}, kNoteA, kNoteA, {MarkRole::Ground}}));
  canvas.clear();
  EXPECT_TRUE(canvas.owners().empty());
}

}  // namespace
}  // namespace kanata
