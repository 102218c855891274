// Reading and writing a large score against the cost of merely cutting the same file into lines.
// All three work on the file's bytes in memory, so disk speed does not blur the comparison.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/knt_reader.h"
#include "core/knt_writer.h"
#include "score_generator.h"

namespace {

using namespace kanata;

constexpr FileVersion kVersion{2, 4, 4, 3, 1};

// 15 tracks × 20,000 events.
const Score& bigScore() {
  static const Score score =
      kanata::testing::generateScore(42, {kanata::testing::tracksOfEveryKind(), 20'000, true});
  return score;
}

const std::string& bigFile() {
  static const std::string bytes = writeKntBytes(bigScore(), 0, kVersion).value();
  return bytes;
}

// The baseline: the file cut into one string per line, as a line buffer holds it.
void BM_SplitLines(benchmark::State& state) {
  const std::string& bytes = bigFile();
  for (auto _ : state) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
      std::size_t end = bytes.find('\n', start);
      if (end == std::string::npos) end = bytes.size();
      lines.emplace_back(bytes, start, end - start);
      start = end + 1;
    }
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// Cutting into views only, without copying: the floor of any line-based reader.
void BM_SplitLineViews(benchmark::State& state) {
  const std::string& bytes = bigFile();
  for (auto _ : state) {
    std::vector<std::string_view> lines;
    std::string_view rest = bytes;
    while (!rest.empty()) {
      const std::size_t end = std::min(rest.find('\n'), rest.size());
      lines.push_back(rest.substr(0, end));
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// Heap bytes in use, as the C library counts them.
double heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

void BM_ReadScore(benchmark::State& state) {
  const std::string& bytes = bigFile();
  {
    // What one read score holds on the heap, events and all, per event.
    const double before = heapInUse();
    auto loaded = readKntBytes(bytes, kVersion);
    state.counters["heap_bytes_per_event"] =
        (heapInUse() - before) / static_cast<double>(loaded->score.events.size());
  }
  for (auto _ : state) {
    auto loaded = readKntBytes(bytes, kVersion);
    if (!loaded.ok()) state.SkipWithError("the generated file did not read");
    benchmark::DoNotOptimize(loaded);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.counters["events"] = static_cast<double>(bigScore().events.size());
}

void BM_WriteScore(benchmark::State& state) {
  const Score& score = bigScore();
  for (auto _ : state) {
    auto bytes = writeKntBytes(score, 0, kVersion);
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bigFile().size()));
}

BENCHMARK(BM_SplitLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitLineViews)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadScore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteScore)->Unit(benchmark::kMillisecond);

}  // namespace

// The C library hands the freed heap top back to the kernel between iterations, and whether it
// does depends on where earlier allocations landed; each iteration then pays fresh page faults
// for its whole result or not, which swung the line-splitting baseline alone between 45 and
// 190 ms. Keeping the heap makes every benchmark here measure its own work. Run with
// --keep_trim to see the library's default behaviour.
int main(int argc, char** argv) {
  const bool keepTrim =
      std::find(argv, argv + argc, std::string_view("--keep_trim")) != argv + argc;
  if (!keepTrim) {
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
  }
  argc = static_cast<int>(std::remove(argv, argv + argc, std::string_view("--keep_trim")) - argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
