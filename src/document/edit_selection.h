#pragma once
// What the editing grid has selected: the edit commands act on it.

#include <cstdint>
#include <vector>

#include "document/note_objects.h"

namespace kanata {

struct EditSelection {
  std::vector<NoteRef> selectedNotes{};  // kept in event-list order
  int32_t insertColumn = -1;             // Tick of the red line; −1 none
  int32_t rangeStart = -1;               // [rangeStart, rangeEnd) from the time ruler; −1 none
  int32_t rangeEnd = -1;
  int32_t currentLength = 8;  // length a newly placed note gets
  int32_t contextRow = -1;    // row under the last right click on empty space; −1 none

  bool hasRange() const { return rangeStart >= 0 && rangeEnd >= 0; }
  // Selection, column and range cleared, as after cut, delete and the time commands.
  void clearAll() {
    selectedNotes.clear();
    insertColumn = rangeStart = rangeEnd = -1;
  }
};

}  // namespace kanata
