/*
 * Checks MeasureMap, which lays measures out from tick 0 up to a draw extent, following a list of
 * beat entries each giving a starting measure number and a time signature. It answers lookups by
 * tick, by measure index and by starting tick, and lists one segment per entry reached. The fixed
 * cases cover signature changes, the first entry's placement, entries that are not ahead of their
 * successors, the extent's end, empty and invalid input, and 32-bit extremes. A seeded random test
 * compares every answer against a plain measure-by-measure walk. Lengths follow numerator × 32 /
 * denominator ticks, so 4/4 is 32 and 3/4 is 24.
 */
#include "core/measure_map.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "core/timeline.h"

namespace kanata {
namespace {

// A tick to look up, with the index, start and length of the measure expected to contain it.
struct Expected {
  Tick tick;
  int32_t index;
  Tick start, length;
};

void expectMeasures(const MeasureMap& map, const std::vector<Expected>& expected) {
  for (const Expected& e : expected) {
    const std::optional<MeasureInfo> info = map.measureAt(e.tick);
    ASSERT_TRUE(info) << "Tick " << e.tick;
    EXPECT_EQ(info->index, e.index) << "Tick " << e.tick;
    EXPECT_EQ(info->start, e.start) << "Tick " << e.tick;
    EXPECT_EQ(info->length, e.length) << "Tick " << e.tick;
    // The start by index must agree with what the tick lookup found.
    EXPECT_EQ(map.measureStart(e.index), e.start) << "measure " << e.index;
  }
}

TEST(MeasureMap, ChangesSignatureAtTheNamedMeasure) {
  const std::vector<BeatEntry> beats{{0, 4, 4}, {2, 3, 4}};
  const MeasureMap map(beats, 160);
  // Two 4/4 measures fill ticks 0–63, then 3/4 measures start at 64, 88, 112 and 136, so tick 159
  // falls in measure 5.
  expectMeasures(map, {{0, 0, 0, 32},
                       {31, 0, 0, 32},
                       {32, 1, 32, 32},
                       {63, 1, 32, 32},
                       {64, 2, 64, 24},
                       {87, 2, 64, 24},
                       {88, 3, 88, 24},
                       {159, 5, 136, 24}});
  EXPECT_EQ(map.measureAt(64)->numerator, 3);
  // The entry field is the index into the beats list that produced the measure.
  EXPECT_EQ(map.measureAt(64)->entry, 1u);
}

TEST(MeasureMap, FirstEntryStartsAtTickZeroWhateverMeasureItNames) {
  const std::vector<BeatEntry> beats{{3, 3, 4}, {5, 4, 4}};
  const MeasureMap map(beats, 160);
  // The first entry covers 5 − 3 = 2 measures, counted from measure 0.
  expectMeasures(map, {{0, 0, 0, 24}, {24, 1, 24, 24}, {48, 2, 48, 32}});
}

// In the first two cases the middle entry covers 2 − 2 = 0 or 1 − 2 < 0 measures, so the 2/4 entry
// (16 ticks) starts at 64. In the third, the 4/4 entry starts at tick 0.
TEST(MeasureMap, EntryThatIsNotAheadOfItsSuccessorCoversNothing) {
  struct Case {
    const char* name;
    std::vector<BeatEntry> beats;
    std::vector<Expected> expected;
    std::size_t entryAt64;
  };
  const std::vector<Case> cases{
      {"same measure: the later entry wins",
       {{0, 4, 4}, {2, 3, 4}, {2, 2, 4}},
       {{64, 2, 64, 16}, {80, 3, 80, 16}},
       2},
      {"measure going back",
       {{0, 4, 4}, {2, 3, 4}, {1, 2, 4}},
       {{64, 2, 64, 16}, {80, 3, 80, 16}},
       2},
      {"first entry covers nothing", {{0, 3, 4}, {0, 4, 4}}, {{0, 0, 0, 32}, {64, 2, 64, 32}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MeasureMap map(c.beats, 160);
    expectMeasures(map, c.expected);
    EXPECT_EQ(map.measureAt(64)->entry, c.entryAt64);
    // The skipped entry is still listed, as a change of signature with no measures.
    ASSERT_EQ(map.segments().size(), c.beats.size());
    EXPECT_EQ(map.segments()[c.entryAt64 - 1].measureCount, 0);
    EXPECT_EQ(map.segments()[c.entryAt64 - 1].start, map.segments()[c.entryAt64].start);
  }
}

// Seven 3/4 measures start at 0 through 144; the last runs to 168, past the extent of 160, yet a
// lookup at 160 finds nothing.
TEST(MeasureMap, EndsAtTheDrawExtent) {
  const std::vector<BeatEntry> beats{{0, 3, 4}};
  const MeasureMap map(beats, 160);
  // The last measure starts before the extent and keeps its whole length.
  expectMeasures(map, {{159, 6, 144, 24}});
  EXPECT_EQ(map.measureCount(), 7);
  EXPECT_FALSE(map.measureAt(160));
  EXPECT_FALSE(map.measureAt(-1));
  EXPECT_FALSE(map.measure(7));
  EXPECT_FALSE(map.measure(-1));
  EXPECT_EQ(map.segments().back().end(), 168);
}

// Five 4/4 measures already fill 160 ticks, so the entry at measure 10 yields no segment.
TEST(MeasureMap, EntriesBeyondTheExtentAreNeverReached) {
  const std::vector<BeatEntry> beats{{0, 4, 4}, {10, 3, 4}};
  const MeasureMap map(beats, 160);
  EXPECT_EQ(map.measureCount(), 5);
  ASSERT_EQ(map.segments().size(), 1u);
  EXPECT_EQ(map.measureAt(159)->numerator, 4);
}

TEST(MeasureMap, EmptyBeatsListIsCommonTimeFromMeasureZero) {
  const MeasureMap map({}, 160);
  expectMeasures(map, {{0, 0, 0, 32}, {159, 4, 128, 32}});
  EXPECT_EQ(map.measureCount(), 5);
  EXPECT_EQ(map.measureAt(0)->entry, std::nullopt);
  EXPECT_EQ(map.measureAt(0)->denominator, 4);
}

// A zero or negative extent leaves no measures and no segments.
TEST(MeasureMap, NoMeasuresWithoutRoomToDraw) {
  const std::vector<BeatEntry> beats{{0, 4, 4}};
  for (const Tick extent : {0, -32}) {
    const MeasureMap map(beats, extent);
    EXPECT_EQ(map.measureCount(), 0);
    EXPECT_TRUE(map.segments().empty());
    EXPECT_FALSE(map.measureAt(0));
    EXPECT_FALSE(map.measure(0));
  }
}

// Both 4/0 and 7/64 are walked as 4/4. The measure at tick 40, from the second entry, starts at
// 32, is 32 ticks long and reports 4/4.
TEST(MeasureMap, InvalidSignatureIsWalkedAsCommonTime) {
  const std::vector<BeatEntry> beats{{0, 4, 0}, {1, 7, 64}};
  const MeasureMap map(beats, 160);
  const MeasureInfo second = *map.measureAt(40);
  EXPECT_EQ(second.start, 32);
  EXPECT_EQ(second.length, 32);
  EXPECT_EQ(second.numerator, 4);
  EXPECT_EQ(second.denominator, 4);
}

// A crafted file can ask for a hundred million measures, or measure numbers at the ends of the
// 32-bit range; both must be answered by arithmetic and without overflow.
TEST(MeasureMap, CraftedExtremesStayArithmetic) {
  // One 32-tick measure, then 1/32 measures of a single tick each, so tick t ≥ 32 is measure t −
  // 31; tick 1000 is measure 969, and the count is extent − 31.
  const Tick extent = 160'000'160;
  const std::vector<BeatEntry> shortMeasures{{0, 4, 4}, {1, 1, 32}};
  const MeasureMap map(shortMeasures, extent);
  EXPECT_EQ(map.measureCount(), extent - 32 + 1);
  expectMeasures(map, {{extent - 1, extent - 32, extent - 1, 1}, {1000, 969, 1000, 1}});

  const Tick maxTick = std::numeric_limits<Tick>::max();
  // 32/1 measures last 1024 ticks. The entries' measure numbers span the whole int32 range, so
  // their difference cannot be taken in 32 bits, and the first entry alone reaches maxTick.
  const std::vector<BeatEntry> farApart{{std::numeric_limits<int32_t>::min(), 32, 1},
                                        {std::numeric_limits<int32_t>::max(), 1, 32}};
  const MeasureMap wide(farApart, maxTick);
  ASSERT_EQ(wide.segments().size(), 1u);  // the first entry alone reaches the extent
  EXPECT_EQ(wide.measureCount(), maxTick / 1024 + 1);
  expectMeasures(wide, {{maxTick - 1, maxTick / 1024, maxTick / 1024 * 1024, 1024}});
}

// The walk as written: measure by measure from Tick 0.
std::vector<MeasureInfo> walkMeasureByMeasure(const std::vector<BeatEntry>& beats, Tick extent) {
  std::vector<MeasureInfo> measures;
  Tick d = 0;
  for (std::size_t i = 0; i < beats.size() && d < extent; ++i) {
    const bool last = i + 1 == beats.size();
    const int32_t covers = last ? 0 : beats[i + 1].measure - beats[i].measure;
    const Tick length = beats[i].numerator * 32 / beats[i].denominator;
    for (int32_t k = 0; (last || k < covers) && d < extent; ++k) {
      measures.push_back({static_cast<int32_t>(measures.size()), d, length, beats[i].numerator,
                          beats[i].denominator, i});
      d += length;
    }
  }
  return measures;
}

TEST(MeasureMap, AgreesWithAMeasureByMeasureWalk) {
  // The seed is fixed, and measure numbers 0–5 make repeated and backward entries common. Only
  // power-of-two denominators up to 32 are used, so every signature is walked as given.
  std::mt19937 random(20240611);
  const int32_t denominators[] = {1, 2, 4, 8, 16, 32};
  for (int round = 0; round < 400; ++round) {
    std::vector<BeatEntry> beats(std::uniform_int_distribution<std::size_t>(1, 4)(random));
    for (BeatEntry& beat : beats) {
      beat = {std::uniform_int_distribution(0, 5)(random),
              std::uniform_int_distribution(1, 9)(random),
              denominators[std::uniform_int_distribution(0, 5)(random)]};
    }
    const Tick extent = std::uniform_int_distribution(0, 300)(random);
    const std::vector<MeasureInfo> expected = walkMeasureByMeasure(beats, extent);
    const MeasureMap map(beats, extent);
    SCOPED_TRACE(testing::Message() << "round " << round);

    ASSERT_EQ(map.measureCount(), static_cast<int32_t>(expected.size()));
    // Indices −1 and measureCount() check that both out-of-range ends give nothing.
    for (int32_t m = -1; m <= map.measureCount(); ++m) {
      const bool exists = m >= 0 && m < map.measureCount();
      ASSERT_EQ(map.measure(m),
                exists ? std::optional(expected[static_cast<std::size_t>(m)]) : std::nullopt)
          << "measure " << m;
    }
    std::size_t m = 0;
    for (Tick t = -2; t < extent + 40; ++t) {
      // m advances to the last expected measure starting at or before t, so lookups inside the
      // extent can be checked against it.
      while (m + 1 < expected.size() && expected[m + 1].start <= t)
        ++m;
      const bool inside = t >= 0 && t < extent;
      ASSERT_EQ(map.measureAt(t), inside ? std::optional(expected[m]) : std::nullopt)
          << "Tick " << t;
    }
  }
}

// The new entry is inserted before the first stored entry whose measure is greater, scanning in
// stored order, so it follows any entry for the same measure. The function returns where the entry
// went. In the stored-order case, 3 goes before 6 at index 1 even though 2 comes after.
TEST(InsertBeatEntry, GoesBeforeTheFirstLargerMeasure) {
  struct Case {
    const char* name;
    std::vector<BeatEntry> beats;
    int32_t measure;
    std::size_t index;
  };
  const std::vector<Case> cases{
      {"empty list", {}, 3, 0},
      {"after an entry for the same measure", {{0, 4, 4}, {2, 3, 4}, {5, 2, 4}}, 2, 2},
      {"between", {{0, 4, 4}, {2, 3, 4}, {5, 2, 4}}, 3, 2},
      {"after measure 0", {{0, 4, 4}, {2, 3, 4}}, 0, 1},
      {"at the end", {{0, 4, 4}, {2, 3, 4}}, 9, 2},
      {"stored order, not sorted order", {{0, 4, 4}, {6, 3, 4}, {2, 2, 4}}, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BeatEntry> beats = c.beats;
    const BeatEntry added{c.measure, 6, 8};
    EXPECT_EQ(insertBeatEntry(beats, added), c.index);
    ASSERT_EQ(beats.size(), c.beats.size() + 1);
    EXPECT_EQ(beats[c.index], added);
  }
  // The new entry takes over from its measure on.
  std::vector<BeatEntry> beats{{0, 4, 4}, {2, 3, 4}};
  insertBeatEntry(beats, {2, 2, 4});
  // The added 2/4 entry lands after the old entry for measure 2, so it is the later of the two and
  // gives measure 2 a length of 16 ticks.
  EXPECT_EQ(MeasureMap(beats, 160).measureAt(64)->length, 16);
}

}  // namespace
}  // namespace kanata
