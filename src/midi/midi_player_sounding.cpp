/*
 * Keeps what a playback has left sounding so that it can be undone. Per channel and note it counts
 * note-ons not yet ended, per channel it records whether the bend is off centre, and it lists the
 * instrument notes still shown. The take methods turn these into closing messages or a list and
 * empty them.
 */
#include "midi/midi_player_sounding.h"

#include <algorithm>

namespace kanata {

namespace {

constexpr uint8_t kNoteOff = 0x80;
constexpr uint8_t kNoteOn = 0x90;
constexpr uint8_t kController = 0xB0;
constexpr uint8_t kPitchBend = 0xE0;
constexpr uint8_t kAllSoundOff = 120;
constexpr uint8_t kResetControllers = 121;
constexpr uint8_t kAllNotesOff = 123;
// 8192 split into its low and high seven bits.
constexpr uint8_t kBendCentreLow = 0;
constexpr uint8_t kBendCentreHigh = 64;

}  // namespace

void SoundingState::sent(const MidiShortMessage& message) {
  const int channel = message.status & 0x0F;
  const uint8_t kind = message.status & 0xF0;
  const int note = message.data1 & 0x7F;
  uint16_t& open = openNotes_[channel][note];
  // A note-on with velocity 0 counts as a note-off; the count stops at UINT16_MAX and at 0, so an
  // unmatched note-off is ignored.
  if (kind == kNoteOn && message.data2 > 0) {
    if (open < UINT16_MAX) ++open;
  } else if (kind == kNoteOff || kind == kNoteOn) {
    if (open > 0) --open;
  } else if (kind == kPitchBend) {
    bent_[channel] = message.data1 != kBendCentreLow || message.data2 != kBendCentreHigh;
  } else if (kind == kController) {
    // All sound off and all notes off forget the channel's open notes; reset controllers counts as
    // re-centring the bend.
    if (message.data1 == kAllSoundOff || message.data1 == kAllNotesOff) openNotes_[channel] = {};
    if (message.data1 == kResetControllers) bent_[channel] = false;
  }
}

void SoundingState::instrumentNoteOn(int32_t track, int32_t a) {
  instrumentNotes_.push_back({track, a});
}

void SoundingState::instrumentNoteOff(int32_t track, int32_t a) {
  const auto it =
      std::find(instrumentNotes_.begin(), instrumentNotes_.end(), InstrumentNote{track, a});
  // Only the first match is removed, so a repeated note-on of the same track and a is taken back
  // one per note-off.
  if (it != instrumentNotes_.end()) instrumentNotes_.erase(it);
}

std::vector<MidiShortMessage> SoundingState::takeSilencingMessages() {
  std::vector<MidiShortMessage> messages;
  for (int channel = 0; channel < kChannels; ++channel) {
    for (int note = 0; note < kNotes; ++note) {
      // A count of 2 gives two note-offs for that note.
      for (uint16_t n = openNotes_[channel][note]; n > 0; --n) {
        messages.push_back(
            {static_cast<uint8_t>(kNoteOff | channel), static_cast<uint8_t>(note), 0, 3});
      }
    }
    openNotes_[channel] = {};
  }
  for (int channel = 0; channel < kChannels; ++channel) {
    if (!bent_[channel]) continue;
    messages.push_back(
        {static_cast<uint8_t>(kPitchBend | channel), kBendCentreLow, kBendCentreHigh, 3});
    bent_[channel] = false;
  }
  return messages;
}

std::vector<InstrumentNote> SoundingState::takeOpenInstrumentNotes() {
  std::vector<InstrumentNote> notes;
  notes.swap(instrumentNotes_);
  return notes;
}

}  // namespace kanata
