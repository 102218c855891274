#pragma once
// The Western staff of the notation pane: two staves of five lines, notes by pitch on their
// diatonic steps with sharps, rests and note values from the shared sheet. No pages.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/note_item.h"
#include "render/families/notation_renderer.h"
#include "render/families/note_value_group.h"

namespace kanata {

struct NotationFamilyRow;

// The diatonic step of pitch (0: the C an octave below middle C), a sharp sharing the step of
// the note below it; pitch must not be negative.
int64_t staffStep(int64_t pitch);
// Whether pitch is written with a sharp (C#, D#, F#, G#, A# of any octave).
bool staffSharp(int64_t pitch);

// How a staff item is written: a rest, or a note on its step, each step half a staff space.
// Pitches below −1 and other layouts write nothing.
std::optional<NoteValueMark> staffMark(const NoteItem& item);

std::unique_ptr<const NotationRenderer> makeWesternStaffRenderer(const NotationFamilyRow& row);

}  // namespace kanata
