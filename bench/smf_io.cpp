// Standard MIDI File input and output of a large score. The import benchmarks work on the file's
// bytes in memory; midicsv, timed in the same run as the yardstick, reads the same file from the
// page cache and writes its listing to /dev/null. The export benchmark builds the file of a
// score of every kind in memory; csvmidi, building the same file from its listing, is its
// yardstick.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "instruments/catalogue.h"
#include "midi/smf_export.h"
#include "midi/smf_import.h"
#include "midi/smf_import_scan.h"
#include "score_generator.h"

extern char** environ;

namespace {

using namespace kanata;

// --- Import ---

// 15 Western-staff tracks × 20,000 notes, all sounding, so the exported file carries 300,000
// note-on and note-off pairs: chords across the tracks, lengths of 2 to 8 Ticks.
const Score& importScore() {
  static const Score score = [] {
    constexpr int32_t kTracks = 15;
    constexpr int32_t kNotesPerTrack = 20'000;
    Score s;
    for (int32_t t = 0; t < kTracks; ++t) {
      s.tracks.push_back(Track{kMidiImportKind, 0, 0, 0, 1});
      s.trackNames.push_back("staff " + std::to_string(t + 1));
      s.tunings.push_back(TuningEntry{t, 0, 0, 0, {}});
    }
    s.beats.push_back(BeatEntry{0, 4, 4});
    s.tempos.push_back(TempoEntry{});
    s.events.reserve(std::size_t{kTracks} * kNotesPerTrack);
    for (int32_t i = 0; i < kNotesPerTrack; ++i) {
      for (int32_t t = 0; t < kTracks; ++t) {
        ScoreEvent e{.track = t, .pos = i * 8, .len = 2 + 2 * ((i + t) % 4)};
        e.items.emplace_back(StaffItem{(i * 5 + t * 7) % 36});
        s.events.push_back(std::move(e));
      }
    }
    return s;
  }();
  return score;
}

// The score's exported file.
const std::vector<uint8_t>& importFile() {
  static const std::vector<uint8_t> bytes = [] {
    const std::string file = writeSmfBytes(importScore(), true).value();
    return std::vector<uint8_t>(file.begin(), file.end());
  }();
  return bytes;
}

// Reads every event of every chunk: what the track dialog needs.
void BM_ImportScan(benchmark::State& state) {
  const std::vector<uint8_t>& bytes = importFile();
  for (auto _ : state) {
    auto scan = scanMidiFile(bytes);
    if (!scan.ok()) state.SkipWithError("the generated file did not scan");
    benchmark::DoNotOptimize(scan);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// The whole file taken in: the scan, then every entry's notes as score events.
void BM_ImportEveryTrack(benchmark::State& state) {
  const std::vector<uint8_t>& bytes = importFile();
  std::size_t notes = 0;
  for (auto _ : state) {
    auto scan = scanMidiFile(bytes);
    if (!scan.ok()) state.SkipWithError("the generated file did not scan");
    notes = 0;
    for (const MidiTrackChoice& choice : midiTrackChoices(scan.value())) {
      const int32_t window = defaultMidiWindow(scan.value(), choice.entry);
      auto events = importMidiEvents(bytes, choice.entry, window, 0);
      if (!events.ok()) state.SkipWithError("an entry did not import");
      notes += events.ok() ? events->size() : 0;
      benchmark::DoNotOptimize(events);
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.counters["notes"] = static_cast<double>(notes);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

// midicsv turning the same file into its text listing.
void BM_Midicsv(benchmark::State& state) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "kanata-smf-io-bench.mid";
  {
    const std::vector<uint8_t>& bytes = importFile();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  std::string file = path.string();
  std::string program = "midicsv";
  std::string sink = "/dev/null";
  char* argv[] = {program.data(), file.data(), sink.data(), nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawnp(&pid, "midicsv", nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("midicsv is not installed");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("midicsv failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * importFile().size()));
  std::filesystem::remove(path);
}

// --- Export ---

template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};

int32_t fold(int32_t value, int32_t n) {
  return (value % n + n) % n;
}

// The generator's items hold any number up to 99,999, which would leave nearly every note
// silent. Folded into the values the grid offers, most notes sound and every technique rule
// is taken: slides, signs, glissandi, program switches, chords and strokes across strings.
void makePlayable(Score& score) {
  for (TuningEntry& tuning : score.tunings) {
    const int32_t presets =
        tuningPresetDefaults(notationKind(score.tracks[static_cast<std::size_t>(tuning.track)]))
            .count;
    tuning.preset = presets > 0 ? fold(tuning.preset, presets) : 0;
  }
  for (ScoreEvent& event : score.events) {
    for (NoteItem& item : event.items) {
      std::visit(Overloaded{
                     [](ShakuhachiItem& i) { i.note = fold(i.note, 30); },
                     [](ShinobueItem& i) { i.note = fold(i.note, 30); },
                     [](ShamisenItem& i) {
                       i.note = fold(i.note, 25);
                       i.string = 1 + fold(i.string, 3);
                       i.technique = fold(i.technique, 7);
                     },
                     [](KotoItem& i) {
                       i.string =
                           fold(i.string, 5) == 0 ? 51 + fold(i.string, 8) : 1 + fold(i.string, 13);
                       i.raise = fold(i.raise, 3);
                       i.technique = fold(i.technique, 7);
                       i.glissando = fold(i.glissando, 6) == 0 ? 41 + fold(i.glissando, 13) : 0;
                     },
                     [](TaishogotoItem& i) { i.note = fold(i.note, 34); },
                     [](SanshinItem& i) {
                       i.note = fold(i.note, 25);
                       i.string = 1 + fold(i.string, 3);
                       i.technique = fold(i.technique, 8);
                     },
                     [](WadaikoItem& i) {
                       i.stroke = fold(i.stroke, 2);
                       i.hit = fold(i.hit, 2);
                     },
                     [](NarimonoItem& i) { i.line = fold(i.line, 7); },
                     [](BiwaItem& i) {
                       i.note = fold(i.note, 6);
                       i.press = fold(i.press, 3);
                       i.string = 1 + fold(i.string, 4);
                       i.technique = fold(i.technique, 13);
                       i.extent = 1 + fold(i.extent, 4);
                     },
                     [](GagakuWindItem& i) {
                       i.role = 1 + fold(i.role, 2);
                       i.note = fold(i.note, 9);
                       i.sign = fold(i.sign, 3);
                     },
                     [](ShoItem& i) {
                       i.chord = 1 + fold(i.chord, 3);
                       i.note = fold(i.note, i.chord == 2 ? 11 : 17);
                     },
                     [](StaffItem& i) { i.pitch = fold(i.pitch, 60); },
                 },
                 item);
    }
  }
}

// 15 tracks of every kind × 20,000 events.
const Score& exportScore() {
  static const Score score = [] {
    Score s =
        kanata::testing::generateScore(42, {kanata::testing::tracksOfEveryKind(), 20'000, true});
    makePlayable(s);
    return s;
  }();
  return score;
}

const std::string& exportFile() {
  static const std::string bytes = writeSmfBytes(exportScore(), true).value();
  return bytes;
}

void BM_ExportSmf(benchmark::State& state) {
  exportFile();  // the score is generated outside the timing
  for (auto _ : state) {
    auto bytes = writeSmfBytes(exportScore(), true);
    if (!bytes.ok()) state.SkipWithError("the score did not export");
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * exportFile().size()));
  state.counters["events"] = static_cast<double>(exportScore().events.size());
  state.counters["bytes"] = static_cast<double>(exportFile().size());
}

// Runs a program to its end; false when it cannot start or fails.
bool runProgram(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The yardstick for the export: csvmidi writing the same file from midicsv's listing of it.
void BM_Csvmidi(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::string midi = (dir / "kanata-smf-export-bench.mid").string();
  const std::string csv = (dir / "kanata-smf-export-bench.csv").string();
  std::ofstream(midi, std::ios::binary | std::ios::trunc) << exportFile();
  if (!runProgram({"midicsv", midi, csv})) state.SkipWithError("midicsv is not installed");
  for (auto _ : state) {
    if (!runProgram({"csvmidi", csv, "/dev/null"})) {
      state.SkipWithError("csvmidi is not installed or failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * exportFile().size()));
  std::filesystem::remove(midi);
  std::filesystem::remove(csv);
}

BENCHMARK(BM_ImportScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportEveryTrack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Midicsv)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExportSmf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Csvmidi)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
