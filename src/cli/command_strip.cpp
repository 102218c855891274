// kanata-cli strip: one track's screen strip as the notation pane shows it, as a picture or as
// the drawing calls that make it (the readable form the tests compare).

#include <QImage>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "cli/cli.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/gui_session.h"
#include "cli/options.h"
#include "cli/setting_options.h"
#include "core/safe_file.h"
#include "core/timeline.h"
#include "render/families/notation_renderer.h"
#include "render/families/renderer_set.h"
#include "render/kit/image_file.h"
#include "render/kit/qt_canvas.h"
#include "render/kit/recording_canvas.h"
#include "render/strip/strip_decorations.h"

namespace kanata::cli {

namespace {

constexpr Bilingual kUsage{
    "使い方: kanata-cli strip IN.knt OUT.(png|txt)|- --track N [--from TICK] [--to TICK] [--set "
    "FLAG=0|1 ...]\n",
    "usage: kanata-cli strip IN.knt OUT.(png|txt)|- --track N [--from TICK] [--to TICK] [--set "
    "FLAG=0|1 ...]\n"};

// QPainter's coordinates stop at 16 bits on some paths, and a picture this wide already takes
// 29 MB; a passage of a longer piece is asked for with --from/--to.
constexpr int64_t kMaxPictureWidth = 32767;

// Where the result goes: a PNG picture, a text listing in a file, or the listing on stdout.
enum class StripOutput { Picture, TextFile, Stdout };

// Both paths come first on the command line; settings holds the --set flags passed on to
// drawStrip.
struct StripOptions {
  std::string_view in;
  std::string_view out;
  StripOutput output = StripOutput::Stdout;
  std::optional<int32_t> track;
  std::optional<int32_t> from;
  std::optional<int32_t> to;
  AppSettings settings;
};

// "-" means stdout; otherwise the extension, lower-cased, picks the output, so OUT.PNG is a
// picture, and any other extension, or none, is refused with a message.
std::optional<StripOutput> outputFor(std::string_view out, std::ostream& err) {
  if (out == "-") return StripOutput::Stdout;
  std::string extension = std::filesystem::path(out).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".png") return StripOutput::Picture;
  if (extension == ".txt") return StripOutput::TextFile;
  err << "kanata-cli strip: " << say(text::kStripOutput, out) << '\n';
  return std::nullopt;
}

std::optional<StripOptions> parseOptions(std::span<const std::string_view> args,
                                         std::ostream& err) {
  // The input and output paths must be the first two arguments; the --set flags are taken out of
  // the rest before the number options are parsed.
  if (args.size() < 2) return std::nullopt;
  StripOptions options;
  options.in = args[0];
  options.out = args[1];
  const std::optional<StripOutput> output = outputFor(options.out, err);
  if (!output) return std::nullopt;
  options.output = *output;
  const auto rest = takeSettingOptions("strip", args.subspan(2), options.settings, err);
  if (!rest) return std::nullopt;
  const NumberOption numbers[] = {
      {"--track", &options.track}, {"--from", &options.from}, {"--to", &options.to}};
  if (!parseNamedOptions("strip", *rest, numbers, {}, err)) return std::nullopt;
  if (!options.track) {
    err << "kanata-cli strip: " << say(text::kRequired, "--track") << '\n';
    return std::nullopt;
  }
  // A negative --from or --to is refused with its name and value; their order is checked later,
  // once the drawing's extent is known.
  for (const auto& [name, tick] : {std::pair{"--from", options.from}, {"--to", options.to}}) {
    if (tick && *tick < 0) {
      err << "kanata-cli strip: " << say(text::kTickNotNegative, name, *tick) << '\n';
      return std::nullopt;
    }
  }
  return options;
}

// The Ticks drawn, from inclusive to exclusive, and whether they are a passage (drawn through
// the renderer's window) or the whole strip.
struct Passage {
  Tick from = 0;
  Tick to = 0;
  bool windowed = false;

  // Positions in strip pixels: the passage's left edge, its width, and the window as clamped pixel
  // bounds at full strip height.
  int64_t left() const { return stripX(from); }
  int64_t width() const { return stripX(to) - stripX(from); }
  Rect window() const { return {clampPx(stripX(from)), 0, clampPx(stripX(to)), kStripHeight}; }
};

std::optional<Passage> passageOf(const StripOptions& options, Tick extent, std::ostream& err) {
  // From defaults to 0 and to defaults to the drawing's extent; the passage is windowed when
  // either was given, so --from 960 alone draws from 960 to the extent through the window.
  Passage passage{options.from.value_or(0), options.to.value_or(extent),
                  options.from || options.to};
  // An empty or reversed passage is refused; when to came from the extent, the message adds the
  // end-of-drawing note, as when --from lies past the end.
  if (passage.from >= passage.to) {
    err << "kanata-cli strip: " << say(text::kFromBeforeTo, passage.from, passage.to)
        << (options.to ? std::string_view() : text::kEndOfDrawing.text()) << '\n';
    return std::nullopt;
  }
  return passage;
}

// The listing goes to stdout for "-", or else to the output file through writeFileSafely, with a
// write failure turned into the failure status.
int writeText(const std::string& listing, const StripOptions& options, std::ostream& out,
              std::ostream& err) {
  if (options.output == StripOutput::Stdout) {
    out << listing;
    return kExitOk;
  }
  const Result<Done> written = writeFileSafely(std::string(options.out), listing);
  if (!written) {
    err << "kanata-cli strip: " << say(text::kCannotWrite, written.failure().detail) << '\n';
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace

int commandStrip(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  const std::optional<StripOptions> options = parseOptions(args, err);
  if (!options) {
    err << kUsage;
    return kExitUsage;
  }
  const int track = *options->track;
  std::variant<Score, int> loaded = loadScoreWithTrack("strip", options->in, track, kUsage, err);
  if (const int* status = std::get_if<int>(&loaded)) return *status;
  const Score& score = std::get<Score>(loaded);
  const Tick extent = drawExtent(score);
  const std::optional<Passage> passage = passageOf(*options, extent, err);
  if (!passage) {
    err << kUsage;
    return kExitUsage;
  }
  const bool picture = options->output == StripOutput::Picture;
  // Only a picture is limited in width; a text listing of any length is written.
  if (picture && passage->width() > kMaxPictureWidth) {
    err << "kanata-cli strip: "
        << say(text::kTooWide, passage->from, passage->to, passage->width(), kMaxPictureWidth)
        << '\n';
    return kExitFailure;
  }

  // As the notation pane draws it: the whole drawing extent wide, strip height high.
  const GuiSession gui;
  const RendererSet renderers(true);
  // With no renderer for the track nothing is drawn, and the command still writes its output and
  // succeeds.
  const NotationRenderer* renderer = renderers.forTrack(score, track);
  // The strip size is always the whole extent, even for a passage; the window and the canvas shift
  // pick the part that is kept.
  const StripSize size{clampPx(stripX(extent)), kStripHeight};
  // A passage of a long score is found by position rather than by reading every event before it.
  const std::optional<StripWindow> window =
      passage->windowed
          ? std::optional(StripWindow(passage->window(), EventSpread::of(score.events)))
          : std::nullopt;
  if (!picture) {
    RecordingCanvas canvas;
    if (renderer != nullptr)
      renderer->drawStrip(canvas, score, track, size, options->settings, window);
    return writeText(canvas.listing(), *options, out, err);
  }
  // The picture is only the passage wide; shifting the canvas left by the passage's left edge puts
  // that edge at x 0, so a passage starting at pixel 1200 draws from the image's left border.
  QImage image(static_cast<int>(passage->width()), kStripHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  if (renderer != nullptr) {
    QtCanvas canvas(image);
    canvas.translate(-clampPx(passage->left()), 0);
    renderer->drawStrip(canvas, score, track, size, options->settings, window);
  }
  const Result<Done> written = saveImageFile(image, std::string(options->out), "PNG");
  if (!written) {
    err << "kanata-cli strip: " << say(text::kCannotWrite, written.failure().detail) << '\n';
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace kanata::cli
