// Conversion and transposition of one long Western-staff track: converting it to shamisen (the
// target whose chords are gathered and sorted) and transposing it, at two lengths, to show the
// cost grows linearly with the notes; the algorithms alone and the commands on a document.

#include "instruments/convert.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <random>

#include "core/score.h"
#include "document/conversion_command.h"
#include "document/kanata_doc.h"
#include "document/transposition_command.h"
#include "instruments/transpose.h"

namespace {

using namespace kanata;

// A staff melody (track 0) of `notes` events, a third of them chord notes at the position of
// the note before, and an empty shamisen track (1) in 本調子.
Score melody(int notes) {
  Score score;
  score.tracks = {Track{.kind = 13}, Track{.kind = 2}};
  score.trackNames = {"melody", "shamisen"};
  TuningEntry shamisen;
  shamisen.track = 1;
  shamisen.base = 3;
  score.tunings = {TuningEntry{}, shamisen};
  std::mt19937 rng(7);
  score.events.reserve(static_cast<std::size_t>(notes));
  Tick pos = 0;
  for (int i = 0; i < notes; ++i) {
    if (rng() % 3 != 0) pos += 8;
    ScoreEvent e;
    e.pos = pos;
    e.len = 8;
    // Pitches 6..33: the shamisen writes them all, and +2 / -2 stays on the staff.
    e.items = {StaffItem{6 + static_cast<int32_t>(rng() % 28)}};
    score.events.push_back(std::move(e));
  }
  return score;
}

void BM_ConvertToShamisen(benchmark::State& state) {
  const Score score = melody(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Conversion c = convert(score, 0, 1);
    benchmark::DoNotOptimize(c.events.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both passes, as the command runs them; alternating the direction keeps the notes in range.
void BM_Transpose(benchmark::State& state) {
  Score score = melody(static_cast<int>(state.range(0)));
  int32_t steps = 2;
  for (auto _ : state) {
    if (!canTranspose(score, 0, steps)) state.SkipWithError("the melody left the staff");
    applyTransposition(score, 0, steps);
    steps = -steps;
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The command as the user runs it on a freshly opened score: the new track, the conversion, the
// merge into the score's event list, the two undo copies and the grid's note objects.
void BM_ConversionCommand(benchmark::State& state) {
  const Score score = melody(static_cast<int>(state.range(0)));
  std::optional<CkanataDoc> doc;
  ConversionRequest request;
  request.sourceTrack = 0;
  request.targetKind = 2;
  request.base = 3;
  for (auto _ : state) {
    state.PauseTiming();
    doc.reset();
    doc.emplace();
    doc->scoreForEdit() = score;
    doc->scoreEdited(true, false);
    state.ResumeTiming();
    const auto done = runConversionCommand(*doc, request);
    if (!done || done->leftOut) state.SkipWithError("the conversion left notes out");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TranspositionCommand(benchmark::State& state) {
  CkanataDoc doc;
  doc.scoreForEdit() = melody(static_cast<int>(state.range(0)));
  doc.scoreEdited(true, false);
  int32_t steps = 2;
  for (auto _ : state) {
    if (!runTranspositionCommand(doc, 0, steps)) state.SkipWithError("the transposition failed");
    steps = -steps;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ConvertToShamisen)->Arg(20'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Transpose)->Arg(20'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConversionCommand)->Arg(20'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranspositionCommand)->Arg(20'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
