#pragma once
// Opening the output the user chose by name.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "midi/midi_output.h"
#include "midi/synth_output.h"

namespace kanata {

inline constexpr std::string_view kSynthOutputName = "synth";
inline constexpr std::string_view kNullOutputName = "null";

struct OpenedOutput {
  std::unique_ptr<MidiOutput> output;
  // Set when the output is not the one asked for: the synthesizer found no audio device and
  // playback goes on silently. Said to the user once.
  std::string notice;
};

// choice is "synth", "null" or a MIDI port's name (see matchPortName). Fails on a SoundFont that
// cannot be loaded and on a port that does not exist; a missing audio device is no failure.
Result<OpenedOutput> openMidiOutput(std::string_view choice, const SynthOptions& synth = {});

// Every name openMidiOutput accepts: synth, null, then the ports there are now.
std::vector<std::string> listMidiOutputs();

}  // namespace kanata
