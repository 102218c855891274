// MusicXML import and export of a large score: 15 staff parts of 20,000 notes each. The import
// (reading the file's bytes and importing one part into a document) is timed against parsing
// the same text with pugixml alone, in the same run; the goal is within 3× of the parse.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "document/kanata_doc.h"
#include "exchange/musicxml_import.h"
#include "exchange/musicxml_parts.h"
#include "exchange/musicxml_reader.h"
#include "exchange/musicxml_writer.h"

namespace {

using namespace kanata;

// Lengths of 2 to 16 Ticks, a chord every fifth note, a triplet every seventh.
const Score& largeScore() {
  static const Score score = [] {
    constexpr int32_t kTracks = 15;
    constexpr int32_t kNotesPerTrack = 20'000;
    Score s;
    for (int32_t t = 0; t < kTracks; ++t) {
      s.tracks.push_back(Track{kKindWesternStaff, 0, 0, 0, 1});
      s.trackNames.push_back("staff " + std::to_string(t + 1));
      s.tunings.push_back(TuningEntry{t, 0, 0, 0, {}});
    }
    s.beats.push_back(BeatEntry{0, 4, 4});
    s.tempos.push_back(TempoEntry{});
    std::vector<Tick> pos(kTracks, 0);
    for (int32_t i = 0; i < kNotesPerTrack; ++i) {
      for (int32_t t = 0; t < kTracks; ++t) {
        const Tick len = 2 << ((i + t) % 4);
        ScoreEvent e{.track = t, .pos = pos[static_cast<std::size_t>(t)], .len = len};
        if (i % 7 == 3) {
          e.count = 3;
          for (int32_t k = 0; k < 3; ++k)
            e.items.emplace_back(StaffItem{(i * 5 + t * 7 + k) % 36});
        } else {
          e.items.emplace_back(StaffItem{(i * 5 + t * 7) % 36});
        }
        const bool chord = i % 5 == 4;
        if (!chord) pos[static_cast<std::size_t>(t)] += len;
        s.events.push_back(std::move(e));
      }
    }
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const ScoreEvent& a, const ScoreEvent& b) {
                       return std::tie(a.pos, a.track) < std::tie(b.pos, b.track);
                     });
    return s;
  }();
  return score;
}

const std::string& largeFile() {
  static const std::string text = [] {
    auto written = writeMusicXml(largeScore());
    if (!written) std::abort();
    return std::move(written.value());
  }();
  return text;
}

void BM_PugixmlParseAlone(benchmark::State& state) {
  const std::string& text = largeFile();
  for (auto _ : state) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PugixmlParseAlone)->Unit(benchmark::kMillisecond);

// Reading every part, then importing the first into a document as the command does.
void BM_ImportPart(benchmark::State& state) {
  const std::string& text = largeFile();
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  for (auto _ : state) {
    const auto score = readMusicXml(bytes);
    if (!score) std::abort();
    CkanataDoc doc;
    const auto choice = musicXmlPartChoices(score.value())[0];
    benchmark::DoNotOptimize(importMusicXmlPart(doc, score.value(), choice, 4, false));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ImportPart)->Unit(benchmark::kMillisecond);

void BM_Export(benchmark::State& state) {
  const Score& score = largeScore();
  for (auto _ : state) {
    auto text = writeMusicXml(score);
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(largeFile().size());
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
