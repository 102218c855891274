#pragma once
// The built-in synthesizer: FluidSynth with a General MIDI SoundFont on the system's audio
// output. The default output, so that a fresh install plays sound with no other setup.

#include <filesystem>
#include <memory>
#include <string>

#include "midi/midi_output.h"

namespace kanata {

struct SynthOptions {
  std::filesystem::path soundFont;  // empty: the preferred installed General MIDI SoundFont
  std::string audioDriver;          // empty: FluidSynth's default for this system
};

enum class SynthProblem {
  None,
  SoundFont,      // not found or unreadable: the user's to fix
  NoAudioDevice,  // the system has no audio output: playing silently is the answer
};

struct SynthOpening {
  std::unique_ptr<MidiOutput> output;  // set exactly when problem is None
  SynthProblem problem = SynthProblem::None;
  std::string detail;  // what went wrong, for the user
};

SynthOpening openSynthOutput(const SynthOptions& options);

}  // namespace kanata
