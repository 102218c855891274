#pragma once
// The shinobue's fingering chart: seven holes, one decimal digit each, top hole first.

#include <cstdint>

namespace kanata {

inline constexpr int kShinobueHoles = 7;

// The chart a note stands for when its item carries none, by the note's step within the octave
// (note mod 12, for any note).
int32_t shinobueFingeringCode(int32_t note);

// Digit hole (0 = top) of a seven-digit code: 1 open, 2 closed, 3 half-closed; codes are read
// by their magnitude modulo 10^7.
int shinobueFingeringDigit(int32_t code, int hole);

}  // namespace kanata
