// kanata-cli export-pages: one track written as finished score pages, as the image export
// command writes them after its file dialog.

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "core/knt_file.h"
#include "render/image_export_command.h"
#include "render/notation_renderer.h"
#include "render/page_export.h"
#include "render/renderer_set.h"

namespace kanata::cli {

namespace {

constexpr std::string_view kUsage =
    "usage: kanata-cli export-pages IN.knt OUT.(png|jpg|pdf) --track N [--set FLAG=0|1 ...]\n";

struct ExportPagesOptions {
  std::string_view in;
  std::string_view out;
  std::optional<int32_t> track;
  AppSettings settings;
};

// "PrintTitle=0": a settings value name and 0 or 1.
bool applySetting(std::string_view assignment, AppSettings& settings, std::ostream& err) {
  const std::size_t equals = assignment.find('=');
  const std::string_view name = assignment.substr(0, equals);
  const std::optional<AppSettingField> field = findAppSetting(name);
  if (!field) {
    err << "kanata-cli export-pages: unknown setting \"" << name << "\" (one of";
    for (const AppSettingField& known : kAppSettingFields)
      err << ' ' << known.name;
    err << ")\n";
    return false;
  }
  const std::string_view value =
      equals == std::string_view::npos ? std::string_view() : assignment.substr(equals + 1);
  if (value != "0" && value != "1") {
    err << "kanata-cli export-pages: --set " << name << " takes 0 or 1, not \"" << value << "\"\n";
    return false;
  }
  settings.*(field->flag) = value == "1";
  return true;
}

std::optional<ExportPagesOptions> parseOptions(std::span<const std::string_view> args,
                                               std::ostream& err) {
  if (args.size() < 2) return std::nullopt;
  ExportPagesOptions options;
  options.in = args[0];
  options.out = args[1];
  // --set may come many times, so it is read here and the rest in the usual way.
  std::vector<std::string_view> rest;
  for (std::size_t i = 2; i < args.size(); i += 2) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] != "--set") {
      rest.push_back(args[i]);
      if (hasValue) rest.push_back(args[i + 1]);
    } else if (!hasValue) {
      err << "kanata-cli export-pages: --set needs a value\n";
      return std::nullopt;
    } else if (!applySetting(args[i + 1], options.settings, err)) {
      return std::nullopt;
    }
  }
  const NumberOption numbers[] = {{"--track", &options.track}};
  if (!parseNamedOptions("export-pages", rest, numbers, {}, err)) return std::nullopt;
  if (!options.track) {
    err << "kanata-cli export-pages: --track is required\n";
    return std::nullopt;
  }
  return options;
}

// Fonts and images need a GUI application; without a display it runs off-screen.
class GuiSession {
 public:
  GuiSession() {
    if (QCoreApplication::instance() != nullptr) return;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || *platform == '\0') argc_ = 3;
    app_.emplace(argc_, argv_.data());
  }

 private:
  std::string name_ = "kanata-cli";
  std::string platformOption_ = "-platform";
  std::string offscreen_ = "offscreen";
  // QGuiApplication keeps both for its lifetime.
  std::vector<char*> argv_{name_.data(), platformOption_.data(), offscreen_.data(), nullptr};
  int argc_ = 1;
  std::optional<QGuiApplication> app_;
};

}  // namespace

int commandExportPages(std::span<const std::string_view> args, std::ostream& out,
                       std::ostream& err) {
  const std::optional<ExportPagesOptions> options = parseOptions(args, err);
  if (!options) {
    err << kUsage;
    return kExitUsage;
  }
  auto loaded = loadKntFile(std::string(options->in), programFileVersion());
  if (!loaded) {
    printFailure(err, loaded.failure());
    return kExitFailure;
  }
  const Score& score = loaded->score;
  const int track = *options->track;
  if (!score.hasTrack(track)) {
    err << "kanata-cli export-pages: --track " << track << " is not a track of the score ("
        << score.trackCount() << " tracks, from 0)\n"
        << kUsage;
    return kExitUsage;
  }
  const GuiSession gui;
  const RendererSet renderers(false);
  const NotationRenderer* renderer = renderers.forTrack(score, track);
  const PageContent* content = renderer == nullptr ? nullptr : renderer->pageContent(score, track);
  const Track& shown = score.tracks[static_cast<std::size_t>(track)];
  if (!pageFormFor(shown)) {
    err << "kanata-cli export-pages: track " << track << " (instrument kind " << shown.kind
        << ") has no page form: staff and lyrics tracks are not printed\n";
    return kExitFailure;
  }
  if (content == nullptr) {
    err << "kanata-cli export-pages: the pages of track " << track << " (instrument kind "
        << shown.kind << ") cannot be drawn yet\n";
    return kExitFailure;
  }
  const PageExportReport report =
      exportPages(*content, score, track, options->settings, std::string(options->out));
  for (const auto& file : report.written)
    out << file.string() << '\n';
  for (const PageWriteFailure& failure : report.failures) {
    err << "kanata-cli export-pages: " << failure.file.string() << ": " << failure.reason << '\n';
  }
  return report.ok() ? kExitOk : kExitFailure;
}

}  // namespace kanata::cli
