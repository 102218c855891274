/*
 * Adds and removes repeat marks in the score's repeat list, whose order by start Tick the insert
 * keeps. Both commands first ask isEnabled, then push an undo step before taking the editable
 * score, and report the change through scoreEdited.
 */
#include "document/repeat_commands.h"

#include <algorithm>

#include "document/edit_commands.h"
#include "document/undo_step_names.h"
namespace kanata {

std::optional<std::size_t> repeatEntryAt(const Score& score, Tick column) {
  const auto& repeats = score.repeats;
  // Walking backwards means the last matching mark in the list wins when spans overlap.
  for (std::size_t i = repeats.size(); i-- > 0;) {
    const RepeatEntry& r = repeats[i];
    // Widened to 64 bits so pos + span cannot overflow; a mark at pos 96 with span 48 holds
    // columns 96 to 143.
    if (r.pos <= column && int64_t{column} < int64_t{r.pos} + r.span) return i;
  }
  return std::nullopt;
}

bool insertRepeat(CkanataDoc& doc, const EditSelection& selection, RepeatMarkStyle style) {
  const EditCommand command = style == RepeatMarkStyle::Circle ? EditCommand::RepeatInsertCircle
                                                               : EditCommand::RepeatInsert;
  if (!isEnabled(command, doc, selection, ClipboardBuffer{})) return false;
  const RepeatEntry entry{.pos = selection.rangeStart,
                          .span = selection.rangeEnd - selection.rangeStart,
                          .count = 2,
                          .style = style};
  doc.pushUndo(step::kRepeatInsert);
  auto& repeats = doc.scoreForEdit().repeats;
  // Placed before the first mark that starts later, so a new mark with the same start as existing
  // ones goes after them.
  const auto at = std::find_if(repeats.begin(), repeats.end(),
                               [&entry](const RepeatEntry& r) { return r.pos > entry.pos; });
  repeats.insert(at, entry);
  doc.scoreEdited(false, true);
  return true;
}

bool deleteRepeat(CkanataDoc& doc, const EditSelection& selection) {
  if (!isEnabled(EditCommand::RepeatDelete, doc, selection, ClipboardBuffer{})) return false;
  const std::optional<std::size_t> index = repeatEntryAt(doc.score(), selection.insertColumn);
  if (!index) return false;
  doc.pushUndo(step::kRepeatDelete);
  auto& repeats = doc.scoreForEdit().repeats;
  repeats.erase(repeats.begin() + static_cast<std::ptrdiff_t>(*index));
  doc.scoreEdited(false, true);
  return true;
}

}  // namespace kanata
