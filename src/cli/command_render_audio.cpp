// kanata-cli render-audio: what playing the score would sound like, rendered offline through the
// built-in synthesizer into a WAV file.

#include <optional>
#include <string>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/practice_options.h"
#include "core/knt_file.h"
#include "midi/audio_render.h"
#include "midi/playback_schedule.h"

namespace kanata::cli {

namespace {

constexpr std::string_view kCommand = "render-audio";
constexpr Bilingual kUsage{
    "使い方: kanata-cli render-audio IN.knt OUT.wav [--soundfont FILE.sf2] [--track N]\n"
    "                               [--from TICK] [--to TICK] [--loop N] [--speed 50..150]\n",
    "usage: kanata-cli render-audio IN.knt OUT.wav [--soundfont FILE.sf2] [--track N]\n"
    "                               [--from TICK] [--to TICK] [--loop N] [--speed 50..150]\n"};

}  // namespace

// Each argument is first offered to the shared practice-option reader; only what it does not take
// is checked here, and an unknown -- option is a usage error.
int commandRenderAudio(std::span<const std::string_view> args, std::ostream&, std::ostream& err) {
  std::vector<std::string_view> files;
  AudioRenderOptions options;
  PlaybackOptions practice;
  std::optional<int32_t> track;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A WAV file has an end, so the loop count is at least 1.
    const OptionRead read = readPracticeOption(kCommand, args, i, practice, 1, err);
    if (read == OptionRead::Bad) {
      err << kUsage;
      return kExitUsage;
    }
    if (read == OptionRead::Read) continue;
    // --soundfont or --track given as the last argument has no value, falls through to the --
    // branch and becomes a usage error.
    if (args[i] == "--soundfont" && i + 1 < args.size()) {
      options.soundFont = std::string(args[++i]);
    } else if (args[i] == "--track" && i + 1 < args.size()) {
      track = parseWholeNumber(kCommand, args[i], args[i + 1], err);
      ++i;
      if (!track) {
        err << kUsage;
        return kExitUsage;
      }
    } else if (args[i].starts_with("--")) {
      err << kUsage;
      return kExitUsage;
    } else {
      files.push_back(args[i]);
    }
  }
  // Two files are needed, the score and the WAV to write, and the practice range must also pass
  // its check.
  if (files.size() != 2 || !checkPracticeRange(kCommand, practice, err)) {
    err << kUsage;
    return kExitUsage;
  }

  // The score is loaded with the program's file version and changed only in memory; the .knt file
  // is never written.
  auto loaded = loadKntFile(std::string(files[0]), programFileVersion());
  if (!succeeded(loaded, err)) return kExitFailure;
  if (track) {
    // One track alone, as a learner hears the part they practise, muted or not.
    if (!checkTrackOption(kCommand, loaded->score, *track, err)) {
      err << kUsage;
      return kExitUsage;
    }
    // The chosen track's sound is set to 1 and every other track's to 0, so it plays even if the
    // file had it muted.
    for (std::size_t t = 0; t < loaded->score.tracks.size(); ++t)
      loaded->score.tracks[t].sound = static_cast<int32_t>(t) == *track ? 1 : 0;
  }
  const PlaybackSchedule schedule = buildPlaybackSchedule(loaded->score, practice);
  // A truncated schedule is only warned about; the shortened audio is still rendered.
  if (schedule.truncated) {
    err << "kanata-cli render-audio: " << text::kRenderTruncated << '\n';
  }
  auto rendered = renderAudio(schedule, std::string(files[1]), options);
  if (!rendered) {
    err << "kanata-cli render-audio: " << rendered.failure().detail << '\n';
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace kanata::cli
