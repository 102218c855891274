// kanata-cli practice-check: a recorded performance of one track judged note by note against
// the score, as the listening practice judges it live.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/json.h"
#include "cli/options.h"
#include "core/string_table.h"
#include "listen/practice_session.h"

namespace kanata::cli {

namespace {

constexpr std::string_view kCommand = "practice-check";
constexpr Bilingual kUsage{
    "使い方: kanata-cli practice-check IN.knt PERFORMANCE.wav --track N [--from TICK] [--to TICK]\n"
    "                                 [--tolerance CENTS] [--json]\n",
    "usage: kanata-cli practice-check IN.knt PERFORMANCE.wav --track N [--from TICK] [--to TICK]\n"
    "                                 [--tolerance CENTS] [--json]\n"};

// The two files are the score and the recording; every number is optional here, and parseOptions
// rejects a missing track.
struct CheckOptions {
  std::string_view score;
  std::string_view sound;
  std::optional<int32_t> track;
  std::optional<int32_t> from;
  std::optional<int32_t> to;
  std::optional<int32_t> tolerance;
  bool json = false;
};

// Splits the arguments into positional files and named options. --json is the only flag without a
// value; any other word starting with -- takes the next argument as its value, whatever it is, so
// "--track --json" passes "--json" as the track.
std::optional<CheckOptions> parseOptions(std::span<const std::string_view> args,
                                         std::ostream& err) {
  CheckOptions options;
  std::vector<std::string_view> files;
  std::vector<std::string_view> named;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--json") {
      options.json = true;
    } else if (args[i].starts_with("--")) {
      named.push_back(args[i]);
      if (i + 1 < args.size()) named.push_back(args[++i]);
    } else {
      files.push_back(args[i]);
    }
  }
  // Exactly two positional arguments are needed, score first; with any other count no reason is
  // printed here, and the caller prints the usage.
  if (files.size() != 2) return std::nullopt;
  options.score = files[0];
  options.sound = files[1];
  const NumberOption numbers[] = {{"--track", &options.track},
                                  {"--from", &options.from},
                                  {"--to", &options.to},
                                  {"--tolerance", &options.tolerance}};
  if (!parseNamedOptions(kCommand, named, numbers, {}, err)) return std::nullopt;
  if (!options.track) {
    err << "kanata-cli practice-check: " << say(text::kRequired, "--track") << '\n';
    return std::nullopt;
  }
  if (options.from && *options.from < 0) {
    err << "kanata-cli practice-check: " << text::kFromNotNegative << '\n';
    return std::nullopt;
  }
  // The end must come strictly after the start, which counts as 0 when --from is absent: --to 0
  // alone, or --from 480 --to 480, is rejected.
  if (options.to && *options.to <= options.from.value_or(0)) {
    err << "kanata-cli practice-check: " << text::kToAfterFromPlain << '\n';
    return std::nullopt;
  }
  // The tolerance must lie within the judge's bounds, both ends allowed.
  if (options.tolerance && (*options.tolerance < listen::JudgeSettings::kMinTolerance ||
                            *options.tolerance > listen::JudgeSettings::kMaxTolerance)) {
    err << "kanata-cli practice-check: "
        << say(text::kToleranceRange, listen::JudgeSettings::kMinTolerance,
               listen::JudgeSettings::kMaxTolerance)
        << '\n';
    return std::nullopt;
  }
  return options;
}

std::string optionalNumber(const std::optional<int64_t>& value) {
  return value ? std::to_string(*value) : "null";
}

// Builds the object with notes, extra and tempo_percent fields; notes pairs check.expected[i] with
// check.report.notes[i] by index, so the report needs a verdict for each expected note.
std::string jsonReport(const listen::PerformanceCheck& check) {
  std::string notes = "[";
  for (std::size_t i = 0; i < check.expected.size(); ++i) {
    const listen::ExpectedNote& note = check.expected[i];
    const listen::NoteVerdict& verdict = check.report.notes[i];
    // The first note opens on a new line and each later one follows a comma and newline, giving
    // one note per line indented four spaces.
    notes += i == 0 ? "\n" : ",\n";
    notes += "    {\"tick\":" + std::to_string(note.tick) +
             ",\"written\":" + jsonString(note.written) +
             ",\"expected\":" + std::to_string(note.midi) +
             ",\"heard\":" + optionalNumber(verdict.heardMidi) +
             ",\"cents\":" + optionalNumber(verdict.cents) +
             ",\"timing_ms\":" + optionalNumber(verdict.timingMs) +
             ",\"verdict\":" + jsonString(listen::verdictName(verdict.verdict)) + "}";
  }
  // With no expected notes the array is just "[]"; otherwise its bracket closes on its own line
  // indented two spaces.
  notes += check.expected.empty() ? "]" : "\n  ]";
  // Heard notes that match no written note go on one line as {"ms":…,"heard":…} objects.
  std::string extra = "[";
  for (std::size_t i = 0; i < check.report.extra.size(); ++i) {
    extra += i == 0 ? "" : ",";
    extra += "{\"ms\":" + std::to_string(check.report.extra[i].ms) +
             ",\"heard\":" + std::to_string(check.report.extra[i].heardMidi) + "}";
  }
  extra += "]";
  JsonObject object;
  object.rawField("notes", notes);
  object.rawField("extra", extra);
  object.field("tempo_percent", check.report.tempoPercent);
  return object.finish();
}

// A table cell: "-" for an absent value, and with sign a plus on positive values only, so 12
// prints "+12", -7 prints "-7" and 0 prints "0".
std::string cell(const std::optional<int64_t>& value, bool sign) {
  if (!value) return "-";
  return (sign && *value > 0 ? "+" : "") + std::to_string(*value);
}

void printTable(const listen::PerformanceCheck& check, std::ostream& out) {
  out << "measure\tbeat\twritten\texpected\theard\tcents\ttiming_ms\tverdict\n";
  // One counter per verdict, indexed by the verdict's integer value, so every Verdict must convert
  // to 0 through 4.
  int counts[5] = {};
  for (std::size_t i = 0; i < check.expected.size(); ++i) {
    const listen::ExpectedNote& note = check.expected[i];
    const listen::NoteVerdict& verdict = check.report.notes[i];
    ++counts[static_cast<int>(verdict.verdict)];
    out << note.measure << '\t' << note.beat << '\t' << note.written << '\t' << note.midi << '\t'
        << cell(verdict.heardMidi, false) << '\t' << cell(verdict.cents, true) << '\t'
        << cell(verdict.timingMs, true) << '\t' << listen::verdictName(verdict.verdict) << '\n';
  }
  // Extra notes fill only the heard and timing columns, their time going under timing_ms, and are
  // marked extra.
  for (const listen::ExtraNote& extra : check.report.extra)
    out << "-\t-\t-\t-\t" << extra.heardMidi << "\t-\t" << extra.ms << "\textra\n";
  using listen::Verdict;
  // The summary counts right notes, wrong pitches, early and late together, missed notes, then
  // extra notes, followed by a full-width space and the tempo percent.
  out << formatAppString(
             kStrListenSummary,
             {counts[static_cast<int>(Verdict::Right)], counts[static_cast<int>(Verdict::Pitch)],
              counts[static_cast<int>(Verdict::Early)] + counts[static_cast<int>(Verdict::Late)],
              counts[static_cast<int>(Verdict::Missed)],
              static_cast<int>(check.report.extra.size())})
      << "　" << check.report.tempoPercent << "%\n";
}

}  // namespace

int commandPracticeCheck(std::span<const std::string_view> args, std::ostream& out,
                         std::ostream& err) {
  // A parse failure has already given its reason, if it had one, so only the usage follows.
  const std::optional<CheckOptions> options = parseOptions(args, err);
  if (!options) {
    err << kUsage;
    return kExitUsage;
  }
  auto loaded = loadScoreWithTrack(kCommand, options->score, *options->track, kUsage, err);
  // The load gives either an exit status, with its reason already on err, or the score.
  if (const int* status = std::get_if<int>(&loaded)) return *status;
  const Score& score = std::get<Score>(loaded);

  listen::ExpectedRange range;
  // The judged range starts at tick 0 unless --from says otherwise, and without --to it is left
  // open at the end.
  range.from = options->from.value_or(0);
  range.to = options->to;
  listen::JudgeSettings settings;
  settings.toleranceCents = options->tolerance.value_or(listen::JudgeSettings::kDefaultTolerance);
  auto check = listen::checkPerformance(score, *options->track, range, std::string(options->sound),
                                        settings);
  if (!succeeded(check, err)) return kExitFailure;
  if (options->json) {
    out << jsonReport(check.value()) << '\n';
  } else {
    printTable(check.value(), out);
  }
  return kExitOk;
}

}  // namespace kanata::cli
