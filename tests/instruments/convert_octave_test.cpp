// The conversion's octave choices: what each moves the pitch by, how the command line names them,
// and which the dialog offers first.

#include "instruments/convert_octave.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace kanata {
namespace {

TEST(ConvertOctave, ChoicesMoveThePitchNumberBySoundOrNotAtAll) {
  const Track staff{.kind = kKindWesternStaff};
  const Track hichiriki{.kind = kKindHichiriki};
  const Track shinobue{.kind = kKindShinobue};
  // The staff numbers from C3, the hichiriki from C4, the shinobue from C5.
  EXPECT_EQ(octavePitchShift(kKeepNumber, staff, hichiriki), 0);
  EXPECT_EQ(octavePitchShift(kKeepSound, staff, hichiriki), -12);
  EXPECT_EQ(octavePitchShift(OctaveChoice{false, 1}, staff, hichiriki), 0);
  EXPECT_EQ(octavePitchShift(OctaveChoice{false, -2}, staff, shinobue), -48);
  EXPECT_EQ(octavePitchShift(kKeepSound, hichiriki, staff), 12);
  // A lyrics-pitch track of no known instrument has no sound to keep.
  const Track unknown{.kind = kKindLyricsPitch, .playKind = 99};
  EXPECT_EQ(octavePitchShift(kKeepSound, unknown, hichiriki), std::nullopt);
  EXPECT_EQ(octavePitchShift(kKeepNumber, unknown, hichiriki), 0);
}

TEST(ConvertOctave, TheCommandLineNamesEachChoice) {
  const struct {
    std::string_view text;
    std::optional<OctaveChoice> choice;
  } cases[] = {
      {"keep-number", kKeepNumber},
      {"keep-sound", kKeepSound},
      {"0", kKeepSound},
      {"2", OctaveChoice{false, 2}},
      {"-1", OctaveChoice{false, -1}},
      {"3", std::nullopt},
      {"-3", std::nullopt},
      {"", std::nullopt},
      {"1x", std::nullopt},
      {"up", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(parseOctaveChoice(c.text), c.choice) << c.text;
  for (const OctaveChoice choice : kOctaveChoices)
    EXPECT_FALSE(octaveChoiceText(choice).empty());
}

TEST(ConvertOctave, TheBestPlacesMostAndPrefersTheSoundOnATie) {
  using O = OctaveOutcome;
  const OctaveChoice up{false, 1};
  const OctaveChoice down{false, -1};
  EXPECT_EQ(bestOctave({O{kKeepNumber, 19}, O{kKeepSound, 0}, O{up, 0}}), kKeepSound);
  EXPECT_EQ(bestOctave({O{kKeepNumber, 0}, O{kKeepSound, 0}}), kKeepSound);
  EXPECT_EQ(bestOctave({O{kKeepNumber, 0}, O{kKeepSound, 3}, O{up, 0}}), kKeepNumber);
  EXPECT_EQ(bestOctave({O{kKeepNumber, 5}, O{kKeepSound, 3}, O{up, 2}, O{down, 2}}), up);
  EXPECT_EQ(bestOctave({}), std::nullopt);
}

}  // namespace
}  // namespace kanata
