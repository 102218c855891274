#pragma once
// The linking strokes of the narimono drums: which earlier stroke an item's link runs to, and the
// shape of the stroke between the two cells. Shared by the strip and the page columns, which lay
// the same shapes out along and across their bands.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "core/score.h"
#include "render/families/narimono_lines.h"
#include "render/kit/canvas.h"

namespace kanata {

// A drum item that is drawn as a sheet cell: line 1..4 and a stroke within the sheet's columns.
// Only such items are linked from and linked to.
std::optional<int> narimonoCellDrum(const NarimonoItem& item);
bool isNarimonoCellStroke(int32_t stroke);

struct NarimonoLinkTarget {
  int drum = 0;  // sheet row 0..3
  Tick pos = 0;  // the position of its note group
  bool operator==(const NarimonoLinkTarget&) const = default;
};

// A point along and across a band: along is the time axis, across grows downward on the strip.
struct BandPoint {
  int64_t along = 0;
  int64_t across = 0;
  bool operator==(const BandPoint&) const = default;
};

struct NarimonoStraightLink {
  BandPoint from;
  BandPoint to;
};
using NarimonoWavyLink = std::array<BandPoint, 4>;  // one cubic Bézier
using NarimonoLinkShape = std::variant<NarimonoStraightLink, NarimonoWavyLink>;

// Wavy links (2, 4); the others are straight.
constexpr bool isWavyNarimonoLink(int32_t link) {
  return link == 2 || link == 4;
}

// The stroke from the centre of the target's cell to the centre of the item's, each end pulled
// `scale` × 9 px towards the other; a wavy one dips `scale` × 6 px below a line on one drum, or
// runs as an S between two. Nothing when the centres are too close for anything to be left
// between the pulled ends.
std::optional<NarimonoLinkShape> narimonoLinkShape(BandPoint target, BandPoint item, bool wavy,
                                                   bool sameLine, int scale);

// A call of lines 5..8, written in its drum's row.
struct NarimonoCall {
  int drum = 0;
  std::string_view text;
};

// A drum stroke drawn as the sheet cell (column, drum), with the stroke its link runs to.
struct NarimonoCell {
  int drum = 0;
  int column = 0;
  Tick pos = 0;
  int32_t link = 0;
  std::optional<NarimonoLinkTarget> target;

  // Its link with the cells' centres at centre(drum, pos).
  template <typename Centre>
  std::optional<NarimonoLinkShape> linkShape(Centre&& centre, int scale) const {
    if (!target) return std::nullopt;
    return narimonoLinkShape(centre(target->drum, target->pos), centre(drum, pos),
                             isWavyNarimonoLink(link), target->drum == drum, scale);
  }
};

// The drum strokes already drawn on a track, the latest on each drum line, and the targets of
// the links that follow.
class NarimonoLinkState {
 public:
  // The stroke a link of the given kind from an item on drum runs to: for 1 and 2 the later of
  // the latest strokes of the drum's pair (大鼓 and 小鼓, 太鼓 right and left; the pair's first
  // line on a tie), for 3 and 4 the latest of its own line. None for any other link or when
  // there is no such stroke.
  std::optional<NarimonoLinkTarget> target(int drum, int32_t link) const;
  void drawn(int drum, Tick pos) { latest_[static_cast<std::size_t>(drum)] = pos; }

  // Hands e's items in order to onCall and onCell (each cell with its link's target as the
  // strokes before it leave it) and counts the cells as drawn. Items of other layouts, of
  // lines 0 and above 8 and strokes off the sheet are passed over.
  template <typename OnCall, typename OnCell>
  void walkGroup(const ScoreEvent& e, OnCall&& onCall, OnCell&& onCell);

  // Whether every drum line already has a stroke at pos or later: then no later link can start
  // before pos.
  bool allAtOrAfter(Tick pos) const;

  // The state the items of events[0, end) on track leave behind.
  static NarimonoLinkState before(const Score& score, int track, std::size_t end);
  // The earliest position a link drawn by events from end on may reach back to: the earliest of
  // the latest strokes before end; none when no line has one.
  std::optional<Tick> earliest() const;

  bool operator==(const NarimonoLinkState&) const = default;

 private:
  std::array<std::optional<Tick>, 4> latest_{};
};

template <typename OnCall, typename OnCell>
void NarimonoLinkState::walkGroup(const ScoreEvent& e, OnCall&& onCall, OnCell&& onCell) {
  for (const NoteItem& item : e.items) {
    const auto* stroke = std::get_if<NarimonoItem>(&item);
    if (stroke == nullptr) continue;
    if (isNarimonoCallLine(stroke->line)) {
      onCall(NarimonoCall{*narimonoDrum(stroke->line),
                          narimonoCallText(stroke->line, stroke->stroke)});
      continue;
    }
    const std::optional<int> drum = narimonoCellDrum(*stroke);
    if (!drum) continue;
    onCell(
        NarimonoCell{*drum, stroke->stroke - 1, e.pos, stroke->link, target(*drum, stroke->link)});
    drawn(*drum, e.pos);
  }
}

// Draws a link's shape with its points placed by toPoint(BandPoint).
template <typename ToPoint>
void drawNarimonoLink(Canvas& canvas, const NarimonoLinkShape& shape, const Pen& pen,
                      ToPoint&& toPoint) {
  if (const auto* straight = std::get_if<NarimonoStraightLink>(&shape)) {
    canvas.line(toPoint(straight->from), toPoint(straight->to), pen);
    return;
  }
  const auto& wavy = std::get<NarimonoWavyLink>(shape);
  canvas.bezier({toPoint(wavy[0]), toPoint(wavy[1]), toPoint(wavy[2]), toPoint(wavy[3])}, pen);
}

}  // namespace kanata
