/*
 * Turns the editing grid's mouse gestures into changes of an EditSelection. After every change to
 * the selected notes, refreshPanel tells the document which note the property panel edits.
 * Ctrl-presses and ctrl-clicks add notes through insertOrdered, so the list stays sorted and
 * isSelected can binary-search it. Most gestures also drop the time range.
 */
#include "document/grid_selection.h"

#include <algorithm>

namespace kanata {

namespace {

// The selection stays in event-list order, which the copy command relies on.
void insertOrdered(std::vector<NoteRef>& notes, NoteRef note) {
  // Finds the sorted place for the note; a ref that is already there is not added a second time.
  const auto at = std::lower_bound(notes.begin(), notes.end(), note);
  if (at == notes.end() || *at != note) notes.insert(at, note);
}

void clearRange(EditSelection& selection) {
  selection.rangeStart = selection.rangeEnd = -1;
}

}  // namespace

bool isSelected(const EditSelection& selection, NoteRef note) {
  // This relies on selectedNotes being sorted, as insertOrdered keeps it.
  return std::binary_search(selection.selectedNotes.begin(), selection.selectedNotes.end(), note);
}

void refreshPanel(CkanataDoc& doc, const EditSelection& selection) {
  // The panel edits a note only when exactly one is selected; zero, two or more selected notes
  // clear it.
  doc.setEditedNote(selection.selectedNotes.size() == 1
                        ? std::optional<NoteRef>(selection.selectedNotes.front())
                        : std::nullopt);
}

void selectTimeRange(CkanataDoc& doc, EditSelection& selection, Tick column, Tick start, Tick end) {
  selection.insertColumn = column;
  selection.rangeStart = start;
  selection.rangeEnd = end;
  selection.selectedNotes.clear();
  const EventList& events = doc.score().events;
  // The note objects cover only the current track, so each sub-note of every matching event is
  // taken; start == end selects nothing.
  for (const NoteObject& object : doc.noteObjects()) {
    if (object.ref.event >= events.size()) continue;
    const Tick pos = events[object.ref.event].pos;
    if (pos >= start && pos < end) selection.selectedNotes.push_back(object.ref);
  }
  refreshPanel(doc, selection);
}

std::vector<NoteRef> pressOnNote(CkanataDoc& doc, EditSelection& selection, NoteRef note,
                                 bool ctrl) {
  // A press on a note that is already selected changes nothing, so a drag moves the whole
  // selection; any deselecting waits for clickOnNote.
  if (isSelected(selection, note)) return selection.selectedNotes;
  if (ctrl) {
    insertOrdered(selection.selectedNotes, note);
    refreshPanel(doc, selection);
    return selection.selectedNotes;
  }
  selection.selectedNotes.assign(1, note);
  refreshPanel(doc, selection);
  return {note};
}

void clickOnNote(CkanataDoc& doc, EditSelection& selection, NoteRef note, bool wasSelected,
                 bool ctrl) {
  auto& notes = selection.selectedNotes;
  if (wasSelected) {
    if (ctrl)
      std::erase(notes, note);
    else
      notes.clear();
  } else if (ctrl) {
    insertOrdered(notes, note);
  } else {
    notes.assign(1, note);
  }
  refreshPanel(doc, selection);
  clearRange(selection);
}

void selectBand(CkanataDoc& doc, EditSelection& selection,
                std::span<const NoteRef> firstSubNotesHit) {
  selection.selectedNotes.clear();
  std::vector<std::size_t> events;
  // Only hits on a first sub-note count, so a band that touches only a later sub-note leaves that
  // event out.
  for (const NoteRef& ref : firstSubNotesHit)
    if (ref.subNote == 0) events.push_back(ref.event);
  std::sort(events.begin(), events.end());
  for (const NoteObject& object : doc.noteObjects()) {
    if (std::binary_search(events.begin(), events.end(), object.ref.event))
      selection.selectedNotes.push_back(object.ref);
  }
  selection.insertColumn = -1;
  clearRange(selection);
  refreshPanel(doc, selection);
}

void rightPressOnNote(CkanataDoc& doc, EditSelection& selection, NoteRef note) {
  if (!isSelected(selection, note)) selection.selectedNotes.assign(1, note);
  selection.insertColumn = -1;
  // A right press on a note sets no context row, so a tuplet insert started from that menu places
  // nothing.
  selection.contextRow = -1;
  clearRange(selection);
  refreshPanel(doc, selection);
}

void rightPressOnEmpty(CkanataDoc& doc, EditSelection& selection, Tick tick, int32_t row) {
  selection.selectedNotes.clear();
  selection.insertColumn = tick;
  selection.contextRow = row;
  clearRange(selection);
  refreshPanel(doc, selection);
}

}  // namespace kanata
