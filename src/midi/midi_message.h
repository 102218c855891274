#pragma once
// The channel messages playback and MIDI files send, built the same way for both.

#include <algorithm>
#include <cstdint>

#include "midi/playback_schedule.h"

namespace kanata {

// 341 bend units a semitone: the set-up asks for a ±24 semitone range, which 24 × 341 fills.
inline constexpr int32_t kBendPerSemitone = 341;
inline constexpr int32_t kBendRangeSemitones = 24;
inline constexpr int32_t kBendCentre = 8192;
inline constexpr uint8_t kNoteOnVelocity = 127;

constexpr uint8_t dataByte(int64_t value) {
  return static_cast<uint8_t>(std::clamp<int64_t>(value, 0, 127));
}

constexpr MidiShortMessage noteOnMessage(uint8_t channel, int32_t note) {
  return {static_cast<uint8_t>(0x90 | channel), dataByte(note), kNoteOnVelocity, 3};
}

constexpr MidiShortMessage noteOffMessage(uint8_t channel, int32_t note) {
  return {static_cast<uint8_t>(0x80 | channel), dataByte(note), 0, 3};
}

constexpr MidiShortMessage programChangeMessage(uint8_t channel, int32_t program) {
  return {static_cast<uint8_t>(0xC0 | channel), dataByte(program), 0, 2};
}

constexpr MidiShortMessage controlChangeMessage(uint8_t channel, uint8_t controller,
                                                uint8_t value) {
  return {static_cast<uint8_t>(0xB0 | channel), controller, value, 3};
}

// bend is relative to the centre; the 14-bit value is clamped to its range and sent low 7 bits
// first.
constexpr MidiShortMessage pitchBendMessage(uint8_t channel, int64_t bend) {
  const auto value = static_cast<uint32_t>(std::clamp<int64_t>(kBendCentre + bend, 0, 16383));
  return {static_cast<uint8_t>(0xE0 | channel), static_cast<uint8_t>(value & 0x7F),
          static_cast<uint8_t>(value >> 7), 3};
}

// The set-up every sounding channel gets: registered parameter 0 (pitch-bend sensitivity) set
// to the range the bend units assume.
inline constexpr uint8_t kControllerRpnLsb = 100;
inline constexpr uint8_t kControllerRpnMsb = 101;
inline constexpr uint8_t kControllerDataEntry = 6;

constexpr bool isNoteOn(const MidiShortMessage& m) {
  return (m.status & 0xF0) == 0x90;
}
constexpr bool isPitchBend(const MidiShortMessage& m) {
  return (m.status & 0xF0) == 0xE0;
}
// The bend a pitch-bend message sets, relative to the centre.
constexpr int32_t bendOf(const MidiShortMessage& m) {
  return (m.data1 | (m.data2 << 7)) - kBendCentre;
}

}  // namespace kanata
