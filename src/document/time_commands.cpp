#include "document/time_commands.h"

#include <algorithm>
#include <limits>

#include "document/edit_commands.h"
#include "document/undo_step_names.h"
namespace kanata {

namespace {

// Both commands change the event list in one pass instead of queueing every later event for
// removal and re-insertion; the events keep their order, since all that move shift alike.
void finish(CkanataDoc& doc, EditSelection& selection) {
  doc.setEditedNote(std::nullopt);
  doc.scoreEdited(false, true);
  selection.clearAll();
}

}  // namespace

bool insertTime(CkanataDoc& doc, EditSelection& selection) {
  if (!isEnabled(EditCommand::TimeInsert, doc, selection, ClipboardBuffer{})) return false;
  const Tick start = selection.rangeStart;
  const Tick shift = selection.rangeEnd - selection.rangeStart;
  const auto& events = doc.score().events;
  const bool overflows = std::any_of(events.begin(), events.end(), [&](const ScoreEvent& e) {
    return e.pos >= start && e.pos > std::numeric_limits<Tick>::max() - shift;
  });
  if (overflows) return false;

  doc.pushUndo(step::kTimeInsert);
  for (ScoreEvent& e : doc.scoreForEdit().events) {
    if (e.pos >= start) e.pos += shift;
  }
  finish(doc, selection);
  return true;
}

bool deleteTime(CkanataDoc& doc, EditSelection& selection) {
  if (!isEnabled(EditCommand::TimeDelete, doc, selection, ClipboardBuffer{})) return false;
  const Tick start = selection.rangeStart;
  const Tick end = selection.rangeEnd;

  doc.pushUndo(step::kTimeDelete);
  auto& events = doc.scoreForEdit().events;
  erase_if(events, [&](const ScoreEvent& e) { return e.pos >= start && e.pos < end; });
  for (ScoreEvent& e : events) {
    if (e.pos >= end) e.pos -= end - start;
  }
  finish(doc, selection);
  return true;
}

}  // namespace kanata
