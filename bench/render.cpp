// Drawing the shakuhachi (both schools) and the wind families (shinobue, taishogoto,
// hichiriki, ryuteki, sho): (a) one 1600-px window of the screen strip of a 10-minute and of a
// 60-minute track, which must cost about the same however long the piece; (b) exporting a track
// of about 40 pages to PNG against only encoding the same page images. The shakuhachi keeps its
// own hand-written melody and the names BM_StripWindow/minutes/style, BM_ExportPng and
// BM_EncodeOnly; the other families take a plausible generated melody and add their name after
// the benchmark's. Peak memory is reported as the counter "peak_MB" (the process's maximum
// resident set so far).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/score.h"
#include "render/families/notation_renderer.h"
#include "render/families/renderer_set.h"
#include "render/kit/qt_canvas.h"
#include "render/page/page_export.h"
#include "render/page/page_plan.h"
#include "score_generator.h"

namespace {

using namespace kanata;

constexpr Tick kTicksPerMinute = 960;  // at 120 quarters a minute
constexpr int kWindowWidth = 1600;

struct WindFamily {
  std::string_view name;
  InstrumentKind kind;
};
constexpr std::array<WindFamily, 12> kWindFamilies{{
    {"shinobue", kKindShinobue},
    {"taishogoto", kKindTaishogoto},
    {"hichiriki", kKindHichiriki},
    {"ryuteki", kKindRyuteki},
    {"sho", kKindSho},
    {"wadaiko", kKindWadaiko},
    {"sanshin", kKindSanshin},
    {"biwa", kKindBiwa},
    {"koto", kKindKoto},
    {"koto17", kKindKoto17},
    {"narimono", kKindNarimono},
    {"shamisen", kKindShamisen},
}};

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A shakuhachi melody of the given length: quarters, beamed eighth pairs, halves, dotted notes,
// triplets and rests over both registers, with a breath mark now and then.
Score shakuhachiPiece(Tick length, int style) {
  Score score;
  score.info.title = "試奏曲";
  score.info.author = "彼方";
  score.tracks = {Track{.kind = kKindShakuhachi, .style = style}};
  score.trackNames = {"尺八"};
  score.tunings = {TuningEntry{}};
  std::mt19937 rng(11);
  auto note = [&](Tick pos, Tick len, int count) {
    ScoreEvent e;
    e.pos = pos;
    e.len = len;
    e.count = count;
    for (int i = 0; i < count; ++i) {
      const int32_t value = rng() % 9 == 0 ? -1 : static_cast<int32_t>(2 + rng() % 26);
      e.items.emplace_back(ShakuhachiItem{value, 0, 0});
    }
    score.events.push_back(std::move(e));
  };
  for (Tick pos = 0; pos < length;) {
    switch (rng() % 6) {
      case 0:
        note(pos, 4, 1);
        note(pos + 4, 4, 1);
        pos += 8;
        break;
      case 1:
        note(pos, 16, 1);
        pos += 16;
        break;
      case 2:
        note(pos, 8, 3);
        pos += 8;
        break;
      case 3:
        note(pos, 12, 1);
        note(pos + 12, 4, 1);
        pos += 16;
        break;
      default:
        note(pos, 8, 1);
        pos += 8;
        break;
    }
    if (rng() % 16 == 0) {
      ScoreEvent breath;
      breath.pos = pos;
      breath.type = EventType::Breath;
      score.events.push_back(std::move(breath));
    }
  }
  return score;
}

// A melody of the given length for a wind family, as the editor writes one: rests, notes in
// every item layout's ranges, chords, tuplets, comments, breath marks and ties. In 4/4 at 120
// so that a minute is kTicksPerMinute.
Score windPiece(InstrumentKind kind, Tick length) {
  testing::GeneratorOptions options;
  options.tracks = {Track{.kind = kind}};
  // Events move on about 12 Ticks each on average; the tail past length is cut.
  options.eventsPerTrack = length / 4 + 16;
  options.multiLineTexts = false;
  options.plausibleNotes = true;
  Score score = testing::generateScore(static_cast<uint32_t>(kind) + 11, options);
  score.beats = {BeatEntry{}};
  score.tempos = {TempoEntry{}};
  erase_if(score.events, [&](const ScoreEvent& e) { return e.pos >= length; });
  return score;
}

const RendererSet& renderers() {
  static const RendererSet set(true);
  return set;
}

// (a) The window in the middle of the piece, drawn into a pane-sized image.
void stripWindow(benchmark::State& state, const Score& score, Tick length) {
  const NotationRenderer* renderer = renderers().forTrack(score, 0);
  const int left = length * 6 / 2;
  QImage image(kWindowWidth, kStripHeight, QImage::Format_RGB32);
  const AppSettings settings;
  for (auto _ : state) {
    image.fill(Qt::white);
    QtCanvas canvas(image);
    canvas.translate(-left, 0);
    renderer->drawStrip(canvas, score, 0, {kWindowWidth, kStripHeight}, settings,
                        Rect{left, 0, left + kWindowWidth, kStripHeight});
  }
  state.counters["peak_MB"] = peakMegabytes();
}

void BM_StripWindow(benchmark::State& state) {
  const Tick length = static_cast<Tick>(state.range(0)) * kTicksPerMinute;
  stripWindow(state, shakuhachiPiece(length, static_cast<int>(state.range(1))), length);
}
BENCHMARK(BM_StripWindow)
    ->ArgNames({"minutes", "style"})
    ->Args({10, 0})
    ->Args({60, 0})
    ->Args({10, 1})
    ->Args({60, 1})
    ->Unit(benchmark::kMillisecond);

void windStripWindow(benchmark::State& state, InstrumentKind kind) {
  const Tick length = static_cast<Tick>(state.range(0)) * kTicksPerMinute;
  stripWindow(state, windPiece(kind, length), length);
}

// About 40 shakuhachi pages: five columns on page 1, six on every other, 192 Ticks each.
constexpr Tick kFortyPages = (5 + 39 * 6) * 192 - 128;
constexpr int kPagesWanted = 40;

int pageCount(const Score& score) {
  const AppSettings settings;
  const PageContent* content = renderers().forTrack(score, 0)->pageContent(score, 0);
  return planPages(content->frame(score, 0, settings), score, 0, settings).pageCount();
}

// The other families lay out more or less per page: their piece is stretched to about 40 pages.
Score fortyPagePiece(InstrumentKind kind) {
  if (kind == kKindShakuhachi) return shakuhachiPiece(kFortyPages, 0);
  const Score trial = windPiece(kind, kFortyPages);
  const int pages = std::max(1, pageCount(trial));
  return windPiece(kind, static_cast<Tick>(int64_t{kFortyPages} * kPagesWanted / pages));
}

std::filesystem::path benchFolder() {
  auto folder = std::filesystem::temp_directory_path() / "kanata-bench-render";
  std::filesystem::create_directories(folder);
  return folder;
}

// (b) The whole export: layout, drawing and PNG files.
void exportPng(benchmark::State& state, InstrumentKind kind) {
  const Score score = fortyPagePiece(kind);
  const PageContent* content = renderers().forTrack(score, 0)->pageContent(score, 0);
  const AppSettings settings;
  int pages = 0;
  for (auto _ : state) {
    const PageExportReport report =
        exportPages(*content, score, 0, settings, benchFolder() / "export.png");
    pages = static_cast<int>(report.written.size());
    if (!report.ok()) state.SkipWithError("a page was not written");
  }
  state.counters["pages"] = pages;
  state.counters["peak_MB"] = peakMegabytes();
}

// (b) The same pages drawn once beforehand; only the PNG encoding and writing is timed.
void encodeOnly(benchmark::State& state, InstrumentKind kind) {
  const Score score = fortyPagePiece(kind);
  const PageContent* content = renderers().forTrack(score, 0)->pageContent(score, 0);
  const AppSettings settings;
  const PagePlan plan = planPages(content->frame(score, 0, settings), score, 0, settings);
  std::vector<QImage> images;
  for (int page = 0; page < plan.pageCount(); ++page) {
    QImage image(plan.frame.pageWidth, plan.frame.pageHeight, QImage::Format_RGB32);
    {
      QtCanvas canvas(image);  // the painter must be done before the image moves
      drawPage(canvas, plan, page, *content, score, 0, settings);
    }
    images.push_back(std::move(image));
  }
  const auto folder = benchFolder();
  for (auto _ : state) {
    for (std::size_t i = 0; i < images.size(); ++i) {
      const auto file = folder / ("encode_" + std::to_string(i + 1) + ".png");
      if (!images[i].save(QString::fromStdString(file.string()), "PNG")) {
        state.SkipWithError("could not write");
      }
    }
  }
  state.counters["pages"] = static_cast<double>(images.size());
}

void BM_ExportPng(benchmark::State& state) {
  exportPng(state, kKindShakuhachi);
}
BENCHMARK(BM_ExportPng)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EncodeOnly(benchmark::State& state) {
  encodeOnly(state, kKindShakuhachi);
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

// (c) A 60-minute shakuhachi track exported with the default layout (0), with 4 measures a
// column and a column break every 16 measures and a page break every 64 on the same paper (1),
// and the same on B4 at 120 % (2). The layout's own cost shows as 1 against 0; 2 draws pages of
// half again as many pixels.
void BM_ExportLayout(benchmark::State& state) {
  const Score score = shakuhachiPiece(60 * kTicksPerMinute, 0);
  const PageContent* content = renderers().forTrack(score, 0)->pageContent(score, 0);
  const AppSettings settings;
  PageExportOptions options;
  if (state.range(0) > 0) {
    PrintLayout layout;
    layout.measuresPerBand = 4;
    for (int32_t measure = 16; measure < 60 * kTicksPerMinute / 32; measure += 16) {
      (measure % 64 == 0 ? layout.pageBreaks : layout.bandBreaks).push_back(measure);
    }
    if (state.range(0) == 2) {
      layout.paper = Paper::B4;
      layout.scalePercent = 120;
    }
    options.layout = layout;
  }
  int pages = 0;
  for (auto _ : state) {
    const PageExportReport report =
        exportPages(*content, score, 0, settings, benchFolder() / "layout.png", {}, options);
    pages = static_cast<int>(report.written.size());
    if (!report.ok()) state.SkipWithError("a page was not written");
  }
  state.counters["pages"] = pages;
  state.counters["ms_per_page"] =
      benchmark::Counter(pages * static_cast<double>(state.iterations()) / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_ExportLayout)
    ->ArgNames({"layout"})
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The wind families under the same names followed by the family's.
void registerWindFamilies() {
  for (const WindFamily& family : kWindFamilies) {
    const std::string suffix = "/" + std::string(family.name);
    const InstrumentKind kind = family.kind;
    benchmark::RegisterBenchmark(("BM_StripWindow" + suffix).c_str(),
                                 [kind](benchmark::State& s) { windStripWindow(s, kind); })
        ->ArgNames({"minutes"})
        ->Arg(10)
        ->Arg(60)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_ExportPng" + suffix).c_str(),
                                 [kind](benchmark::State& s) { exportPng(s, kind); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark(("BM_EncodeOnly" + suffix).c_str(),
                                 [kind](benchmark::State& s) { encodeOnly(s, kind); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  registerWindFamilies();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(std::filesystem::temp_directory_path() / "kanata-bench-render");
  return 0;
}
