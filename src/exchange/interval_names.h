#pragma once
// How the part list names a transposition: the interval from written to sounding pitch and its
// direction, as players name their instruments ("長2度下" for a clarinet in B♭).

#include <cstdint>
#include <string>

namespace kanata {

// "なし" for 0; otherwise the interval within the octave, the octaves before it, and "上" or "下":
// "長2度下", "1オクターブ下", "1オクターブと長2度下".
std::string transpositionName(int32_t semitones);

}  // namespace kanata
