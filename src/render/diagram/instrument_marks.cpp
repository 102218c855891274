#include "render/diagram/instrument_marks.h"

#include <array>
#include <string_view>

#include "core/bilingual.h"
#include "render/diagram/flute_holes.h"
#include "render/diagram/instrument_mark_places.h"
#include "render/families/shakuhachi_fingering.h"
#include "render/families/shinobue_fingering.h"

namespace kanata {
namespace {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kOrange{255, 128, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kLightBlue{128, 128, 255};

inline constexpr Point kRegisterAt{10, 5};
inline constexpr Point kInflectionAt{50, 5};
inline constexpr Rect kPane{0, 0, 220, 60};

// Values that come from a file may be anything: a mark is placed in 64 bits and left out when it
// lies wholly outside the pane, where it could not be seen anyway.
std::optional<Rect> placedBox(int64_t left, int64_t top, int64_t width, int64_t height) {
  if (left + width <= kPane.left || left >= kPane.right || top + height <= kPane.top ||
      top >= kPane.bottom)
    return std::nullopt;
  return Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width),
              static_cast<int>(top + height)};
}

void disc(Canvas& canvas, int64_t left, int64_t top, int size, Color colour) {
  if (const auto box = placedBox(left, top, size, size))
    canvas.ellipse(*box, kBlackPen, Brush{colour, true});
}

void disc(Canvas& canvas, Point corner, int size, Color colour) {
  disc(canvas, corner.x, corner.y, size, colour);
}

// The left half of a disc: the chord between the top and bottom ends of its vertical radius.
void halfDisc(Canvas& canvas, Point corner, int size, Color colour) {
  const int middle = corner.x + size / 2 + 1;  // 3 px in for size 5, 6 px for size 10
  canvas.chord({corner.x, corner.y, corner.x + size, corner.y + size}, {middle, corner.y},
               {middle, corner.y + size}, kBlackPen, Brush{colour, true});
}

// A triangle 6 wide and 6 high pointing down, its top edge from (left, top).
void triangle(Canvas& canvas, int64_t left, int64_t top, Color colour) {
  if (const auto box = placedBox(left, top, 7, 7)) {
    const std::array<Point, 3> corners{
        {{box->left, box->top}, {box->left + 6, box->top}, {box->left + 3, box->top + 6}}};
    canvas.polygon(corners, kBlackPen, Brush{colour, true});
  }
}

// A flute hole's state is its digit minus 1: 0 open, 1 closed, 2 half-closed, 3 shaded.
enum class Shaded : bool { Drawn, LeftOut };
void fluteHole(Canvas& canvas, Point corner, int digit, Shaded shaded) {
  switch (digit - 1) {
    case 1:
      disc(canvas, corner, kFluteHoleMarkSize, kRed);
      break;
    case 2:
      halfDisc(canvas, corner, kFluteHoleMarkSize, kRed);
      break;
    case 3:
      if (shaded == Shaded::Drawn) disc(canvas, corner, kFluteHoleMarkSize, kOrange);
      break;
    default:
      break;
  }
}

// The diagram's words in English, by their Japanese.
constexpr Bilingual kDiagramTerms[] = {
    {"呂音", "otsu (呂音)"}, {"甲音", "kan (甲音)"},          {"大甲音", "daikan (大甲音)"},
    {"メリ", "meri (メリ)"}, {"大メリ", "dai-meri (大メリ)"}, {"カリ", "kari (カリ)"},
};

std::string_view diagramTerm(std::string_view japanese) {
  for (const Bilingual& term : kDiagramTerms) {
    if (term.in(Language::Japanese) == japanese) return term.text();
  }
  return japanese;
}

void label(Canvas& canvas, Point at, std::string_view text) {
  if (!text.empty()) canvas.text(at, diagramTerm(text), kTextFont, kBlack);
}

// The shakuhachi's register: 甲音 from note 16 up and for the fingerings of 13, 14 and 15 that
// overblow; 大甲音 above 28.
std::string_view shakuhachiRegister(int32_t note, int32_t variant) {
  if (note > 28) return "大甲音";
  const bool overblown =
      (note == 13 && variant == 2) || (note == 14 && variant == 1) || (note == 15 && variant == 0);
  if ((note >= 16 && note <= 28) || overblown) return "甲音";
  return "呂音";
}

std::string_view shakuhachiInflection(int32_t note, int32_t variant, ShakuhachiSchool school) {
  switch (note) {
    case 0:
    case 3:
      return "大メリ";
    case 10:
    case 15:
    case 22:
      return variant == 0 ? "大メリ" : variant == 1 ? "カリ" : "";
    case 1:
    case 4:
    case 6:
    case 8:
    case 11:
    case 16:
    case 23:
      return "メリ";
    case 13:
      return variant == 0 || variant == 2 ? "メリ" : "";
    case 18:
    case 20:
    case 25:
      return variant == 0 ? "メリ" : "";
    case 26:
      return variant == 1 ? "メリ" : "";
    case 27:
      return variant == 0 && school == ShakuhachiSchool::Kinko ? "メリ" : "";
    case 29:
      return "カリ";
    default:
      return "";
  }
}

void shakuhachiMarks(Canvas& canvas, const Track& track, const SoundingEntry& entry) {
  const ShakuhachiSchool school = shakuhachiSchool(track);
  const bool ownCode = entry.code > 0;
  const int32_t variant = ownCode ? 0 : entry.b;
  const int32_t code = ownCode ? entry.code : shakuhachiFingeringCode(entry.a, variant, school);
  for (std::size_t hole = 0; hole < kShakuhachiHoleMarks.size(); ++hole)
    fluteHole(canvas, kShakuhachiHoleMarks[hole],
              shakuhachiFingeringDigit(code, static_cast<int>(hole)), Shaded::Drawn);
  label(canvas, kRegisterAt, shakuhachiRegister(entry.a, variant));
  if (!ownCode) label(canvas, kInflectionAt, shakuhachiInflection(entry.a, variant, school));
}

void shinobueMarks(Canvas& canvas, const Track&, const SoundingEntry& entry) {
  const int32_t code = entry.code > 0 ? entry.code : shinobueFingeringCode(entry.a);
  for (std::size_t hole = 0; hole < kShinobueHoleMarks.size(); ++hole)
    fluteHole(canvas, kShinobueHoleMarks[hole],
              shinobueFingeringDigit(code, static_cast<int>(hole)), Shaded::LeftOut);
  constexpr std::array<std::string_view, 3> kRegisters{"呂音", "甲音", "大甲音"};
  const int32_t octave = entry.a / 12;
  if (octave >= 0 && octave < static_cast<int32_t>(kRegisters.size()))
    label(canvas, kRegisterAt, kRegisters[static_cast<std::size_t>(octave)]);
}

// Shamisen and sanshin: the string struck, and the stop on it, in the string's colour.
void luteMarks(Canvas& canvas, const Track&, const SoundingEntry& entry) {
  constexpr std::array<Color, kLuteStrings> kStringColours{kLightBlue, kGreen, kRed};
  if (entry.b < 1 || entry.b > kLuteStrings) return;
  const Color colour = kStringColours[static_cast<std::size_t>(entry.b - 1)];
  const int top = shamisenStringTop(entry.b);
  triangle(canvas, kShamisenStrikeLeft, top, colour);
  if (entry.a >= 1) disc(canvas, shamisenStopLeft(entry.a), top, kSmallMarkSize, colour);
}

// The koto's struck string, and the left hand's press, wider for a stronger raise.
void kotoMarks(Canvas& canvas, int64_t top, int pressLeft, int32_t raise) {
  disc(canvas, kKotoStrikeLeft, top, kSmallMarkSize, kRed);
  if (raise < 1 || raise > 3) return;
  const int grow = raise - 1;
  if (const auto box = placedBox(pressLeft - grow, top - grow, kSmallMarkSize + 2 * grow,
                                 kSmallMarkSize + 2 * grow))
    canvas.ellipse(*box, kBlackPen, Brush{kRed, true});
}

void kotoMarks(Canvas& canvas, const Track&, const SoundingEntry& entry) {
  kotoMarks(canvas, kotoStringTop(entry.a), kKotoPressLeft, entry.b);
}

void koto17Marks(Canvas& canvas, const Track&, const SoundingEntry& entry) {
  kotoMarks(canvas, koto17StringTop(entry.a), kKoto17PressLeft, entry.b);
}

void taishogotoMarks(Canvas& canvas, const Track&, const SoundingEntry& entry) {
  if (entry.a >= 1) disc(canvas, taishogotoKey(entry.a), kSmallMarkSize, kRed);
  triangle(canvas, kTaishogotoStrike.x, kTaishogotoStrike.y, kRed);
}

void wadaikoMarks(Canvas& canvas, const Track&, const SoundingEntry& entry) {
  constexpr int32_t kRimStroke = 1;
  if (entry.b == kRimStroke)
    disc(canvas, wadaikoRimLeft(entry.a), kWadaikoRimTop, kSmallMarkSize, kRed);
  else
    disc(canvas, wadaikoHeadLeft(entry.a), kWadaikoHeadTop, kSmallMarkSize, kRed);
}

void narimonoMarks(Canvas& canvas, const Track&, const SoundingEntry& entry) {
  if (entry.b < 1 || entry.b > static_cast<int32_t>(kNarimonoSpots.size())) return;
  disc(canvas, kNarimonoSpots[static_cast<std::size_t>(entry.b - 1)], kSmallMarkSize, kRed);
}

void biwaMarks(Canvas& canvas, const Track&, const SoundingEntry& entry) {
  const int64_t top = biwaStringTop(entry.b);
  triangle(canvas, kBiwaStrikeLeft, top, kRed);
  if (entry.a >= 1) disc(canvas, biwaStopLeft(entry.a), top, kSmallMarkSize, kRed);
}

// Only the notes of the sounding class (role 1) are fingered holes.
inline constexpr int32_t kSoundingRole = 1;

void hichirikiMarks(Canvas& canvas, const Track&, const SoundingEntry& entry) {
  // By note, hole 1 first: '1' open; every other note closes all nine holes.
  constexpr std::array<std::string_view, 9> kOpenHoles{"000000000", "000000001", "000000011",
                                                       "000000111", "000010011", "000110011",
                                                       "001110011", "011110011", "110110011"};
  if (entry.b != kSoundingRole) return;
  const std::string_view open = entry.a >= 0 && entry.a < static_cast<int32_t>(kOpenHoles.size())
                                    ? kOpenHoles[static_cast<std::size_t>(entry.a)]
                                    : kOpenHoles[0];
  for (std::size_t hole = 0; hole < kHichirikiHoles.size(); ++hole)
    if (open[hole] != '1') disc(canvas, kHichirikiHoles[hole], kLargeMarkSize, kRed);
}

void ryutekiMarks(Canvas& canvas, const Track&, const SoundingEntry& entry) {
  // By note mod 9, hole 1 first: c closed, h half-closed, o open.
  constexpr std::array<std::string_view, 9> kHoles{"ccccccc", "cccccco", "cccccoo",
                                                   "ccccooo", "cccoooc", "ccooooc",
                                                   "coooooc", "hcooooc", "occcccc"};
  if (entry.b != kSoundingRole) return;
  const int32_t step = (entry.a % 9 + 9) % 9;
  const std::string_view holes = kHoles[static_cast<std::size_t>(step)];
  for (std::size_t hole = 0; hole < kRyutekiHoles.size(); ++hole) {
    if (holes[hole] == 'c') disc(canvas, kRyutekiHoles[hole], kLargeMarkSize, kRed);
    if (holes[hole] == 'h') halfDisc(canvas, kRyutekiHoles[hole], kLargeMarkSize, kRed);
  }
}

void shoPipe(Canvas& canvas, int32_t value) {
  for (const ShoPipePlace& pipe : kShoRing)
    if (pipe.value == value) disc(canvas, pipe.corner, kShoMarkSize, kRed);
}

void shoMarks(Canvas& canvas, const Track&, const SoundingEntry& entry) {
  constexpr int32_t kSinglePipe = 1;
  constexpr int32_t kChord = 2;
  // The pipes each chord 0..10 shows, as single-pipe values (2 乞, 3 一, 4 工, 5 凡, 6 乙, 7 下,
  // 8 十, 9 美, 10 行, 11 七, 12 比, 14 上, 15 八, 16 千); −1 where a chord has five pipes. 工
  // shows 美 where its sounding chord has 十.
  constexpr std::array<std::array<int32_t, 6>, 11> kChordPipes{{
      {2, 6, 10, 11, 15, 16},    // 乞
      {3, 5, 6, 10, 11, 16},     // 一
      {4, 5, 6, 9, 10, 11},      // 工
      {5, 6, 10, 11, 15, 16},    // 凡
      {6, 10, 11, 14, 15, 16},   // 乙
      {7, 9, 10, 11, 14, 16},    // 下
      {7, 8, 10, 11, 14, 15},    // 十
      {8, 10, 11, 14, 15, -1},   // 十・
      {9, 10, 11, 12, 14, 16},   // 美
      {10, 11, 14, 15, 16, -1},  // 行
      {10, 11, 12, 14, 15, 16},  // 比
  }};
  if (entry.b == kSinglePipe) {
    shoPipe(canvas, entry.a);
  } else if (entry.b == kChord && entry.a >= 0 &&
             entry.a < static_cast<int32_t>(kChordPipes.size())) {
    for (const int32_t pipe : kChordPipes[static_cast<std::size_t>(entry.a)])
      if (pipe >= 0) shoPipe(canvas, pipe);
  }
}

using Marks = void (*)(Canvas&, const Track&, const SoundingEntry&);

// By InstrumentKind 0..12; kinds 13 to 15 mark nothing.
constexpr std::array<Marks, kInstrumentPictureIds.size()> kMarks{
    shakuhachiMarks, shinobueMarks, luteMarks,    kotoMarks,     koto17Marks,
    taishogotoMarks, luteMarks,     wadaikoMarks, narimonoMarks, biwaMarks,
    hichirikiMarks,  ryutekiMarks,  shoMarks};

}  // namespace

std::optional<int> instrumentPictureId(InstrumentKind kind) {
  if (kind < 0 || kind >= static_cast<InstrumentKind>(kInstrumentPictureIds.size()))
    return std::nullopt;
  return kInstrumentPictureIds[static_cast<std::size_t>(kind)];
}

void drawInstrumentMarks(Canvas& canvas, const Track& track, const SoundingEntry& entry) {
  if (entry.a == kSilentEntry || !instrumentPictureId(track.kind)) return;
  kMarks[static_cast<std::size_t>(track.kind)](canvas, track, entry);
}

void drawInstrumentMarks(Canvas& canvas, const Track& track,
                         std::span<const SoundingEntry> entries) {
  for (const SoundingEntry& entry : entries)
    drawInstrumentMarks(canvas, track, entry);
}

}  // namespace kanata
