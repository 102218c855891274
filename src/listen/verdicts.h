#pragma once
// The verdict on each expected note from the follower's path: right, off in pitch (by how many
// cents), early or late against the player's own tempo around it, or missed; and the notes heard
// where none is written.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "listen/expected_notes.h"
#include "listen/heard_notes.h"
#include "listen/score_follower.h"

namespace kanata::listen {

enum class Verdict : uint8_t { Right, Pitch, Early, Late, Missed };

// "right", "pitch", "early", "late", "missed".
std::string_view verdictName(Verdict verdict);

struct NoteVerdict {
  Verdict verdict = Verdict::Missed;
  std::optional<int32_t> heardMidi;  // the nearest MIDI note to what was heard
  std::optional<int32_t> cents;      // from the nearest right pitch, signed
  std::optional<int64_t> timingMs;   // from where the player's tempo puts the note; + late
  std::optional<int64_t> heardMs;    // where it was heard
};

struct ExtraNote {
  int64_t ms = 0;
  int32_t heardMidi = 0;
};

struct JudgeSettings {
  int32_t toleranceCents = 40;
  int32_t timingToleranceMs = 150;

  static constexpr int32_t kDefaultTolerance = 40;
  static constexpr int32_t kMinTolerance = 5;
  static constexpr int32_t kMaxTolerance = 100;
};

struct PracticeReport {
  std::vector<NoteVerdict> notes;  // one for each expected note
  std::vector<ExtraNote> extra;
  int32_t tempoPercent = 100;  // the player's tempo against the written one
};

PracticeReport judgePerformance(std::span<const ExpectedNote> expected,
                                std::span<const HeardNote> heard, std::span<const PathStep> path,
                                const JudgeSettings& settings);

struct MeasureScore {
  int32_t measure = 0;
  int32_t wrong = 0;  // notes not right
  int32_t notes = 0;
};

// The measures with most notes not right, worst first, at most count of them; measures with all
// notes right are left out.
std::vector<MeasureScore> worstMeasures(std::span<const ExpectedNote> expected,
                                        const PracticeReport& report, std::size_t count);

}  // namespace kanata::listen
