/*
 * Works out which earlier drum stroke a narimono link runs to, and the straight or cubic shape
 * drawn between the two cells. NarimonoLinkState keeps the latest stroke position of each of the
 * four drum lines; target() picks from it, and before() rebuilds it by walking the events
 * backwards. earliest() and allAtOrAfter() read the same positions to bound how far back links can
 * reach.
 */
#include "render/families/narimono_links.h"

#include <algorithm>
#include <cmath>

#include "render/families/narimono_lines.h"
#include "render/kit/glyph_sheet_ids.h"

namespace kanata {
namespace {

// Pixel distances at scale 1: how far each end is pulled in, and how far a same-line wavy link
// drops and bellies below the line.
constexpr int kPull = 9;
constexpr int kWavyDrop = 6;
constexpr int kWavyBelly = 15;

}  // namespace

bool isNarimonoCellStroke(int32_t stroke) {
  // Strokes count from 1, one per column of the sheet.
  return stroke >= 1 && stroke <= kNarimonoSheet.columns;
}

std::optional<int> narimonoCellDrum(const NarimonoItem& item) {
  if (item.line < 1 || item.line > kNarimonoDrumLines || !isNarimonoCellStroke(item.stroke)) {
    return std::nullopt;
  }
  return item.line - 1;
}

std::optional<NarimonoLinkTarget> NarimonoLinkState::target(int drum, int32_t link) const {
  const auto latest = [this](int d) -> std::optional<NarimonoLinkTarget> {
    const std::optional<Tick>& pos = latest_[static_cast<std::size_t>(d)];
    if (!pos) return std::nullopt;
    return NarimonoLinkTarget{d, *pos};
  };
  if (link == 3 || link == 4) return latest(drum);
  if (link != 1 && link != 2) return std::nullopt;
  // The pair's first line: drums 0 and 1 give 0, drums 2 and 3 give 2.
  const int first = drum - drum % 2;
  const std::optional<NarimonoLinkTarget> a = latest(first);
  const std::optional<NarimonoLinkTarget> b = latest(first + 1);
  // b wins only when strictly later, so a tie goes to the pair's first line.
  if (a && b) return b->pos > a->pos ? b : a;
  return a ? a : b;
}

bool NarimonoLinkState::allAtOrAfter(Tick pos) const {
  // A line with no stroke yet makes this false.
  return std::all_of(latest_.begin(), latest_.end(),
                     [pos](const std::optional<Tick>& t) { return t && *t >= pos; });
}

std::optional<Tick> NarimonoLinkState::earliest() const {
  std::optional<Tick> found;
  for (const std::optional<Tick>& t : latest_) {
    if (t && (!found || *t < *found)) found = t;
  }
  return found;
}

NarimonoLinkState NarimonoLinkState::before(const Score& score, int track, std::size_t end) {
  // Backwards from end: the first group met that has a stroke on a line is that line's latest.
  NarimonoLinkState state;
  std::array<bool, 4> found{};
  // The walk stops once all four lines are found or the events run out; end is clamped to the
  // event count.
  int missing = kNarimonoDrumLines;
  for (std::size_t i = std::min(end, score.events.size()); i > 0 && missing > 0; --i) {
    const ScoreEvent& e = score.events[i - 1];
    if (e.track != track || !isNoteGroup(e.type)) continue;
    for (const NoteItem& item : e.items) {
      const auto* drum = std::get_if<NarimonoItem>(&item);
      const std::optional<int> d = drum ? narimonoCellDrum(*drum) : std::nullopt;
      // Walking backwards, the first stroke met on a drum is its latest, so later hits on that
      // drum are older and skipped.
      if (!d || found[static_cast<std::size_t>(*d)]) continue;
      found[static_cast<std::size_t>(*d)] = true;
      state.drawn(*d, e.pos);
      --missing;
    }
  }
  return state;
}

std::optional<NarimonoLinkShape> narimonoLinkShape(BandPoint target, BandPoint item, bool wavy,
                                                   bool sameLine, int scale) {
  const double dx = static_cast<double>(item.along - target.along);
  const double dy = static_cast<double>(item.across - target.across);
  const double length = std::hypot(dx, dy);
  const int pull = kPull * scale;
  // At scale 1 the pull is 9, so centres 18 px apart or closer leave nothing between the pulled
  // ends.
  if (length <= 2.0 * pull) return std::nullopt;
  // Truncated toward zero: dx 30, dy 40, length 50, pull 9 gives 5 along and 7 across, so start is
  // target + (5, 7) and end is item − (5, 7).
  const auto pullAlong = static_cast<int64_t>(pull * dx / length);
  const auto pullAcross = static_cast<int64_t>(pull * dy / length);
  const BandPoint start{target.along + pullAlong, target.across + pullAcross};
  const BandPoint end{item.along - pullAlong, item.across - pullAcross};
  if (!wavy) return NarimonoStraightLink{start, end};
  const int64_t d = end.along - start.along;
  // Both ends drop below the line and both control points sit a belly below it, so the curve dips
  // under the drum's row.
  if (sameLine) {
    const int64_t drop = int64_t{kWavyDrop} * scale;
    const int64_t belly = int64_t{kWavyBelly} * scale;
    return NarimonoWavyLink{BandPoint{start.along, start.across + drop},
                            BandPoint{start.along + d / 4, start.across + belly},
                            BandPoint{start.along + 3 * d / 4, end.across + belly},
                            BandPoint{end.along, end.across + drop}};
  }
  // The control points share the midpoint along, one at the start's height and one at the end's,
  // making an S between the two rows.
  return NarimonoWavyLink{start, BandPoint{start.along + d / 2, start.across},
                          BandPoint{start.along + d / 2, end.across}, end};
}

}  // namespace kanata
