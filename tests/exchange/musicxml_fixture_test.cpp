// The hand-written fixtures in tests/fixtures/musicxml, each imported as a voice's staff track:
// the events, timeline entries and messages each one shows.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/knt_reader.h"
#include "core/knt_writer.h"
#include "core/string_table.h"
#include "document/kanata_doc.h"
#include "exchange/musicxml_import.h"
#include "exchange/musicxml_parts.h"
#include "musicxml_test_util.h"

namespace kanata {
namespace {

using testing::StaffNote;

// One fixture import: the file, the 1-based part and voice to choose, the staff notes expected,
// and the import messages in order.
struct FixtureCase {
  const char* file;
  int32_t part = 1;  // from 1, as the CLI counts
  int32_t voice = 1;
  std::vector<StaffNote> notes;  // staff pitches: sounding MIDI − 48 in the exact window
  std::vector<std::string> messages;
};

// C4 = 12, F#3 = 6, C5 = 24.
const FixtureCase kFixtures[] = {
    {"chords.musicxml",
     1,
     1,
     {{0, 8, {12}}, {0, 8, {16}}, {0, 8, {19}}, {8, 16, {6}}, {24, 8, {-1}}},
     {}},
    {"ties.musicxml", 1, 1, {{0, 16, {24}}, {16, 32, {26}}, {48, 8, {28}}, {56, 8, {28}}}, {}},
    {"triplets.musicxml", 1, 1, {{0, 8, {19, 21, 23}}, {8, 24, {24}}}, {}},
    {"tempo.musicxml", 1, 1, {{0, 24, {21}}, {24, 16, {23}}}, {}},
    {"repeats.musicxml", 1, 1, {{0, 32, {12}}, {32, 32, {14}}, {64, 32, {16}}}, {}},
    {"voices.musicxml",
     1,
     1,
     {{0, 16, {28}}, {16, 16, {29}}, {32, 8, {31}}},
     {"第1声部の音符のみを読み込みました。"}},
    {"voices.musicxml", 1, 2, {{0, 32, {12}}}, {"第2声部の音符のみを読み込みました。"}},
    {"grace.musicxml",
     1,
     1,
     {{0, 8, {24}}, {8, 8, {23}}},
     {"装飾音符が1個あったため、読み込みませんでした。"}},
    {"lyrics.musicxml", 1, 1, {{0, 8, {21}}, {8, 8, {21}}, {16, 16, {23}}}, {}},
    // Written D5 E5 for a clarinet in B♭ sound C5 D5; the guitar sounds an octave below.
    {"transpose.musicxml", 1, 1, {{0, 16, {24}}, {16, 16, {26}}}, {}},
    {"transpose.musicxml", 2, 1, {{0, 16, {4}}, {16, 16, {7}}}, {}},
    // Three instruments, three written notes, one sounding middle C.
    {"transpose-change.musicxml", 1, 1, {{0, 32, {12}}, {32, 16, {12}}, {48, 16, {12}}}, {}},
    {"composite.musicxml",
     1,
     1,
     {{0, 12, {21}}, {12, 8, {23}}, {20, 24, {24}}, {44, 12, {26}}, {56, 8, {28}}, {64, 20, {21}}},
     {"複合拍子（3/8+2/8+3/4）を、8分の11拍子として読み込みました。",
      "複合拍子（3+2/8）を、8分の5拍子として読み込みました。"}},
    // The window starts at C2 (MIDI 36): an octave up, and C6 and G6 outside it.
    {"wide.musicxml",
     1,
     1,
     {{0, 8, {0}}, {8, 8, {31}}},
     {"音域に合わせて、全ての音符を1オクターブ上げて読み込みました。",
      "選んだ音域の外にある音符が2個あったため、読み込みませんでした。"}},
    {"roundings.musicxml",
     1,
     1,
     {{0, 8, {25}}, {8, 1, {26}}, {9, 7, {28}}},
     {"音程のない打楽器の音符が1個あったため、読み込みませんでした。",
      "半音の間の音程（微分音）の音符が1個あったため、最も近い半音に丸めました。",
      "位置や長さを譜面に表記できない音符や休符が2個あったため、最も近い位置と長さに丸めました。",
      "譜面に表記できないテンポが1個あったため、最も近い値に丸めました。",
      "反復の番号かっこ（1番かっこ、2番かっこ）が1個あったため、読み込みませんでした。"}},
};

class MusicXmlFixture : public ::testing::TestWithParam<FixtureCase> {};

// Finds the part dialog's line for the fixture's part and voice, plans its import with that line's
// default window, then compares the notes and messages.
TEST_P(MusicXmlFixture, ImportsTheChosenVoiceWithTheMessagesOfWhatChanged) {
  const FixtureCase& c = GetParam();
  const auto bytes = loadMusicXmlFile(testing::musicXmlFixture(c.file));
  ASSERT_TRUE(bytes.ok()) << bytes.failure().detail;
  const auto score = readMusicXml(bytes.value());
  ASSERT_TRUE(score.ok()) << score.failure().detail;
  const auto choices = musicXmlPartChoices(score.value());
  const auto choice = std::find_if(choices.begin(), choices.end(), [&](const auto& line) {
    // Choices count part and voice from 0, so the fixture's 1-based numbers are lowered by one.
    return line.part == c.part - 1 && line.voice == c.voice - 1;
  });
  // A missing line means the fixture's part or voice was never offered.
  ASSERT_NE(choice, choices.end());
  const MusicXmlImportPlan plan = planMusicXmlImport(
      score.value(), choice->part, defaultMusicXmlWindow(*choice), 2, 3, choice->voice);
  // The planned events are compared in StaffNote form.
  EXPECT_EQ(testing::staffNotes(plan.notes), c.notes);
  // Messages come from the plan's report, in the order the report emits them.
  EXPECT_EQ(musicXmlImportMessages(plan.report), c.messages);
}

// Each fixture case runs as a test of its own.
INSTANTIATE_TEST_SUITE_P(Fixtures, MusicXmlFixture, ::testing::ValuesIn(kFixtures));

// The part dialog's lines: a line per voice, the sounding range and any transposition.
TEST(MusicXmlFixtures, PartLinesShowVoicesRangesAndTranspositions) {
  // Each file's choices as the dialog lists them: a line per part, or per voice when a part has
  // several, with note count, sounding range and any transposition, where changes are joined by
  // arrows.
  const struct {
    const char* file;
    std::vector<std::string> lines;
  } cases[] = {
      {"transpose.musicxml",
       {"Clarinet in B♭ （2音、音域：C5 ～ D5、移調：長2度下）",
        "Guitar （2音、音域：E3 ～ G3、移調：1オクターブ下）"}},
      {"transpose-change.musicxml",
       {"Saxophone （3音、音域：C4 ～ C4、移調：長6度下 → 1オクターブと長2度下 → なし）"}},
      {"voices.musicxml",
       {"Organ 第1声部 （3音、音域：E5 ～ G5）", "Organ 第2声部 （1音、音域：C4 ～ C4）"}},
      {"lyrics.musicxml", {"Voice （3音、音域：A4 ～ B4）", "Bass （2音、音域：A1 ～ E3）"}},
  };
  for (const auto& c : cases) {
    const auto score = readMusicXml(loadMusicXmlFile(testing::musicXmlFixture(c.file)).value());
    ASSERT_TRUE(score.ok()) << c.file;
    std::vector<std::string> lines;
    for (const MusicXmlPartChoice& choice : musicXmlPartChoices(score.value()))
      lines.push_back(choice.line);
    EXPECT_EQ(lines, c.lines) << c.file;
  }
}

TEST(MusicXmlFixtures, TempoMarksSignaturesAndRepeatsBecomeEntries) {
  const auto tempo =
      readMusicXml(loadMusicXmlFile(testing::musicXmlFixture("tempo.musicxml")).value());
  ASSERT_TRUE(tempo.ok());
  // The tempo fixture's marks at ticks 0 and 24 become entries of 100 and 80, and its signatures
  // become 3/4 then 2/4.
  const MusicXmlImportPlan t = planMusicXmlImport(tempo.value(), 0, 4, 0, std::nullopt);
  ASSERT_EQ(t.tempos.size(), 2u);
  EXPECT_EQ(t.tempos[0].pos, 0);
  EXPECT_EQ(t.tempos[0].tempo1, 100);
  EXPECT_EQ(t.tempos[1].pos, 24);
  EXPECT_EQ(t.tempos[1].tempo1, 80);
  EXPECT_EQ(t.beats, (std::vector<BeatEntry>{{0, 3, 4}, {1, 2, 4}}));

  const auto repeats =
      readMusicXml(loadMusicXmlFile(testing::musicXmlFixture("repeats.musicxml")).value());
  ASSERT_TRUE(repeats.ok());
  const MusicXmlImportPlan r = planMusicXmlImport(repeats.value(), 0, 4, 0, std::nullopt);
  // The repeat becomes one entry from 0 over 64 ticks.
  EXPECT_EQ(r.repeats, (std::vector<RepeatEntry>{{0, 64, 3}}));

  const auto composite =
      readMusicXml(loadMusicXmlFile(testing::musicXmlFixture("composite.musicxml")).value());
  ASSERT_TRUE(composite.ok());
  // The composite fixture's signatures are summed to 11/8 and 5/8, the same sums its import
  // messages name.
  EXPECT_EQ(planMusicXmlImport(composite.value(), 0, 4, 0, std::nullopt).beats,
            (std::vector<BeatEntry>{{0, 11, 8}, {1, 5, 8}}));
}

// The lyrics fixture gives a title and author, two parts of which only the first has lyrics, and a
// bass that asks for a window because it reaches below the staff.
TEST(MusicXmlFixtures, LyricsPartListAndWindow) {
  const auto score =
      readMusicXml(loadMusicXmlFile(testing::musicXmlFixture("lyrics.musicxml")).value());
  ASSERT_TRUE(score.ok());
  EXPECT_EQ(score->title, "さくら");
  EXPECT_EQ(score->author, "日本古謡");
  const auto choices = musicXmlPartChoices(score.value());
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_TRUE(choices[0].lyrics);
  EXPECT_FALSE(choices[1].lyrics);
  // The bass reaches below the staff: it asks for a window, preselected at its lowest note.
  EXPECT_TRUE(needsMusicXmlWindow(choices[1]));
  EXPECT_EQ(defaultMusicXmlWindow(choices[1]), 2);
  const MusicXmlImportPlan bass = planMusicXmlImport(score.value(), 1, 2, 0, std::nullopt);
  EXPECT_EQ(testing::staffNotes(bass.notes),
            (std::vector<StaffNote>{{0, 16, {9}}, {16, 16, {28}}}));

  CkanataDoc doc;
  const std::size_t before = doc.trackCount();
  // Importing the voice part with its lyrics adds two tracks after the existing ones: a staff
  // track named after the part, then a lyrics track.
  const auto imported = importMusicXmlPart(doc, score.value(), choices[0], 4, true);
  ASSERT_TRUE(imported.ok());
  EXPECT_EQ(musicXmlImportMessage(imported.value()), "");
  ASSERT_EQ(doc.trackCount(), before + 2);
  EXPECT_EQ(doc.score().tracks[before].kind, kKindWesternStaff);
  EXPECT_EQ(doc.score().trackNames[before], "Voice");
  EXPECT_EQ(doc.score().tracks[before + 1].kind, kKindLyrics);
  std::vector<std::pair<Tick, std::string>> syllables;
  // Syllables are picked out by the lyrics track's index, before + 1.
  for (const ScoreEvent& e : doc.score().events) {
    if (e.track == static_cast<int32_t>(before + 1)) syllables.emplace_back(e.pos, e.lyric);
  }
  EXPECT_EQ(syllables,
            (std::vector<std::pair<Tick, std::string>>{{0, "さ"}, {8, "く"}, {16, "ら"}}));
  // The new staff track becomes the current track.
  EXPECT_EQ(doc.currentTrack(), static_cast<int32_t>(before));
  // The file's title and author fill the score's empty ones and go back with the notes' step.
  EXPECT_EQ(doc.score().info.title, "さくら");
  EXPECT_EQ(doc.score().info.author, "日本古謡");
  doc.undo();
  EXPECT_EQ(doc.score().info.title, "");

  // A score's own title stays.
  CkanataDoc titled;
  SongInfo info;
  info.title = "春の海";
  titled.setSongInfo(info);
  // Imported this time without the lyrics flag, the file still fills the empty author, while the
  // score's own title stays.
  ASSERT_TRUE(importMusicXmlPart(titled, score.value(), choices[0], 4, false).ok());
  EXPECT_EQ(titled.score().info.title, "春の海");
  EXPECT_EQ(titled.score().info.author, "日本古謡");
}

// Undoing once removes the notes and the tempo entries but keeps the added track; undoing again
// returns the original score, so the track is added in an earlier step than the notes.
TEST(MusicXmlImportCommand, TakesOneUndoStepPerTrackAndOneForTheNotes) {
  const auto score =
      readMusicXml(loadMusicXmlFile(testing::musicXmlFixture("tempo.musicxml")).value());
  ASSERT_TRUE(score.ok());
  CkanataDoc doc;
  const Score original = doc.score();
  const auto choice = musicXmlPartChoices(score.value())[0];
  ASSERT_TRUE(importMusicXmlPart(doc, score.value(), choice, 4, false).ok());
  EXPECT_EQ(doc.undoDepth(), 2u);
  doc.undo();
  EXPECT_EQ(doc.score().tempos, original.tempos);
  EXPECT_EQ(doc.score().trackCount(), original.trackCount() + 1);
  doc.undo();
  EXPECT_EQ(doc.score(), original);
}

TEST(MusicXmlImportCommand, RefusesWhenTheTracksWouldPassFifteen) {
  const auto score =
      readMusicXml(loadMusicXmlFile(testing::musicXmlFixture("chords.musicxml")).value());
  ASSERT_TRUE(score.ok());
  CkanataDoc doc;
  // Fills the document to one below kMaxTracks, leaving room for a single new track.
  while (doc.trackCount() < kMaxTracks - 1)
    doc.insertTrack(doc.trackCount(), Track{}, "x");
  const Score before = doc.score();
  const auto choice = musicXmlPartChoices(score.value())[0];
  // With the last argument true, the import needs more than the one free track and is refused with
  // no change; the same import with false fits.
  const auto refused = importMusicXmlPart(doc, score.value(), choice, 4, true);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.failure().stringId, kStrTrackLimit);
  EXPECT_EQ(doc.score(), before);
  EXPECT_TRUE(importMusicXmlPart(doc, score.value(), choice, 4, false).ok());
}

// Each count or flag in the report adds one line, and lines are joined by newlines in a fixed
// order; an empty report gives an empty message.
TEST(MusicXmlImportCommand, MessageSaysEachChangeOnALineOfItsOwn) {
  MusicXmlImportReport report;
  EXPECT_EQ(musicXmlImportMessage(report), "");
  report.octaveShift = -2;
  report.graceNotes = 3;
  // voice is counted from 0, so 1 is reported as the second voice; an octaveShift of −2 reads as
  // two octaves down.
  report.voice = 1;
  report.otherVoices = true;
  report.replaced = 2;
  EXPECT_EQ(musicXmlImportMessage(report),
            "音域に合わせて、全ての音符を2オクターブ下げて読み込みました。\n"
            "装飾音符が3個あったため、読み込みませんでした。\n"
            "第2声部の音符のみを読み込みました。\n"
            "楽譜ファイルに保存できない文字が2個あったため、「〓」に置き換えました。");
}

// Texts come in by the rule of typed text, so the score the user imported is the score that
// saves and reads back.
struct ImportedTextCase {
  const char* file;
  std::vector<std::string> trackNames;  // the staff track's and the lyrics track's
  std::vector<std::string> lyrics;
  // How many characters the import swapped for 〓, as returned in its result.
  int32_t replaced = 0;
};

// In the first fixture the ASCII comma in a lyric arrives as a full-width comma; in the second,
// characters the score file cannot store become 〓 and are counted, and commas become full-width
// too.
const ImportedTextCase kImportedTexts[] = {
    {"lyric-ascii-comma.musicxml", {"パート1", "パート1（歌詞）"}, {"，"}, 0},
    {"texts-outside-cp932.musicxml", {"Fl〓te， alto", "Fl〓te， alto（歌詞）"}, {"〓", "a，b"}, 2},
};

class MusicXmlImportedText : public ::testing::TestWithParam<ImportedTextCase> {};

// Imported texts must survive a save and reload, with events and track names equal after writing
// and then reading KNT bytes.
TEST_P(MusicXmlImportedText, SavesAndReadsBackExactly) {
  const ImportedTextCase& c = GetParam();
  const auto score = readMusicXml(loadMusicXmlFile(testing::musicXmlFixture(c.file)).value());
  ASSERT_TRUE(score.ok()) << score.failure().detail;
  // The same version is given to the document, the writer and the reader.
  constexpr FileVersion kVersion{2, 4, 4, 3, 1};
  CkanataDoc doc(kVersion);
  const std::size_t before = doc.trackCount();
  const auto choices = musicXmlPartChoices(score.value());
  const auto imported =
      importMusicXmlPart(doc, score.value(), choices[0], defaultMusicXmlWindow(choices[0]), true);
  ASSERT_TRUE(imported.ok()) << imported.failure().detail;
  EXPECT_EQ(imported->replaced, c.replaced);

  const Score& result = doc.score();
  EXPECT_EQ(std::vector<std::string>(result.trackNames.begin() + before, result.trackNames.end()),
            c.trackNames);
  std::vector<std::string> lyrics;
  for (const ScoreEvent& e : result.events) {
    // The lyrics track sits just after the staff track, at before + 1.
    if (e.track == static_cast<int32_t>(before) + 1) lyrics.push_back(e.lyric);
  }
  EXPECT_EQ(lyrics, c.lyrics);

  const auto saved = writeKntBytes(result, doc.currentTrack(), kVersion);
  ASSERT_TRUE(saved.ok());
  const auto reread = readKntBytes(saved.value(), kVersion);
  ASSERT_TRUE(reread.ok());
  EXPECT_EQ(reread->score.events, result.events);
  EXPECT_EQ(reread->score.trackNames, result.trackNames);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MusicXmlImportedText, ::testing::ValuesIn(kImportedTexts));

}  // namespace
}  // namespace kanata

namespace kanata {
namespace {

// The compressed container reads into one part whose notes equal those of the plain chords
// fixture.
TEST(MusicXmlFixtures, CompressedContainerReadsAsItsScore) {
  const auto packed = loadMusicXmlFile(testing::musicXmlFixture("mxl/small.mxl"));
  const auto plain = loadMusicXmlFile(testing::musicXmlFixture("chords.musicxml"));
  ASSERT_TRUE(packed.ok() && plain.ok());
  const auto fromZip = readMusicXml(packed.value());
  const auto fromText = readMusicXml(plain.value());
  ASSERT_TRUE(fromZip.ok()) << fromZip.failure().detail;
  ASSERT_TRUE(fromText.ok());
  ASSERT_EQ(fromZip->parts.size(), 1u);
  EXPECT_EQ(fromZip->parts[0].notes, fromText->parts[0].notes);
}

}  // namespace
}  // namespace kanata
