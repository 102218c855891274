#pragma once
// The program's own clipboard of copied events. One lives as long as the application and
// outlives the document it was copied from; it is never put on the system clipboard.

#include <vector>

#include "core/score.h"

namespace kanata {

struct ClipboardBuffer {
  std::vector<ScoreEvent> events;  // positions relative to the first copied event
  Track sourceTrack;
  bool hasData = false;
};

}  // namespace kanata
