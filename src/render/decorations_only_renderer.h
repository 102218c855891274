#pragma once
// The renderer of a family whose notes are not drawn yet: its strip carries the shared
// decorations alone, in the family's cell size, and it has no pages.

#include <memory>

#include "render/notation_renderer.h"

namespace kanata {

struct NotationFamilyRow;

std::unique_ptr<const NotationRenderer> makeDecorationsOnlyRenderer(const NotationFamilyRow& row);

}  // namespace kanata
