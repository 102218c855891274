#pragma once
// MIDI ports of the system, listed through RtMidi: an ALSA sequencer port on Linux (and the ports
// of a running JACK server, which are opened through libjack), for hardware and other
// synthesizers.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "midi/midi_output.h"

namespace kanata {

// The output ports there are now, by their full names.
std::vector<std::string> listMidiPorts();

// The index of the port named wanted exactly, else of the one port whose name contains it
// (port names carry client numbers that a user rarely types). Fails when none or several match.
Result<std::size_t> matchPortName(std::span<const std::string> ports, std::string_view wanted);

// Opens the port matchPortName picks. Closing it turns off every note on every channel.
Result<std::unique_ptr<MidiOutput>> openMidiPort(std::string_view wanted);

}  // namespace kanata
