// Export then import of a staff track gives back its notes, rests, ties, tuplets, signatures,
// tempo marks and repeats; the written forms of other instruments come out as lyrics.

#include <gtest/gtest.h>

#include <algorithm>

#include "document/kanata_doc.h"
#include "exchange/musicxml_import.h"
#include "exchange/musicxml_parts.h"
#include "exchange/musicxml_writer.h"
#include "exchange/mxl_container.h"
#include "instruments/row_table.h"
#include "musicxml_test_util.h"

namespace kanata {
namespace {

using testing::StaffNote;

// One parameter of the round-trip suite: the staff notes to write and the beat, tempo and repeat
// lists the score gets. Beats default to one entry, measure 0 in 4/4, which at 8 Ticks a quarter
// makes each measure 32 Ticks long.
struct RoundTripCase {
  const char* name;
  std::vector<StaffNote> notes;
  std::vector<BeatEntry> beats{{0, 4, 4}};
  std::vector<TempoEntry> tempos{};
  std::vector<RepeatEntry> repeats{};
};

// Pitch -1 is a rest, and an entry of several pitches is one event of that many sub-notes sharing
// its length, so three in 8 Ticks need a tuplet. In Signatures the 3/4 measure and the two 6/8
// measures are 24 Ticks each, so the last note, 12 Ticks at 72, overruns the 10-Tick 5/16 measure
// and comes back whole only if its tie survives.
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

// Ticks of the syllables, against the three 8-Tick notes at 0, 8 and 16: 4 falls inside the first
// note and 30 after the last ends at 24.
const std::pair<Tick, std::string> kSyllables[] = {{0, "さ"}, {4, "く"}, {8, "ら"}, {30, "よ"}};

// Builds a one-track Western staff score from a case. Title and author carry non-ASCII text and an
// ampersand, which the XML must escape and the reader turn back for expectSameStaffTrack to match.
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
    // count must equal the number of items; each pitch, -1 included, becomes one StaffItem.
    ScoreEvent e{.pos = n.pos, .len = n.len, .count = static_cast<int32_t>(n.pitches.size())};
    for (int32_t p : n.pitches)
      e.items.emplace_back(StaffItem{p});
    score.events.push_back(std::move(e));
  }
  return score;
}

// Orders by position, then pitches, so events at the same Tick read back in another order still
// compare equal; sorts its by-value copy.
std::vector<StaffNote> sorted(std::vector<StaffNote> notes) {
  std::sort(notes.begin(), notes.end(), [](const StaffNote& a, const StaffNote& b) {
    return std::tie(a.pos, a.pitches) < std::tie(b.pos, b.pitches);
  });
  return notes;
}

class MusicXmlRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// A read file must give back title, author and a single part named after the track, and, through
// an import plan of part 0 into track 0, the notes, beats, tempos and repeats with an empty
// report.
void expectSameStaffTrack(const RoundTripCase& c, const MusicXmlScore& read) {
  EXPECT_EQ(read.title, "題");
  EXPECT_EQ(read.author, "作者 & co");
  ASSERT_EQ(read.parts.size(), 1u);
  EXPECT_EQ(read.parts[0].name, "五線譜");
  const MusicXmlImportPlan plan = planMusicXmlImport(read, 0, 4, 0, std::nullopt);
  EXPECT_EQ(sorted(testing::staffNotes(plan.notes)), sorted(c.notes));
  EXPECT_EQ(plan.beats, c.beats);
  // The size is asserted first so the loop never indexes past plan.tempos; only position and first
  // tempo are compared, not whole entries.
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
  // A ZIP local header is 30 bytes before its file name, so with no extra field the 8-byte name
  // ends at 38, where a stored entry's data, the mime type, begins.
  EXPECT_EQ(packed->substr(38, kMxlMimeType.size()), kMxlMimeType);
  const auto read = testing::readText(packed.value());
  ASSERT_TRUE(read.ok()) << read.failure().detail;
  expectSameStaffTrack(GetParam(), read.value());
}

INSTANTIATE_TEST_SUITE_P(Scores, MusicXmlRoundTrip, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

// A shakuhachi track of three notes, and when asked a lyrics track: a syllable on the first
// note, one in the middle of it, one on the second note and one where nothing sounds.
Score shakuhachiScore(bool withLyrics, std::vector<std::string>& labels) {
  // Track 0 is the shakuhachi with style 1 and one default tuning entry.
  Score score;
  score.tracks.push_back(Track{.kind = kKindShakuhachi, .style = 1});
  score.trackNames.push_back("尺八");
  score.tunings.push_back(TuningEntry{});
  const RowTable rows = buildRowTable(kKindShakuhachi, 0, 1, 0);
  for (const Row& row : rows.rows) {
    // Only rows that start a band and sound on this kind become notes, each 8 Ticks long at 8
    // times the labels taken so far, so the three land at 0, 8 and 16 and the loop stops after the
    // third.
    if (row.type != RowType::BandStart || !rowSound(row, kKindShakuhachi).sounds) continue;
    ScoreEvent e{.pos = static_cast<Tick>(8 * labels.size()), .len = 8};
    NoteItem item = defaultItem(ItemLayout::Shakuhachi);
    applyRowToItem(row, kKindShakuhachi, item);
    e.items.push_back(item);
    score.events.push_back(std::move(e));
    labels.push_back(row.label);
    if (labels.size() == 3) break;
  }
  if (withLyrics) {
    // The lyrics track is index 1 and silent; its events are text at the syllable Ticks.
    score.tracks.push_back(Track{.kind = kKindLyrics, .sound = 0});
    score.trackNames.push_back("歌詞");
    for (const auto& [pos, text] : kSyllables)
      score.events.push_back(
          ScoreEvent{.track = 1, .pos = pos, .type = EventType::Text, .lyric = text});
  }
  // Stable sorting interleaves syllables with notes and, at equal Ticks such as 0 and 8, keeps the
  // note, pushed first, ahead of its syllable.
  std::stable_sort(score.events.begin(), score.events.end(),
                   [](const ScoreEvent& a, const ScoreEvent& b) { return a.pos < b.pos; });
  return score;
}

TEST(MusicXmlExport, WrittenFormsGoOnTheirOwnLineAndLyricsComeBackExactly) {
  for (const bool withLyrics : {false, true}) {
    std::vector<std::string> labels;
    const Score score = shakuhachiScore(withLyrics, labels);
    // Fewer than three sounding band starts would leave the test without its three notes.
    ASSERT_EQ(labels.size(), 3u);
    const auto text = writeMusicXml(score);
    ASSERT_TRUE(text.ok());
    // Staff readers see each written form, on the line named for them, never as verse 1.
    for (const std::string& label : labels) {
      EXPECT_NE(text->find("<lyric number=\"2\" name=\"notation\"><syllabic>single</syllabic>"
                           "<text>" +
                           label + "</text>"),
                std::string::npos)
          << label;
      EXPECT_EQ(text->find("<lyric number=\"1\"><syllabic>single</syllabic><text>" + label),
                std::string::npos)
          << label;
    }
    // MuseScore 3 keeps the line but drops its name: it is verse 2 there, and left aside too.
    std::string unnamed = text.value();
    // Strips every notation name attribute; 16 is the length of the leading space plus
    // name="notation".
    for (std::size_t at; (at = unnamed.find(" name=\"notation\"")) != std::string::npos;)
      unnamed.erase(at, 16);
    // The reader must leave the unnamed second line aside just as the named one, giving the same
    // notes.
    ASSERT_EQ(testing::readText(unnamed).value().parts[0].notes,
              testing::readText(text.value()).value().parts[0].notes);
    const auto read = testing::readText(text.value());
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read->parts.size(), 1u);  // the lyrics track is no part of its own
    const auto choices = musicXmlPartChoices(read.value());
    EXPECT_EQ(choices[0].lyrics, withLyrics);
    for (const MusicXmlNote& n : read->parts[0].notes)
      EXPECT_TRUE(n.midi < 0 || n.midi >= 60);

    CkanataDoc doc;
    // Import adds the staff track at the current count and the lyrics track right after it, so
    // syllables are looked for one index past.
    const auto lyricsTrack = static_cast<int32_t>(doc.trackCount()) + 1;
    ASSERT_TRUE(
        importMusicXmlPart(doc, read.value(), choices[0], defaultMusicXmlWindow(choices[0]), true)
            .ok());
    std::vector<std::pair<Tick, std::string>> syllables;
    for (const ScoreEvent& e : doc.score().events) {
      if (e.track == lyricsTrack) syllables.emplace_back(e.pos, e.lyric);
    }
    // Without lyrics the range runs from end to end and is empty; with them all four syllables
    // must return at their Ticks, the one inside a note and the one over silence included.
    const std::vector<std::pair<Tick, std::string>> expected(
        withLyrics ? std::begin(kSyllables) : std::end(kSyllables), std::end(kSyllables));
    EXPECT_EQ(syllables, expected) << withLyrics;
  }
}

// A repeat that starts and ends inside measures cuts them there: the repeat, the notes and the
// time of every bar line come back; the pieces come back as their own signatures.
TEST(MusicXmlExport, RepeatOffTheBarLinesCutsItsMeasures) {
  // The second note and the repeat both run from 12 to 42 Ticks, so each end of the repeat falls
  // inside a 32-Tick measure.
  const RoundTripCase c{"OffBar",
                        {{0, 12, {12}}, {12, 30, {14}}, {42, 22, {16}}, {64, 8, {17}}},
                        {{0, 4, 4}},
                        {},
                        {{12, 30, 3}}};
  const auto text = writeMusicXml(staffScore(c));
  ASSERT_TRUE(text.ok());
  // The first 12-Tick piece of measure 0 is written as a hidden 3/8 signature.
  EXPECT_NE(text->find("<time print-object=\"no\"><beats>3</beats><beat-type>8</beat-type>"),
            std::string::npos);
  const auto read = testing::readText(text.value());
  ASSERT_TRUE(read.ok());
  const MusicXmlImportPlan plan = planMusicXmlImport(read.value(), 0, 4, 0, std::nullopt);
  EXPECT_EQ(sorted(testing::staffNotes(plan.notes)), sorted(c.notes));
  EXPECT_EQ(plan.repeats, c.repeats);
  // 12 + 20 Ticks, then 10 + 22: the measures still end at 32 and 64.
  EXPECT_EQ(plan.beats,
            (std::vector<BeatEntry>{{0, 3, 8}, {1, 5, 8}, {2, 5, 16}, {3, 11, 16}, {4, 4, 4}}));
}

// A folk-song entry alternates its two tempos in every measure; the file holds each change.
TEST(MusicXmlExport, FolkSongTempoEntryIsWrittenAsItsTempoChanges) {
  RoundTripCase c{"FolkSong", {{0, 48, {12}}}, {{0, 2, 4}}};
  c.tempos.push_back(TempoEntry{.pos = 0,
                                .form = TempoForm::FolkSong,
                                .tempo1 = 100,
                                .tempo2 = 80,
                                .changeOffset = 12,
                                .numerator = 2,
                                .denominator = 4});
  const auto text = writeMusicXml(staffScore(c));
  ASSERT_TRUE(text.ok());
  const auto read = testing::readText(text.value());
  ASSERT_TRUE(read.ok());
  const MusicXmlImportPlan plan = planMusicXmlImport(read.value(), 0, 4, 0, std::nullopt);
  std::vector<std::pair<Tick, int32_t>> tempos;
  for (const TempoEntry& t : plan.tempos)
    tempos.emplace_back(t.pos, t.tempo1);
  // In 2/4 each measure is 16 Ticks and gives two changes, 100 at its start and 80 at 12 Ticks in,
  // so the 48-Tick note spans changes at 0, 12, 16, 28, 32 and 44.
  EXPECT_EQ(tempos, (std::vector<std::pair<Tick, int32_t>>{
                        {0, 100}, {12, 80}, {16, 100}, {28, 80}, {32, 100}, {44, 80}}));
  EXPECT_EQ(testing::staffNotes(plan.notes), c.notes);  // tied across the changes
}

}  // namespace
}  // namespace kanata
