/*
 * Draws the Western staff through the shared note-value renderer. staffMark turns each staff item
 * into a sheet row and vertical offsets, taken from its pitch's diatonic step and sharp.
 * drawStaves lays the two five-line staves and the measure lines as the ground under the notes. No
 * page content is passed, so this family has no pages.
 */
#include "render/families/western_staff_renderer.h"

#include <array>

#include "render/families/notation_families.h"
#include "render/families/note_value_cells.h"
#include "render/families/note_value_renderer.h"

namespace kanata {
namespace {

constexpr int32_t kRest = -1;
constexpr int64_t kOctave = 12;
constexpr int64_t kStepsPerOctave = 7;
// Steps and sharps by pitch class from C.
constexpr std::array<int64_t, kOctave> kStepOfClass{0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
constexpr std::array<bool, kOctave> kSharpOfClass{false, true,  false, true,  false, false,
                                                  true,  false, true,  false, true,  false};

// The staves' lines, 10 px apart, either side of the middle C line (c).
constexpr std::array kStaffLines{-50, -40, -30, -20, -10, 10, 20, 30, 40, 50};

void drawStaves(Canvas& canvas, const BeatSpans& spans, int centre, int64_t extentPx,
                const StripCull& cull) {
  const int right = clampPx(extentPx);
  for (const int y : kStaffLines)
    canvas.line({0, centre + y}, {right, centre + y}, kBlackPen);
  spans.forEachMeasureStart(cull.firstTick(), cull.lastTick(), [&](Tick tick) {
    const int x = clampPx(stripX(tick));
    // Measure lines cross each staff only, from 10 to 50 px either side of c, leaving the middle C
    // gap open.
    canvas.line({x, centre + 10}, {x, centre + 50}, kBlackPen);
    canvas.line({x, centre - 10}, {x, centre - 50}, kBlackPen);
  });
}

constexpr NoteValueForm kStaffForm{.markOf = staffMark, .drawGround = drawStaves};

}  // namespace

int64_t staffStep(int64_t pitch) {
  // Pitch 16 gives 7 × 1 + kStepOfClass[4] = 9.
  return kStepsPerOctave * (pitch / kOctave) +
         kStepOfClass[static_cast<std::size_t>(pitch % kOctave)];
}

bool staffSharp(int64_t pitch) {
  return kSharpOfClass[static_cast<std::size_t>(pitch % kOctave)];
}

std::optional<NoteValueMark> staffMark(const NoteItem& item) {
  const auto* note = std::get_if<StaffItem>(&item);
  if (note == nullptr || note->pitch < kRest) return std::nullopt;
  if (note->pitch == kRest) return NoteValueMark{kNoteValueRestRow, -45, -30};
  // Heads sit 25 px into their cells, 10 below the offset: middle C (step 7) on c, between the
  // staves.
  const int64_t offset = 25 - 5 * staffStep(note->pitch);
  return NoteValueMark{kNoteValueNoteRow, offset - 15, offset, staffSharp(note->pitch)};
}

std::unique_ptr<const NotationRenderer> makeWesternStaffRenderer(const NotationFamilyRow& row) {
  return std::make_unique<NoteValueRenderer>(kStaffForm, row.decorations);
}

}  // namespace kanata
