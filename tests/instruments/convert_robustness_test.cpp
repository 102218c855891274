// Scores as a file may hold them: any value in any field, tunings outside their tables, chords
// of thousands of notes. Conversion and transposition stay inside their tables, write only
// items of the target's layout and take time in proportion to the notes.

#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "core/knt_items.h"
#include "instruments/catalogue.h"
#include "instruments/convert.h"
#include "instruments/transpose.h"
#include "score_generator.h"

namespace kanata {
namespace {

// Mostly values near the tables, some at the ends of the integer range.
int32_t wildValue(std::mt19937& rng) {
  static constexpr int32_t kExtremes[] = {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX, -1000};
  if (rng() % 10 == 0) return kExtremes[rng() % std::size(kExtremes)];
  return static_cast<int32_t>(rng() % 44) - 2;
}

Score wildScore(uint32_t seed) {
  std::mt19937 rng(seed);
  Score score = testing::generateScore(seed, {testing::tracksOfEveryKind(), 60, false});
  for (ScoreEvent& e : score.events) {
    for (NoteItem& item : e.items) {
      std::visit(
          [&](auto& fields) {
            using Item = std::decay_t<decltype(fields)>;
            for (auto member : ItemFileFields<Item>::ints)
              fields.*member = wildValue(rng);
          },
          item);
    }
  }
  for (TuningEntry& t : score.tunings) {
    if (rng() % 4 == 0) t.preset = wildValue(rng);
    if (rng() % 4 == 0) t.base = wildValue(rng);
    if (rng() % 4 == 0) t.custom.resize(rng() % 14, wildValue(rng));
  }
  return score;
}

TEST(ConvertRobustness, AnyFieldValueConvertsAndTransposesSafely) {
  for (uint32_t seed = 0; seed < 12; ++seed) {
    const Score score = wildScore(seed);
    const auto tracks = static_cast<int32_t>(score.tracks.size());
    for (int32_t source = 0; source < tracks; ++source) {
      for (int32_t target = 0; target < tracks; ++target) {
        const Conversion c = convert(score, source, target);
        const Track& t = score.tracks[static_cast<std::size_t>(target)];
        if (!mayConvertTo(t.kind)) {
          EXPECT_TRUE(c.events.empty());
        }
        for (const ScoreEvent& e : c.events) {
          ASSERT_EQ(e.track, target);
          ASSERT_FALSE(e.items.empty());
          for (const NoteItem& item : e.items) {
            ASSERT_EQ(layoutOf(item), itemLayoutOf(t));
          }
        }
      }
      for (int32_t steps = -5; steps <= 5; ++steps) {
        Score moved = score;
        if (canTranspose(moved, source, steps)) applyTransposition(moved, source, steps);
        for (const ScoreEvent& e : moved.events) {
          for (const NoteItem& item : e.items)
            ASSERT_EQ(layoutOf(item),
                      itemLayoutOf(moved.tracks[static_cast<std::size_t>(e.track)]));
        }
      }
    }
  }
}

TEST(ConvertRobustness, AChordOfThousandsOfNotesIsWrittenWhole) {
  // A file may stack any number of notes on one position; every one is still written, each on
  // a string that can play it.
  Score score;
  score.tracks = {Track{.kind = 13}, Track{.kind = 2}};
  score.trackNames = {"", ""};
  score.tunings = {TuningEntry{}, TuningEntry{.track = 1, .base = 3}};
  std::mt19937 rng(5);
  for (int i = 0; i < 20'000; ++i) {
    ScoreEvent e;
    e.len = 8;
    e.items = {StaffItem{static_cast<int32_t>(rng() % 36)}};
    score.events.push_back(std::move(e));
  }
  const Conversion c = convert(score, 0, 1);
  EXPECT_FALSE(c.leftOut);
  ASSERT_EQ(c.events.size(), score.events.size());
  for (std::size_t i = 0; i < c.events.size(); ++i) {
    const auto& it = std::get<ShamisenItem>(c.events[i].items[0]);
    const int32_t pitch = std::get<StaffItem>(score.events[i].items[0]).pitch;
    static constexpr int32_t kOpen[] = {0, 5, 12};  // 本調子 on 四本
    ASSERT_GE(it.note, 0);
    ASSERT_LE(it.note, 24);
    ASSERT_EQ(kOpen[it.string - 1] + it.note, pitch);
  }
}

}  // namespace
}  // namespace kanata
