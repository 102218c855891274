// The time ruler: what it writes where, its mouse rules, and the selection its clicks hand to
// the grid through the document layer.
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/commands/command_rules.h"
#include "app/commands/command_table.h"
#include "app/strips/ruler_layout.h"
#include "app/strips/ruler_mouse.h"
#include "app/strips/view_scale.h"
#include "core/timeline.h"
#include "document/edit_commands.h"
#include "document/grid_selection.h"
#include "document/kanata_doc.h"
#include "fake_playback.h"

namespace kanata {
namespace {

// One event of length 8 whose count items get first values 2, 3, …; a count of 3 makes a triplet
// whose three items are selected as three separate notes.
ScoreEvent note(int32_t track, Tick pos, int32_t count = 1) {
  ScoreEvent e;
  e.track = track;
  e.pos = pos;
  e.len = 8;
  e.count = count;
  for (int32_t i = 0; i < count; ++i)
    e.items.emplace_back(ShakuhachiItem{2 + i, 0, 0});
  return e;
}

// A one-track score; the pane fixture appends a second track itself because one of its events lies
// on track 1.
Score scoreWith(std::vector<BeatEntry> beats, std::vector<TempoEntry> tempos,
                std::vector<ScoreEvent> events = {}) {
  Score score;
  score.tracks = {Track{}};
  score.trackNames = {"track"};
  score.beats = std::move(beats);
  score.tempos = std::move(tempos);
  score.events = std::move(events);
  return score;
}

// Swaps in the whole score and reports the edit with rows refreshed too and the document left
// unmodified.
void load(CkanataDoc& doc, Score score) {
  doc.scoreForEdit() = std::move(score);
  doc.scoreEdited(/*rowsToo=*/true, /*markModified=*/false);
}

// Keeps the tempo row only: signature names sit at y 0 and measure numbers at y 23, while each
// tempo text expected below sits at y 12.
std::vector<RulerText> tempoTexts(const RulerLayout& layout) {
  std::vector<RulerText> texts;
  for (const RulerText& text : layout.texts) {
    if (text.y == kRulerRowHeight) texts.push_back(text);
  }
  return texts;
}

// --- Layout ---

struct MeterCase {
  const char* what;
  std::vector<BeatEntry> beats;
  std::vector<RulerText> texts;
  std::vector<int64_t> ticks;
};

// At 6 px per Tick and 8 Ticks a quarter, a 3/4 measure is 24 Ticks (144 px) and a 4/4 one 192 px.
// Measures 0 and 1 start at 0 and 144, measure 2 at 288, then every 192 px, each number 5 px right
// of its start. In the last case the later entry for measure 1, 6/8, rules, so measures from 192
// on are 144 px apart.
TEST(RulerLayoutTest, SignaturesMeasureTicksAndNumbers) {
  // No events: the ruler reaches 160 Ticks, 960 px.
  const MeterCase cases[] = {
      {"3/4, then 4/4 from measure 2",
       {{0, 3, 4}, {2, 4, 4}},
       {{0, 0, "4分の3拍子"},
        {288, 0, "4分の4拍子"},
        {5, 23, "0"},
        {149, 23, "1"},
        {293, 23, "2"},
        {485, 23, "3"},
        {677, 23, "4"},
        {869, 23, "5"}},
       {0, 144, 288, 480, 672, 864}},
      {"no signature reads as 4/4, unnamed",
       {},
       {{5, 23, "0"}, {197, 23, "1"}, {389, 23, "2"}, {581, 23, "3"}, {773, 23, "4"}},
       {0, 192, 384, 576, 768}},
      {"of two entries for one measure only the one in force is named",
       {{0, 4, 4}, {1, 2, 4}, {1, 6, 8}},
       {{0, 0, "4分の4拍子"},
        {192, 0, "8分の6拍子"},
        {5, 23, "0"},
        {197, 23, "1"},
        {341, 23, "2"},
        {485, 23, "3"},
        {629, 23, "4"},
        {773, 23, "5"},
        {917, 23, "6"}},
       {0, 192, 336, 480, 624, 768, 912}},
  };
  for (const MeterCase& c : cases) {
    const RulerLayout layout = layoutRuler(scoreWith(c.beats, {}), kRulerHeight, 0, 960);
    EXPECT_EQ(layout.texts, c.texts) << c.what;
    EXPECT_EQ(layout.measureTicks, c.ticks) << c.what;
  }
}

// A FolkSong entry repeats over one measure of its own signature, 32 Ticks here: tempo1 at each
// start from Tick 32, tempo2 changeOffset 16 Ticks later. Only the first tempo1 (x 192) is black;
// tempo2 and the repeats are grey until the entry at Tick 160 (x 960) names 90. The default entry
// reads 120.
TEST(RulerLayoutTest, FolkSongTempoAlternatesInGreyUntilTheNextEntry) {
  const TempoEntry folk{.pos = 32,
                        .form = TempoForm::FolkSong,
                        .tempo1 = 100,
                        .tempo2 = 80,
                        .changeOffset = 16,
                        .numerator = 4,
                        .denominator = 4};
  // An event at 200 carries the ruler to 352 Ticks.
  const Score score =
      scoreWith({{0, 4, 4}}, {{.pos = 0}, folk, {.pos = 160, .tempo1 = 90}}, {note(0, 200)});
  const auto grey = RulerInk::Grey;
  // Compared in order: all tempo2 labels, x 288 to 864, precede the repeated tempo1 labels, x 384
  // to 768.
  const std::vector<RulerText> expected = {
      {0, 12, "120拍/分"},         {192, 12, "100拍/分"},       {288, 12, "80拍/分", grey},
      {480, 12, "80拍/分", grey},  {672, 12, "80拍/分", grey},  {864, 12, "80拍/分", grey},
      {384, 12, "100拍/分", grey}, {576, 12, "100拍/分", grey}, {768, 12, "100拍/分", grey},
      {960, 12, "90拍/分"},
  };
  EXPECT_EQ(tempoTexts(layoutRuler(score, kRulerHeight, 0, 6 * 352)), expected);

  // The last entry alternates to the end of the ruler, in its own 3/4 whatever the signature.
  TempoEntry last = folk;
  // In 3/4 the period is 24 Ticks: tempo1 at Ticks 288, 312 and 336, tempo2 at 304 and 328; the
  // next tempo2, at Tick 352, is the ruler's end and is not drawn.
  last.pos = 288;
  last.numerator = 3;
  const Score tail = scoreWith({{0, 4, 4}}, {last}, {note(0, 200)});
  const std::vector<RulerText> expectedTail = {{1728, 12, "100拍/分"},
                                               {1824, 12, "80拍/分", grey},
                                               {1968, 12, "80拍/分", grey},
                                               {1872, 12, "100拍/分", grey},
                                               {2016, 12, "100拍/分", grey}};
  EXPECT_EQ(tempoTexts(layoutRuler(tail, kRulerHeight, 0, 6 * 352)), expectedTail);
}

// A window must hold the texts with x in [from − kRulerTextReach, to), so a label that starts just
// left of it and reaches in is still drawn, and the measure starts in [from, to). The windows
// tested include the first pixel, measure 2's start at 288 and the last 50 px.
TEST(RulerLayoutTest, AWindowHoldsExactlyTheItemsOfTheWholeRulerThatFallInIt) {
  const TempoEntry folk{.pos = 40,
                        .form = TempoForm::FolkSong,
                        .tempo1 = 100,
                        .tempo2 = 80,
                        .changeOffset = 5,
                        .numerator = 3,
                        .denominator = 8};
  const Score score = scoreWith({{0, 3, 4}, {5, 5, 8}, {9, 4, 4}},
                                {{.pos = 0}, folk, {.pos = 900, .tempo1 = 60}}, {note(0, 1000)});
  const int64_t width = 6 * int64_t{drawExtent(score)};
  const RulerLayout whole = layoutRuler(score, kRulerHeight, 0, width);
  for (const auto& [from, to] : std::vector<std::pair<int64_t, int64_t>>{
           {0, 1}, {100, 500}, {287, 289}, {1000, 1700}, {5395, 5405}, {width - 50, width}}) {
    RulerLayout expected;
    for (const RulerText& text : whole.texts) {
      if (text.x >= from - kRulerTextReach && text.x < to) expected.texts.push_back(text);
    }
    for (const int64_t x : whole.measureTicks) {
      if (x >= from && x < to) expected.measureTicks.push_back(x);
    }
    const RulerLayout window = layoutRuler(score, kRulerHeight, from, to);
    // A window may list its texts in a different order from the whole layout, so both lists are
    // sorted by (x, y, text) before they are compared.
    auto sorted = [](std::vector<RulerText> texts) {
      std::sort(texts.begin(), texts.end(), [](const RulerText& a, const RulerText& b) {
        return std::tie(a.x, a.y, a.text) < std::tie(b.x, b.y, b.text);
      });
      return texts;
    };
    EXPECT_EQ(sorted(window.texts), sorted(expected.texts)) << from << ".." << to;
    EXPECT_EQ(window.measureTicks, expected.measureTicks) << from << ".." << to;
  }
}

// --- Mouse rules ---

struct ClickCase {
  const char* what;
  // Marks read {column, range start, range end} in Ticks, with -1 for unset; a click reads {from
  // Tick, to Tick, moved, Shift held}.
  RulerMarks before;
  RulerClick click;
  RulerMarks after;
};

// A move over 3 or more Ticks selects the range with the smaller end first, with or without Shift.
// A move of 2 Ticks or less, even with Shift, is a click: it sets the column at the start Tick and
// drops the range. A Shift-click spans from the column, or from the range start kept as anchor. A
// Shift-click on the anchor itself, or with nothing set, clears everything.
TEST(RulerMouseTest, ClicksDragsAndShiftClicks) {
  const RulerMarks none;
  const RulerMarks column{16, -1, -1};
  const RulerMarks range{-1, 16, 66};
  const ClickCase cases[] = {
      {"click sets the column and drops the range", range, {30, 30, false, false}, {30, -1, -1}},
      {"drag right selects", column, {10, 20, true, false}, {-1, 10, 20}},
      {"drag left selects smaller end first", column, {20, 10, true, true}, {-1, 10, 20}},
      {"drag over 3 Ticks selects", none, {10, 13, true, false}, {-1, 10, 13}},
      {"drag over 2 Ticks is a click", range, {10, 12, true, false}, {10, -1, -1}},
      {"short drag with Shift is a click too", range, {10, 8, true, true}, {10, -1, -1}},
      {"drag back to the start is a click", range, {10, 10, true, true}, {10, -1, -1}},
      {"Shift from the column, later", column, {66, 66, false, true}, {-1, 16, 66}},
      {"Shift from the column, earlier", column, {4, 4, false, true}, {-1, 4, 16}},
      {"Shift on the column itself", column, {16, 16, false, true}, none},
      {"Shift with nothing set", none, {40, 40, false, true}, none},
      {"Shift moves the end out", range, {80, 80, false, true}, {-1, 16, 80}},
      {"Shift moves the end in", range, {20, 20, false, true}, {-1, 16, 20}},
      {"Shift before the start", range, {4, 4, false, true}, {-1, 4, 16}},
      {"Shift on the start clears", range, {16, 16, false, true}, none},
  };
  for (const ClickCase& c : cases)
    EXPECT_EQ(applyRulerClick(c.before, c.click), c.after) << c.what;
}

// Ticks are px / 6 rounded down: 100, 101 and 96 px are all Tick 16, so moveTo reports no change.
// 161 px is Tick 26. −500 px clamps to Tick 0, giving the band 0..16 in order, and 99999 px clamps
// to 160, the second constructor argument.
TEST(RulerMouseTest, TheBandSnapsToWholeTicksAndStaysOnTheRuler) {
  RulerDrag drag(100, 160);  // Tick 16
  EXPECT_FALSE(drag.moveTo(101));
  EXPECT_FALSE(drag.moveTo(96));
  const RulerClick still = drag.finish(99, false);
  EXPECT_FALSE(still.moved) << "moving inside the first Tick is no drag";

  RulerDrag out(100, 160);
  EXPECT_TRUE(out.moveTo(161));
  EXPECT_EQ(out.edge(), 26);
  EXPECT_TRUE(out.moveTo(-500));
  EXPECT_EQ(out.bandStart(), 0);
  EXPECT_EQ(out.bandEnd(), 16);
  const RulerClick far = out.finish(99999, true);
  EXPECT_TRUE(far.moved);
  EXPECT_EQ(far.to, 160) << "the edge stops at the draw extent";
}

// --- The pane ---

class RulerPaneTest : public ::testing::Test {
 protected:
  // Event indices 0 to 6 are track 0 at Ticks 8, 16 (a triplet), 40, 65, 66 and 400, plus index 2
  // on track 1 at 20, which is why a second track is appended.
  void SetUp() override {
    Score score = scoreWith({{0, 4, 4}}, {{.pos = 0}},
                            {note(0, 8), note(0, 16, 3), note(1, 20), note(0, 40), note(0, 65),
                             note(0, 66), note(0, 400)});
    score.tracks.push_back(Track{});
    score.trackNames.push_back("other");
    load(doc, std::move(score));
    ruler.resize(1200, kRulerHeight);
  }

  // Refs of the listed events, in noteObjects order, which the vector comparisons depend on.
  std::vector<NoteRef> notesOfEvents(std::initializer_list<std::size_t> events) const {
    std::vector<NoteRef> refs;
    for (const NoteObject& object : doc.noteObjects()) {
      if (std::find(events.begin(), events.end(), object.ref.event) != events.end())
        refs.push_back(object.ref);
    }
    return refs;
  }

  void leftDrag(int fromX, int toX, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mousePress(&ruler, Qt::LeftButton, modifiers, QPoint(fromX, 10));
    QTest::mouseMove(&ruler, QPoint(toX, 10));
    QTest::mouseRelease(&ruler, Qt::LeftButton, modifiers, QPoint(toX, 10));
  }

  CkanataDoc doc;
  EditSelection selection;
  CkanataViewScale ruler{doc, selection};
};

// Pixel 100 is Tick 16 and 400 is Tick 66. The plain click sets the column, drops the note chosen
// before and emits the empty range (-1, -1). The Shift-click spans from column to click and emits
// 16..66, which holds the notes that start before 66.
TEST_F(RulerPaneTest, ClickThenShiftClickSelectsTheNotesStartingInTheRange) {
  QSignalSpy ranges(&ruler, &CkanataViewScale::timeRangeSelected);
  selection.selectedNotes = notesOfEvents({0});

  QTest::mouseClick(&ruler, Qt::LeftButton, {}, QPoint(100, 10));
  EXPECT_EQ(rulerMarks(selection), (RulerMarks{16, -1, -1}));
  EXPECT_TRUE(selection.selectedNotes.empty());

  QTest::mouseClick(&ruler, Qt::LeftButton, Qt::ShiftModifier, QPoint(400, 10));
  EXPECT_EQ(rulerMarks(selection), (RulerMarks{-1, 16, 66}));
  // The triplet at 16 with all three sub-notes, 40 and 65; not 8, 66, nor the other track's 20.
  EXPECT_EQ(selection.selectedNotes, notesOfEvents({1, 3, 4}));
  ASSERT_EQ(selection.selectedNotes.size(), 5u);
  EXPECT_FALSE(doc.editedNote().has_value()) << "the panel edits a note only when one is chosen";

  ASSERT_EQ(ranges.count(), 2);
  EXPECT_EQ(ranges.at(0), (QList<QVariant>{-1, -1}));
  EXPECT_EQ(ranges.at(1), (QList<QVariant>{16, 66}));
}

// With Tick 100 at x 0, 400 px is Tick 166 and 30 px is Tick 105, so the leftward drag selects
// 105..166. The drag from 30 to 40 px spans only Ticks 105 to 106 and counts as a click at 105.
TEST_F(RulerPaneTest, ADragCountsFromTheScrolledPosition) {
  ruler.setHorizontalOffset(600);  // Tick 100 at the left edge
  ASSERT_EQ(ruler.horizontalOffset(), 600);
  leftDrag(400, 30);
  EXPECT_EQ(rulerMarks(selection), (RulerMarks{-1, 105, 166}));

  leftDrag(30, 40);  // one Tick: a click
  EXPECT_EQ(rulerMarks(selection), (RulerMarks{105, -1, -1}));
  EXPECT_EQ(selection.selectedNotes, std::vector<NoteRef>{}) << "no range, no notes";
}

// Pixels 234 and 252 are Ticks 39 and 42. Only event 3, at 40, starts there, and a lone chosen
// note becomes the edited note.
TEST_F(RulerPaneTest, OnlyTheSelectedNoteIsEditedInThePanel) {
  leftDrag(6 * 39, 6 * 42);
  EXPECT_EQ(rulerMarks(selection), (RulerMarks{-1, 39, 42}));
  ASSERT_EQ(selection.selectedNotes, notesOfEvents({3}));
  EXPECT_EQ(doc.editedNote(), selection.selectedNotes.front());
}

// While playing, the left click, the drag and the right click leave column 8, emit no range and
// open no menu.
TEST_F(RulerPaneTest, ClicksAreIgnoredWhileThePieceIsPlaying) {
  QSignalSpy ranges(&ruler, &CkanataViewScale::timeRangeSelected);
  selection.insertColumn = 8;
  test::FakePlayback playback(doc);
  playback.playing = true;
  QTest::mouseClick(&ruler, Qt::LeftButton, {}, QPoint(100, 10));
  leftDrag(100, 400);
  QTest::mouseClick(&ruler, Qt::RightButton, {}, QPoint(100, 10));
  EXPECT_EQ(rulerMarks(selection), (RulerMarks{8, -1, -1}));
  EXPECT_EQ(ranges.count(), 0);
  EXPECT_EQ(ruler.findChild<QMenu*>(), nullptr);
}

// The left click at 300 px sets column 50; the right click at Tick 150 asks for the menu once
// without moving the column.
TEST_F(RulerPaneTest, RightClickAsksForTheMenuAndKeepsTheColumn) {
  QSignalSpy requests(&ruler, &CkanataViewScale::contextMenuRequested);
  QTest::mouseClick(&ruler, Qt::LeftButton, {}, QPoint(6 * 50, 10));

  QTest::mouseClick(&ruler, Qt::RightButton, {}, QPoint(900, 10));
  EXPECT_EQ(rulerMarks(selection), (RulerMarks{50, -1, -1}));
  EXPECT_EQ(requests.count(), 1);
}

// doc.score() is copied here, so the new kind reaches the document only through load; the menu id
// follows the kind of the selected track.
TEST_F(RulerPaneTest, ASanshinTrackGetsItsOwnMenu) {
  EXPECT_EQ(editContextMenuId(doc), kContextMenuGrid);
  Score score = doc.score();
  score.tracks[1].kind = kKindSanshin;
  load(doc, std::move(score));
  doc.selectTrack(1);
  EXPECT_EQ(editContextMenuId(doc), kContextMenuGridSanshin);
}

TEST_F(RulerPaneTest, ATrackChangeDropsTheColumnAndTheRange) {
  leftDrag(100, 400);
  ASSERT_TRUE(selection.hasRange());
  doc.selectTrack(1);
  EXPECT_EQ(rulerMarks(selection), RulerMarks{});
  EXPECT_TRUE(selection.selectedNotes.empty());
}

// The masks drop the alpha byte. Tick 16 (x 96) is the red column on the 0xF8F8F8 background.
// After dragging over Ticks 30..40 the band is 0x070707, the background with all bits flipped, and
// x 243 lies just past the band's end. The measure start at Tick 32 (x 192) shows 0xFFFFFF near
// the bottom.
TEST_F(RulerPaneTest, PaintsTheColumnInRedAndInvertsTheRange) {
  QTest::mouseClick(&ruler, Qt::LeftButton, {}, QPoint(96, 10));
  QImage image = ruler.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(image.pixel(96, 3) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(image.pixel(200, 3) & 0xFFFFFF, 0xF8F8F8u);

  leftDrag(6 * 30, 6 * 40);
  image = ruler.grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(image.pixel(6 * 30 + 3, 3) & 0xFFFFFF, 0x070707u) << "background inverted";
  EXPECT_EQ(image.pixel(6 * 40 + 3, 3) & 0xFFFFFF, 0xF8F8F8u) << "the band ends at the range end";
  EXPECT_EQ(image.pixel(96, 3) & 0xFFFFFF, 0xF8F8F8u) << "the column went with the drag";
  EXPECT_EQ(image.pixel(6 * 32, kRulerHeight - 2) & 0xFFFFFF, 0xFFFFFFu) << "measure tick inverted";
}

}  // namespace
}  // namespace kanata
