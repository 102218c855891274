// kanata-cli export-pages: one track written as finished score pages, as the image export
// command writes them after its file dialog.

#include <optional>
#include <string>
#include <variant>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/gui_session.h"
#include "cli/layout_options.h"
#include "cli/options.h"
#include "cli/setting_options.h"
#include "core/layout_strings.h"
#include "core/string_table.h"
#include "render/families/notation_renderer.h"
#include "render/families/renderer_set.h"
#include "render/page/image_export_command.h"
#include "render/page/page_export.h"

namespace kanata::cli {

namespace {

constexpr Bilingual kUsage{
    "使い方: kanata-cli export-pages IN.knt OUT.(png|jpg|pdf|svg) --track N [--set FLAG=0|1 ...]\n"
    "       [--paper A4|B4|A3|B5|Letter] [--landscape|--portrait] [--margin MM] [--scale PCT]\n"
    "       [--dpi N] [--measures N] [--break-column M ...] [--break-page M ...]\n",
    "usage: kanata-cli export-pages IN.knt OUT.(png|jpg|pdf|svg) --track N [--set FLAG=0|1 ...]\n"
    "       [--paper A4|B4|A3|B5|Letter] [--landscape|--portrait] [--margin MM] [--scale PCT]\n"
    "       [--dpi N] [--measures N] [--break-column M ...] [--break-page M ...]\n"};

struct ExportPagesOptions {
  std::string_view in;
  std::string_view out;
  std::optional<int32_t> track;
  std::optional<int32_t> dpi;
  AppSettings settings;
  LayoutOverrides layout;
};

// The words after the two paths pass through three takers in turn, each keeping its own words and
// handing on the rest: the --set flags fill settings, the layout options fill layout, and only
// what those two leave reaches parseNamedOptions for --track and --dpi.
std::optional<ExportPagesOptions> parseOptions(std::span<const std::string_view> args,
                                               std::ostream& err) {
  if (args.size() < 2) return std::nullopt;
  ExportPagesOptions options;
  options.in = args[0];
  options.out = args[1];
  const auto settingsTaken =
      takeSettingOptions("export-pages", args.subspan(2), options.settings, err);
  if (!settingsTaken) return std::nullopt;
  const auto rest = takeLayoutOptions("export-pages", *settingsTaken, options.layout, err);
  if (!rest) return std::nullopt;
  const NumberOption numbers[] = {{"--track", &options.track}, {"--dpi", &options.dpi}};
  if (!parseNamedOptions("export-pages", *rest, numbers, {}, err)) return std::nullopt;
  // --track has no default, because the pages are always drawn for one track.
  if (!options.track) {
    err << "kanata-cli export-pages: " << say(text::kRequired, "--track") << '\n';
    return std::nullopt;
  }
  return options;
}

}  // namespace

int commandExportPages(std::span<const std::string_view> args, std::ostream& out,
                       std::ostream& err) {
  const std::optional<ExportPagesOptions> options = parseOptions(args, err);
  if (!options) {
    err << kUsage;
    return kExitUsage;
  }
  const int track = *options->track;
  // loadScoreWithTrack hands back either the score or an exit status it has already reported on
  // err, and that status is returned unchanged.
  std::variant<Score, int> loaded =
      loadScoreWithTrack("export-pages", options->in, track, kUsage, err);
  if (const int* status = std::get_if<int>(&loaded)) return *status;
  const Score& score = std::get<Score>(loaded);
  PageExportOptions exportOptions;
  // Without --dpi, the default dpi of PageExportOptions stands; a given value outside
  // kMinExportDpi..kMaxExportDpi is reported as a failure, not as a usage error.
  if (options->dpi) {
    if (*options->dpi < kMinExportDpi || *options->dpi > kMaxExportDpi) {
      printFailure(err, Failure{kStrLayoutDpi, std::to_string(*options->dpi)});
      return kExitFailure;
    }
    exportOptions.dpi = *options->dpi;
  }
  // The score's own layout, with this run's options over it.
  Result<PrintLayout> layout =
      applyLayoutOverrides(score, storedLayout(options->in, err), options->layout);
  if (!succeeded(layout, err)) return kExitFailure;
  exportOptions.layout = std::move(layout.value());
  const GuiSession gui;
  const RendererSet renderers(false);
  // These are the page renderers (false, the same choice check-layout makes for pages); when
  // forTrack finds none, content stays null.
  const NotationRenderer* renderer = renderers.forTrack(score, track);
  const PageContent* content = renderer == nullptr ? nullptr : renderer->pageContent(score, track);
  const Track& shown = score.tracks[static_cast<std::size_t>(track)];
  // The page-form check runs before the null-content check, so a track kind with no page form is
  // reported as that even when no renderer was found either.
  if (!pageFormFor(shown)) {
    err << "kanata-cli export-pages: " << say(text::kNoPageForm, track, shown.kind) << '\n';
    return kExitFailure;
  }
  if (content == nullptr) {
    err << "kanata-cli export-pages: " << say(text::kPagesNotDrawn, track, shown.kind) << '\n';
    return kExitFailure;
  }
  // The empty braces pass that parameter at its empty value; the report names each file written,
  // which goes to out, and each file that failed with its reason, which goes to err.
  const PageExportReport report = exportPages(*content, score, track, options->settings,
                                              std::string(options->out), {}, exportOptions);
  for (const auto& file : report.written)
    out << file.string() << '\n';
  for (const PageWriteFailure& failure : report.failures) {
    err << "kanata-cli export-pages: " << failure.file.string() << ": " << failure.reason << '\n';
  }
  // Files that were written stay on disk even when others failed; the exit status is success only
  // when the report says ok.
  return report.ok() ? kExitOk : kExitFailure;
}

}  // namespace kanata::cli
