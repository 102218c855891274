// kanata-cli play: plays a score in real time until its end or Ctrl+C, through the built-in
// synthesizer, a MIDI port, or nowhere (timing only).

#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/practice_options.h"
#include "core/knt_file.h"
#include "midi/midi_output_open.h"
#include "midi/midi_player.h"
#include "midi/playback_schedule.h"

namespace kanata::cli {

namespace {

// The command name handed to the practice option helpers for their messages.
constexpr std::string_view kCommand = "play";
constexpr Bilingual kUsage{
    "使い方: kanata-cli play IN.knt [--output synth|null|PORT] [--list-outputs]\n"
    "                       [--from TICK] [--to TICK] [--loop N (0: Ctrl+C まで)] [--speed "
    "50..150]\n",
    "usage: kanata-cli play IN.knt [--output synth|null|PORT] [--list-outputs]\n"
    "                       [--from TICK] [--to TICK] [--loop N (0: until Ctrl+C)] [--speed "
    "50..150]\n"};

// Set by the SIGINT handler, read by the loop that waits for the player.
std::atomic<bool> interruptRequested{false};
// The C++ standard defines a store from a signal handler only for lock-free atomics, so the build
// stops on a platform where atomic<bool> would need a lock.
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void onInterrupt(int) {
  interruptRequested.store(true);
}

// Ctrl+C stops the playback instead of the process while it plays.
class InterruptGuard {
 public:
  // The flag is cleared before the handler is installed, so a Ctrl+C left over from an earlier run
  // cannot stop this playback at once; previous_ keeps whatever std::signal returned, which is
  // SIG_ERR if installing failed.
  InterruptGuard() {
    interruptRequested.store(false);
    previous_ = std::signal(SIGINT, onInterrupt);
  }
  ~InterruptGuard() {
    // The earlier handler is put back only when installing succeeded; after SIG_ERR nothing is
    // restored.
    if (previous_ != SIG_ERR) std::signal(SIGINT, previous_);
  }
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

 private:
  void (*previous_)(int) = SIG_ERR;
};

struct PlayOptions {
  std::optional<std::string_view> file;
  std::string_view output = kSynthOutputName;
  bool listOutputs = false;
  PlaybackOptions practice;
};

std::optional<PlayOptions> parseOptions(std::span<const std::string_view> args, std::ostream& err) {
  PlayOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Each word is offered first to readPracticeOption: Bad ends the parse, Read moves on to the
    // next word, and any other result leaves the word to the checks below.
    const OptionRead practice = readPracticeOption(kCommand, args, i, options.practice, 0, err);
    if (practice == OptionRead::Bad) return std::nullopt;
    if (practice == OptionRead::Read) continue;
    // --output takes the next word only when there is one; a trailing --output falls to the
    // starts_with("--") test and becomes a usage error, as does an unknown option or a second
    // file.
    if (args[i] == "--output" && i + 1 < args.size()) {
      options.output = args[++i];
    } else if (args[i] == "--list-outputs") {
      options.listOutputs = true;
    } else if (args[i].starts_with("--") || options.file) {
      return std::nullopt;
    } else {
      options.file = args[i];
    }
  }
  // --list-outputs alone needs no file; otherwise a file is required, and the practice range is
  // checked only after every word has been read.
  if (!options.file && !options.listOutputs) return std::nullopt;
  if (!checkPracticeRange(kCommand, options.practice, err)) return std::nullopt;
  return options;
}

}  // namespace

int commandPlay(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  const std::optional<PlayOptions> options = parseOptions(args, err);
  if (!options) {
    err << kUsage;
    return kExitUsage;
  }
  // Listing comes before any loading, so a file given together with --list-outputs is never
  // opened.
  if (options->listOutputs) {
    for (const std::string& name : listMidiOutputs())
      out << name << '\n';
    return kExitOk;
  }

  auto loaded = loadKntFile(std::string(*options->file), programFileVersion());
  if (!succeeded(loaded, err)) return kExitFailure;
  auto opened = openMidiOutput(options->output);
  if (!opened) {
    err << "kanata-cli play: " << opened.failure().detail << '\n';
    return kExitFailure;
  }
  // A notice from opening the output is only printed, and playback goes on.
  if (!opened->notice.empty()) err << "kanata-cli play: " << opened->notice << '\n';

  PlaybackSchedule schedule = buildPlaybackSchedule(loaded->score, options->practice);
  if (schedule.truncated) err << "kanata-cli play: " << text::kPlayTruncated << '\n';

  // The guard is created just before playback and lives until the return, so Ctrl+C stops only the
  // playback and the earlier handler is back afterwards.
  const InterruptGuard guard;
  MidiPlayer player(std::move(opened->output));
  player.play(std::move(schedule), nullptr);
  // A signal handler may not wake a waiting thread, so the flag is looked at this often.
  constexpr auto kPoll = std::chrono::milliseconds(20);
  // waitUntilFinished is false while playback is still running after kPoll; each false result
  // looks at the flag once, so a Ctrl+C is noticed within about 20 ms.
  while (!player.waitUntilFinished(kPoll)) {
    if (interruptRequested.load()) {
      player.stop();
      err << "kanata-cli play: " << text::kStopped << '\n';
      break;
    }
  }
  // The exit status is success both when the end is reached and after a Ctrl+C.
  return kExitOk;
}

}  // namespace kanata::cli
