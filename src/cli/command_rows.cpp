// kanata-cli rows: the editing grid's rows for one notation, with the MIDI note each row sounds
// under a tuning, one tab-separated line per row.

#include <optional>
#include <string>
#include <system_error>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "instruments/catalogue.h"
#include "instruments/pitch.h"
#include "instruments/row_table.h"
#include "instruments/tuning_tables.h"

namespace kanata::cli {

namespace {

constexpr Bilingual kUsage{
    "使い方: kanata-cli rows --kind K [--sub S] [--style S] [--preset P] [--base B]\n",
    "usage: kanata-cli rows --kind K [--sub S] [--style S] [--preset P] [--base B]\n"};

// Only kind is required; the others fall back to the new-track defaults for the kind and sub.
struct RowsOptions {
  std::optional<int32_t> kind;
  std::optional<int32_t> sub;
  std::optional<int32_t> style;
  std::optional<int32_t> preset;
  std::optional<int32_t> base;
};

// Fills options from the arguments; on a usage error says why on err and gives nullopt.
std::optional<RowsOptions> parseOptions(std::span<const std::string_view> args, std::ostream& err) {
  RowsOptions options;
  const NumberOption numbers[] = {{"--kind", &options.kind},
                                  {"--sub", &options.sub},
                                  {"--style", &options.style},
                                  {"--preset", &options.preset},
                                  {"--base", &options.base}};
  if (!parseNamedOptions("rows", args, numbers, {}, err)) return std::nullopt;
  if (!options.kind) {
    err << "kanata-cli rows: " << say(text::kRequired, "--kind") << '\n';
    return std::nullopt;
  }
  // Kinds run from 0 to kMaxInstrumentKind, both allowed; the message shows the bound and the
  // value given.
  if (*options.kind < 0 || *options.kind > kMaxInstrumentKind) {
    err << "kanata-cli rows: " << say(text::kKindRange, kMaxInstrumentKind, *options.kind) << '\n';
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
  // rowSound decides whether the row sounds at all. A plain row passes sound.t to midiNote, while
  // a chord passes each pipe index from 0 to shoChordPipeCount(sound.v) - 1 in its place and skips
  // pipes with no note, so pipes sounding 69 and 71 give "69+71" and none give "-".
  const RowSound sound = rowSound(row, kind);
  if (!sound.sounds) return "-";
  // Only a sho row whose noteClass is 2 is read as a chord of several pipes.
  if (kind != kKindSho || row.noteClass != 2) {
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
  // Without --sub, a lyrics-pitch kind takes the shamisen kind as its sub and every other kind
  // takes 0.
  const int32_t sub = options->sub.value_or(kind == kKindLyricsPitch ? kKindShamisen : 0);
  // The defaults come from the same kind and sub, so a style or preset left out matches what a new
  // track of that kind would get.
  const NewTrackDefaults defaults = newTrackDefaults(kind, sub, 0);

  // This track and tuning exist only to feed midiNote for the sound column; nothing is saved.
  Track track;
  track.kind = kind;
  track.subKind = sub;
  track.style = options->style.value_or(defaults.track.style);
  TuningEntry tuning;
  tuning.preset = options->preset.value_or(defaults.tuning.preset);
  tuning.base = options->base.value_or(defaults.tuning.base);

  // The rows come from the chosen kind, sub, style and preset.
  const RowTable table = buildRowTable(kind, sub, track.style, tuning.preset);
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const Row& r = table.rows[i];
    // Columns: row index, type as an integer, then the row's fields in order, then the sounding
    // note text, worked out with the table's own kind.
    out << i << '\t' << static_cast<int32_t>(r.type) << '\t' << r.symbolKind << '\t' << r.value
        << '\t' << r.label << '\t' << r.altIndex << '\t' << r.stringNo << '\t' << r.press << '\t'
        << r.rim << '\t' << r.line << '\t' << r.noteClass << '\t' << r.variant << '\t'
        << soundText(r, table.kind, track, tuning) << '\n';
  }
  return kExitOk;
}

}  // namespace kanata::cli
