// kanata-cli import-musicxml: one part of a MusicXML score added to a score as a new
// Western-staff track (and its lyrics as a lyrics track), as the import command does after its
// dialogs.

#include <algorithm>
#include <optional>
#include <string>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "core/string_table.h"
#include "document/kanata_doc.h"
#include "exchange/musicxml_import.h"
#include "exchange/musicxml_parts.h"
#include "exchange/musicxml_reader.h"
#include "midi/smf_import_scan.h"

namespace kanata::cli {

namespace {

constexpr Bilingual kUsage{
    "使い方: kanata-cli import-musicxml IN.knt FILE.(musicxml|xml|mxl) OUT.knt --part N [--voice "
    "V] [--window R] [--lyrics]\n",
    "usage: kanata-cli import-musicxml IN.knt FILE.(musicxml|xml|mxl) OUT.knt --part N [--voice V] "
    "[--window R] [--lyrics]\n"};

// part and voice hold the numbers as typed, counted from 1; they are turned into from-0 numbers
// only at the lookup against the choices list.
struct ImportOptions {
  std::string_view in;
  std::string_view file;
  std::string_view out;
  std::optional<int32_t> part;    // from 1
  std::optional<int32_t> voice;   // from 1, of the part's voices in the order they appear
  std::optional<int32_t> window;  // 0 to 7
  bool lyrics = false;
};

// --lyrics takes no value, so it is split off first; every other word goes to parseNamedOptions,
// where each option takes a value.
std::optional<ImportOptions> parseOptions(std::span<const std::string_view> args,
                                          std::ostream& err) {
  if (args.size() < 3) return std::nullopt;
  ImportOptions options{args[0], args[1], args[2], {}, {}, {}, false};
  std::vector<std::string_view> named;
  for (const std::string_view arg : args.subspan(3)) {
    if (arg == "--lyrics") {
      options.lyrics = true;
    } else {
      named.push_back(arg);
    }
  }
  const NumberOption numbers[] = {
      {"--part", &options.part}, {"--voice", &options.voice}, {"--window", &options.window}};
  if (!parseNamedOptions("import-musicxml", named, numbers, {}, err)) return std::nullopt;
  if (!options.part) {
    err << "kanata-cli import-musicxml: " << say(text::kRequired, "--part") << '\n';
    return std::nullopt;
  }
  // The window must lie in 0..kMidiWindowCount-1, the same range import-midi checks.
  if (options.window && (*options.window < 0 || *options.window >= kMidiWindowCount)) {
    err << "kanata-cli import-musicxml: "
        << say(text::kTakesRange, "--window", 0, kMidiWindowCount - 1, *options.window) << '\n';
    return std::nullopt;
  }
  return options;
}

}  // namespace

int commandImportMusicXml(std::span<const std::string_view> args, std::ostream&,
                          std::ostream& err) {
  const std::optional<ImportOptions> options = parseOptions(args, err);
  if (!options) {
    err << kUsage;
    return kExitUsage;
  }
  CkanataDoc doc;
  if (!succeeded(doc.open(std::string(options->in)), err)) return kExitFailure;
  // Room is checked before the MusicXML file is read: the import adds one track, or two with
  // --lyrics, so a score one short of kMaxTracks is refused only when --lyrics is given.
  if (doc.trackCount() + (options->lyrics ? 2 : 1) > kMaxTracks) {
    printFailure(err, Failure{kStrTrackLimit, "the score has no room for the imported tracks"});
    return kExitFailure;
  }
  const auto bytes = loadMusicXmlFile(std::string(options->file));
  if (!succeeded(bytes, err)) return kExitFailure;
  const auto score = readMusicXml(bytes.value());
  if (!succeeded(score, err)) return kExitFailure;
  const std::vector<MusicXmlPartChoice> choices = musicXmlPartChoices(score.value());
  const int32_t part = *options->part;
  // The part number is checked against the score's parts, not against the choices, and the message
  // names how many parts there are.
  if (part < 1 || static_cast<std::size_t>(part) > score->parts.size()) {
    err << "kanata-cli import-musicxml: " << say(text::kPartNotListed, part, score->parts.size())
        << '\n';
    return kExitUsage;
  }
  // Without --voice, the part's first voice is taken.
  const int32_t voice = options->voice.value_or(1);
  // Each choice carries a from-0 part and voice, so the typed numbers are lowered by one for the
  // match; for example, --part 2 --voice 3 matches part 1, voice 2.
  const auto chosen = std::find_if(choices.begin(), choices.end(), [&](const auto& c) {
    return c.part == part - 1 && c.voice == voice - 1;
  });
  if (chosen == choices.end()) {
    // When the voice is not listed, the part's first choice supplies the voiceCount shown in the
    // message.
    const auto first = std::find_if(choices.begin(), choices.end(),
                                    [&](const auto& c) { return c.part == part - 1; });
    err << "kanata-cli import-musicxml: "
        << say(text::kVoiceNotListed, voice, part, first->voiceCount) << '\n';
    return kExitUsage;
  }
  const MusicXmlPartChoice& choice = *chosen;
  // Without --window, the default comes from the chosen part and voice.
  const int32_t window = options->window.value_or(defaultMusicXmlWindow(choice));
  auto imported = importMusicXmlPart(doc, score.value(), choice, window, options->lyrics);
  if (!succeeded(imported, err)) return kExitFailure;
  if (!succeeded(doc.saveAs(std::string(options->out)), err)) return kExitFailure;
  // As a conversion does: the result is written, and what was left out is said.
  if (const std::string message = musicXmlImportMessage(imported.value()); !message.empty()) {
    err << message << '\n';
    // OUT.knt is already saved at this point, yet any message from the import turns the exit
    // status into a failure.
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace kanata::cli
