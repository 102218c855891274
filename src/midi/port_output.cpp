/*
 * Finds the system's MIDI output ports through RtMidi and opens one of them by name. collectPorts
 * makes one RtMidiOut client for each compiled API whose service is present, and records each
 * non-empty port name together with the index of its client and port. listMidiPorts returns those
 * names. openMidiPort matches the wanted name with matchPortName, passes JACK ports to
 * openJackMidiPort, and otherwise opens the port on the same client that listed it, moving that
 * client into a PortOutput. PortOutput sends each message under a mutex, and when it is destroyed
 * it sends All Notes Off on channels 0 to 15.
 */
#include "midi/port_output.h"

#include <RtMidi.h>

#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

#include "core/bilingual.h"
#include "midi/jack_port_output.h"
#include "midi/midi_output_quiet.h"

#ifdef KANATA_HAVE_JACK
#include <jack/jack.h>
#endif

namespace kanata {

namespace {
// Each {} is filled by fillText with the wanted name; matchPortName appends kNoPorts or kPortsAre
// to the kNoPortNamed text.
constexpr Bilingual kNoPortNamed{"「{}」という名前のMIDI出力ポートはありません",
                                 "no MIDI output port is named \"{}\""};
constexpr Bilingual kNoPorts{"（MIDIポートがありません）", " (there are no MIDI ports)"};
constexpr Bilingual kPortsAre{"。ポートは次のとおりです: ", "; the ports are: "};
constexpr Bilingual kSeveralPorts{"「{}」に当たるMIDIポートが複数あります: ",
                                  "\"{}\" names several MIDI ports: "};
constexpr Bilingual kCannotOpenPort{"MIDIポート {} を開けません", "cannot open the MIDI port {}"};
}  // namespace

namespace {

constexpr const char* kClientName = "Kanata";

// Set as each client's error callback, so errors RtMidi reports through the callback are dropped
// here.
void ignoreRtMidiError(RtMidiError::Type, const std::string&, void*) {}

#ifdef KANATA_HAVE_JACK
struct JackClientCloser {
  void operator()(jack_client_t* client) const { jack_client_close(client); }
};

// JackNoStartServer keeps the probe from starting a server just to ask; a null client means no
// server runs, and the unique_ptr closes a probe client at once.
bool jackServerRunning() {
  jack_status_t status{};
  const std::unique_ptr<jack_client_t, JackClientCloser> client(
      jack_client_open("kanata-probe", JackNoStartServer, &status));
  return client != nullptr;
}
#endif

// Asking an API whose service is missing makes RtMidi print and throw, so each is asked only
// when its service is there.
bool apiReachable(RtMidi::Api api) {
  std::error_code ec;
  switch (api) {
    case RtMidi::LINUX_ALSA:
      // The ec overload of exists reports false on error instead of throwing.
      return std::filesystem::exists("/dev/snd/seq", ec);
    case RtMidi::UNIX_JACK:
#ifdef KANATA_HAVE_JACK
      return jackServerRunning();
#else
      return false;
#endif
    case RtMidi::RTMIDI_DUMMY:
    case RtMidi::UNSPECIFIED:
      return false;
    // Compiled APIs not named above are asked without any check.
    default:
      return true;
  }
}

struct PortList {
  std::vector<std::unique_ptr<RtMidiOut>> clients;  // one per reachable API
  std::vector<RtMidi::Api> apis;                    // each client's API
  std::vector<std::string> names;
  // names[k] is port where[k].second of clients[where[k].first]; ports with empty names are
  // skipped in both lists, so the two stay aligned.
  std::vector<std::pair<std::size_t, unsigned>> where;  // client and port index of each name
};

PortList collectPorts() {
  quietSoundLibraryDiagnostics();
  PortList list;
  std::vector<RtMidi::Api> apis;
  RtMidi::getCompiledApi(apis);
  for (const RtMidi::Api api : apis) {
    if (!apiReachable(api)) continue;
    try {
      auto client = std::make_unique<RtMidiOut>(api, kClientName);
      client->setErrorCallback(ignoreRtMidiError, nullptr);
      const unsigned count = client->getPortCount();
      for (unsigned i = 0; i < count; ++i) {
        std::string name = client->getPortName(i);
        if (name.empty()) continue;
        list.names.push_back(std::move(name));
        // The client's index is the position it takes when pushed below, so it is read before the
        // push.
        list.where.emplace_back(list.clients.size(), i);
      }
      // The client is kept even with no ports, because openMidiPort must open a port on the same
      // client that numbered it.
      list.clients.push_back(std::move(client));
      list.apis.push_back(api);
    } catch (const RtMidiError&) {
      // An API that fails to start has no ports to offer.
    }
  }
  return list;
}

class PortOutput final : public MidiOutput {
 public:
  PortOutput(std::unique_ptr<RtMidiOut> port, std::string name)
      : port_(std::move(port)), name_(std::move(name)) {}

  ~PortOutput() override {
    // The device outlives us; leave nothing sounding on it.
    for (uint8_t channel = 0; channel < 16; ++channel)
      send({static_cast<uint8_t>(0xB0 | channel), 123, 0, 3});
  }

  void send(const MidiShortMessage& message) override {
    const unsigned char bytes[3] = {message.status, message.data1, message.data2};
    // A size outside 1..3 falls back to 3, so sendMessage never reads past the three bytes.
    const std::size_t size = message.size >= 1 && message.size <= 3 ? message.size : 3;
    const std::lock_guard lock(mutex_);
    try {
      port_->sendMessage(bytes, size);
    } catch (const RtMidiError&) {
      // A port that has gone away drops the message.
    }
  }

  std::string name() const override { return name_; }

 private:
  std::mutex mutex_;  // RtMidi's ports are not safe to share between threads
  std::unique_ptr<RtMidiOut> port_;
  std::string name_;
};

}  // namespace

std::vector<std::string> listMidiPorts() {
  return collectPorts().names;
}

// An exact name wins even when other names contain wanted. An empty wanted matches only an empty
// name. For example, ports "Synth:0" and "Synth:1" with wanted "Synth" give two containing names,
// so the failure lists both.
Result<std::size_t> matchPortName(std::span<const std::string> ports, std::string_view wanted) {
  for (std::size_t i = 0; i < ports.size(); ++i) {
    if (ports[i] == wanted) return i;
  }
  std::vector<std::size_t> containing;
  if (!wanted.empty()) {
    for (std::size_t i = 0; i < ports.size(); ++i) {
      if (ports[i].find(wanted) != std::string::npos) containing.push_back(i);
    }
  }
  if (containing.size() == 1) return containing.front();

  std::string detail;
  if (containing.empty()) {
    detail = fillText(kNoPortNamed, {wanted});
    // With no ports at all, the message says so instead of listing nothing.
    if (ports.empty()) return Failure{0, detail + std::string(kNoPorts)};
    detail += kPortsAre;
    for (std::size_t i = 0; i < ports.size(); ++i)
      detail += (i ? ", " : "") + ports[i];
    return Failure{0, detail};
  }
  detail = fillText(kSeveralPorts, {wanted});
  for (std::size_t i = 0; i < containing.size(); ++i)
    detail += (i ? ", " : "") + ports[containing[i]];
  return Failure{0, detail};
}

Result<std::unique_ptr<MidiOutput>> openMidiPort(std::string_view wanted) {
  PortList list = collectPorts();
  const auto index = matchPortName(list.names, wanted);
  if (!index) return index.failure();
  const auto [client, port] = list.where[index.value()];
  // RtMidi's JACK output neither checks its connection nor waits for the last messages to leave
  // when it closes, so JACK ports are opened through libjack itself.
  if (list.apis[client] == RtMidi::UNIX_JACK) return openJackMidiPort(list.names[index.value()]);
  // The chosen client is moved out; the list's other clients are destroyed when the function
  // returns.
  std::unique_ptr<RtMidiOut> out = std::move(list.clients[client]);
  try {
    out->openPort(port, kClientName);
  } catch (const RtMidiError&) {
  }
  // Because errors can go to the dropped callback instead of being thrown, success is judged by
  // isPortOpen and not by the catch alone.
  if (!out->isPortOpen()) return Failure{0, fillText(kCannotOpenPort, {list.names[index.value()]})};
  return std::unique_ptr<MidiOutput>(
      std::make_unique<PortOutput>(std::move(out), list.names[index.value()]));
}

}  // namespace kanata
