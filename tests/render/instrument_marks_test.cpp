/*
 * Checks the marks drawInstrumentMarks puts on each instrument's diagram for a track and a list of
 * sounding entries. marks records the drawing and turns each call into a short summary string, and
 * check compares those strings case by case, keeping only the text lines when a case asks for
 * that. The summaries reduce each call to its kind, corner, size, named colour and any odd pen or
 * font, so a change in any of these shows up as a differing string.
 */
#include "render/diagram/instrument_marks.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "render/kit/recording_canvas.h"

namespace kanata {
namespace {

using Strings = std::vector<std::string>;

// Names only the four colours the marks use. Any other colour reads as other, so a colour change
// fails the comparison without spelling out the RGB value.
std::string colourName(const Color& colour) {
  if (colour == Color{255, 0, 0}) return "red";
  if (colour == Color{255, 128, 0}) return "orange";
  if (colour == Color{0, 255, 0}) return "green";
  if (colour == Color{128, 128, 255}) return "blue";
  return "other";
}

std::string at(int x, int y) {
  return std::to_string(x) + "," + std::to_string(y);
}

// Each call in a few words: "disc 80,33 5 red" (corner, size), "half 121,25 10 red", "tri 180,27
// green" (the top-left corner), "text 10,5 呂音".
std::string summary(const DrawCall& call) {
  // An ellipse is a disc when its box is square and an oval otherwise. A pen other than the black
  // pen is flagged.
  if (const auto* e = std::get_if<EllipseCall>(&call)) {
    const bool round = e->box.width() == e->box.height();
    return (round ? "disc " : "oval ") + at(e->box.left, e->box.top) + " " +
           std::to_string(e->box.width()) + " " + colourName(e->brush.color) +
           (e->pen == kBlackPen ? "" : " unpenned");
  }
  if (const auto* c = std::get_if<ChordCall>(&call)) {
    // A chord counts as the left half of a disc when its line runs straight down one pixel right
    // of the box's middle, from the top edge to the bottom edge.
    const bool leftHalf = c->start == Point{c->box.left + c->box.width() / 2 + 1, c->box.top} &&
                          c->end == Point{c->start.x, c->box.bottom};
    return std::string(leftHalf ? "half " : "chord ") + at(c->box.left, c->box.top) + " " +
           std::to_string(c->box.width()) + " " + colourName(c->brush.color);
  }
  if (const auto* p = std::get_if<PolygonCall>(&call)) {
    // A triangle pointing down, 6 px wide and 6 px tall, reads as tri; any other polygon is listed
    // by its first corner.
    const bool downward = p->corners.size() == 3 &&
                          p->corners[1] == Point{p->corners[0].x + 6, p->corners[0].y} &&
                          p->corners[2] == Point{p->corners[0].x + 3, p->corners[0].y + 6};
    return std::string(downward ? "tri " : "polygon ") + at(p->corners[0].x, p->corners[0].y) +
           " " + colourName(p->brush.color);
  }
  if (const auto* t = std::get_if<TextCall>(&call)) {
    // Any text in another font or colour than the black text font carries odd font, so a font
    // change fails the case.
    const bool arial15 = t->font == kTextFont && t->color == kBlack;
    return "text " + at(t->box.left, t->box.top) + " " + t->text + (arial15 ? "" : " odd font");
  }
  return "other call";
}

// Draws the entries in one call with the track's kind and style set and every other track field
// left at its default, and keeps one summary per recorded call in drawing order.
Strings marks(InstrumentKind kind, std::vector<SoundingEntry> entries, int32_t style = 0) {
  Track track;
  track.kind = kind;
  track.style = style;
  RecordingCanvas canvas;
  drawInstrumentMarks(canvas, track, entries);
  Strings out;
  for (const DrawCall& call : canvas.calls())
    out.push_back(summary(call));
  return out;
}

// The five shakuhachi holes when all are closed. The first sits 5 px lower than the other four.
const Strings kFiveClosedShakuhachiHoles{"disc 80,33 5 red", "disc 103,28 5 red",
                                         "disc 125,28 5 red", "disc 147,28 5 red",
                                         "disc 168,28 5 red"};

Strings plus(Strings a, const Strings& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Texts narrows a case to the register and inflection texts, for notes whose hole marks another
// case already covers.
enum class Only { All, Texts };

struct Case {
  const char* name;
  InstrumentKind kind;
  SoundingEntry entry;
  Strings expected;
  int32_t style = 0;
  Only only = Only::All;
};

// Each case draws a single entry, so the expected list is everything that one entry produces.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Strings got = marks(c.kind, {c.entry}, c.style);
    if (c.only == Only::Texts)
      std::erase_if(got, [](const std::string& s) { return s.rfind("text ", 0) != 0; });
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

// An entry here is the note, the variant and the player's own fingering code. With code 11111
// every hole is open and the variant counts as 0. In code 34212 a 3 draws a half disc, a 4 draws
// an orange disc and a 2 draws a red one. On the shinobue a 4 draws nothing.
TEST(InstrumentMarks, FlutesMarkHolesRegisterAndInflection) {
  check({
      {"shakuhachi 0, Kinko",
       kKindShakuhachi,
       {0, 0, 0},
       plus(kFiveClosedShakuhachiHoles, {"text 10,5 呂音", "text 50,5 大メリ"})},
      {"shakuhachi 0, Tozan",
       kKindShakuhachi,
       {0, 2, 0},
       plus(kFiveClosedShakuhachiHoles, {"text 10,5 呂音", "text 50,5 大メリ"}),
       1},
      {"shakuhachi 14 variant 1 overblows",
       kKindShakuhachi,
       {14, 1, 0},
       plus(kFiveClosedShakuhachiHoles, {"text 10,5 甲音"}),
       1},
      {"own code 11111: all open, no inflection, counts as variant 0",
       kKindShakuhachi,
       {14, 1, 11111},
       {"text 10,5 呂音"}},
      {"own code with half-closed and shaded holes",
       kKindShakuhachi,
       {30, 0, 34212},
       {"half 80,33 5 red", "disc 103,28 5 orange", "disc 125,28 5 red", "disc 168,28 5 red",
        "text 10,5 大甲音"}},
      {"29 カリ",
       kKindShakuhachi,
       {29, 0, 0},
       {"text 10,5 大甲音", "text 50,5 カリ"},
       0,
       Only::Texts},
      {"10 variant 1 カリ",
       kKindShakuhachi,
       {10, 1, 0},
       {"text 10,5 呂音", "text 50,5 カリ"},
       0,
       Only::Texts},
      {"13 variant 2 overblows with メリ",
       kKindShakuhachi,
       {13, 2, 0},
       {"text 10,5 甲音", "text 50,5 メリ"},
       0,
       Only::Texts},
      {"27 variant 0 メリ in Kinko",
       kKindShakuhachi,
       {27, 0, 0},
       {"text 10,5 甲音", "text 50,5 メリ"},
       0,
       Only::Texts},
      {"27 variant 0 plain in Tozan",
       kKindShakuhachi,
       {27, 0, 0},
       {"text 10,5 甲音"},
       1,
       Only::Texts},
      {"a note without a chart marks no hole", kKindShakuhachi, {40, 0, 0}, {"text 10,5 大甲音"}},
      {"shinobue 24: six closed, the seventh open, 大甲音",
       kKindShinobue,
       {24, 0, 0},
       {"disc 100,28 5 red", "disc 114,28 5 red", "disc 128,28 5 red", "disc 141,28 5 red",
        "disc 155,28 5 red", "disc 168,28 5 red", "text 10,5 大甲音"}},
      {"shinobue own code: half-closed yes, shaded no",
       kKindShinobue,
       {13, 0, 3412111},
       {"half 100,28 5 red", "disc 141,28 5 red", "text 10,5 甲音"}},
      {"shinobue above the third octave has no register", kKindShinobue, {36, 0, 1111111}, {}},
  });
}

// Each string's strike triangle lies at its own height and colour: string 1 blue at y 30, string 2
// green at y 27, and string 3 red at y 24. A stop adds a disc of the same colour along that
// string. Strings beyond the instrument's, and a koto value past the picture, draw nothing.
TEST(InstrumentMarks, StringsMarkStringStopPressAndKey) {
  check({
      {"shamisen string 2 value 0: only the green triangle",
       kKindShamisen,
       {0, 2, 0},
       {"tri 180,27 green"}},
      {"shamisen string 1 stop 4",
       kKindShamisen,
       {4, 1, 0},
       {"tri 180,30 blue", "disc 50,30 5 blue"}},
      {"sanshin string 3 stop 1", kKindSanshin, {1, 3, 0}, {"tri 180,24 red", "disc 35,24 5 red"}},
      {"shamisen string 4 is no string", kKindShamisen, {3, 4, 0}, {}},
      {"koto string 5 struck", kKindKoto, {5, 0, 0}, {"disc 190,23 5 red"}},
      {"koto press 1 2 3", kKindKoto, {5, 3, 0}, {"disc 190,23 5 red", "disc 58,21 9 red"}},
      {"koto raise 2", kKindKoto, {1, 2, 0}, {"disc 190,11 5 red", "disc 59,10 7 red"}},
      {"17-string koto string 17 raise 1",
       kKindKoto17,
       {17, 1, 0},
       {"disc 190,44 5 red", "disc 30,44 5 red"}},
      {"koto sign value far below the picture", kKindKoto, {57, 1, 0}, {}},
      {"taishogoto key 14", kKindTaishogoto, {14, 0, 0}, {"disc 92,28 5 red", "tri 190,23 red"}},
      {"taishogoto 0: the strike alone", kKindTaishogoto, {0, 0, 0}, {"tri 190,23 red"}},
      {"taishogoto above 33 shares the first key",
       kKindTaishogoto,
       {34, 0, 0},
       {"disc 46,23 5 red", "tri 190,23 red"}},
      {"biwa string 4 fret 5", kKindBiwa, {5, 4, 0}, {"tri 150,20 red", "disc 82,20 5 red"}},
      {"biwa open string 1", kKindBiwa, {0, 1, 0}, {"tri 150,35 red"}},
  });
}

// The hichiriki and ryuteki draw 10-px discs and the sho 7-px ones; the drums use the 5-px size. A
// role-2 hichiriki entry, a narimono call and a sho pipe outside the ring draw nothing.
TEST(InstrumentMarks, DrumsAndGagakuWinds) {
  check({
      {"wadaiko right hand on the head", kKindWadaiko, {1, 0, 0}, {"disc 121,20 5 red"}},
      {"wadaiko left hand on the rim", kKindWadaiko, {0, 1, 0}, {"disc 90,6 5 red"}},
      {"narimono 小鼓", kKindNarimono, {3, 2, 0}, {"disc 53,45 5 red"}},
      {"narimono 太鼓 left hand", kKindNarimono, {3, 4, 0}, {"disc 145,20 5 red"}},
      {"narimono calls mark nothing", kKindNarimono, {3, 6, 0}, {}},
      {"hichiriki 8 leaves holes 1 2 4 5 8 9 open",
       kKindHichiriki,
       {8, 1, 0},
       {"disc 98,25 10 red", "disc 143,35 10 red", "disc 153,25 10 red"}},
      {"hichiriki 0 closes all",
       kKindHichiriki,
       {0, 1, 0},
       {"disc 73,25 10 red", "disc 85,35 10 red", "disc 98,25 10 red", "disc 118,25 10 red",
        "disc 133,25 10 red", "disc 143,35 10 red", "disc 153,25 10 red", "disc 167,25 10 red",
        "disc 180,25 10 red"}},
      {"hichiriki kana (role 2) mark nothing", kKindHichiriki, {0, 2, 0}, {}},
      {"ryuteki 16 (7 an octave up): half-closed hole 1",
       kKindRyuteki,
       {16, 1, 0},
       {"half 121,25 10 red", "disc 133,25 10 red", "disc 190,25 10 red"}},
      {"ryuteki 4",
       kKindRyuteki,
       {4, 1, 0},
       {"disc 121,25 10 red", "disc 133,25 10 red", "disc 144,25 10 red", "disc 190,25 10 red"}},
      {"sho single pipe 乞", kKindSho, {2, 1, 0}, {"disc 187,6 7 red"}},
      {"sho pipe outside the ring", kKindSho, {17, 1, 0}, {}},
      {"sho chord 工 shows 美",
       kKindSho,
       {2, 2, 0},
       {"disc 167,49 7 red", "disc 179,3 7 red", "disc 177,49 7 red", "disc 160,46 7 red",
        "disc 160,6 7 red", "disc 155,11 7 red"}},
  });
}

// No pipe is drawn twice within a chord, since the set and the list have the same size. Chords
// stop at 10, and role 3 draws no pipes.
TEST(InstrumentMarks, ShoChordsSevenAndNineMarkFivePipesTheOthersSix) {
  for (int32_t chord = 0; chord < 11; ++chord) {
    const Strings got = marks(kKindSho, {{chord, 2, 0}});
    const std::set<std::string> pipes(got.begin(), got.end());
    EXPECT_EQ(pipes.size(), chord == 7 || chord == 9 ? 5u : 6u) << chord;
    EXPECT_EQ(pipes.size(), got.size()) << chord;
    for (const std::string& call : got)
      EXPECT_TRUE(call.ends_with(" 7 red")) << call;
  }
  EXPECT_TRUE(marks(kKindSho, {{11, 2, 0}}).empty());
  EXPECT_TRUE(marks(kKindSho, {{3, 3, 0}}).empty()) << "引 marks nothing";
}

// A silent entry between two notes draws nothing and does not change the order of the others. The
// three kinds without a picture draw no marks, and neither does kind -1.
TEST(InstrumentMarks, EntriesDrawInOrderAndRestsAndOtherKindsDrawNothing) {
  EXPECT_EQ(marks(kKindKoto, {{2, 0, 0}, {kSilentEntry, 0, 0}, {1, 0, 0}}),
            (Strings{"disc 190,14 5 red", "disc 190,11 5 red"}));
  for (const InstrumentKind kind : {kKindWesternStaff, kKindLyrics, kKindLyricsPitch}) {
    EXPECT_TRUE(marks(kind, {{3, 1, 0}}).empty()) << kind;
    EXPECT_FALSE(instrumentPictureId(kind)) << kind;
  }
  EXPECT_EQ(instrumentPictureId(kKindShakuhachi), 326);
  EXPECT_EQ(instrumentPictureId(kKindSho), 387);
  EXPECT_FALSE(instrumentPictureId(-1));
}

// Runs every kind against extreme first and second values, with the first repeated as the own
// code. Every disc drawn must still touch the 220 × 60 pane, so no arithmetic on a value read from
// a file throws a mark out of view.
TEST(InstrumentMarks, ValuesFromAnyFileStayInsideThePaneWithoutOverflow) {
  for (InstrumentKind kind = 0; kind <= kMaxInstrumentKind; ++kind) {
    for (const int32_t a : {INT32_MIN, -2, 0, 9, INT32_MAX}) {
      for (const int32_t b : {INT32_MIN, -1, 1, 2, INT32_MAX}) {
        Track track;
        track.kind = kind;
        RecordingCanvas canvas;
        drawInstrumentMarks(canvas, track, SoundingEntry{a, b, a});
        for (const auto& e : canvas.callsOf<EllipseCall>())
          EXPECT_TRUE(e.box.intersects({0, 0, 220, 60})) << kind << " " << a << " " << b;
      }
    }
  }
}

}  // namespace
}  // namespace kanata
