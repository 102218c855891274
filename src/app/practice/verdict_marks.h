#pragma once
// The strip's verdict layer from a practice's report: one mark for each note judged so far.

#include <cstddef>
#include <span>
#include <vector>

#include "app/strips/verdict_layer.h"
#include "listen/expected_notes.h"
#include "listen/verdicts.h"

namespace kanata {

// The first `judged` notes of expected with their verdicts in report; each mark reaches to the
// next note (the last, a quarter note).
std::vector<VerdictMark> verdictMarks(std::span<const listen::ExpectedNote> expected,
                                      const listen::PracticeReport& report, std::size_t judged);

}  // namespace kanata
