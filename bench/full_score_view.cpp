// Scrolling the full-score view: one 1600 × 1000 screen painted after a scroll to a new place,
// every tile drawn afresh, for fifteen dense shakuhachi tracks of one minute and of sixty. The
// sixty-minute piece must cost about the same (within 1.5×) and stay under 400 MB at its peak
// (counter "peak_MB": the process's maximum resident set so far). The first screen after an edit
// (one note placed on the screen) must cost about the same for both lengths too (within 1.5×);
// the first screen after a change that names no place, and a warm screen (tiles cached), are
// timed for comparison.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "app/strips/view_full_score.h"
#include "core/score.h"
#include "document/app_settings.h"
#include "document/kanata_doc.h"
#include "qt_benchmark_main.h"

namespace {

using namespace kanata;

constexpr Tick kTicksPerMinute = 960;  // at 120 quarters a minute
constexpr int kTracks = 15;
constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1000;

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Fifteen shakuhachi melodies of eighths, beamed sixteenths, triplets and chords over both
// registers, both schools, with a breath mark now and then.
Score densePiece(Tick length) {
  Score score;
  std::mt19937 rng(7);
  for (int t = 0; t < kTracks; ++t) {
    score.tracks.push_back(Track{.kind = 0, .style = t % 2});
    score.trackNames.push_back("尺八");
    score.tunings.push_back({.track = t, .pos = 0});
  }
  auto note = [&](int track, Tick pos, Tick len, int count) {
    ScoreEvent e;
    e.track = track;
    e.pos = pos;
    e.len = len;
    e.count = count;
    for (int i = 0; i < count; ++i) {
      const int32_t value = rng() % 9 == 0 ? -1 : static_cast<int32_t>(2 + rng() % 26);
      e.items.emplace_back(ShakuhachiItem{value, 0, 0});
    }
    score.events.push_back(std::move(e));
  };
  for (int t = 0; t < kTracks; ++t) {
    for (Tick pos = 0; pos < length;) {
      switch (rng() % 5) {
        case 0:
          note(t, pos, 2, 1);
          note(t, pos + 2, 2, 1);
          pos += 4;
          break;
        case 1:
          note(t, pos, 8, 3);
          pos += 8;
          break;
        case 2:
          note(t, pos, 4, 1);
          note(t, pos, 4, 1);  // a chord
          pos += 4;
          break;
        default:
          note(t, pos, 4, 1);
          pos += 4;
          break;
      }
      if (rng() % 16 == 0) {
        ScoreEvent breath;
        breath.track = t;
        breath.pos = pos;
        breath.type = EventType::Breath;
        score.events.push_back(std::move(breath));
      }
    }
  }
  std::stable_sort(score.events.begin(), score.events.end(),
                   [](const ScoreEvent& a, const ScoreEvent& b) {
                     return a.pos != b.pos ? a.pos < b.pos : a.track < b.track;
                   });
  return score;
}

// A document holding the piece and a full-score view showing a 1600 × 1000 screen of it.
struct Scene {
  explicit Scene(Tick length) : view(doc, settings) {
    doc.scoreForEdit() = densePiece(length);
    doc.scoreEdited(true, false);
    view.setFrameShape(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    view.resize(kScreenWidth + bar, kScreenHeight + bar);
    view.show();
  }

  // Places spread over the piece, each at the same offset from the tile edges (so every screen
  // needs the same number of tiles whatever the length).
  std::vector<QPoint> places() {
    const int maxX = view.horizontalScrollBar()->maximum();
    const int maxY = view.verticalScrollBar()->maximum();
    std::vector<QPoint> result;
    for (int i = 0; i < 8; ++i) {
      const int x = std::min(maxX / 8 * i / 512 * 512 + 200, maxX);
      result.emplace_back(x, maxY / 7 * i);
    }
    return result;
  }

  void paint() { view.viewport()->render(&screen); }

  AppSettings settings;
  CkanataDoc doc;
  CkanataView view;
  QImage screen{kScreenWidth, kScreenHeight, QImage::Format_RGB32};
};

void BM_ColdScreen(benchmark::State& state) {
  Scene scene(static_cast<Tick>(state.range(0)) * kTicksPerMinute);
  const std::vector<QPoint> places = scene.places();
  // Every track's part of the score is made once, as after any edit; only tiles are cold below.
  for (const QPoint place : places) {
    scene.view.scrollTo(place);
    scene.paint();
  }
  const uint64_t warmUpTiles = scene.view.tilesDrawn();
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.view.redrawAll();  // every tile cold
    scene.view.scrollTo(places[next++ % places.size()]);
    state.ResumeTiming();
    scene.paint();
  }
  state.counters["tiles_per_screen"] = static_cast<double>(scene.view.tilesDrawn() - warmUpTiles) /
                                       static_cast<double>(state.iterations());
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_ColdScreen)->ArgName("minutes")->Arg(1)->Arg(60)->Unit(benchmark::kMillisecond);

// One note placed on the screen, on the third track shown, as a click in the grid does, and the
// first screen after it: the commit, the view's answer to its notice (which tiles the note may
// reach) and the paint drawing those again.
void BM_ScreenAfterEdit(benchmark::State& state) {
  Scene scene(static_cast<Tick>(state.range(0)) * kTicksPerMinute);
  const QPoint place = scene.places()[3];
  scene.view.scrollTo(place);
  ScoreEvent note;
  note.track = place.y() / kStripHeight + 2;
  note.pos = static_cast<Tick>((place.x() + kScreenWidth / 2) / 6) + 1;
  note.len = 2;
  note.items.emplace_back(ShakuhachiItem{12, 0, 0});
  for (auto _ : state) {
    state.PauseTiming();
    if (scene.doc.canUndo()) scene.doc.undo();
    scene.paint();
    state.ResumeTiming();
    scene.doc.queueInsertion(note);
    scene.doc.commit();
    scene.paint();
  }
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_ScreenAfterEdit)->ArgName("minutes")->Arg(1)->Arg(60)->Unit(benchmark::kMillisecond);

// The first screen after a change that names no place (as a whole-score command announces it):
// every tile is drawn again, each strip's part of the score follows the change.
void BM_ScreenAfterWholeChange(benchmark::State& state) {
  Scene scene(static_cast<Tick>(state.range(0)) * kTicksPerMinute);
  const QPoint place = scene.places()[3];
  scene.view.scrollTo(place);
  for (auto _ : state) {
    state.PauseTiming();
    scene.doc.scoreEdited(false, false);
    state.ResumeTiming();
    scene.paint();
  }
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_ScreenAfterWholeChange)
    ->ArgName("minutes")
    ->Arg(1)
    ->Arg(60)
    ->Unit(benchmark::kMillisecond);

void BM_WarmScreen(benchmark::State& state) {
  Scene scene(static_cast<Tick>(state.range(0)) * kTicksPerMinute);
  const QPoint place = scene.places()[3];
  scene.view.scrollTo(place);
  scene.paint();
  for (auto _ : state) {
    scene.view.scrollTo(place + QPoint(6, 0));
    scene.paint();
    scene.view.scrollTo(place);
    scene.paint();
  }
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_WarmScreen)->ArgName("minutes")->Arg(1)->Arg(60)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runQtBenchmarks(argc, argv);
}
