/*
 * Turns the output name the user chose into an opened MidiOutput. "null" gives silence, and
 * "synth" opens the synthesizer, falling back to silence with a notice when there is no audio
 * device. Any other name goes to the MIDI port opener, whose failure is passed up as it is.
 */
#include "midi/midi_output_open.h"

#include <utility>

#include "core/bilingual.h"
#include "midi/port_output.h"

namespace kanata {

namespace {
constexpr Bilingual kWithoutSound{"{}: 音を出さずに再生します", "{}: playing without sound"};
}  // namespace

Result<OpenedOutput> openMidiOutput(std::string_view choice, const SynthOptions& synth) {
  if (choice == kNullOutputName) return OpenedOutput{std::make_unique<NullMidiOutput>(), {}};
  if (choice == kSynthOutputName) {
    SynthOpening opening = openSynthOutput(synth);
    switch (opening.problem) {
      case SynthProblem::None:
        return OpenedOutput{std::move(opening.output), {}};
      case SynthProblem::NoAudioDevice:
        return OpenedOutput{std::make_unique<NullMidiOutput>(),
                            fillText(kWithoutSound, {opening.detail})};
      case SynthProblem::SoundFont:
        break;
    }
    // A SoundFont problem falls through to here and fails with the synthesizer's detail.
    return Failure{0, opening.detail};
  }
  auto port = openMidiPort(choice);
  if (!port) return port.failure();
  return OpenedOutput{std::move(port.value()), {}};
}

std::vector<std::string> listMidiOutputs() {
  std::vector<std::string> names{std::string(kSynthOutputName), std::string(kNullOutputName)};
  for (std::string& port : listMidiPorts())
    names.push_back(std::move(port));
  return names;
}

}  // namespace kanata
