// kanata-cli check-layout: every place on a score's strips or pages where one mark runs into
// another, one line each; the exit status says whether there was any.

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/gui_session.h"
#include "cli/options.h"
#include "core/bilingual.h"
#include "core/file_version.h"
#include "core/knt_file.h"
#include "render/families/renderer_set.h"
#include "render/kit/layout_survey.h"

namespace kanata::cli {

namespace {

constexpr Bilingual kUsage{
    "使い方: kanata-cli check-layout IN.knt [--track N] [--pages] [--strip]\n",
    "usage: kanata-cli check-layout IN.knt [--track N] [--pages] [--strip]\n"};
// The collisions themselves are listed in the drawing calls' own terms, a listing for developers
// like the strip's drawing calls; the verdict under them is the user's.
constexpr Bilingual kNoCollision{"重なりはありません", "no collision"};
constexpr Bilingual kCollisions{"重なりが{}か所あります", "{} collisions"};
constexpr Bilingual kOneCollision{"重なりが1か所あります", "1 collision"};

struct CheckLayoutOptions {
  std::string_view in;
  std::optional<int32_t> track;
  bool pages = false;
  bool strip = false;
};

std::optional<CheckLayoutOptions> parseOptions(std::span<const std::string_view> args,
                                               std::ostream& err) {
  if (args.empty()) return std::nullopt;
  CheckLayoutOptions options;
  options.in = args[0];
  std::vector<std::string_view> rest;
  for (const std::string_view arg : args.subspan(1)) {
    if (arg == "--pages") {
      options.pages = true;
    } else if (arg == "--strip") {
      options.strip = true;
    } else {
      rest.push_back(arg);
    }
  }
  const NumberOption numbers[] = {{"--track", &options.track}};
  if (!parseNamedOptions("check-layout", rest, numbers, {}, err)) return std::nullopt;
  // Neither named: both are checked.
  if (!options.pages && !options.strip) options.pages = options.strip = true;
  return options;
}

}  // namespace

int commandCheckLayout(std::span<const std::string_view> args, std::ostream& out,
                       std::ostream& err) {
  const std::optional<CheckLayoutOptions> options = parseOptions(args, err);
  if (!options) {
    err << kUsage;
    return kExitUsage;
  }
  Score score;
  if (options->track) {
    std::variant<Score, int> loaded =
        loadScoreWithTrack("check-layout", options->in, *options->track, kUsage, err);
    if (const int* status = std::get_if<int>(&loaded)) return *status;
    score = std::move(std::get<Score>(loaded));
  } else {
    auto loaded = loadKntFile(std::string(options->in), programFileVersion());
    if (!succeeded(loaded, err)) return kExitFailure;
    score = std::move(loaded->score);
  }
  const GuiSession gui;
  const AppSettings settings;
  // The strip as the notation pane draws it, the pages as the export prints them.
  const RendererSet stripRenderers(true);
  const RendererSet pageRenderers(false);
  std::vector<LayoutFinding> found;
  const auto check = [&](int track) {
    if (options->strip) {
      for (LayoutFinding& f : surveyStrip(stripRenderers, score, track, settings))
        found.push_back(std::move(f));
    }
    if (options->pages) {
      for (LayoutFinding& f : surveyPages(pageRenderers, score, track, settings))
        found.push_back(std::move(f));
    }
  };
  if (options->track) {
    check(*options->track);
  } else {
    for (int track = 0; track < static_cast<int>(score.tracks.size()); ++track)
      check(track);
  }
  for (const LayoutFinding& f : found)
    out << describe(f) << '\n';
  if (found.empty()) {
    out << kNoCollision << '\n';
    return kExitOk;
  }
  if (found.size() == 1)
    out << kOneCollision << '\n';
  else
    out << say(kCollisions, found.size()) << '\n';
  return kExitFailure;
}

}  // namespace kanata::cli
