#pragma once
// What a playback has left sounding: notes whose note-off has not come yet, channels bent away
// from centre and instrument-diagram notes not yet released. A playback that is cut short asks
// it what to send so that nothing hangs.

#include <array>
#include <cstdint>
#include <vector>

#include "midi/playback_schedule.h"

namespace kanata {

// A note the instrument diagram was told of: its track and A value.
struct InstrumentNote {
  int32_t track = 0;
  int32_t a = 0;
  bool operator==(const InstrumentNote&) const = default;
};

class SoundingState {
 public:
  // Follows a message that has just been sent.
  void sent(const MidiShortMessage& message);
  void instrumentNoteOn(int32_t track, int32_t a);
  void instrumentNoteOff(int32_t track, int32_t a);

  // One note-off per note-on still open, then a centring bend for every bent channel; after
  // this nothing counts as sounding.
  std::vector<MidiShortMessage> takeSilencingMessages();
  // The instrument notes still shown, oldest first; forgets them.
  std::vector<InstrumentNote> takeOpenInstrumentNotes();

 private:
  static constexpr int kChannels = 16;
  static constexpr int kNotes = 128;
  // Counts, because the same key can be struck again before its first note-off.
  std::array<std::array<uint16_t, kNotes>, kChannels> openNotes_{};
  std::array<bool, kChannels> bent_{};
  std::vector<InstrumentNote> instrumentNotes_;
};

}  // namespace kanata
