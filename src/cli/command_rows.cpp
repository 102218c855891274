// kanata-cli rows: the editing grid's rows for one notation, with the MIDI note each row sounds
// under a tuning, one tab-separated line per row.

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#include "cli/cli.h"
#include "cli/commands.h"
#include "instruments/catalogue.h"
#include "instruments/pitch.h"
#include "instruments/row_table.h"
#include "instruments/tuning_tables.h"

namespace kanata::cli {

namespace {

constexpr std::string_view kUsage =
    "usage: kanata-cli rows --kind K [--sub S] [--style S] [--preset P] [--base B]\n";

struct RowsOptions {
  std::optional<int32_t> kind;
  std::optional<int32_t> sub;
  std::optional<int32_t> style;
  std::optional<int32_t> preset;
  std::optional<int32_t> base;
};

// A whole number in the 32-bit range; says what is wrong with anything else.
std::optional<int32_t> parseNumber(std::string_view option, std::string_view text,
                                   std::ostream& err) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec == std::errc::result_out_of_range && ptr == end) {
    err << "kanata-cli rows: " << option << " " << text << " is out of range\n";
    return std::nullopt;
  }
  if (ec != std::errc() || ptr != end) {
    err << "kanata-cli rows: " << option << " takes a whole number, not \"" << text << "\"\n";
    return std::nullopt;
  }
  return value;
}

std::optional<int32_t>* optionSlot(RowsOptions& options, std::string_view name) {
  if (name == "--kind") return &options.kind;
  if (name == "--sub") return &options.sub;
  if (name == "--style") return &options.style;
  if (name == "--preset") return &options.preset;
  if (name == "--base") return &options.base;
  return nullptr;
}

// Fills options from the arguments; on a usage error says why on err and gives nullopt.
std::optional<RowsOptions> parseOptions(std::span<const std::string_view> args, std::ostream& err) {
  RowsOptions options;
  for (std::size_t i = 0; i < args.size(); i += 2) {
    std::optional<int32_t>* slot = optionSlot(options, args[i]);
    if (!slot) {
      err << "kanata-cli rows: unknown option \"" << args[i] << "\"\n";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      err << "kanata-cli rows: " << args[i] << " needs a value\n";
      return std::nullopt;
    }
    *slot = parseNumber(args[i], args[i + 1], err);
    if (!*slot) return std::nullopt;
  }
  if (!options.kind) {
    err << "kanata-cli rows: --kind is required\n";
    return std::nullopt;
  }
  if (*options.kind < 0 || *options.kind > kMaxInstrumentKind) {
    err << "kanata-cli rows: --kind must be 0.." << kMaxInstrumentKind << ", not " << *options.kind
        << '\n';
    return std::nullopt;
  }
  return options;
}

std::string midiNoteText(std::optional<int32_t> note) {
  return note ? std::to_string(*note) : "-";
}

// The MIDI note the row sounds; a sho chord sounds each of its pipes, joined with "+".
std::string soundText(const Row& row, NotationKind kind, const Track& track,
                      const TuningEntry& tuning) {
  const RowSound sound = rowSound(row, kind);
  if (!sound.sounds) return "-";
  if (kind != 12 || row.noteClass != 2) {
    return midiNoteText(midiNote(track, tuning, sound.v, sound.s, sound.t));
  }
  std::string notes;
  for (int32_t pipe = 0; pipe < shoChordPipeCount(sound.v); ++pipe) {
    const std::optional<int32_t> note = midiNote(track, tuning, sound.v, sound.s, pipe);
    if (!note) continue;
    if (!notes.empty()) notes += '+';
    notes += std::to_string(*note);
  }
  return notes.empty() ? "-" : notes;
}

}  // namespace

int commandRows(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  const std::optional<RowsOptions> options = parseOptions(args, err);
  if (!options) {
    err << kUsage;
    return kExitUsage;
  }
  const InstrumentKind kind = *options->kind;
  const int32_t sub = options->sub.value_or(kind == kKindLyricsPitch ? 2 : 0);
  const NewTrackDefaults defaults = newTrackDefaults(kind, sub, 0);

  Track track;
  track.kind = kind;
  track.subKind = sub;
  track.style = options->style.value_or(defaults.track.style);
  TuningEntry tuning;
  tuning.preset = options->preset.value_or(defaults.tuning.preset);
  tuning.base = options->base.value_or(defaults.tuning.base);

  const RowTable table = buildRowTable(kind, sub, track.style, tuning.preset);
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const Row& r = table.rows[i];
    out << i << '\t' << static_cast<int32_t>(r.type) << '\t' << r.symbolKind << '\t' << r.value
        << '\t' << r.label << '\t' << r.altIndex << '\t' << r.stringNo << '\t' << r.press << '\t'
        << r.rim << '\t' << r.line << '\t' << r.noteClass << '\t' << r.variant << '\t'
        << soundText(r, table.kind, track, tuning) << '\n';
  }
  return kExitOk;
}

}  // namespace kanata::cli
