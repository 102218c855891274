/*
 * Works out how far a conversion moves pitches for each octave choice, reads that choice from
 * text, gives its dialog line and picks the best one. octaveOutcomes turns each choice into a
 * semitone shift through octavePitchShift and runs a full conversion with it, counting the notes
 * left out. It skips choices whose shift cannot be computed. bestOctave then takes the smallest
 * count and breaks ties with tieRank. kChoiceTexts must hold one entry per member of
 * kOctaveChoices, found by equality on the choice.
 */
#include "instruments/convert_octave.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "core/bilingual.h"
#include "instruments/catalogue.h"

namespace kanata {

namespace {

constexpr int32_t kOctave = 12;

// Lower is preferred among choices that leave out as many.
int32_t tieRank(OctaveChoice choice) {
  // Ranks: keep-sound 0, keep-number 1, +1 is 2, -1 is 3, +2 is 4, -2 is 5. Every choice in
  // kOctaveChoices gets its own rank, so the tie-break in bestOctave always settles on one.
  if (choice == kKeepSound) return 0;
  if (choice.keepNumber) return 1;
  return 2 * std::abs(choice.octaves) + (choice.octaves < 0 ? 1 : 0);
}

struct ChoiceText {
  OctaveChoice choice;
  Bilingual text;
};

constexpr std::array<ChoiceText, kOctaveChoices.size()> kChoiceTexts = {{
    {kKeepNumber, {"音高の番号を保つ（従来の変換）", "Keep each pitch number (as before)"}},
    {kKeepSound, {"実際の音の高さを保つ", "Keep the sounding pitch"}},
    {OctaveChoice{false, 1}, {"1オクターブ上げる", "One octave up"}},
    {OctaveChoice{false, 2}, {"2オクターブ上げる", "Two octaves up"}},
    {OctaveChoice{false, -1}, {"1オクターブ下げる", "One octave down"}},
    {OctaveChoice{false, -2}, {"2オクターブ下げる", "Two octaves down"}},
}};

}  // namespace

std::optional<int32_t> octavePitchShift(OctaveChoice choice, const Track& source,
                                        const Track& target) {
  if (choice.keepNumber) return 0;
  const std::optional<int32_t> from = midiOffset(source.kind, source.playKind);
  const std::optional<int32_t> to = midiOffset(target.kind, target.playKind);
  if (!from || !to) return std::nullopt;
  // Example: offsets 48 and 60 with one octave up give 48 - 60 + 12 = 0, so the numbers pass
  // unchanged. A track whose offset is unknown makes every choice except keep-number inapplicable.
  return *from - *to + choice.octaves * kOctave;
}

std::optional<OctaveChoice> parseOctaveChoice(std::string_view text) {
  if (text == "keep-number") return kKeepNumber;
  if (text == "keep-sound") return kKeepSound;
  int32_t octaves = 0;
  // from_chars takes a leading '-' but not '+', so "+1" is refused. The end check refuses trailing
  // text such as "1x", and the range check refuses "3".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), octaves);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
      std::abs(octaves) > kMaxConvertOctaves)
    return std::nullopt;
  return OctaveChoice{false, octaves};
}

std::string_view octaveChoiceText(OctaveChoice choice) {
  const auto it = std::ranges::find(kChoiceTexts, choice, &ChoiceText::choice);
  // A choice outside the table, such as three octaves or keepNumber with a nonzero count, gets an
  // empty view.
  return it == kChoiceTexts.end() ? std::string_view() : it->text.text();
}

std::vector<OctaveOutcome> octaveOutcomes(const Score& score, int32_t sourceTrack,
                                          const ConversionTarget& target) {
  std::vector<OctaveOutcome> outcomes;
  if (!score.hasTrack(sourceTrack)) return outcomes;
  const Track& source = score.tracks[static_cast<std::size_t>(sourceTrack)];
  for (const OctaveChoice choice : kOctaveChoices) {
    const std::optional<int32_t> shift = octavePitchShift(choice, source, target.track);
    if (!shift) continue;
    // Up to six whole conversions are run, one per applicable choice, and only the size of each
    // result's left-out list is kept.
    outcomes.push_back({choice, convert(score, sourceTrack, target, *shift).leftOutNotes.size()});
  }
  return outcomes;
}

std::optional<OctaveChoice> bestOctave(const std::vector<OctaveOutcome>& outcomes) {
  const auto best = std::ranges::min_element(outcomes, [](const auto& a, const auto& b) {
    if (a.leftOut != b.leftOut) return a.leftOut < b.leftOut;
    return tieRank(a.choice) < tieRank(b.choice);
  });
  // Empty when the source track does not exist or no choice gave a shift.
  if (best == outcomes.end()) return std::nullopt;
  return best->choice;
}

}  // namespace kanata
