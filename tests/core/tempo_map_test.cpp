/*
 * Checks TempoMap, which is built from a list of tempo entries and a song end, against the point
 * rules. A normal entry adds one point at its position. A folk-song entry adds its first tempo at
 * each measure start and its second tempo at the change offset inside each measure, up to the next
 * entry or the song end. Tempo queries take the last point at or before a Tick, and are 120 before
 * any point. The last test rebuilds the point list by brute force and compares every query against
 * it.
 */
#include "core/tempo_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <vector>

namespace kanata {
namespace {

// Only pos and tempo1 are set; every other field keeps its default, so the form is not FolkSong.
TempoEntry normal(Tick pos, int32_t tempo) {
  return {.pos = pos, .tempo1 = tempo};
}

TempoEntry folkSong(Tick pos, int32_t tempo1, int32_t tempo2, Tick changeOffset, int32_t numerator,
                    int32_t denominator) {
  return {.pos = pos,
          .form = TempoForm::FolkSong,
          .tempo1 = tempo1,
          .tempo2 = tempo2,
          .changeOffset = changeOffset,
          .numerator = numerator,
          .denominator = denominator};
}

// Points are collected in the order forEachPoint visits them, so comparing the vectors also checks
// that order.
std::vector<TempoPoint> allPoints(const TempoMap& map) {
  std::vector<TempoPoint> points;
  map.forEachPoint([&points](TempoPoint p) { points.push_back(p); });
  return points;
}

struct TempoAt {
  Tick tick;
  int32_t tempo;
};

void expectTempos(const TempoMap& map, const std::vector<TempoAt>& expected) {
  for (const TempoAt& e : expected)
    EXPECT_EQ(map.tempoAt(e.tick), e.tempo) << "Tick " << e.tick;
}

// Measure length is 3 × 32 / 4 = 24, so points fall at 0, 24 and 48 (tempo 100) and at 12 and 36
// (tempo 80).
TEST(TempoMap, FolkSongEntryAlternatesInsideEveryMeasure) {
  const std::vector<TempoEntry> tempos{folkSong(0, 100, 80, 12, 3, 4)};
  const TempoMap map(tempos, 60);
  // The last measure starts at 48; its change point, 60, is not before the song end.
  EXPECT_EQ(allPoints(map),
            (std::vector<TempoPoint>{{0, 100}, {12, 80}, {24, 100}, {36, 80}, {48, 100}}));
  // Tick -1 lies before every point and reads the default 120. Tick 1000 lies past the song end
  // and keeps the last point's tempo.
  expectTempos(map, {{-1, 120},
                     {0, 100},
                     {11, 100},
                     {12, 80},
                     {23, 80},
                     {24, 100},
                     {36, 80},
                     {59, 100},
                     {1000, 100}});
  EXPECT_EQ(map.nextChangeAfter(-5), 0);
  EXPECT_EQ(map.nextChangeAfter(0), 12);
  EXPECT_EQ(map.nextChangeAfter(12), 24);
  EXPECT_EQ(map.nextChangeAfter(47), 48);
  // Nothing lies after 48, because the change point at 60 was never generated.
  EXPECT_EQ(map.nextChangeAfter(48), std::nullopt);
}

// After a stable sort by pos the order is 8→100, 16→60, 16→90, so Tick 16 reads 90. pointsAt still
// lists both points at 16 in input order.
TEST(TempoMap, NormalEntriesAreTakenByPosLaterEntryWinningATie) {
  const std::vector<TempoEntry> tempos{normal(16, 60), normal(8, 100), normal(16, 90)};
  const TempoMap map(tempos, 100);
  expectTempos(map, {{0, 120}, {7, 120}, {8, 100}, {15, 100}, {16, 90}, {500, 90}});
  EXPECT_EQ(map.pointsAt(16), (std::vector<TempoPoint>{{16, 60}, {16, 90}}));
  EXPECT_EQ(map.nextChangeAfter(8), 16);
  EXPECT_EQ(map.nextChangeAfter(16), std::nullopt);

  // Long enough that an unstable sort would shuffle the tie.
  std::vector<TempoEntry> many;
  // Even i go to Tick 8 and odd i to Tick 0, so the last entries at each spot are i = 99 (tempo
  // 199 at 0) and i = 98 (tempo 198 at 8).
  for (int32_t i = 0; i < 100; ++i)
    many.push_back(normal(i % 2 == 0 ? 8 : 0, 100 + i));
  expectTempos(TempoMap(many, 100), {{0, 199}, {8, 198}});
}

// Where a measure start and a change point meet, the point generated later wins: the change
// point when the offset is 0, the measure start when the offset is a whole number of measures.
TEST(TempoMap, CoincidingPointsGoToTheOneGeneratedLater) {
  struct Case {
    Tick changeOffset;
    std::vector<TempoAt> tempos;
    std::vector<TempoPoint> pointsAt8;
  };
  // Measures are 1 × 32 / 4 = 8 Ticks long and the song ends at 24. With offset 8, measure 0 puts
  // 80 at 8 before measure 8 puts 100 there. With offset 12, measure 0 puts 80 at 12, measure 8
  // puts 80 at 20, and measure 16's change at 28 is dropped.
  const std::vector<Case> cases{
      {0, {{0, 80}, {7, 80}, {8, 80}, {23, 80}}, {{8, 100}, {8, 80}}},
      {8, {{0, 100}, {7, 100}, {8, 100}, {23, 100}}, {{8, 80}, {8, 100}}},
      {12, {{0, 100}, {11, 100}, {12, 80}, {15, 80}, {16, 100}, {20, 80}}, {{8, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "change offset " << c.changeOffset);
    const std::vector<TempoEntry> tempos{folkSong(0, 100, 80, c.changeOffset, 1, 4)};
    const TempoMap map(tempos, 24);
    expectTempos(map, c.tempos);
    EXPECT_EQ(map.pointsAt(8), c.pointsAt8);
  }
}

// The span from 40 to the song end at 30 is empty, so only the entry's own point at 40 exists. Its
// tempo holds from 40 on.
TEST(TempoMap, FolkSongEntryWithAnEmptySpanStillSetsItsFirstTempo) {
  const std::vector<TempoEntry> beyondTheEnd{folkSong(40, 100, 80, 0, 4, 4)};
  expectTempos(TempoMap(beyondTheEnd, 30), {{39, 120}, {40, 100}, {90, 100}});

  // The normal entry at 8 ends the folk-song span at 8, leaving it empty. The later point, 70,
  // wins.
  const std::vector<TempoEntry> overridden{folkSong(8, 100, 80, 0, 4, 4), normal(8, 70)};
  const TempoMap map(overridden, 64);
  EXPECT_EQ(allPoints(map), (std::vector<TempoPoint>{{8, 100}, {8, 70}}));
  expectTempos(map, {{8, 70}, {40, 70}});
}

// Measures are 2 × 32 / 32 = 2 Ticks long, so listing every point would give 160 million entries.
// Even Ticks are measure starts (100) and odd Ticks are change points (80).
TEST(TempoMap, HugeFolkSongSpanIsAnsweredWithoutListingItsPoints) {
  const Tick end = 160'000'000;
  const std::vector<TempoEntry> tempos{folkSong(0, 100, 80, 1, 2, 32)};  // 2-Tick measures
  const TempoMap map(tempos, end);
  expectTempos(map, {{end - 2, 100}, {end - 1, 80}, {end + 5, 80}});
  EXPECT_EQ(map.nextChangeAfter(end - 2), end - 1);
  EXPECT_EQ(map.nextChangeAfter(end - 1), std::nullopt);
  EXPECT_EQ(map.pointsAt(end - 1), (std::vector<TempoPoint>{{end - 1, 80}}));
}

// The points exactly as the rules list them, materialised.
std::vector<TempoPoint> generatePoints(std::vector<TempoEntry> tempos, Tick songEnd) {
  // The stable sort keeps entries with the same pos in input order. That order is what lets the
  // later entry win a tie.
  std::stable_sort(tempos.begin(), tempos.end(),
                   [](const TempoEntry& a, const TempoEntry& b) { return a.pos < b.pos; });
  std::vector<TempoPoint> points;
  for (std::size_t i = 0; i < tempos.size(); ++i) {
    const TempoEntry& e = tempos[i];
    points.push_back({e.pos, e.tempo1});
    if (e.form != TempoForm::FolkSong) continue;
    // A folk-song span ends at the next sorted entry's pos. Only the last entry runs to the song
    // end.
    const Tick end = i + 1 < tempos.size() ? tempos[i + 1].pos : songEnd;
    const Tick length = e.numerator * 32 / e.denominator;
    for (Tick s = e.pos; s < end; s += length) {
      // The measure start at the entry's own pos is already pushed just above, so it is not added
      // twice.
      if (s != e.pos) points.push_back({s, e.tempo1});
      // An offset may exceed a measure, so a change point can be pushed before a later measure's
      // start at the same Tick. The list is therefore not sorted by pos.
      if (s + e.changeOffset < end) points.push_back({s + e.changeOffset, e.tempo2});
    }
  }
  return points;
}

// Using >= makes the later of several points at one pos win. With no point at or before t, the
// default 120 is returned.
int32_t bruteTempoAt(const std::vector<TempoPoint>& points, Tick t) {
  const TempoPoint* best = nullptr;
  for (const TempoPoint& p : points) {
    if (p.pos <= t && (!best || p.pos >= best->pos)) best = &p;
  }
  return best ? best->tempo : 120;
}

// Returns the smallest pos strictly after t, or nullopt when no point lies after t.
std::optional<Tick> bruteNextChange(const std::vector<TempoPoint>& points, Tick t) {
  std::optional<Tick> next;
  for (const TempoPoint& p : points) {
    if (p.pos > t && (!next || p.pos < *next)) next = p.pos;
  }
  return next;
}

std::vector<TempoPoint> brutePointsAt(const std::vector<TempoPoint>& points, Tick t) {
  std::vector<TempoPoint> at;
  std::copy_if(points.begin(), points.end(), std::back_inserter(at),
               [t](const TempoPoint& p) { return p.pos == t; });
  return at;
}

// The fixed seed makes every round reproducible.
TEST(TempoMap, AgreesWithTheMaterialisedPointsOnRandomTempoLists) {
  std::mt19937 random(7500);
  auto uniform = [&random](int32_t lo, int32_t hi) {
    return std::uniform_int_distribution(lo, hi)(random);
  };
  const int32_t denominators[] = {2, 4, 8, 16, 32};
  for (int round = 0; round < 2000; ++round) {
    // The list holds from zero to four entries, so the empty list is covered too.
    std::vector<TempoEntry> tempos(static_cast<std::size_t>(uniform(0, 4)));
    for (TempoEntry& e : tempos) {
      // Few distinct positions, so ties and empty spans are common; offsets reach past a measure.
      e = uniform(0, 1) ? normal(uniform(0, 6) * 8, uniform(30, 200))
                        : folkSong(uniform(0, 60), uniform(30, 200), uniform(30, 200),
                                   uniform(0, 3) == 0 ? 0 : uniform(0, 30), uniform(1, 4),
                                   denominators[uniform(0, 4)]);
    }
    const Tick songEnd = uniform(0, 120);
    const std::vector<TempoPoint> points = generatePoints(tempos, songEnd);
    const TempoMap map(tempos, songEnd);
    SCOPED_TRACE(testing::Message() << "round " << round);

    // Compares the whole list in order, not just its positions.
    ASSERT_EQ(allPoints(map), points);
    // The range runs from before Tick 0 to 69 Ticks past the song end, so it covers both the
    // default and the tempo held after the end.
    for (Tick t = -3; t < songEnd + 70; ++t) {
      ASSERT_EQ(map.tempoAt(t), bruteTempoAt(points, t)) << "Tick " << t;
      ASSERT_EQ(map.nextChangeAfter(t), bruteNextChange(points, t)) << "Tick " << t;
      ASSERT_EQ(map.pointsAt(t), brutePointsAt(points, t)) << "Tick " << t;
    }
  }
}

}  // namespace
}  // namespace kanata
