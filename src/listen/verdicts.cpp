/*
 * Turns the follower's path into verdicts. Each heard note the path matched is judged for pitch
 * against the nearest written target and is placed by its written and heard times; extras are
 * listed, continuations are ignored, and expected notes never matched stay missed. The places then
 * give the overall tempo by a least-squares fit, and each note's timing offset against the local
 * tempo decides early or late for notes that are right in pitch.
 */
#include "listen/verdicts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace kanata::listen {

namespace {

// Neighbours on each side whose places say where the player's tempo puts a note.
constexpr std::size_t kNeighbours = 3;

struct Placed {
  std::size_t expected = 0;
  double written = 0;
  double heard = 0;
};

// Works on a copy, since nth_element reorders the values; for an even count it returns the upper
// of the two middle values. Callers always pass at least one value.
double medianOf(std::vector<double> values) {
  const auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), mid, values.end());
  return *mid;
}

// The least-squares slope of heard against written time: heard ms per written ms.
double overallRatio(const std::vector<Placed>& placed) {
  if (placed.size() < 2) return 1.0;
  double mw = 0, mh = 0;
  for (const Placed& p : placed) {
    mw += p.written;
    mh += p.heard;
  }
  mw /= double(placed.size());
  mh /= double(placed.size());
  double cov = 0, var = 0;
  for (const Placed& p : placed) {
    cov += (p.written - mw) * (p.heard - mh);
    var += (p.written - mw) * (p.written - mw);
  }
  // A single place, all places at one written time, or a falling fit gives 1, so the ratio is
  // always positive and 100 / ratio below is defined.
  return var > 0 && cov > 0 ? cov / var : 1.0;
}

// How far note k is from where the player's tempo puts it after the note before and before the
// note after: a note out of place against both is early or late; a pause before a phrase (both
// notes around the gap moved alike) is the player's own time.
double timingOffset(const std::vector<Placed>& placed, std::size_t k, double fallbackRatio) {
  // The window covers the gaps among places k−4..k+4. Gaps under 50 written ms are left out, and
  // when none is left the overall tempo stands in.
  const std::size_t first = k >= kNeighbours + 1 ? k - kNeighbours - 1 : 0;
  const std::size_t last = std::min(placed.size(), k + kNeighbours + 2);
  std::vector<double> ratios;
  for (std::size_t a = first; a + 1 < last; ++a) {
    const double dw = placed[a + 1].written - placed[a].written;
    if (dw >= 50) ratios.push_back((placed[a + 1].heard - placed[a].heard) / dw);
  }
  const double ratio = ratios.empty() ? fallbackRatio : medianOf(ratios);
  std::optional<double> afterPrevious, beforeNext;
  if (k > 0) {
    afterPrevious =
        placed[k].heard - placed[k - 1].heard - (placed[k].written - placed[k - 1].written) * ratio;
  }
  if (k + 1 < placed.size()) {
    beforeNext = (placed[k + 1].written - placed[k].written) * ratio -
                 (placed[k + 1].heard - placed[k].heard);
  }
  if (!afterPrevious || !beforeNext) return afterPrevious.value_or(beforeNext.value_or(0.0));
  // With tempo 1, a note written at 500 and heard at 600, between neighbours written and heard at
  // 0 and 1000, is 100 late on both sides and returns 100. If the next note is heard at 1100
  // instead, beforeNext is 0, the signs differ and the result is 0. When both offsets agree, the
  // smaller one counts.
  if ((*afterPrevious > 0) != (*beforeNext > 0)) return 0.0;
  return std::abs(*afterPrevious) < std::abs(*beforeNext) ? *afterPrevious : *beforeNext;
}

}  // namespace

std::string_view verdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Right:
      return "right";
    case Verdict::Pitch:
      return "pitch";
    case Verdict::Early:
      return "early";
    case Verdict::Late:
      return "late";
    case Verdict::Missed:
      break;
  }
  return "missed";
}

PracticeReport judgePerformance(std::span<const ExpectedNote> expected,
                                std::span<const HeardNote> heard, std::span<const PathStep> path,
                                const JudgeSettings& settings) {
  PracticeReport report;
  report.notes.resize(expected.size());
  std::vector<Placed> placed;
  for (std::size_t i = 0; i < path.size() && i < heard.size(); ++i) {
    const HeardNote& note = heard[i];
    const auto midi = static_cast<int32_t>(std::lround(note.cents / 100.0f));
    if (path[i].as == HeardAs::Extra) {
      report.extra.push_back({note.startMs, midi});
      continue;
    }
    if (path[i].as != HeardAs::Match || path[i].expected < 0) continue;
    const auto e = static_cast<std::size_t>(path[i].expected);
    if (e >= expected.size()) continue;
    NoteVerdict& verdict = report.notes[e];
    // Starts from the written pitch in cents and takes any target closer to what was heard: a note
    // heard at 6230 against MIDI 62 with a target of 6250 gives −20 cents and a heard MIDI note of
    // 62.
    int32_t nearest = expected[e].midi * 100;
    for (int32_t target : expected[e].targetCents)
      if (std::abs(note.cents - float(target)) < std::abs(note.cents - float(nearest)))
        nearest = target;
    verdict.heardMidi = midi;
    verdict.cents = static_cast<int32_t>(std::lround(note.cents - float(nearest)));
    verdict.heardMs = note.startMs;
    verdict.verdict =
        std::abs(*verdict.cents) > settings.toleranceCents ? Verdict::Pitch : Verdict::Right;
    placed.push_back({e, double(expected[e].ms), double(note.startMs)});
  }

  const double ratio = overallRatio(placed);
  // A ratio of 1.25 heard ms per written ms reports 80 %.
  report.tempoPercent = static_cast<int32_t>(std::lround(100.0 / ratio));
  for (std::size_t k = 0; k < placed.size(); ++k) {
    NoteVerdict& verdict = report.notes[placed[k].expected];
    const auto offset = static_cast<int64_t>(std::lround(timingOffset(placed, k, ratio)));
    verdict.timingMs = offset;
    // A Pitch verdict keeps its timing offset but never becomes early or late.
    if (verdict.verdict != Verdict::Right) continue;
    // Fast notes are timed against their own gaps, slow ones against the setting.
    double gap = 1e9;
    if (k > 0) gap = std::min(gap, placed[k].heard - placed[k - 1].heard);
    if (k + 1 < placed.size()) gap = std::min(gap, placed[k + 1].heard - placed[k].heard);
    // The limit is whichever is larger of the setting and 0.4 of the smaller heard gap to a
    // neighbour: gaps of 200 and 300 ms keep 150 ms, while a 1000 ms gap allows 400. A lone place
    // has no gap, so it is never early or late.
    const double limit = std::max<double>(settings.timingToleranceMs, 0.4 * gap);
    if (double(offset) < -limit) verdict.verdict = Verdict::Early;
    if (double(offset) > limit) verdict.verdict = Verdict::Late;
  }
  return report;
}

std::vector<MeasureScore> worstMeasures(std::span<const ExpectedNote> expected,
                                        const PracticeReport& report, std::size_t count) {
  std::map<int32_t, MeasureScore> byMeasure;
  for (std::size_t e = 0; e < expected.size() && e < report.notes.size(); ++e) {
    MeasureScore& score = byMeasure[expected[e].measure];
    score.measure = expected[e].measure;
    ++score.notes;
    if (report.notes[e].verdict != Verdict::Right) ++score.wrong;
  }
  std::vector<MeasureScore> worst;
  for (const auto& [measure, score] : byMeasure)
    if (score.wrong > 0) worst.push_back(score);
  // Ranks by the share wrong/notes by cross-multiplying instead of dividing: 2 of 4 comes before 3
  // of 8, since 16 > 12. Equal shares put more wrong notes first, and stable_sort leaves any
  // remaining ties in ascending measure order, as the map gives them.
  std::stable_sort(worst.begin(), worst.end(), [](const MeasureScore& a, const MeasureScore& b) {
    return a.wrong * b.notes > b.wrong * a.notes ||
           (a.wrong * b.notes == b.wrong * a.notes && a.wrong > b.wrong);
  });
  if (worst.size() > count) worst.resize(count);
  return worst;
}

}  // namespace kanata::listen
