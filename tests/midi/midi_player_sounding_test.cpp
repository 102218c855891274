/*
 * Feeds MIDI messages to SoundingState through sent() and checks what takeSilencingMessages()
 * hands back. It should return a velocity-0 note-off for each note-on still open, ordered by
 * channel, then a centring bend for each channel left away from centre. Taking clears that record.
 * The second test does the same for instrument notes reported per track, which
 * takeOpenInstrumentNotes() returns in the order they were opened.
 */
#include "midi/midi_player_sounding.h"

#include <gtest/gtest.h>

#include <vector>

#include "midi_player_test_util.h"

namespace kanata {
namespace {

using testing::msg;
using Messages = std::vector<MidiShortMessage>;

TEST(SoundingState, SilencesExactlyWhatIsLeftSounding) {
  struct Case {
    const char* what;
    Messages sent;
    Messages silencing;
  };
  const Case cases[] = {
      {"a note ended by its note-off", {msg(0x90, 60, 127), msg(0x80, 60, 0)}, {}},
      {"a note-on of velocity 0 ends a note", {msg(0x95, 60, 127), msg(0x95, 60, 0)}, {}},
      {"a note-off on another channel ends nothing",
       {msg(0x90, 60, 127), msg(0x81, 60, 0)},
       {msg(0x80, 60, 0)}},
      {"a key struck twice needs two note-offs",
       {msg(0x9F, 127, 1), msg(0x9F, 127, 1)},
       {msg(0x8F, 127, 0), msg(0x8F, 127, 0)}},
      {"a stray note-off leaves no debt",
       {msg(0x80, 60, 0), msg(0x90, 60, 127)},
       {msg(0x80, 60, 0)}},
      {"notes off by channel, then bends centred",
       {msg(0xE4, 0x7F, 0x7F), msg(0x94, 40, 90), msg(0x91, 50, 90)},
       {msg(0x81, 50, 0), msg(0x84, 40, 0), msg(0xE4, 0, 64)}},
      {"a bend back at centre needs nothing", {msg(0xE2, 1, 70), msg(0xE2, 0, 64)}, {}},
      {"all-notes-off and reset-controllers are followed",
       {msg(0x93, 60, 1), msg(0xE3, 0, 0), msg(0xB3, 123, 0), msg(0xB3, 121, 0)},
       {}},
      {"program and controller changes sound nothing",
       {msg(0xC0, 77, 0), msg(0xB0, 101, 0), msg(0xB0, 6, 24)},
       {}},
  };
  // A fresh state per case, so no case sees the open notes or bends another left behind.
  for (const Case& c : cases) {
    SoundingState state;
    for (const MidiShortMessage& m : c.sent)
      state.sent(m);
    EXPECT_EQ(state.takeSilencingMessages(), c.silencing) << c.what;
    EXPECT_TRUE(state.takeSilencingMessages().empty()) << c.what << ": forgotten once taken";
  }
}

TEST(SoundingState, ReleasesTheInstrumentNotesStillShown) {
  SoundingState state;
  state.instrumentNoteOn(0, 3);
  state.instrumentNoteOn(0, 5);
  state.instrumentNoteOn(1, 3);
  state.instrumentNoteOn(0, 3);
  state.instrumentNoteOff(0, 3);
  state.instrumentNoteOff(0, 9);
  state.instrumentNoteOff(2, 5);  // another track's note of the same value stays
  // The note-off for track 0 value 3 closes the earliest open match, leaving the later one; value
  // 9 was never opened and closes nothing; the rest keep their opening order.
  EXPECT_EQ(state.takeOpenInstrumentNotes(), (std::vector<InstrumentNote>{{0, 5}, {1, 3}, {0, 3}}));
  EXPECT_TRUE(state.takeOpenInstrumentNotes().empty());
}

}  // namespace
}  // namespace kanata
