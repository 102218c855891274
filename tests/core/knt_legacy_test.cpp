// Files of earlier program versions: their layouts are rewritten while reading.

#include <gtest/gtest.h>

#include <string>

#include "core/knt_file.h"
#include "core/knt_reader.h"
#include "core/knt_writer.h"
#include "knt_test_util.h"
#include "score_builders.h"

namespace kanata {
namespace {

using testing::readText;

// An older file: version, track lines (one per string, without the index), score lines.
std::string oldFile(std::string_view version, std::vector<std::string> tracks,
                    std::string_view score, std::string_view extra = "") {
  std::string text = "#kanata utamichi\n#ver," + std::string(version) + "\n#chdata\n";
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    text += std::to_string(i) + "," + tracks[i] + "\n";
  }
  text += "#/chdata\n";
  // extra is placed between the track block and the score block.
  text += extra;
  text += "#score\n";
  text += score;
  text += "#scoreend\n";
  return text;
}

LoadedScore readOk(const std::string& text) {
  auto loaded = readText(text);
  EXPECT_TRUE(loaded.ok()) << (loaded.ok() ? "" : loaded.failure().detail);
  // On failure the expectation records the detail and an empty LoadedScore is returned. The
  // calling test therefore keeps running and fails on its own comparisons instead of crashing.
  return loaded.ok() ? std::move(loaded).value() : LoadedScore{};
}

TEST(OlderFiles, KindsRenumberedBy2xVersion) {
  struct Case {
    const char* version;
    std::vector<InstrumentKind> file;
    std::vector<InstrumentKind> read;
  };
  // Each version maps the old kind numbers differently. For 2.0.1, kinds 9, 10 and 11 move to 13,
  // 14 and 15 while 8 stays. For 2.1.3, 9 stays and 10, 11 and 12 move to 13, 14 and 15. From
  // 2.2.0 the numbers read unchanged.
  const Case cases[] = {
      {"2.0.1.r.0", {9, 10, 11, 8}, {13, 14, 15, 8}},
      {"2.1.3.r.0", {9, 10, 11, 12}, {9, 13, 14, 15}},
      {"2.2.0.r.0", {9, 10, 11, 12}, {9, 10, 11, 12}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> tracks;
    for (InstrumentKind k : c.file)
      tracks.push_back(std::to_string(k) + ",0,0,0,1");
    const LoadedScore loaded = readOk(oldFile(c.version, tracks, ""));
    std::vector<InstrumentKind> kinds;
    for (const Track& t : loaded.score.tracks)
      kinds.push_back(t.kind);
    EXPECT_EQ(kinds, c.read) << c.version;
  }
}

TEST(OlderFiles, TrackLinesOf1xFilesCarryTheirTuning) {
  struct Case {
    const char* what;
    const char* version;
    std::string line;
    Track track;
    bool hasTuning;
    TuningEntry tuning;
  };
  // Twelve custom koto values, appended to the 1.90 koto track line and expected back, in the same
  // order, in that track's tuning entry.
  const std::string kotoCustom = ",1,2,3,4,5,6,7,8,9,10,11,12";
  // Each case pairs one track line of the given version with the Track and, where hasTuning is
  // set, the single tuning entry the reader must produce. For example, a 1.91 line of kind 8 must
  // read as kind 13 with no tuning, and 1.20 kinds 6 and 7 read as 14 and 15.
  const Case cases[] = {
      {"1.91: kinds only, mute", "1.91", "8,0,0,0,1", {13, 0, 0, 0, 0}, false, {}},
      {"1.90: tuning inline",
       "1.90",
       "3,11,0,0,5,0,0" + kotoCustom,
       {3, 0, 0, 0, 1},
       true,
       {0, 0, 11, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}},
      {"1.90: lyrics pitch", "1.90", "10,0,3,1,5,0,0", {15, 3, 1, 0, 1}, true, {0, 0, 0, 5, {}}},
      {"1.85: from field 2", "1.85", "x,6,2,0,0,3,0,1", {7, 0, 0, 0, 0}, true, {0, 0, 2, 3, {}}},
      {"1.70: packed digits", "1.70", "x,9,3102,107,0", {15, 1, 3, 1, 1}, true, {0, 0, 2, 7, {}}},
      {"1.20: kind 6 was lyrics", "1.20", "x,6,0,0,1", {14, 0, 0, 0, 0}, true, {0, 0, 0, 0, {}}},
      {"1.20: kind 7 was lyrics pitch",
       "1.20",
       "x,7,200,0,0",
       {15, 2, 0, 0, 1},
       true,
       {0, 0, 0, 0, {}}},
  };
  // Each case uses a one-track file with no score lines, so only the track line is read.
  for (const Case& c : cases) {
    const LoadedScore loaded = readOk(oldFile(c.version, {c.line}, ""));
    ASSERT_EQ(loaded.score.tracks.size(), 1u) << c.what;
    EXPECT_EQ(loaded.score.tracks[0], c.track) << c.what;
    // Versions whose lines carried tuning must yield exactly one tuning entry; the 1.91 case must
    // yield none.
    if (c.hasTuning) {
      ASSERT_EQ(loaded.score.tunings.size(), 1u) << c.what;
      EXPECT_EQ(loaded.score.tunings[0], c.tuning) << c.what;
    } else {
      EXPECT_TRUE(loaded.score.tunings.empty()) << c.what;
    }
  }
}

TEST(OlderFiles, RepeatMarksOf1xFilesPairUp) {
  struct Case {
    const char* what;
    const char* version;
    const char* lines;
    std::vector<RepeatEntry> repeats;
  };
  // Each line is -1, a Tick, then 1 to open a mark with the count that follows, or 0 to close the
  // innermost open mark. Expected entries hold start, length, count and style. In the nested case,
  // 16 opens inside 0 and 32 closes it, giving 16 and 16; 64 then closes the outer mark, giving 0
  // and 64. Before 1.42 the close at 32 pairs with the open at 0 first, giving 0 and 32, and the
  // open at 32 later closes at 64. The stray close at 8 is dropped, and 16 to 48 gives length 32.
  const Case cases[] = {
      {"a pair", "1.85", "-1,0,1,2\n-1,32,0,0\n", {{0, 32, 2, RepeatMarkStyle::Triangle}}},
      {"nested marks pair innermost first",
       "1.85",
       "-1,0,1,2\n-1,16,1,3\n-1,32,0,0\n-1,64,0,0\n",
       {{0, 64, 2, RepeatMarkStyle::Triangle}, {16, 16, 3, RepeatMarkStyle::Triangle}}},
      {"before 1.42 a close at the same Tick is handled first",
       "1.40",
       "-1,0,1,2\n-1,32,1,3\n-1,32,0,0\n-1,64,0,0\n",
       {{0, 32, 2, RepeatMarkStyle::Triangle}, {32, 32, 3, RepeatMarkStyle::Triangle}}},
      {"from 1.42 the same lines nest",
       "1.42",
       "-1,0,1,2\n-1,32,1,3\n-1,32,0,0\n-1,64,0,0\n",
       {{0, 64, 2, RepeatMarkStyle::Triangle}, {32, 0, 3, RepeatMarkStyle::Triangle}}},
      {"a close with none open is dropped",
       "1.85",
       "-1,8,0,0\n-1,16,1,2\n-1,48,0,0\n",
       {{16, 32, 2, RepeatMarkStyle::Triangle}}},
  };
  for (const Case& c : cases) {
    const LoadedScore loaded = readOk(oldFile(c.version, {"x,0,7,0,0,0,0,0"}, c.lines));
    EXPECT_EQ(loaded.score.repeats, c.repeats) << c.what;
    // Repeat lines become repeat entries only, never score events.
    EXPECT_TRUE(loaded.score.events.empty()) << c.what;
  }
}

TEST(OlderFiles, ScoreLinesOf1xFiles) {
  // Tracks in the 1.x numbering, laid out to read the same before and from 1.80: 0 shakuhachi
  // (琴古流), 1 shinobue, 2 shamisen, 3 koto, 4 sanshin (then 5), 5 taishogoto (then 4).
  const std::vector<std::string> tracks = {"x,0,0,0,0,0,0,0", "x,1,0,0,0,0,0,0", "x,2,0,0,0,0,0,0",
                                           "x,3,0,0,0,0,0,0", "x,5,0,0,0,0,0,0", "x,4,0,0,0,0,0,0"};
  struct Case {
    const char* what;
    const char* version;
    const char* line;
    ScoreEvent expected;
  };
  // noteGroup takes the length last; this lambda reorders its arguments to read track, pos, len,
  // items.
  const auto note = [](int32_t track, Tick pos, Tick len, std::vector<NoteItem> items) {
    return testing::noteGroup(track, pos, std::move(items), len);
  };
  ScoreEvent tie;
  tie.track = 2;
  tie.pos = 68;
  tie.len = 16;
  tie.type = EventType::Tie;
  tie.tieFrom = 1;
  tie.tieTo = 3;
  ScoreEvent breath;
  breath.pos = 40;
  breath.len = 0;
  breath.type = EventType::Breath;
  ScoreEvent graceNote = note(1, 0, 8, {ShinobueItem{17, 1, 0}});

  // Each line is read against the six-track layout above, and its first field picks the track.
  // Several cases read the same kind of field in two versions to show where the layout changed.
  // For example, the shinobue line with count 1 and with count -1 differs only in the item's
  // second value, which becomes 1 for the grace note.
  const Case cases[] = {
      {"tie from the middle of the first note", "1.85", "2,64,8,0,16,8,1,3", tie},
      {"breath mark", "1.85", "0,40,0,1", breath},
      {"shinobue degree, register, accidental", "1.80", "1,0,8,1,3,1,1,-1",
       note(1, 0, 8, {ShinobueItem{17, 0, 0}})},
      {"shinobue grace note from a negative count", "1.80", "1,0,8,-1,3,1,1,-1", graceNote},
      {"shinobue before 1.80 packs two values", "1.70", "1,0,8,1,3,11,5",
       note(1, 0, 8, {ShinobueItem{17, 0, 1111116}})},
      {"shakuhachi fingering gets its base code", "1.85", "0,0,8,1,5,0,-1",
       note(0, 0, 8, {ShakuhachiItem{5, 0, 0}})},
      {"琴古流 value 8 before 1.90 takes variant 1", "1.85", "0,0,8,1,8,0,12",
       note(0, 0, 8, {ShakuhachiItem{8, 1, 11123}})},
      {"shamisen packed technique digits before 1.80", "1.70", "2,0,8,1,5,2,1321",
       note(2, 0, 8, {ShamisenItem{5, 2, 1, 2, 3, 1}})},
      {"shamisen three values from 1.80", "1.81", "2,0,8,1,5,2,9",
       note(2, 0, 8, {ShamisenItem{5, 2, 0, 0, 0, 0}})},
      {"shamisen 4/5 digits raised before 1.42", "1.40", "2,0,8,1,5,2,14",
       note(2, 0, 8, {ShamisenItem{5, 2, 5, 1, 0, 0}})},
      {"koto packed values before 1.80", "1.70", "3,0,8,1,4,312,ト",
       note(3, 0, 8, {KotoItem{4, 2, 1, 3, "ト"}})},
      {"koto text 0 was empty before 1.20", "1.10", "3,0,8,1,4,0,0",
       note(3, 0, 8, {KotoItem{4, 0, 0, 0, ""}})},
      {"sanshin renumbered and widened", "1.85", "4,0,8,1,3,2,0",
       note(4, 0, 8, {SanshinItem{6, 1, 2, 0, 0, 0}})},
      {"taishogoto raised by 7", "1.85", "5,0,8,1,0,1,0", note(5, 0, 8, {TaishogotoItem{7, 1, 0}})},
  };
  for (const Case& c : cases) {
    // Every case gets all six track lines so that any first field from 0 to 5 names an existing
    // track.
    const LoadedScore loaded = readOk(oldFile(c.version, tracks, std::string(c.line) + "\n"));
    // Each line must produce exactly one event, equal to the expected one.
    ASSERT_EQ(loaded.score.events.size(), 1u) << c.what;
    EXPECT_EQ(loaded.score.events[0], c.expected) << c.what;
  }
}

TEST(OlderFiles, ScoreLinesOf2xFiles) {
  struct Case {
    const char* what;
    const char* version;
    const char* track;
    const char* line;
    ScoreEvent expected;
  };
  // Builds a note at pos with length 8 whose count matches the number of items. The track keeps
  // ScoreEvent's default, matching single-track files where each line's first field is 0.
  const auto note = [](Tick pos, std::vector<NoteItem> items, EventType type = EventType::Note) {
    ScoreEvent e;
    e.pos = pos;
    e.len = 8;
    e.type = type;
    e.count = static_cast<int32_t>(items.size());
    e.items = std::move(items);
    return e;
  };
  ScoreEvent lyric;
  lyric.type = EventType::Text;
  lyric.len = 0;
  lyric.pos = 16;
  lyric.lyric = "さ";
  // Each case is a one-track file of the given version. The lyric case keeps its text in field 6
  // (counting from 0) and must read as a Text event at Tick 16 with length 0.
  const Case cases[] = {
      {"sanshin item of 2.0.0.b.1", "2.0.0.b.1", "6,0,0,0,1", "0,0,8,1,3,2,0",
       note(0, {SanshinItem{6, 1, 2, 0, 0, 0}})},
      {"sanshin item of 2.2", "2.2.0.r.0", "6,0,0,0,1", "0,0,8,1,5,2,3",
       note(0, {SanshinItem{5, 2, 2, 3, 0, 0}})},
      {"taishogoto before 2.4.0.r.1", "2.3.0.r.5", "5,0,0,0,1", "0,0,8,2,0,1,0,-1,0,0",
       note(0, {TaishogotoItem{7, 1, 0}, TaishogotoItem{-1, 0, 0}})},
      {"narimono of 2.0.0.a.1", "2.0.0.a.1", "8,0,0,0,1", "0,0,8,3,5,5,0,3,3,1,7,9,2",
       note(8, {NarimonoItem{5, 6, 0}, NarimonoItem{3, 4, 1}, NarimonoItem{4, 16, 2}},
            EventType::NarimonoNote)},
      {"lyric in field 6 before 2.0.2.r.1", "2.0.1.r.0", "14,0,0,0,0", "0,16,0,0,2,0,さ", lyric},
  };
  for (const Case& c : cases) {
    const LoadedScore loaded = readOk(oldFile(c.version, {c.track}, std::string(c.line) + "\n"));
    ASSERT_EQ(loaded.score.events.size(), 1u) << c.what;
    EXPECT_EQ(loaded.score.events[0], c.expected) << c.what;
  }
  // Narimono tracks of files before 2.0.0.a.8 take the style of new narimono tracks.
  EXPECT_EQ(readOk(oldFile("2.0.0.a.7", {"8,0,0,0,1"}, "")).score.tracks[0].style, 7);
  EXPECT_EQ(readOk(oldFile("2.0.0.a.8", {"8,0,0,0,1"}, "")).score.tracks[0].style, 0);
}

// A step that needs a field the line does not have makes the file unreadable.
TEST(OlderFiles, BrokenOlderFilesAreUnreadable) {
  struct Case {
    const char* what;
    std::string text;
  };
  // Each case leaves out a field or holds a value that a reading step cannot accept. The last four
  // check ranges: a mark at 2147483647 or at -80000001, a span from -80000000 to 80000000, and a
  // count of 99999999999, which exceeds 32 bits, must each be refused while reading.
  const Case cases[] = {
      {"1.91 track line cut short", oldFile("1.91", {"8,0,0"}, "")},
      {"1.90 free koto without its values", oldFile("1.90", {"3,11,0,0,5,0,0,1,2"}, "")},
      {"1.70 track line cut short", oldFile("1.70", {"x,9,3102"}, "")},
      {"1.x tie without its last note", oldFile("1.85", {"x,2,0,0,0,3,0,0"}, "0,64,8,0,16,8\n")},
      {"1.x shinobue item cut short", oldFile("1.80", {"x,1,5,0,0,0,0,0"}, "0,0,8,1,3,1\n")},
      {"1.x shamisen item cut short", oldFile("1.70", {"x,2,0,0,3,0"}, "0,0,8,1,5\n")},
      {"1.x koto item cut short", oldFile("1.70", {"x,3,0,0,5,0"}, "0,0,8,2,4,1,x\n")},
      {"1.x wadaiko item cut short", oldFile("1.70", {"x,6,1,0,0,0"}, "0,0,8,1,1,0\n")},
      {"1.x repeat mark cut short", oldFile("1.85", {"x,0,7,0,0,0,0,0"}, "-1,0\n")},
      {"1.x line on a missing track", oldFile("1.85", {"x,0,7,0,0,0,0,0"}, "4,0,8,1,2,0,0\n")},
      {"2.x sanshin item cut short", oldFile("2.2.0.r.0", {"6,0,0,0,1"}, "0,0,8,1,5,2\n")},
      {"2.x narimono item cut short", oldFile("2.0.0.a.1", {"8,0,0,0,1"}, "0,0,8,1,5\n")},
      {"2.x lyric without field 6", oldFile("2.0.1.r.0", {"14,0,0,0,0"}, "0,16,0,0,2\n")},
      {"1.x kind renumbered out of range", oldFile("1.91", {"16,0,0,0,0"}, "")},
      // Repeat marks pass the checks of the current layout, or the saved copy would not read.
      {"1.x repeat mark past the time range",
       oldFile("1.85", {"x,0,7,0,0,0,0,0"}, "-1,2147483647,1,2\n")},
      {"1.x repeat mark before the time range",
       oldFile("1.85", {"x,0,7,0,0,0,0,0"}, "-1,-80000001,1,2\n-1,0,0,0\n")},
      {"1.x repeat span past the time range",
       oldFile("1.85", {"x,0,7,0,0,0,0,0"}, "-1,-80000000,1,2\n-1,80000000,0,0\n")},
      {"1.x repeat count past 32 bits",
       oldFile("1.85", {"x,0,7,0,0,0,0,0"}, "-1,0,1,99999999999\n-1,32,0,0\n")},
  };
  // Every broken file must fail with string id 126, the same id KntFileTest expects for a missing
  // or non-score file.
  for (const Case& c : cases) {
    const auto loaded = readText(c.text);
    ASSERT_FALSE(loaded.ok()) << c.what;
    EXPECT_EQ(loaded.failure().stringId, 126) << c.what;
  }
}

TEST(OlderFiles, FixturesOfOlderLayoutsSaveAndReadBack) {
  // Also the fuzzers' seeds for the older layouts: each reads, and what it saves reads back the
  // same and saves to the same bytes.
  for (const char* name :
       {"old_1x.knt", "old_1x_early.knt", "old_1x_packed.knt", "old_2x.knt", "old_2x_kinds.knt"}) {
    // SCOPED_TRACE adds the fixture name to every failure reported inside this loop iteration.
    SCOPED_TRACE(name);
    const auto loaded =
        loadKntFile(std::string(KANATA_FIXTURES_DIR) + "/knt/" + name, testing::kProgramVersion);
    ASSERT_TRUE(loaded.ok()) << loaded.failure().detail;
    EXPECT_FALSE(loaded->score.events.empty());
    // writeKntBytes and readKntBytes work on bytes in memory, so the round trip needs no file. The
    // score read back must equal the one first loaded.
    const auto saved = writeKntBytes(loaded->score, loaded->currentTrack, testing::kProgramVersion);
    ASSERT_TRUE(saved.ok()) << saved.failure().detail;
    const auto reread = readKntBytes(saved.value(), testing::kProgramVersion);
    ASSERT_TRUE(reread.ok()) << reread.failure().detail;
    EXPECT_EQ(reread->score, loaded->score);
  }
}

TEST(OlderFiles, RepeatMarkBeyondTheTimeRangeIsRefusedOnReading) {
  // Found by fuzzing: it used to read, save, and then no longer read.
  const auto loaded =
      loadKntFile(std::string(KANATA_FIXTURES_DIR) + "/knt/old_1x_repeat_beyond_range.knt",
                  testing::kProgramVersion);
  // The fixture must fail to load, and its detail must mention time out of range, so such a mark
  // never reaches a save.
  ASSERT_FALSE(loaded.ok());
  EXPECT_EQ(loaded.failure().stringId, 126);
  EXPECT_NE(loaded.failure().detail.find("time out of range"), std::string::npos)
      << loaded.failure().detail;
}

}  // namespace
}  // namespace kanata
