// Every place the instrument diagram marks lies on what it names in the committed picture: the
// pixel under each mark's centre is a hole, a string, a key, a drum's head or rim, a pipe.

#include <gtest/gtest.h>

#include <QImage>
#include <initializer_list>
#include <string>

#include "instgen/picture_palette.h"
#include "render/diagram/flute_holes.h"
#include "render/diagram/instrument_mark_places.h"
#include "render/diagram/instrument_marks.h"
#include "render/diagram/instrument_picture.h"

namespace kanata {
namespace {

using instgen::kBackHoleInk;
using instgen::kHeadInk;
using instgen::kHoleInk;
using instgen::kKeyInk;
using instgen::kPipeInk;
using instgen::kRimInk;
using instgen::kStringInk;

// Loads the picture for a kind's picture id. A kind with no id falls back to picture 0, and loaded
// then tells whether the right picture came.
class Picture {
 public:
  explicit Picture(InstrumentKind kind) : kind_(kind) {
    image_ = instrumentPicture(instrumentPictureId(kind).value_or(0));
  }

  // A picture counts as loaded only at the diagram's exact size and with an alpha channel; an
  // image that failed to load fails the size check.
  bool loaded() const {
    return image_.width() == kInstrumentPictureWidth &&
           image_.height() == kInstrumentPictureHeight && image_.hasAlphaChannel();
  }

  // The pixel at p is opaque and one of inks.
  void expectInk(Point p, std::initializer_list<uint32_t> inks, const std::string& what) const {
    // Off the image, the assertion returns from expectInk alone, so the calling test goes on
    // checking the other marks.
    ASSERT_TRUE(image_.valid(p.x, p.y)) << kind_ << " " << what;
    const QRgb pixel = image_.pixel(p.x, p.y);
    // The pixel must equal one of the inks exactly, alpha included, so a blended edge pixel does
    // not count.
    bool found = false;
    for (const uint32_t ink : inks)
      found = found || pixel == ink;
    EXPECT_TRUE(found) << "kind " << kind_ << ", " << what << " at " << p.x << "," << p.y << ": 0x"
                       << std::hex << pixel;
  }

 private:
  InstrumentKind kind_;
  QImage image_;
};

// The centre pixel of a small mark whose box starts at corner; each test checks the ink under that
// centre.
Point small(Point corner) {
  return markCentre(corner, kSmallMarkSize);
}
// The middle pixel of a strike triangle whose top edge starts at corner.
Point triangleMiddle(int left, int64_t top) {
  // The triangle narrows downward from its 6-px top edge, so two rows down in the middle column is
  // still inside it.
  return {left + 3, static_cast<int>(top) + 2};
}

TEST(InstrumentPictures, EveryPictureIsThereWithAlpha) {
  // Covers every entry of kInstrumentPictureIds by index, so a kind whose id is missing from the
  // list is not checked here.
  for (InstrumentKind kind = 0; kind < static_cast<int>(kInstrumentPictureIds.size()); ++kind) {
    const Picture picture(kind);
    EXPECT_TRUE(picture.loaded()) << kind;
    // The corners stay transparent: each picture is the instrument alone.
    EXPECT_EQ(qAlpha(instrumentPicture(kInstrumentPictureIds[kind]).pixel(0, 0)), 0) << kind;
  }
}

// The first shakuhachi hole lies on back-hole ink and the others on front-hole ink. On the
// hichiriki a table says hole by hole which side each one is on.
TEST(InstrumentPictures, FluteHolesUnderTheHoleMarks) {
  const Picture shakuhachi(kKindShakuhachi);
  for (std::size_t i = 0; i < kShakuhachiHoleMarks.size(); ++i)
    shakuhachi.expectInk(small(kShakuhachiHoleMarks[i]), {i == 0 ? kBackHoleInk : kHoleInk},
                         "hole " + std::to_string(i + 1));
  const Picture shinobue(kKindShinobue);
  for (const Point hole : kShinobueHoleMarks)
    shinobue.expectInk(small(hole), {kHoleInk}, "hole");
  const Picture hichiriki(kKindHichiriki);
  for (std::size_t i = 0; i < kHichirikiHoles.size(); ++i)
    hichiriki.expectInk(markCentre(kHichirikiHoles[i], kLargeMarkSize),
                        {kHichirikiBackHoles[i] ? kBackHoleInk : kHoleInk},
                        "hole " + std::to_string(i + 1));
  const Picture ryuteki(kKindRyuteki);
  for (const Point hole : kRyutekiHoles)
    ryuteki.expectInk(markCentre(hole, kLargeMarkSize), {kHoleInk}, "hole");
}

TEST(InstrumentPictures, StringsUnderTheStrikesStopsAndPresses) {
  for (const InstrumentKind kind : {kKindShamisen, kKindSanshin}) {
    const Picture lute(kind);
    // The shamisen and the sanshin are checked on the same places: a strike and stops 1 to 30 on
    // each string.
    for (int string = 1; string <= kLuteStrings; ++string) {
      const int top = shamisenStringTop(string);
      lute.expectInk(triangleMiddle(kShamisenStrikeLeft, top), {kStringInk}, "strike");
      for (int64_t stop = 1; stop <= 30; ++stop)
        lute.expectInk(small({static_cast<int>(shamisenStopLeft(stop)), top}), {kStringInk},
                       "stop " + std::to_string(stop));
    }
  }
  const Picture koto(kKindKoto);
  // The 17-string koto shares the strike column with the koto but has its own press column and
  // string heights.
  for (int64_t string = 1; string <= kKotoStrings; ++string) {
    const int top = static_cast<int>(kotoStringTop(string));
    koto.expectInk(small({kKotoStrikeLeft, top}), {kStringInk}, "strike");
    koto.expectInk(small({kKotoPressLeft, top}), {kStringInk}, "press");
  }
  const Picture koto17(kKindKoto17);
  for (int64_t string = 1; string <= kKoto17Strings; ++string) {
    const int top = static_cast<int>(koto17StringTop(string));
    koto17.expectInk(small({kKotoStrikeLeft, top}), {kStringInk}, "strike");
    koto17.expectInk(small({kKoto17PressLeft, top}), {kStringInk}, "press");
  }
  const Picture biwa(kKindBiwa);
  for (int string = 1; string <= kBiwaStrings; ++string) {
    const int64_t top = biwaStringTop(string);
    biwa.expectInk(triangleMiddle(kBiwaStrikeLeft, top), {kStringInk}, "strike");
    for (int64_t fret = 1; fret <= kBiwaFrets; ++fret)
      biwa.expectInk(small({static_cast<int>(biwaStopLeft(fret)), static_cast<int>(top)}),
                     {kStringInk}, "fret " + std::to_string(fret));
  }
}

// The key loop runs one note past kTaishogotoLastKeyNote, so that note's key must also lie on key
// ink. Each wadaiko hand has a rim place and a head place.
TEST(InstrumentPictures, KeysSpotsAndPipesUnderTheirMarks) {
  const Picture taishogoto(kKindTaishogoto);
  for (int32_t note = 1; note <= kTaishogotoLastKeyNote + 1; ++note)
    taishogoto.expectInk(small(taishogotoKey(note)), {kKeyInk}, "key " + std::to_string(note));
  taishogoto.expectInk(triangleMiddle(kTaishogotoStrike.x, kTaishogotoStrike.y), {kStringInk},
                       "strike");
  const Picture wadaiko(kKindWadaiko);
  for (const int hand : {0, 1}) {
    wadaiko.expectInk(small({static_cast<int>(wadaikoRimLeft(hand)), kWadaikoRimTop}), {kRimInk},
                      "rim");
    wadaiko.expectInk(small({static_cast<int>(wadaikoHeadLeft(hand)), kWadaikoHeadTop}), {kHeadInk},
                      "head");
  }
  const Picture narimono(kKindNarimono);
  for (const Point spot : kNarimonoSpots)
    narimono.expectInk(small(spot), {kHeadInk}, "head");
  const Picture sho(kKindSho);
  // Sho pipes use their own mark size, so their centres come from kShoMarkSize rather than the
  // small mark size.
  for (const ShoPipePlace& pipe : kShoRing)
    sho.expectInk(markCentre(pipe.corner, kShoMarkSize), {kPipeInk},
                  "pipe " + std::to_string(pipe.value));
}

}  // namespace
}  // namespace kanata
