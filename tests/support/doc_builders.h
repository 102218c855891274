#pragma once
// A document holding given tracks and events, for the tests of the document layer and above.

#include <string>
#include <utility>
#include <vector>

#include "core/file_version.h"
#include "document/kanata_doc.h"

namespace kanata::testing {

inline constexpr FileVersion kTestProgramVersion{2, 4, 4, 3, 1};

// The tracks (each named trackName, with the first preset's tuning on base 3 at Tick 0) and
// the events, committed as an edit.
inline CkanataDoc docWith(std::vector<Track> tracks, std::vector<ScoreEvent> events,
                          const std::string& trackName = "") {
  CkanataDoc doc(kTestProgramVersion);
  Score& score = doc.scoreForEdit();
  score.tracks = std::move(tracks);
  score.trackNames.assign(score.tracks.size(), trackName);
  score.tunings.clear();
  for (std::size_t t = 0; t < score.tracks.size(); ++t) {
    TuningEntry entry;
    entry.track = static_cast<int32_t>(t);
    entry.preset = 0;
    entry.base = 3;
    score.tunings.push_back(entry);
  }
  score.events = std::move(events);
  doc.scoreEdited(true, false);
  return doc;
}

}  // namespace kanata::testing
