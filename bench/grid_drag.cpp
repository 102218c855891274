// Dragging 500 selected notes in the editing grid: every mouse move snaps the dragged note and,
// when it reaches another Tick or row, places every note of the group anew. It runs once per
// mouse move, so it must stay far below a frame. Timed for moves that reach a new place each
// time and for moves that stay within the same Tick and row.

#include "app/grid_drag.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "core/score.h"

namespace {

using namespace kanata;

constexpr int kNotes = 500;
constexpr int32_t kRows = 40;

// Quarters and triplets over 20 rows, one event every 8 Ticks; each triplet is three objects.
struct Selection {
  std::vector<ScoreEvent> events;
  std::vector<DragObject> group;

  Selection() {
    events.reserve(kNotes);
    for (int i = 0; static_cast<int>(group.size()) < kNotes; ++i) {
      ScoreEvent e;
      e.pos = 8 * i;
      e.len = 8;
      e.count = i % 4 == 3 ? 3 : 1;
      events.push_back(e);
      for (int32_t k = 0; k < e.count && static_cast<int>(group.size()) < kNotes; ++k) {
        group.push_back({nullptr, k, i % 20});
      }
    }
    // The events no longer move in memory: point the objects at them.
    std::size_t object = 0;
    for (const ScoreEvent& e : events) {
      for (int32_t k = 0; k < e.count && object < group.size(); ++k)
        group[object++].event = &e;
    }
  }
};

void BM_MoveToNewPlace(benchmark::State& state) {
  const Selection selection;
  const GridPoint start{6 * 8 * 120 + 20, 14 * 5 + 7};
  NoteDrag drag(selection.group, kNotes / 2, GridHit::Body, start, kRows);
  int64_t step = 0;
  for (auto _ : state) {
    ++step;
    // 7 px a move: another Tick every time, and another row every few moves.
    const GridPoint p{start.x + 7 * (step % 60 + 1), start.y + 14 * (step / 4 % 8)};
    benchmark::DoNotOptimize(drag.moveTo(p));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveToNewPlace);

void BM_MoveToSamePlace(benchmark::State& state) {
  const Selection selection;
  const GridPoint start{6 * 8 * 120 + 20, 14 * 5 + 7};
  NoteDrag drag(selection.group, kNotes / 2, GridHit::Body, start, kRows);
  drag.moveTo({start.x + 30, start.y});
  int64_t step = 0;
  for (auto _ : state) {
    ++step;
    benchmark::DoNotOptimize(drag.moveTo({start.x + 30 + step % 2, start.y + step % 3}));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveToSamePlace);

}  // namespace

BENCHMARK_MAIN();
