// Dragging 500 selected notes in the editing grid: every mouse move snaps the dragged note and,
// when it reaches another Tick or row, places every note of the group anew. It runs once per
// mouse move, so it must stay far below a frame. Timed for moves that reach a new place each
// time and for moves that stay within the same Tick and row, and for the whole mouse move in
// the grid pane: the new places and the repaint, which must fit in one frame (16 ms).

#include "app/grid/grid_drag.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/grid/view_edit.h"
#include "core/score.h"
#include "document/edit_selection.h"
#include "document/kanata_doc.h"
#include "qt_benchmark_main.h"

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

// A score of 2000 quarter notes on the template's shakuhachi track spread over 20 rows; the
// 500 in the middle are selected and dragged by one of them.
struct GridScene {
  CkanataDoc doc;
  EditSelection selection;
  CkanataViewEdit view{doc, selection};
  QPoint pressed;
  QImage screen{1600, 700, QImage::Format_RGB32};

  GridScene() {
    const RowTable& rows = doc.rows();
    std::vector<int32_t> noteRows;
    for (std::size_t r = 0; r < rows.rows.size() && noteRows.size() < 20; ++r) {
      if (rows.rows[r].symbolKind == 0 && rows.rows[r].value >= 0)
        noteRows.push_back(static_cast<int32_t>(r));
    }
    const NoteItem blank = defaultItem(itemLayoutOf(doc.currentTrackRecord()));
    std::vector<ScoreEvent> events;
    for (int i = 0; i < 2000; ++i) {
      NoteItem item = blank;
      applyRowToItem(rows.rows[static_cast<std::size_t>(noteRows[i % noteRows.size()])], rows.kind,
                     item);
      events.push_back({.track = 0, .pos = 4 * i, .len = 8, .items = {item}});
    }
    doc.scoreForEdit().events = std::move(events);
    doc.scoreEdited(false, false);
    for (const NoteObject& object : doc.noteObjects()) {
      if (object.ref.event >= 750 && object.ref.event < 1250)
        selection.selectedNotes.push_back(object.ref);
    }
    view.resize(1600, 700);
    view.show();
    // Scrolled so that the dragged note is on screen among the others.
    view.scrollTo({6 * 4 * 1000 - 800, 0});
    const NoteObject& object = doc.noteObjects()[1000];
    pressed =
        QPoint(6 * 4 * 1000 + 20 - view.offset().x(), 14 * object.row + 7 - view.offset().y());
    send(QEvent::MouseButtonPress, pressed, Qt::LeftButton);
  }
  void send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
  }
};

void BM_PaneMovePerMouseMove(benchmark::State& state) {
  GridScene scene;
  if (scene.view.drag() == nullptr) {
    state.SkipWithError("the press did not start a drag");
    return;
  }
  int64_t step = 0;
  for (auto _ : state) {
    ++step;
    const QPoint at = scene.pressed + QPoint(7 * static_cast<int>(step % 60 + 1),
                                             14 * static_cast<int>(step / 4 % 8));
    scene.send(QEvent::MouseMove, at, Qt::LeftButton);
    // The whole pane, not only the area the move dirtied: an upper bound of the frame.
    scene.view.render(&scene.screen);
  }
  if (const char* path = std::getenv("KANATA_BENCH_FRAME"))
    scene.screen.save(QString::fromLocal8Bit(path));
}
BENCHMARK(BM_PaneMovePerMouseMove)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return runQtBenchmarks(argc, argv);
}
