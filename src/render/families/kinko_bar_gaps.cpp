#include "render/families/kinko_bar_gaps.h"

#include <algorithm>
#include <cstdint>

namespace kanata {
namespace {

// How far left of the last marks a bar can still reach: its half length (at most 21 px) and a
// cell, with room to spare.
constexpr int kKeptReach = 120;

}  // namespace

void KinkoBarGaps::addMarks(const Rect& ink) {
  if (ink.empty()) return;
  // Marks far left of the new ones can meet no later bar.
  std::erase_if(marks_, [&](const Rect& r) { return int64_t{r.right} + kKeptReach < ink.left; });
  marks_.push_back(ink);
}

void KinkoBarGaps::drawBar(Canvas& canvas, int x1, int x2, int y) {
  std::vector<std::pair<int, int>> gaps;  // [from, to) in px
  for (const Rect& r : marks_) {
    if (y < r.top - kMargin || y >= r.bottom + kMargin) continue;
    if (r.right + kMargin <= x1 || r.left - kMargin > x2) continue;
    gaps.emplace_back(r.left - kMargin, r.right + kMargin);
  }
  std::sort(gaps.begin(), gaps.end());
  int from = x1;
  for (const auto& [gapFrom, gapTo] : gaps) {
    if (gapFrom > from) canvas.line({from, y}, {std::min(gapFrom - 1, x2), y}, kBlackPen);
    from = std::max(from, gapTo);
    if (from > x2) return;
  }
  canvas.line({from, y}, {x2, y}, kBlackPen);
}

}  // namespace kanata
