#include "midi/jack_port_output.h"

#include "core/bilingual.h"

namespace kanata::jack_texts {
// "Cannot open the port": the reason follows.
inline constexpr Bilingual kCannotOpen{"MIDIポート {} を開けません: {}",
                                       "cannot open the MIDI port {}: {}"};
inline constexpr Bilingual kOutOfMemory{"メモリが足りません", "out of memory"};
inline constexpr Bilingual kNoServer{"JACKサーバーが動いていません",
                                     "the JACK server is not running"};
inline constexpr Bilingual kNoOutputPort{"JACKが出力ポートを作れませんでした",
                                         "JACK could not make an output port"};
inline constexpr Bilingual kNotStarted{"JACKが開始しませんでした", "JACK would not start it"};
inline constexpr Bilingual kNoSuchPort{"そのJACKポートはありません", "there is no such JACK port"};
inline constexpr Bilingual kRefused{"ポートのプログラムが接続を受け付けませんでした",
                                    "the port's program did not accept the connection"};
inline constexpr Bilingual kWithoutJack{"JACKなしで作られています", "built without JACK"};
}  // namespace kanata::jack_texts

#ifdef KANATA_HAVE_JACK

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "midi/midi_output_quiet.h"

namespace kanata {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kClientName = "Kanata";
constexpr const char* kPortName = "Kanata";
// Each queued message is a length byte and up to three data bytes. 4096 messages per cycle is
// far more than a score sends.
constexpr std::size_t kRecordBytes = 4;
constexpr std::size_t kQueueBytes = 4096 * kRecordBytes;
// Closing waits at most this long for the server to take the last messages: a server that has
// stopped must not hang the program.
constexpr std::chrono::milliseconds kDrainPatience{2000};

struct ClientCloser {
  void operator()(jack_client_t* client) const { jack_client_close(client); }
};
struct QueueFree {
  void operator()(jack_ringbuffer_t* queue) const { jack_ringbuffer_free(queue); }
};

// Polls a condition until it holds or the deadline passes; the server's state can only be read,
// not waited on.
bool waitUntil(Clock::time_point deadline, const std::function<bool()>& ready) {
  while (!ready()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

class JackPortOutput final : public MidiOutput {
 public:
  explicit JackPortOutput(std::string target) : target_(std::move(target)) {}

  ~JackPortOutput() override {
    // The device outlives us; leave nothing sounding on it.
    if (connected_) drain();
    // The real-time thread reads our members; it stops before any of them goes.
    if (client_) jack_deactivate(client_.get());
  }

  JackPortOutput(const JackPortOutput&) = delete;
  JackPortOutput& operator=(const JackPortOutput&) = delete;

  Result<Done> open(std::chrono::milliseconds patience);

  void send(const MidiShortMessage& message) override {
    const std::size_t size = message.size >= 1 && message.size <= 3 ? message.size : 3;
    const std::array<char, kRecordBytes> record{
        static_cast<char>(size), static_cast<char>(message.status),
        static_cast<char>(message.data1), static_cast<char>(message.data2)};
    // The queue takes one writer at a time; a full queue drops the message, as a port that
    // cannot keep up would.
    const std::lock_guard lock(sendMutex_);
    if (jack_ringbuffer_write_space(queue_.get()) >= kRecordBytes)
      jack_ringbuffer_write(queue_.get(), record.data(), record.size());
  }

  std::string name() const override { return target_; }

 private:
  // Sends every channel's all-notes-off and waits, bounded, until they have left.
  void drain() {
    for (uint8_t channel = 0; channel < 16; ++channel)
      send({static_cast<uint8_t>(0xB0 | channel), 123, 0, 3});
    // Only once the queue is empty and a later cycle has begun has the cycle that carried the
    // last messages ended for every client, the listener included.
    const auto deadline = Clock::now() + kDrainPatience;
    if (waitUntil(deadline, [&] { return jack_ringbuffer_read_space(queue_.get()) == 0; })) {
      const uint64_t seen = cycles_.load(std::memory_order_acquire);
      waitUntil(deadline, [&] { return cycles_.load(std::memory_order_acquire) > seen; });
    }
  }

  // The server's real-time thread: moves every queued message into this cycle's port buffer.
  static int process(jack_nframes_t frames, void* arg) {
    auto& self = *static_cast<JackPortOutput*>(arg);
    void* buffer = jack_port_get_buffer(self.port_, frames);
    jack_midi_clear_buffer(buffer);
    std::array<char, kRecordBytes> record{};
    while (jack_ringbuffer_peek(self.queue_.get(), record.data(), record.size()) == record.size()) {
      const auto size = static_cast<std::size_t>(record[0]);
      // A full port buffer keeps the rest for the next cycle, in order.
      if (jack_midi_event_write(buffer, 0, reinterpret_cast<jack_midi_data_t*>(&record[1]), size) !=
          0)
        break;
      jack_ringbuffer_read_advance(self.queue_.get(), record.size());
    }
    self.cycles_.fetch_add(1, std::memory_order_release);
    return 0;
  }

  std::string target_;
  std::unique_ptr<jack_ringbuffer_t, QueueFree> queue_{jack_ringbuffer_create(kQueueBytes)};
  // Declared after the queue, so that the client closes before the queue goes.
  std::unique_ptr<jack_client_t, ClientCloser> client_;
  jack_port_t* port_ = nullptr;  // owned by the client
  bool connected_ = false;
  std::atomic<uint64_t> cycles_{0};
  std::mutex sendMutex_;
};

Result<Done> JackPortOutput::open(std::chrono::milliseconds patience) {
  using namespace jack_texts;
  const auto cannot = [&](std::string_view why) { return fillText(kCannotOpen, {target_, why}); };
  if (!queue_) return Failure{0, cannot(kOutOfMemory)};
  jack_status_t status{};
  client_.reset(jack_client_open(kClientName, JackNoStartServer, &status));
  if (!client_) return Failure{0, cannot(kNoServer)};
  jack_set_process_callback(client_.get(), &JackPortOutput::process, this);
  port_ = jack_port_register(client_.get(), kPortName, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
  if (!port_) return Failure{0, cannot(kNoOutputPort)};
  if (jack_activate(client_.get()) != 0) return Failure{0, cannot(kNotStarted)};

  const auto deadline = Clock::now() + patience;
  const char* ours = jack_port_name(port_);
  bool requested = false;
  bool gone = false;
  // The server refuses the connection while the target's client has its port but is not yet
  // active, so a listener that is still starting is asked again.
  waitUntil(deadline, [&] {
    if (!jack_port_by_name(client_.get(), target_.c_str())) return gone = true;
    const int rc = jack_connect(client_.get(), ours, target_.c_str());
    return requested = rc == 0 || rc == EEXIST;
  });
  if (gone) return Failure{0, cannot(kNoSuchPort)};
  // The graph changes at the start of a cycle; until then a message would go nowhere.
  if (!requested ||
      !waitUntil(deadline, [&] { return jack_port_connected_to(port_, target_.c_str()) > 0; }))
    return Failure{0, cannot(kRefused)};
  connected_ = true;
  return Done{};
}

}  // namespace

Result<std::unique_ptr<MidiOutput>> openJackMidiPort(const std::string& target,
                                                     std::chrono::milliseconds patience) {
  quietSoundLibraryDiagnostics();
  auto output = std::make_unique<JackPortOutput>(target);
  if (auto opened = output->open(patience); !opened) return opened.failure();
  return std::unique_ptr<MidiOutput>(std::move(output));
}

}  // namespace kanata

#else

namespace kanata {

Result<std::unique_ptr<MidiOutput>> openJackMidiPort(const std::string& target,
                                                     std::chrono::milliseconds) {
  return Failure{0, fillText(jack_texts::kCannotOpen, {target, jack_texts::kWithoutJack})};
}

}  // namespace kanata

#endif
