#include "render/families/wadaiko_renderer.h"

#include "render/families/notation_families.h"
#include "render/families/note_value_cells.h"
#include "render/families/note_value_renderer.h"
#include "render/families/wadaiko_page.h"

namespace kanata {
namespace {

constexpr int32_t kRest = -1;
constexpr int32_t kRimStroke = 1;

// The one line across the whole strip.
void drawLine(Canvas& canvas, const BeatSpans& /*spans*/, int centre, int64_t extentPx,
              const StripCull& /*cull*/) {
  canvas.line({0, centre}, {clampPx(extentPx), centre}, kBlackPen);
}

constexpr NoteValueForm kWadaikoForm{.markOf = wadaikoMark, .drawGround = drawLine};

}  // namespace

std::optional<NoteValueMark> wadaikoMark(const NoteItem& item) {
  const auto* drum = std::get_if<WadaikoItem>(&item);
  if (drum == nullptr || drum->stroke < kRest) return std::nullopt;
  if (drum->stroke == kRest) return NoteValueMark{kNoteValueRestRow, -30, -15};
  // Each hand 10 px higher than the one before: the right hand's notes stand over the line.
  const int64_t lift = 10 * int64_t{drum->stroke};
  const int row = drum->hit == kRimStroke ? kNoteValueCrossRow : kNoteValueNoteRow;
  return NoteValueMark{row, -20 - lift, -5 - lift};
}

std::unique_ptr<const NotationRenderer> makeWadaikoRenderer(const NotationFamilyRow& row) {
  return std::make_unique<NoteValueRenderer>(kWadaikoForm, row.decorations, makeWadaikoPage());
}

}  // namespace kanata
