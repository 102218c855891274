// The editor's commands on a long score against the same commands on a short one, in one run:
// placing one note by a click, moving a selection of twenty notes, deleting one note and undoing.
// Each is timed on a 300,000-event score (15 tracks × 20,000) and on a 3,000-event one (15 ×
// 200); the long score's edits should cost about what the short one's do. BM_Memory reports the
// process's resident memory with the long score opened and after twenty single-note edits.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/knt_writer.h"
#include "document/edit_selection.h"
#include "document/grid_edits.h"
#include "document/kanata_doc.h"
#include "score_generator.h"

namespace {

using namespace kanata;

constexpr FileVersion kVersion{2, 4, 4, 3, 1};
constexpr int32_t kNoteRow = 5;

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// The generated score written to a file once per size, so each document opens it as a user
// would.
const std::filesystem::path& scoreFile(int eventsPerTrack) {
  static std::vector<std::pair<int, std::filesystem::path>> files;
  for (const auto& [n, path] : files) {
    if (n == eventsPerTrack) return path;
  }
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kanata_edit_large_" + std::to_string(getpid()) +
                                                "_" + std::to_string(eventsPerTrack) + ".knt");
  {
    const Score score = kanata::testing::generateScore(
        23, {kanata::testing::tracksOfEveryKind(), eventsPerTrack, true, true});
    std::ofstream out(path, std::ios::binary);
    out << writeKntBytes(score, 0, kVersion).value();
  }
  files.emplace_back(eventsPerTrack, path);
  return files.back().second;
}

struct Scene {
  explicit Scene(int eventsPerTrack) {
    if (!doc.open(scoreFile(eventsPerTrack)).ok()) std::abort();
    doc.selectTrack(0);
  }
  // A place in the middle of the piece, on the current track.
  Tick middle() const {
    const auto& events = doc.score().events;
    return events[events.size() / 2].pos;
  }
  // Twenty consecutive objects of the current track around the middle of the piece.
  std::vector<NoteRef> middleNotes(std::size_t n) const {
    const auto& objects = doc.noteObjects();
    std::vector<NoteRef> refs;
    for (std::size_t i = objects.size() / 2; i < objects.size() && refs.size() < n; ++i) {
      if (objects[i].ref.subNote == 0) refs.push_back(objects[i].ref);
    }
    return refs;
  }

  CkanataDoc doc;
  EditSelection selection;
};

void BM_PlaceNote(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  const Tick at = scene.middle() + 1;
  for (auto _ : state) {
    placeNoteByClick(scene.doc, scene.selection, at, kNoteRow);
    state.PauseTiming();
    scene.doc.undo();
    state.ResumeTiming();
  }
}

void BM_MoveTwenty(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<NoteDragEdit> edits;
    for (const NoteRef ref : scene.middleNotes(20)) {
      const ScoreEvent& e = scene.doc.score().events[ref.event];
      edits.push_back({.note = ref, .pos = e.pos + 2, .len = e.len, .row = kNoteRow});
    }
    state.ResumeTiming();
    commitNoteDrag(scene.doc, scene.selection, edits, edits.front().note);
    state.PauseTiming();
    scene.doc.undo();
    state.ResumeTiming();
  }
}

void BM_DeleteNote(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    const NoteRef ref = scene.middleNotes(1).front();
    state.ResumeTiming();
    deleteNoteEvent(scene.doc, scene.selection, ref);
    state.PauseTiming();
    scene.doc.undo();
    state.ResumeTiming();
  }
}

void BM_Undo(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  const Tick at = scene.middle() + 1;
  for (auto _ : state) {
    state.PauseTiming();
    placeNoteByClick(scene.doc, scene.selection, at, kNoteRow);
    state.ResumeTiming();
    scene.doc.undo();
  }
}

// Resident memory of the whole process: with the long score opened, then after twenty edits
// that each place one note (each one undo step; the history keeps the last ten).
void BM_Memory(benchmark::State& state) {
  const std::filesystem::path& file = scoreFile(20'000);
  double opened = 0;
  double edited = 0;
  for (auto _ : state) {
    CkanataDoc doc;
    if (!doc.open(file).ok()) std::abort();
    doc.selectTrack(0);
    opened = residentMegabytes();
    EditSelection selection;
    const Tick at = doc.score().events[doc.score().events.size() / 2].pos;
    for (int i = 0; i < 20; ++i)
      placeNoteByClick(doc, selection, at + i, kNoteRow);
    edited = residentMegabytes();
  }
  state.counters["opened_MB"] = opened;
  state.counters["edited_MB"] = edited;
  state.counters["ratio"] = edited / opened;
}

BENCHMARK(BM_Memory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceNote)->ArgName("per_track")->Arg(200)->Arg(20'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveTwenty)
    ->ArgName("per_track")
    ->Arg(200)
    ->Arg(20'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteNote)
    ->ArgName("per_track")
    ->Arg(200)
    ->Arg(20'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Undo)->ArgName("per_track")->Arg(200)->Arg(20'000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const int n : {200, 20'000})
    std::filesystem::remove(scoreFile(n));
  return 0;
}
