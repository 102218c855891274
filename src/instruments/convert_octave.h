#pragma once
// Where a conversion puts the source's notes in pitch. Each instrument numbers its pitches from
// a base note of its own (the staff's numbers start an octave below the hichiriki's), so keeping
// the number, as older versions did, may move the sound by octaves; keeping the sounding pitch,
// or moving it by one or two octaves, may fit the target's range better. Every choice is tried,
// and the one that places the most notes is offered first.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/score.h"
#include "instruments/convert.h"

namespace kanata {

struct OctaveChoice {
  bool keepNumber = true;  // the pitch number as is, whatever it sounds
  int32_t octaves = 0;     // otherwise octaves from the sounding pitch, -2..2 (0 keeps it)
  bool operator==(const OctaveChoice&) const = default;
};

inline constexpr OctaveChoice kKeepNumber{true, 0};
inline constexpr OctaveChoice kKeepSound{false, 0};
inline constexpr int32_t kMaxConvertOctaves = 2;

// The choices in the order the dialog lists them.
inline constexpr std::array<OctaveChoice, 6> kOctaveChoices = {kKeepNumber,
                                                               kKeepSound,
                                                               OctaveChoice{false, 1},
                                                               OctaveChoice{false, 2},
                                                               OctaveChoice{false, -1},
                                                               OctaveChoice{false, -2}};

// The semitones added to each source pitch number so that the target writes the choice; nullopt
// when a track's sound has no fixed octave (a lyrics-pitch track of an unknown instrument) and
// the choice is not keepNumber.
std::optional<int32_t> octavePitchShift(OctaveChoice choice, const Track& source,
                                        const Track& target);

// "keep-number", "keep-sound" or an octave count -2..2 (as the command line takes it).
std::optional<OctaveChoice> parseOctaveChoice(std::string_view text);
// The dialog's line for a choice: "音高の番号を保つ（従来の変換）".
std::string_view octaveChoiceText(OctaveChoice choice);

struct OctaveOutcome {
  OctaveChoice choice;
  std::size_t leftOut = 0;  // events the choice would leave out
  bool operator==(const OctaveOutcome&) const = default;
};

// Every choice that applies to the tracks, in kOctaveChoices order, with what it leaves out.
std::vector<OctaveOutcome> octaveOutcomes(const Score& score, int32_t sourceTrack,
                                          const ConversionTarget& target);
// The outcome that leaves out the fewest; on a tie the sounding pitch, then the number, then the
// smaller move. None for an empty list.
std::optional<OctaveChoice> bestOctave(const std::vector<OctaveOutcome>& outcomes);

}  // namespace kanata
