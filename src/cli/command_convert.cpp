// kanata-cli convert: a track written again for another instrument, added as a new track at the
// end of the score, as the conversion command does after its dialogs.

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "core/string_table.h"
#include "document/conversion_command.h"
#include "document/kanata_doc.h"
#include "instruments/catalogue.h"
#include "instruments/convert_octave.h"
#include "instruments/tuning_dialog_model.h"

namespace kanata::cli {

namespace {

constexpr Bilingual kUsage{
    "使い方: kanata-cli convert IN.knt OUT.knt --track N --to KIND [--name NAME] [--preset P] "
    "[--base B] [--octave keep-number|keep-sound|N]\n"
    "  --octave: 音符の音高の番号を保つ（既定、従来の変換）、実際の音の高さを保つ、\n"
    "            または実際の音の高さを N オクターブ（-2..2）動かす\n",
    "usage: kanata-cli convert IN.knt OUT.knt --track N --to KIND [--name NAME] [--preset P] "
    "[--base B] [--octave keep-number|keep-sound|N]\n"
    "  --octave: keep each note's pitch number (the default, as older versions), keep its "
    "sounding\n"
    "            pitch, or move the sounding pitch by N octaves (-2..2)\n"};

// The first string's list of a free koto tuning shows the base one octave up, at item
// base + 12; anything far beyond the list is refused before the sum is taken.
constexpr int32_t kBaseOctaveItem = 12;
constexpr int32_t kFirstStringItemLimit = 1000;

struct ConvertOptions {
  std::string_view in;
  std::string_view out;
  std::optional<int32_t> track;
  std::optional<int32_t> to;
  std::string name;
  std::optional<int32_t> preset;
  std::optional<int32_t> base;
  std::string octaveText;
  OctaveChoice octave = kKeepNumber;
};

std::optional<ConvertOptions> parseOptions(std::span<const std::string_view> args,
                                           std::ostream& err) {
  if (args.size() < 2) return std::nullopt;
  ConvertOptions options;
  options.in = args[0];
  options.out = args[1];
  const NumberOption numbers[] = {{"--track", &options.track},
                                  {"--to", &options.to},
                                  {"--preset", &options.preset},
                                  {"--base", &options.base}};
  const TextOption texts[] = {{"--name", &options.name}, {"--octave", &options.octaveText}};
  if (!parseNamedOptions("convert", args.subspan(2), numbers, texts, err)) return std::nullopt;
  if (!options.track || !options.to) {
    err << "kanata-cli convert: " << say(text::kBothRequired, "--track", "--to") << '\n';
    return std::nullopt;
  }
  if (!options.octaveText.empty()) {
    const std::optional<OctaveChoice> octave = parseOctaveChoice(options.octaveText);
    if (!octave) {
      err << "kanata-cli convert: " << say(text::kOctaveChoice, options.octaveText) << '\n';
      return std::nullopt;
    }
    options.octave = *octave;
  }
  if (!mayConvertTo(*options.to)) {
    err << "kanata-cli convert: " << say(text::kConvertTarget, *options.to) << '\n';
    return std::nullopt;
  }
  return options;
}

// The tuning the dialog would hand back: its defaults for the kind, with the preset and base
// picked as the user would pick them in its lists. nullopt (and why, on err) when the dialog
// does not offer the value.
std::optional<ConversionRequest> tuningChoice(const ConvertOptions& options, std::ostream& err) {
  TuningDialogModel dialog(*options.to, 0);
  // The base first, while the kind's first preset shows the base list: a free koto tuning then
  // starts its strings from it, as when the user sets the base before switching to it.
  const bool baseListTook =
      options.base && dialog.select(kTuningBaseListId, *options.base) != TuningListChange::Ignored;
  if (options.preset &&
      dialog.select(kTuningPresetListId, *options.preset) == TuningListChange::Ignored) {
    err << "kanata-cli convert: "
        << say(text::kNoPreset, *options.to, *options.preset, dialog.presetCount()) << '\n';
    return std::nullopt;
  }
  if (options.base && !baseListTook) {
    // A base outside the base list: a free koto tuning may take it on its first string.
    const int32_t base = *options.base;
    const bool taken = base < kFirstStringItemLimit &&
                       dialog.select(kTuningFirstStringListId, base + kBaseOctaveItem) !=
                           TuningListChange::Ignored;
    if (!taken) {
      err << "kanata-cli convert: " << say(text::kNoBase, *options.to, base) << '\n';
      return std::nullopt;
    }
  }
  TuningEntry entry;
  dialog.apply(entry);
  ConversionRequest request;
  request.preset = entry.preset;
  request.base = entry.base;
  request.custom = entry.custom;
  return request;
}

}  // namespace

int commandConvert(std::span<const std::string_view> args, std::ostream&, std::ostream& err) {
  const std::optional<ConvertOptions> options = parseOptions(args, err);
  if (!options) {
    err << kUsage;
    return kExitUsage;
  }
  std::optional<ConversionRequest> request = tuningChoice(*options, err);
  if (!request) {
    err << kUsage;
    return kExitUsage;
  }

  CkanataDoc doc;
  if (!succeeded(doc.open(std::string(options->in)), err)) return kExitFailure;
  if (!checkTrackOption("convert", doc.score(), *options->track, err)) {
    err << kUsage;
    return kExitUsage;
  }
  request->sourceTrack = *options->track;
  request->targetKind = *options->to;
  request->name = options->name;
  request->octave = options->octave;
  // Asked before the conversion adds its track: what every other choice would leave out.
  const std::vector<OctaveOutcome> outcomes = conversionOutcomes(doc.score(), *request);

  const auto converted = runConversionCommand(doc, *request);
  if (!succeeded(converted, err)) return kExitFailure;
  if (!succeeded(doc.saveAs(std::string(options->out)), err)) return kExitFailure;
  if (converted->leftOut) {
    printFailure(err, Failure{kStrConvertLeftOut, ""});
    for (const LeftOutEntry& entry : converted->leftOutNotes)
      err << leftOutLine(entry) << '\n';
    for (const std::string& line : octaveOutcomeLines(outcomes))
      err << line << '\n';
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace kanata::cli
