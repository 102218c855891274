#pragma once
// What the time ruler writes and where: the time-signature texts, the measure ticks with their
// numbers, the tempo texts and the grey tempo alternation of folk-song entries. Plain data, so
// the ruler's look is checked without a window; the pane only paints these items.
//
// Only the items of a window of columns are laid out: a crafted score can hold millions of
// measures, and a repaint touches a few hundred pixels of them.

#include <cstdint>
#include <string>
#include <vector>

#include "core/score.h"

namespace kanata {

inline constexpr int kRulerHeight = 35;
// The two text rows are this high, and a measure tick runs this far up from the bottom.
inline constexpr int kRulerRowHeight = 12;
// A text that starts this far left of a window still reaches into it.
inline constexpr int64_t kRulerTextReach = 160;

enum class RulerInk { Black, Grey };

struct RulerText {
  int64_t x = 0;  // content pixels (Tick × 6), the left edge of the text
  int y = 0;      // the top of the text
  std::string text;
  RulerInk ink = RulerInk::Black;
  bool operator==(const RulerText&) const = default;
};

struct RulerLayout {
  // In drawing order: signatures, measure numbers, then each tempo entry with its alternation.
  std::vector<RulerText> texts;
  std::vector<int64_t> measureTicks;  // content x of the first Tick of every measure
};

// The ruler of a pane `height` pixels high over the score's draw extent, limited to the content
// columns [fromX, toX): ticks inside them, and texts that start inside them or up to
// kRulerTextReach pixels before.
RulerLayout layoutRuler(const Score& score, int height, int64_t fromX, int64_t toX);

}  // namespace kanata
