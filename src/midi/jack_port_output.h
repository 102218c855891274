#pragma once
// A MIDI output to an input port of a running JACK server, through libjack itself. JACK refuses a
// connection to a client that has registered its port but is not yet active, and a message
// queued in the cycle that a connection is made, or just before the port closes, can be lost;
// so opening waits until the connection is live in the server's graph (or says it is not), and
// closing waits until every queued message has left for the port.

#include <chrono>
#include <memory>
#include <string>

#include "core/result.h"
#include "midi/midi_output.h"

namespace kanata {

// How long opening waits for the target's client to accept the connection and for the
// connection to take effect; a listener that is still starting gets this long.
inline constexpr std::chrono::milliseconds kJackConnectPatience{3000};

// Opens an output port of our own and connects it to target, a full JACK port name
// ("client:port"). Fails, with nothing left open, when the server is not running, the port does
// not exist, or the connection is not live within patience.
Result<std::unique_ptr<MidiOutput>> openJackMidiPort(
    const std::string& target, std::chrono::milliseconds patience = kJackConnectPatience);

}  // namespace kanata
