// kanata-cli import-midi: one entry of a Standard MIDI File added to a score as a new
// Western-staff track, as the import command does after its two dialogs.

#include <optional>
#include <string>
#include <system_error>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "core/string_table.h"
#include "core/text_input_rule.h"
#include "document/kanata_doc.h"
#include "midi/smf_import.h"
#include "midi/smf_import_scan.h"
#include "midi/smf_reader.h"

namespace kanata::cli {

namespace {

constexpr Bilingual kUsage{
    "使い方: kanata-cli import-midi IN.knt FILE.mid OUT.knt [--entry K] [--window R]\n",
    "usage: kanata-cli import-midi IN.knt FILE.mid OUT.knt [--entry K] [--window R]\n"};

struct ImportOptions {
  std::string_view in;
  std::string_view midi;
  std::string_view out;
  std::optional<int32_t> entry;   // the track dialog's line, from 1
  std::optional<int32_t> window;  // the octave dialog's line, 0 to 7
};

std::optional<ImportOptions> parseOptions(std::span<const std::string_view> args,
                                          std::ostream& err) {
  if (args.size() < 3) return std::nullopt;
  ImportOptions options{args[0], args[1], args[2], {}, {}};
  const NumberOption numbers[] = {{"--entry", &options.entry}, {"--window", &options.window}};
  if (!parseNamedOptions("import-midi", args.subspan(3), numbers, {}, err)) return std::nullopt;
  if (options.window && (*options.window < 0 || *options.window >= kMidiWindowCount)) {
    err << "kanata-cli import-midi: "
        << say(text::kTakesRange, "--window", 0, kMidiWindowCount - 1, *options.window) << '\n';
    return std::nullopt;
  }
  return options;
}

}  // namespace

int commandImportMidi(std::span<const std::string_view> args, std::ostream&, std::ostream& err) {
  const std::optional<ImportOptions> options = parseOptions(args, err);
  if (!options) {
    err << kUsage;
    return kExitUsage;
  }
  CkanataDoc doc;
  if (!succeeded(doc.open(std::string(options->in)), err)) return kExitFailure;
  // The command does nothing on a full score, before it asks for a file.
  if (doc.trackCount() >= kMaxTracks) {
    printFailure(err, Failure{kStrTrackLimit, "the score has 15 tracks"});
    return kExitFailure;
  }
  const auto bytes = loadSmfFile(std::string(options->midi));
  if (!succeeded(bytes, err)) return kExitFailure;
  const auto scan = scanMidiFile(bytes.value());
  if (!succeeded(scan, err)) return kExitFailure;

  const int32_t line = options->entry.value_or(1);
  const std::size_t lines = midiTrackChoices(scan.value()).size();
  const auto choice =
      line >= 1 ? midiTrackChoice(scan.value(), static_cast<std::size_t>(line - 1)) : std::nullopt;
  if (!choice) {
    err << "kanata-cli import-midi: " << say(text::kEntryNotListed, line, lines) << '\n';
    return kExitUsage;
  }
  const int32_t window = options->window.value_or(defaultMidiWindow(scan.value(), choice->entry));

  if (!succeeded(importMidiTrack(doc, bytes.value(), *choice, window), err)) return kExitFailure;
  if (!succeeded(doc.saveAs(std::string(options->out)), err)) return kExitFailure;
  // As the MusicXML import does: the result is written, and what was changed is said.
  if (const std::string message = importReplacedMessage(choice->replaced); !message.empty()) {
    err << message << '\n';
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace kanata::cli
