#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "instruments/convert.h"
#include "instruments/convert_strings.h"

namespace kanata {
namespace {

// 本調子 on 四本: 一の糸 C (0), 二の糸 F (5), 三の糸 C (12).
TuningEntry honchoshi() {
  TuningEntry t;
  t.preset = 0;
  t.base = 3;
  return t;
}

struct ChoiceCase {
  const char* what;
  PitchNumber pitch;
  int32_t sourceString;
  int32_t hand;
  StringCounts counts;
  int32_t string;
  int32_t position;
};

TEST(ConvertShamisenString, OpenStringsThenTheHandThenTheFreeStrings) {
  const ChoiceCase cases[] = {
      {"open 二の糸 wins over a near 一の糸", 5, 0, 5, {0, 0, 0}, 2, 0},
      {"open 三の糸 wins over the source string", 12, 1, 12, {0, 0, 0}, 3, 0},
      {"一の糸 nearer the hand", 9, 0, 10, {0, 0, 0}, 1, 9},
      {"二の糸 nearer the hand", 9, 0, 3, {0, 0, 0}, 2, 4},
      {"三の糸 nearest and free", 20, 0, 8, {0, 0, 0}, 3, 8},
      {"三の糸 nearest but taken: 二の糸 is free", 20, 0, 8, {0, 0, 1}, 2, 15},
      {"三の糸 nearest, 三 and 二 taken: 一の糸", 20, 0, 8, {0, 1, 1}, 1, 20},
      {"三の糸 nearest and all taken: 三の糸", 20, 0, 8, {1, 1, 1}, 3, 8},
      {"nearer string taken: free 三の糸", 14, 0, 9, {0, 1, 0}, 3, 2},
      {"nearer string taken, 三 taken: the other string", 14, 0, 9, {0, 1, 1}, 1, 14},
      {"all taken: the nearer string", 14, 0, 9, {1, 1, 1}, 2, 9},
      {"only 一の糸 reaches", 3, 0, 20, {1, 0, 0}, 1, 3},
      {"the source string is kept where it can play", 9, 1, 3, {0, 0, 0}, 1, 9},
      {"a source string that cannot play is ignored", 9, 3, 3, {0, 0, 0}, 2, 4},
      {"after a rest the hand is at -1", 7, 0, -1, {0, 0, 0}, 2, 2},
  };
  for (const ChoiceCase& c : cases) {
    const auto choice =
        chooseShamisenString(honchoshi(), c.pitch, c.sourceString, c.hand, c.counts);
    ASSERT_TRUE(choice) << c.what;
    EXPECT_EQ(choice->string, c.string) << c.what;
    EXPECT_EQ(choice->position, c.position) << c.what;
  }
  EXPECT_EQ(chooseShamisenString(honchoshi(), -1, 0, 0, {}), std::nullopt);
  EXPECT_EQ(chooseShamisenString(honchoshi(), 37, 0, 0, {}), std::nullopt);
  const auto top = chooseShamisenString(honchoshi(), 36, 0, 0, {});
  ASSERT_TRUE(top);
  EXPECT_EQ(top->usable, (StringFlags{false, false, true}));
}

TEST(ConvertSanshinString, OpenStringsThenTheSourceStringThenTheHighest) {
  struct SanshinCase {
    const char* what;
    PitchNumber pitch;
    int32_t sourceString;
    std::optional<int32_t> string;
    int32_t position;
  };
  const SanshinCase cases[] = {
      {"open 男絃", 0, 3, 1, 0},
      {"open 中絃", 5, 1, 2, 0},
      {"open 女絃", 12, 2, 3, 0},
      {"highest usable", 14, 0, 3, 2},
      {"source 男絃 kept", 14, 1, 1, 14},
      {"source 男絃 beyond 19: highest", 20, 1, 3, 8},
      {"中絃 reaches 19 only", 25, 2, 3, 13},
      {"女絃 to 24", 36, 0, 3, 24},
      {"nothing above", 37, 0, std::nullopt, 0},
  };
  for (const SanshinCase& c : cases) {
    const auto choice = chooseSanshinString(honchoshi(), c.pitch, c.sourceString);
    ASSERT_EQ(choice.has_value(), c.string.has_value()) << c.what;
    if (!choice) continue;
    EXPECT_EQ(choice->string, *c.string) << c.what;
    EXPECT_EQ(choice->position, c.position) << c.what;
  }
}

// A score with a shamisen source (track 0), another track (1) and a shamisen target (2), all in
// 本調子 on 四本.
Score shamisenScore(std::vector<ScoreEvent> events) {
  Score score;
  score.tracks = {Track{.kind = 2}, Track{.kind = 13}, Track{.kind = 2}};
  score.trackNames = {"", "", ""};
  for (int32_t t = 0; t < 3; ++t) {
    TuningEntry entry = honchoshi();
    entry.track = t;
    score.tunings.push_back(entry);
  }
  score.events = std::move(events);
  return score;
}

ScoreEvent shamisenNote(Tick pos, int32_t string, int32_t position, int32_t track = 0) {
  ScoreEvent e;
  e.track = track;
  e.pos = pos;
  e.len = 8;
  e.items = {ShamisenItem{position, string, 0, 0, 0, 0}};
  return e;
}

ScoreEvent staffNote(Tick pos, int32_t pitch, int32_t track = 1) {
  ScoreEvent e;
  e.track = track;
  e.pos = pos;
  e.len = 8;
  e.items = {StaffItem{pitch}};
  return e;
}

struct Placed {
  int32_t string;
  int32_t position;
  bool operator==(const Placed&) const = default;
};

std::vector<Placed> placed(const Conversion& c) {
  std::vector<Placed> out;
  for (const ScoreEvent& e : c.events) {
    const auto& it = std::get<ShamisenItem>(e.items.at(0));
    out.push_back({it.string, it.note});
  }
  return out;
}

TEST(ConvertShamisenChord, ClosingSpreadsAndOrdersTheChord) {
  struct ChordCase {
    const char* what;
    std::vector<ScoreEvent> events;
    std::vector<Placed> expected;
  };
  const ChordCase cases[] = {
      {"two notes on 一の糸: the later moves to 二の糸",
       {shamisenNote(0, 1, 9), shamisenNote(0, 1, 11)},
       {{1, 9}, {2, 6}}},
      {"an open 三の糸 stays: the other note gives way",
       {shamisenNote(0, 3, 2), shamisenNote(0, 2, 7)},
       {{2, 9}, {3, 0}}},
      {"二の糸 already held: 一の糸's extra note goes to 三の糸, then neighbours exchange",
       {shamisenNote(0, 2, 3), shamisenNote(0, 1, 13), shamisenNote(0, 1, 15)},
       {{1, 8}, {2, 8}, {3, 3}}},
      {"the higher pitch takes the higher neighbouring string",
       {shamisenNote(0, 2, 1), shamisenNote(0, 1, 8)},
       {{1, 6}, {2, 3}}},
      {"two notes on 二の糸: the later goes up to 三の糸",
       {shamisenNote(0, 2, 8), shamisenNote(0, 2, 10)},
       {{2, 8}, {3, 3}}},
      {"another track between the notes keeps the chord open",
       {shamisenNote(0, 1, 9), staffNote(0, 0), shamisenNote(0, 1, 11)},
       {{1, 9}, {2, 6}}},
      {"notes at different times are not a chord",
       {shamisenNote(0, 1, 9), staffNote(4, 0), shamisenNote(8, 1, 11)},
       {{1, 9}, {1, 11}}},
  };
  for (const ChordCase& c : cases) {
    const Conversion conv = convert(shamisenScore(c.events), 0, 2);
    EXPECT_FALSE(conv.leftOut) << c.what;
    EXPECT_EQ(placed(conv), c.expected) << c.what;
  }
}

TEST(ConvertShamisenChord, HandFollowsTheLastNoteOfTheChord) {
  // From a Western source nothing pins the strings. The hand starts at 0: 9 goes to 二の糸 4.
  Conversion c = convert(shamisenScore({staffNote(0, 9)}), 1, 2);
  EXPECT_EQ(placed(c), (std::vector<Placed>{{2, 4}}));

  // The chord 2 + 21 ends on 三の糸 9, where the hand then is: 11 is nearer on 一の糸 (2 away)
  // than on 二の糸 6 (3 away). From the chord's first note (一の糸 2) 二の糸 would be nearer.
  c = convert(shamisenScore({staffNote(0, 2), staffNote(0, 21), staffNote(8, 11)}), 1, 2);
  EXPECT_EQ(placed(c), (std::vector<Placed>{{1, 2}, {3, 9}, {1, 11}}));
}

TEST(ConvertShamisenChord, LeftOutEventsDoNotCountInTheChord) {
  // The first event has a second note no shamisen plays: it is left out and does not hold
  // 一の糸, so the next note of the chord takes it.
  ScoreEvent unplayable = staffNote(0, 9);
  unplayable.items.push_back(StaffItem{37});
  unplayable.count = 2;
  Score score = shamisenScore({unplayable, staffNote(0, 9)});
  const Conversion c = convert(score, 1, 2);
  EXPECT_TRUE(c.leftOut);
  EXPECT_EQ(placed(c), (std::vector<Placed>{{2, 4}}));
}

TEST(ConvertShamisenChord, RestsSitOnTheMiddleStringAndNeverMove) {
  // The rest holds 二の糸; the note written on 二の糸 cannot go up, so it goes down to 一の糸.
  ScoreEvent rest = shamisenNote(0, 1, -1);
  Score score = shamisenScore({rest, shamisenNote(0, 2, 3)});
  Conversion c = convert(score, 0, 2);
  EXPECT_EQ(placed(c), (std::vector<Placed>{{2, -1}, {1, 8}}));

  // After a rest the hand is at -1 and the rest counts on 二の糸: 7 takes 一の糸.
  c = convert(shamisenScore({staffNote(0, -1), staffNote(0, 7)}), 1, 2);
  EXPECT_EQ(placed(c), (std::vector<Placed>{{2, -1}, {1, 7}}));
}

}  // namespace
}  // namespace kanata
