// kanata-cli transpose: every note of one track moved by one to five semitones, as the
// transposition command does after its dialog.

#include <optional>
#include <string>
#include <system_error>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "document/kanata_doc.h"
#include "document/transposition_command.h"

namespace kanata::cli {

namespace {

constexpr Bilingual kUsage{
    "使い方: kanata-cli transpose IN.knt OUT.knt --track N --steps S   (S: -5..-1 か +1..+5)\n",
    "usage: kanata-cli transpose IN.knt OUT.knt --track N --steps S   (S: -5..-1 or +1..+5)\n"};

// The dialog offers -5 … -1 and +1 … +5 semitones.
constexpr int32_t kMaxSteps = 5;

struct TransposeOptions {
  std::string_view in;
  std::string_view out;
  std::optional<int32_t> track;
  std::optional<int32_t> steps;
};

// The input and output paths must be the first two arguments, and both --track and --steps are
// required.
std::optional<TransposeOptions> parseOptions(std::span<const std::string_view> args,
                                             std::ostream& err) {
  if (args.size() < 2) return std::nullopt;
  TransposeOptions options;
  options.in = args[0];
  options.out = args[1];
  const NumberOption numbers[] = {{"--track", &options.track}, {"--steps", &options.steps}};
  if (!parseNamedOptions("transpose", args.subspan(2), numbers, {}, err)) return std::nullopt;
  if (!options.track || !options.steps) {
    err << "kanata-cli transpose: " << say(text::kBothRequired, "--track", "--steps") << '\n';
    return std::nullopt;
  }
  // Zero steps and anything beyond five either way are refused: 3 and -5 pass, 0 and 6 do not.
  if (*options.steps == 0 || *options.steps < -kMaxSteps || *options.steps > kMaxSteps) {
    err << "kanata-cli transpose: " << say(text::kStepsRange, *options.steps) << '\n';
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
  // The document is opened first because the track can only be checked against its loaded score.
  CkanataDoc doc;
  if (!succeeded(doc.open(std::string(options->in)), err)) return kExitFailure;
  if (!checkTrackOption("transpose", doc.score(), *options->track, err)) {
    err << kUsage;
    return kExitUsage;
  }
  // The transposition works on the open document; if it fails, the run ends before saveAs, so no
  // output file is written.
  if (!succeeded(runTranspositionCommand(doc, *options->track, *options->steps), err))
    return kExitFailure;
  // The changed document is written to the output path through its own saveAs.
  if (!succeeded(doc.saveAs(std::string(options->out)), err)) return kExitFailure;
  return kExitOk;
}

}  // namespace kanata::cli
