// Listening to a ten-minute performance: reading and analysing the sound file, cutting it into
// notes, following and judging them. The counter "of_duration" is the time taken as a share of
// the performance's length; it must stay far below 5 %.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/knt_file.h"
#include "listen/practice_session.h"
#include "listen/sound_file.h"
#include "midi/audio_render.h"

namespace {

using namespace kanata;
namespace fs = std::filesystem;

constexpr int32_t kPasses = 14;  // of the shakuhachi's Sakura, 43 s each: ten minutes

// The rendered sound file, the notes expected across every pass with their times in milliseconds,
// and the performance's length; an empty expected list is how a failed setup shows.
struct Performance {
  fs::path wav;
  std::vector<listen::ExpectedNote> expected;
  double seconds = 0;
};

// Built once, on the first call: it loads the example, schedules it looped kPasses times, renders
// that to a WAV and repeats one pass's expected notes for each loop. Any failure returns early
// with the notes empty.
const Performance& tenMinutes() {
  static const Performance performance = [] {
    Performance p;
    auto loaded =
        loadKntFile(fs::path(KANATA_EXAMPLES_DIR) / "sakura_shakuhachi.knt", programFileVersion());
    if (!loaded) return p;
    Score score = loaded.value().score;
    for (std::size_t t = 1; t < score.tracks.size(); ++t)
      score.tracks[t].sound = 0;
    PlaybackOptions options;
    options.loops = kPasses;
    const PlaybackSchedule schedule = buildPlaybackSchedule(score, options);
    // The process id in the name keeps concurrent runs from writing the same file.
    p.wav =
        fs::temp_directory_path() / ("kanata-bench-listen-" + std::to_string(getpid()) + ".wav");
    if (!renderAudio(schedule, p.wav)) return p;
    p.seconds = double(schedule.endMs) / 1000.0;
    const auto pass = listen::expectedNotes(score, 0, {});
    if (!pass) return p;
    // Each pass's share of the schedule, truncated; a 602,000 ms schedule gives 43,000 ms, so a
    // note at 1,200 ms in the pass is expected at 1,200 + 43,000·k.
    const int64_t periodMs = schedule.endMs / kPasses;
    for (int32_t k = 0; k < kPasses; ++k) {
      for (listen::ExpectedNote note : pass.value()) {
        note.ms += periodMs * k;
        p.expected.push_back(note);
      }
    }
    return p;
  }();
  return performance;
}

void BM_ListenToTenMinutes(benchmark::State& state) {
  const Performance& performance = tenMinutes();
  if (performance.expected.empty()) {
    state.SkipWithError("could not render the performance");
    return;
  }
  std::size_t right = 0;
  for (auto _ : state) {
    auto frames = listen::analyseSoundFile(performance.wav);
    if (!frames) {
      state.SkipWithError("could not read the performance");
      return;
    }
    // The whole file is heard before finish(), and only then is the report asked for.
    listen::PracticeSession session(performance.expected, {});
    session.hear(frames.value());
    session.finish();
    const listen::PracticeReport report = session.report(true);
    // Reset each time, so the counter shows the last iteration's count.
    right = 0;
    for (const listen::NoteVerdict& v : report.notes)
      right += v.verdict == listen::Verdict::Right;
  }
  state.counters["seconds_of_music"] = performance.seconds;
  state.counters["notes_right"] = double(right);
  state.counters["notes"] = double(performance.expected.size());
  // Seconds of music times iterations over elapsed time, inverted: elapsed time per second of
  // music, so 6 s spent on 600 s gives 0.01.
  state.counters["of_duration"] =
      benchmark::Counter(performance.seconds, benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_ListenToTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::error_code ignored;
  // The error_code overload keeps a missing file from throwing.
  fs::remove(tenMinutes().wav, ignored);
  return 0;
}
