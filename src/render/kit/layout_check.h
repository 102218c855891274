#pragma once
// The layout check: from recorded drawing calls, the marks whose ink runs into each other. Two
// marks of different note groups, a note's mark and a text or a tie that is not its own, or two
// texts: where their ink overlaps a player reads one over the other. Ground lines (grid, staff,
// measure lines) are meant to be crossed and are not checked.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "render/kit/canvas.h"
#include "render/kit/draw_call.h"
#include "render/kit/mark_owner.h"

namespace kanata {

// The ink box of a glyph cell in the cell's own coordinates (empty: a blank cell).
using GlyphInkLookup = std::function<Rect(int sheet, const GlyphCell& cell)>;

// The glyph sheets compiled into the program, each read once.
GlyphInkLookup compiledSheetInk();

struct Collision {
  std::size_t first = 0;   // the calls, indices into the checked list
  std::size_t second = 0;  // for a mark cut at the area's edge: the same as first
  MarkOwner firstOwner;
  MarkOwner secondOwner;
  Rect overlap;  // where the ink meets, or the part of the mark outside the area
  bool cutAtEdge() const { return first == second; }
};

// Every pair of marks whose ink overlaps, once per pair, in the order of their first call;
// with an area, also every note mark or text whose ink reaches out of it (cut at the edge).
// owners holds one entry per call. Translations are followed; clips are not.
std::vector<Collision> findCollisions(std::span<const DrawCall> calls,
                                      std::span<const MarkOwner> owners,
                                      const GlyphInkLookup& glyphInk,
                                      std::optional<Rect> area = std::nullopt);

// The ink of one call as boxes (a slanting line or a curve as a run of small ones), in the
// call's own coordinates; none for clips, translations and calls that leave no ink.
std::vector<Rect> inkBoxes(const DrawCall& call, const GlyphInkLookup& glyphInk);

}  // namespace kanata
