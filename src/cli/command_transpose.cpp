// kanata-cli transpose: every note of one track moved by one to five semitones, as the
// transposition command does after its dialog.

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#include "cli/cli.h"
#include "cli/commands.h"
#include "document/kanata_doc.h"
#include "document/transposition_command.h"

namespace kanata::cli {

namespace {

constexpr std::string_view kUsage =
    "usage: kanata-cli transpose IN.knt OUT.knt --track N --steps S   (S: -5..-1 or +1..+5)\n";

// The dialog offers -5 … -1 and +1 … +5 semitones.
constexpr int32_t kMaxSteps = 5;

struct TransposeOptions {
  std::string_view in;
  std::string_view out;
  std::optional<int32_t> track;
  std::optional<int32_t> steps;
};

std::optional<int32_t> parseNumber(std::string_view option, std::string_view text,
                                   std::ostream& err) {
  std::string_view digits = text;
  if (digits.size() > 1 && digits.front() == '+') digits.remove_prefix(1);
  int32_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  if (ec != std::errc() || ptr != end) {
    err << "kanata-cli transpose: " << option << " takes a whole number, not \"" << text << "\"\n";
    return std::nullopt;
  }
  return value;
}

std::optional<TransposeOptions> parseOptions(std::span<const std::string_view> args,
                                             std::ostream& err) {
  if (args.size() < 2) return std::nullopt;
  TransposeOptions options;
  options.in = args[0];
  options.out = args[1];
  for (std::size_t i = 2; i < args.size(); i += 2) {
    const std::string_view option = args[i];
    std::optional<int32_t>* slot = nullptr;
    if (option == "--track") slot = &options.track;
    if (option == "--steps") slot = &options.steps;
    if (slot == nullptr) {
      err << "kanata-cli transpose: unknown option \"" << option << "\"\n";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      err << "kanata-cli transpose: " << option << " needs a value\n";
      return std::nullopt;
    }
    *slot = parseNumber(option, args[i + 1], err);
    if (!*slot) return std::nullopt;
  }
  if (!options.track || !options.steps) {
    err << "kanata-cli transpose: --track and --steps are required\n";
    return std::nullopt;
  }
  if (*options.steps == 0 || *options.steps < -kMaxSteps || *options.steps > kMaxSteps) {
    err << "kanata-cli transpose: --steps must be -5..-1 or +1..+5, not " << *options.steps << '\n';
    return std::nullopt;
  }
  return options;
}

}  // namespace

int commandTranspose(std::span<const std::string_view> args, std::ostream&, std::ostream& err) {
  const std::optional<TransposeOptions> options = parseOptions(args, err);
  if (!options) {
    err << kUsage;
    return kExitUsage;
  }
  CkanataDoc doc;
  if (auto opened = doc.open(std::string(options->in)); !opened) {
    printFailure(err, opened.failure());
    return kExitFailure;
  }
  if (!doc.score().hasTrack(*options->track)) {
    err << "kanata-cli transpose: --track " << *options->track << " is not a track of the score ("
        << doc.trackCount() << " tracks, from 0)\n"
        << kUsage;
    return kExitUsage;
  }
  if (auto moved = runTranspositionCommand(doc, *options->track, *options->steps); !moved) {
    printFailure(err, moved.failure());
    return kExitFailure;
  }
  if (auto saved = doc.saveAs(std::string(options->out)); !saved) {
    printFailure(err, saved.failure());
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace kanata::cli
