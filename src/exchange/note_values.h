#pragma once
// Written note values for the MusicXML export: a length in the export's divisions as note types
// with dots, and a length too long or too odd for one value as a run of tied ones.

#include <cstdint>
#include <string_view>
#include <vector>

namespace kanata {

struct NoteValue {
  std::string_view type;  // "whole", "half", "quarter", "eighth", "16th", "32nd", "64th"
  int32_t dots = 0;
  int64_t length = 0;  // in the export's divisions
  // What type and dots stand for; differs from length only where an odd rest below the
  // shortest value was added (see below).
  int64_t written = 0;
};

// The largest written value not longer than length (the shortest value when none is).
NoteValue valueAtMost(int64_t length);

// length as tied values, longest first; their lengths add up to length exactly (an odd rest
// below the shortest value goes into the last one).
std::vector<NoteValue> splitIntoValues(int64_t length);

}  // namespace kanata
