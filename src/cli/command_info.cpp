/*
 * Prints a summary of a loaded score as one JSON object on out: its file version, title, author
 * and current track, every track with its kinds, style, sound and name, and the counts of its
 * tunings, beats, tempos, repeats and events.
 */
#include <cstdint>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/json.h"
#include "core/knt_file.h"

namespace kanata::cli {

namespace {

// Builds the tracks array by hand, with each object on its own line indented by four and the
// closing bracket by two, so that it can be added as a raw field; a track with no entry in
// trackNames gets an empty name.
std::string tracksJson(const Score& score) {
  std::string json = "[";
  for (std::size_t i = 0; i < score.tracks.size(); ++i) {
    const Track& t = score.tracks[i];
    json += i == 0 ? "\n    " : ",\n    ";
    json +=
        JsonObject(4)
            .field("index", static_cast<int64_t>(i))
            .field("kind", t.kind)
            .field("subKind", t.subKind)
            .field("playKind", t.playKind)
            .field("style", t.style)
            .field("sound", t.sound)
            .field("name", i < score.trackNames.size() ? std::string_view(score.trackNames[i]) : "")
            .finish();
  }
  // An empty track list gives "[]" on a single line.
  return json + (score.tracks.empty() ? "]" : "\n  ]");
}

}  // namespace

int commandInfo(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << text::kUsage << "kanata-cli info SCORE.knt\n";
    return kExitUsage;
  }
  auto loaded = loadKntFile(std::string(args[0]), programFileVersion());
  if (!succeeded(loaded, err)) return kExitFailure;
  const Score& score = loaded->score;
  const auto count = [](const auto& list) { return static_cast<int64_t>(list.size()); };
  out << JsonObject()
             .field("version", formatFileVersion(loaded->fileVersion))
             .field("title", score.info.title)
             .field("author", score.info.author)
             .field("currentTrack", loaded->currentTrack)
             .rawField("tracks", tracksJson(score))
             .field("tunings", count(score.tunings))
             .field("beats", count(score.beats))
             .field("tempos", count(score.tempos))
             .field("repeats", count(score.repeats))
             .field("events", count(score.events))
             .finish()
      << '\n';
  return kExitOk;
}

}  // namespace kanata::cli
