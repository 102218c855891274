#pragma once
// The wadaiko: note values from the shared sheet on one line, the right hand's notes above the
// left hand's, rim strokes with cross heads, ties below the line; pages in rows.

#include <memory>
#include <optional>

#include "core/note_item.h"
#include "render/families/notation_renderer.h"
#include "render/families/note_value_group.h"

namespace kanata {

struct NotationFamilyRow;

// How a wadaiko item is written: a rest, or a note of the right (stroke 1) or left (0) hand,
// cross-headed for a rim stroke (hit 1). Strokes below −1 and other layouts write nothing.
std::optional<NoteValueMark> wadaikoMark(const NoteItem& item);

std::unique_ptr<const NotationRenderer> makeWadaikoRenderer(const NotationFamilyRow& row);

}  // namespace kanata
