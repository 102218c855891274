#pragma once
// A dense score for each notation family, to check that its marks keep clear of each other:
// runs of sixteenths and thirty-seconds, dotted and tied notes, tuplets, chords, every value of
// every item field the editor writes (so every mark and technique), long texts, syllables,
// comments, and tunings, tempos and signatures that change mid-measure, repeats.

#include <string>
#include <vector>

#include "core/score.h"

namespace kanata::testing {

struct StressFamily {
  std::string name;  // the fixture's name: tests/fixtures/knt/stress/<name>.knt
  Track track;
};

// One entry per notation the program draws: each school and style its own.
std::vector<StressFamily> stressFamilies();

// The stress score of one family: its track first, then a lyrics track.
Score stressScore(const Track& track);

}  // namespace kanata::testing
