#pragma once
// The part list of a MusicXML score as the import's first dialog shows it (a line per voice of a
// part with several voices, and a transposing part's transposition), and whether the chosen
// line needs the octave dialog: a voice within the staff's range (MIDI 48 to 83) keeps its
// pitches exactly; only a wider one asks for a window, as the MIDI import does.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/musicxml_model.h"

namespace kanata {

inline constexpr int32_t kStaffLowestMidi = 48;
inline constexpr int32_t kStaffHighestMidi = 83;
// The octave window that stores MIDI 48 to 83 as staff pitches 0 to 35 unchanged.
inline constexpr int32_t kStaffExactWindow = 4;

struct MusicXmlPartChoice {
  int32_t part = 0;        // index in the score's parts
  int32_t voice = 0;       // index in the part's voices
  int32_t voiceCount = 1;  // voices of the part
  std::string name;        // the part's name, or "パート%d" from 1
  // Name, voice when the part has several, note count, sounding range and transposition:
  // "Clarinet 第2声部 （12音、音域：C4 ～ G5、移調：長2度下）".
  std::string line;
  int32_t nameReplaced = 0;  // characters of the name a score file cannot hold, replaced
  int32_t noteCount = 0;
  int32_t lowest = 128;  // sounding MIDI notes of the voice's pitched, non-grace notes
  int32_t highest = -1;
  bool lyrics = false;  // the voice has song text
  bool operator==(const MusicXmlPartChoice&) const = default;
};

// One line per voice of each part (a part without notes has one), parts in file order and
// voices in the order they first appear.
std::vector<MusicXmlPartChoice> musicXmlPartChoices(const MusicXmlScore& score);

// Whether the part has notes outside MIDI 48 to 83 and so needs a window.
bool needsMusicXmlWindow(const MusicXmlPartChoice& choice);
// The window the octave dialog preselects: the exact one for a part that fits, else the lowest
// note / 12 kept to a line that exists.
int32_t defaultMusicXmlWindow(const MusicXmlPartChoice& choice);

}  // namespace kanata
