// Export then import of a staff track gives back its notes, rests, ties, tuplets, signatures,
// tempo marks and repeats; the written forms of other instruments come out as lyrics.

#include <gtest/gtest.h>

#include <algorithm>

#include "exchange/musicxml_import.h"
#include "exchange/musicxml_writer.h"
#include "exchange/mxl_container.h"
#include "instruments/row_table.h"
#include "musicxml_test_util.h"

namespace kanata {
namespace {

using testing::StaffNote;

struct RoundTripCase {
  const char* name;
  std::vector<StaffNote> notes;
  std::vector<BeatEntry> beats{{0, 4, 4}};
  std::vector<TempoEntry> tempos{};
  std::vector<RepeatEntry> repeats{};
};

const RoundTripCase kCases[] = {
    {"NotesRestsAndGaps", {{0, 8, {12}}, {8, 8, {-1}}, {16, 16, {14}}, {48, 4, {35}}}},
    {"TiesOverBarLines", {{24, 16, {20}}, {40, 72, {0}}}},
    {"Chords", {{0, 8, {12}}, {0, 8, {16}}, {0, 8, {19}}, {8, 24, {5}}, {8, 24, {9}}}},
    {"Tuplets",
     {{0, 8, {12, 14, 16}},
      {8, 8, {1, 2, 3, 4, 5}},
      {16, 16, {6, 7, 8, 9, 10, 11}},
      {32, 4, {12, -1, 14}},
      {36, 4, {20}}}},
    {"DottedAndOddLengths",
     {{0, 7, {12}}, {7, 12, {13}}, {19, 28, {14}}, {47, 1, {15}}, {48, 40, {16}}}},
    {"Signatures",
     {{0, 24, {12}}, {24, 48, {14}}, {72, 12, {16}}},
     {{0, 3, 4}, {1, 6, 8}, {3, 5, 16}}},
    {"TempoMarks",
     {{0, 32, {12}}, {32, 32, {14}}},
     {{0, 4, 4}},
     {{.pos = 0, .tempo1 = 100}, {.pos = 40, .tempo1 = 66}}},
    {"Repeats",
     {{0, 32, {12}}, {32, 32, {14}}, {64, 32, {16}}},
     {{0, 4, 4}},
     {},
     {{32, 32, 3}, {64, 32, 2}}},
};

Score staffScore(const RoundTripCase& c) {
  Score score;
  score.info.title = "題";
  score.info.author = "作者 & co";
  score.tracks.push_back(Track{.kind = kKindWesternStaff});
  score.trackNames.push_back("五線譜");
  score.beats = c.beats;
  score.tempos = c.tempos;
  score.repeats = c.repeats;
  for (const StaffNote& n : c.notes) {
    ScoreEvent e{.pos = n.pos, .len = n.len, .count = static_cast<int32_t>(n.pitches.size())};
    for (int32_t p : n.pitches)
      e.items.emplace_back(StaffItem{p});
    score.events.push_back(std::move(e));
  }
  return score;
}

std::vector<StaffNote> sorted(std::vector<StaffNote> notes) {
  std::sort(notes.begin(), notes.end(), [](const StaffNote& a, const StaffNote& b) {
    return std::tie(a.pos, a.pitches) < std::tie(b.pos, b.pitches);
  });
  return notes;
}

class MusicXmlRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

void expectSameStaffTrack(const RoundTripCase& c, const MusicXmlScore& read) {
  EXPECT_EQ(read.title, "題");
  EXPECT_EQ(read.author, "作者 & co");
  ASSERT_EQ(read.parts.size(), 1u);
  EXPECT_EQ(read.parts[0].name, "五線譜");
  const MusicXmlImportPlan plan = planMusicXmlImport(read, 0, 4, 0, std::nullopt);
  EXPECT_EQ(sorted(testing::staffNotes(plan.notes)), sorted(c.notes));
  EXPECT_EQ(plan.beats, c.beats);
  ASSERT_EQ(plan.tempos.size(), c.tempos.size());
  for (std::size_t i = 0; i < c.tempos.size(); ++i) {
    EXPECT_EQ(plan.tempos[i].pos, c.tempos[i].pos);
    EXPECT_EQ(plan.tempos[i].tempo1, c.tempos[i].tempo1);
  }
  EXPECT_EQ(plan.repeats, c.repeats);
  EXPECT_EQ(musicXmlImportMessages(plan.report), std::vector<std::string>{});
}

TEST_P(MusicXmlRoundTrip, PlainFileGivesBackTheStaffTrack) {
  const auto text = writeMusicXml(staffScore(GetParam()));
  ASSERT_TRUE(text.ok()) << text.failure().detail;
  const auto read = testing::readText(text.value());
  ASSERT_TRUE(read.ok()) << read.failure().detail;
  expectSameStaffTrack(GetParam(), read.value());
}

TEST_P(MusicXmlRoundTrip, CompressedContainerGivesBackTheStaffTrack) {
  const auto text = writeMusicXml(staffScore(GetParam()));
  ASSERT_TRUE(text.ok());
  const auto packed = writeMxlContainer(text.value(), "score.musicxml");
  ASSERT_TRUE(packed.ok()) << packed.failure().detail;
  // The mimetype entry comes first, stored, as the container format asks.
  EXPECT_EQ(packed->substr(30, 8), "mimetype");
  EXPECT_EQ(packed->substr(38, kMxlMimeType.size()), kMxlMimeType);
  const auto read = testing::readText(packed.value());
  ASSERT_TRUE(read.ok()) << read.failure().detail;
  expectSameStaffTrack(GetParam(), read.value());
}

INSTANTIATE_TEST_SUITE_P(Scores, MusicXmlRoundTrip, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MusicXmlExport, OtherInstrumentsSoundTheirPitchesWithTheWrittenFormAsLyric) {
  Score score;
  score.tracks.push_back(Track{.kind = kKindShakuhachi, .style = 1});
  score.trackNames.push_back("尺八");
  score.tunings.push_back(TuningEntry{});
  score.tracks.push_back(Track{.kind = kKindLyrics, .sound = 0});
  score.trackNames.push_back("歌詞");
  const RowTable rows = buildRowTable(kKindShakuhachi, 0, 1, 0);
  std::vector<std::string> labels;
  for (const Row& row : rows.rows) {
    if (row.type != RowType::BandStart || !rowSound(row, kKindShakuhachi).sounds) continue;
    ScoreEvent e{.pos = static_cast<Tick>(8 * labels.size()), .len = 8};
    NoteItem item = defaultItem(ItemLayout::Shakuhachi);
    applyRowToItem(row, kKindShakuhachi, item);
    e.items.push_back(item);
    score.events.push_back(std::move(e));
    labels.push_back(row.label);
    if (labels.size() == 3) break;
  }
  ASSERT_EQ(labels.size(), 3u);
  score.events.push_back(ScoreEvent{.track = 1, .pos = 8, .type = EventType::Text, .lyric = "か"});
  std::stable_sort(score.events.begin(), score.events.end(),
                   [](const ScoreEvent& a, const ScoreEvent& b) { return a.pos < b.pos; });

  const auto text = writeMusicXml(score);
  ASSERT_TRUE(text.ok());
  const auto read = testing::readText(text.value());
  ASSERT_TRUE(read.ok());
  ASSERT_EQ(read->parts.size(), 1u);  // the lyrics track is no part of its own
  std::vector<std::string> written;
  for (const MusicXmlNote& n : read->parts[0].notes) {
    if (n.hidden) continue;  // the time after the last note
    EXPECT_GE(n.midi, 60);
    written.push_back(n.lyric);
  }
  // The lyrics track's syllable comes first on its note; the written form follows it.
  EXPECT_EQ(written, (std::vector<std::string>{labels[0], "か", labels[2]}));
  EXPECT_NE(text->find("<text>" + labels[1] + "</text>"), std::string::npos);
}

}  // namespace
}  // namespace kanata
