#pragma once
// The linking strokes of the narimono drums: which earlier stroke an item's link runs to, and the
// shape of the stroke between the two cells. Shared by the strip and the page columns, which lay
// the same shapes out along and across their bands.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>

#include "core/score.h"
#include "render/canvas.h"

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

// Wavy links (2, 4); the others are straight.
constexpr bool isWavyNarimonoLink(int32_t link) {
  return link == 2 || link == 4;
}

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

// The stroke from the centre of the target's cell to the centre of the item's, each end pulled
// `scale` × 9 px towards the other; a wavy one dips `scale` × 6 px below a line on one drum, or
// runs as an S between two. Nothing when the centres are too close for anything to be left
// between the pulled ends.
std::optional<NarimonoLinkShape> narimonoLinkShape(BandPoint target, BandPoint item, bool wavy,
                                                   bool sameLine, int scale);

}  // namespace kanata
