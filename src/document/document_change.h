#pragma once
// What a change to the document asks of its views. Views subscribe to the document and redo
// only what the flags name.

namespace kanata {

struct DocumentChange {
  bool scoreChanged = false;    // events or lists changed: redraw the notation and the grid
  bool rowsRebuilt = false;     // the current track's row table was rebuilt
  bool trackChanged = false;    // another track became current, or tracks were added/removed
  bool selectionReset = false;  // the grid drops its selection and scrolls to the top
  bool titleChanged = false;
  bool tracksRenamed = false;  // the track selector refills its names
};

}  // namespace kanata
