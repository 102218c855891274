// A strip drawn through a window makes exactly the calls of the whole strip whose ink touches
// the window, whatever the window and however the notes before it shaped their marks.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/timeline.h"
#include "render/recording_canvas.h"
#include "render/renderer_set.h"
#include "render/shakuhachi_note_walk.h"
#include "score_generator.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using testing::kStripHeight;
using testing::trackOfKind;

// Both schools, two lyrics tracks, changing signatures, tunings, repeats, and every kind of
// event: single notes of every length, rests, charts, tuplets, chords, comments, breath marks,
// ties and syllables.
Score variedScore(uint32_t seed) {
  std::mt19937 random(seed);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
  Score score = testing::scoreOf({trackOfKind(kKindShakuhachi, 0), trackOfKind(kKindShakuhachi, 1),
                                  trackOfKind(kKindLyrics), trackOfKind(kKindLyrics)},
                                 {}, {{0, 4, 4}, {4, 3, 4}, {8, 6, 8}, {12, 4, 4}});
  score.tunings = {{.track = 0, .pos = 0, .preset = 7, .base = 5},
                   {.track = 1, .pos = 0, .preset = 8, .base = 5},
                   {.track = 0, .pos = 200, .preset = 3, .base = 5}};
  score.repeats = {{.pos = 64, .span = 96, .count = 2}, {.pos = 400, .span = 128, .count = 3}};
  static constexpr Tick kLengths[] = {1, 2, 3, 4, 4, 4, 6, 7, 8, 8, 8, 12, 14, 16, 24, 28, 32};
  for (int32_t track : {0, 1}) {
    for (Tick pos = 0; pos < 700;) {
      const int what = pick(1, 100);
      const Tick len = kLengths[pick(0, std::size(kLengths) - 1)];
      if (what <= 8) {
        score.events.push_back(testing::comment(track, pos, "コメント"));
      } else if (what <= 12) {
        score.events.push_back(testing::eventOf(EventType::Breath, track, pos));
      } else if (what <= 16) {
        score.events.push_back(testing::eventOf(EventType::Tie, track, pos, len));
      } else if (what <= 24) {
        const int n = pick(2, 5);
        std::vector<ShakuhachiItem> items;
        for (int i = 0; i < n; ++i)
          items.push_back({pick(-1, 31), pick(0, 2), 0});
        score.events.push_back(testing::group(track, pos, pick(0, 1) ? 8 : 16, items));
        pos += 8;
      } else {
        const int32_t value = what <= 34 ? -1 : pick(0, 31);
        const int32_t fingering = what >= 96 ? 22111 : 0;
        score.events.push_back(testing::note(track, pos, len, value, pick(0, 2), fingering));
        if (pick(1, 10) == 1) {
          score.events.push_back(testing::note(track, pos, len, pick(0, 31)));  // a chord
        }
        pos += len;
      }
    }
  }
  for (Tick pos = 0; pos < 700; pos += 8) {
    score.events.push_back(testing::lyric(2 + pos % 16 / 8, pos, "はる"));
  }
  std::stable_sort(score.events.begin(), score.events.end(),
                   [](const ScoreEvent& a, const ScoreEvent& b) {
                     return a.pos != b.pos ? a.pos < b.pos : a.track < b.track;
                   });
  return score;
}

std::vector<DrawCall> touching(const std::vector<DrawCall>& calls, const Rect& window) {
  std::vector<DrawCall> kept;
  for (const DrawCall& call : calls) {
    const std::optional<Rect> bounds = inkBounds(call);
    if (bounds && bounds->intersects(window)) kept.push_back(call);
  }
  return kept;
}

void expectWindowsMatch(const Score& score, const std::string& name) {
  const RendererSet set(true);
  const int extentPx = drawExtent(score) * 6;
  std::vector<std::pair<std::string, Rect>> windows{
      {"start", {0, 0, 1600, kStripHeight}},
      {"middle", {2000, 0, 3600, kStripHeight}},
      {"across the second repeat", {2300, 0, 2500, kStripHeight}},
      {"a few columns", {1000, 0, 1003, kStripHeight}},
      {"a band across", {0, 100, 5000, 130}},
      {"over the left edge", {-50, -10, 30, 300}},
      {"past the end", {extentPx + 10, 0, extentPx + 1610, kStripHeight}},
  };
  // Narrow windows sliding along the strip put an edge next to every kind of mark.
  for (int x = -100; x < extentPx + 100; x += 53) {
    windows.push_back({"sliding at " + std::to_string(x), {x, 0, x + 90, kStripHeight}});
  }
  for (int track = 0; track < static_cast<int>(score.tracks.size()); ++track) {
    const NotationRenderer* renderer = set.forTrack(score, track);
    ASSERT_NE(renderer, nullptr);
    for (bool fingering : {false, true}) {
      AppSettings settings;
      settings.shakuhachiFingering = fingering;
      RecordingCanvas whole;
      renderer->drawStrip(whole, score, track, {extentPx, kStripHeight}, settings);
      for (const auto& [where, window] : windows) {
        RecordingCanvas part;
        renderer->drawStrip(part, score, track, {extentPx, kStripHeight}, settings, window);
        EXPECT_EQ(testing::listing(part.calls()), testing::listing(touching(whole.calls(), window)))
            << name << ", track " << track << (fingering ? ", charts" : "") << ", " << where;
      }
    }
  }
}

TEST(StripWindow, WindowedCallsAreTheWholeStripsCallsThatTouchTheWindow) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    expectWindowsMatch(variedScore(seed), "varied score " + std::to_string(seed));
  }
}

TEST(StripWindow, HoldsForCraftedValues) {
  // Every item field anywhere from −1 to 99999: notes off the sheet, odd variants, fingering
  // codes with digits of no hole state; and a few negative lengths.
  testing::GeneratorOptions options;
  options.tracks = {trackOfKind(kKindShakuhachi, 0), trackOfKind(kKindShakuhachi, 1),
                    trackOfKind(kKindShakuhachi, 7), trackOfKind(kKindLyrics)};
  options.eventsPerTrack = 120;
  Score score = testing::generateScore(11, options);
  for (std::size_t i = 0; i < score.events.size(); i += 17)
    score.events[i].len = -40;
  expectWindowsMatch(score, "crafted score");
}

// Everything the walk reads from one group on, group by group.
struct Reading {
  ShakuhachiGroup group;
  std::vector<ShakuhachiItemMarks> items;
  bool operator==(const Reading&) const = default;
};

std::vector<Reading> readFrom(ShakuhachiNoteWalk& walk, const Score& score, int track,
                              std::size_t from) {
  std::vector<Reading> read;
  for (std::size_t i = from; i < score.events.size(); ++i) {
    const ScoreEvent& e = score.events[i];
    if (e.track != track || !isNoteGroup(e.type)) continue;
    Reading r{walk.beginGroup(i), {}};
    for (int item = 0; item < r.group.count; ++item)
      r.items.push_back(walk.nextItem());
    read.push_back(std::move(r));
  }
  return read;
}

TEST(StripWindow, ResumingTheWalkReadsOnAsTheWholeWalkDoes) {
  testing::GeneratorOptions options;
  options.tracks = {trackOfKind(kKindShakuhachi, 0), trackOfKind(kKindShakuhachi, 1)};
  options.eventsPerTrack = 80;
  Score crafted = testing::generateScore(5, options);
  for (std::size_t i = 0; i < crafted.events.size(); i += 13)
    crafted.events[i].len = -12;
  for (const Score& score : {variedScore(1), variedScore(2), crafted}) {
    for (int track : {0, 1}) {
      for (bool fingering : {false, true}) {
        ShakuhachiNoteWalk whole(score, track, fingering);
        const std::vector<Reading> reference = readFrom(whole, score, track, 0);
        std::size_t groupsBefore = 0;
        for (std::size_t end = 0; end <= score.events.size(); ++end) {
          ShakuhachiNoteWalk resumed(score, track, fingering);
          resumed.resumeAt(end);
          const std::vector<Reading> rest = readFrom(resumed, score, track, end);
          ASSERT_EQ(rest.size(), reference.size() - groupsBefore);
          ASSERT_TRUE(std::equal(rest.begin(), rest.end(), reference.begin() + groupsBefore))
              << "track " << track << (fingering ? ", charts" : "") << ", resumed at " << end;
          if (end < score.events.size() && score.events[end].track == track &&
              isNoteGroup(score.events[end].type)) {
            ++groupsBefore;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kanata
