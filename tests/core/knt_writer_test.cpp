/*
 * Checks that writing a score produces text the reader takes back unchanged. The template is
 * written with the program version, a stored fixture is reproduced byte for byte, and generated
 * scores round-trip and write identically twice. Texts containing commas or line breaks are
 * rewritten so they survive a read. Events or items the format cannot hold are dropped or
 * defaulted, and characters the code page cannot encode fail the save.
 */
#include "core/knt_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/knt_file.h"
#include "core/text_codec.h"
#include "knt_test_util.h"
#include "score_generator.h"

namespace kanata {
namespace {

using testing::kProgramVersion;

// Reads the fixture in binary mode so line endings reach the reader unchanged. A missing file
// yields an empty string, which the caller asserts against.
std::string readFixture(const std::string& name) {
  std::ifstream in(std::string(KANATA_FIXTURES_DIR) + "/knt/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(KntWriter, TemplateWrittenBackCarriesTheProgramVersion) {
  const LoadedScore loaded = readKntTemplate(kProgramVersion);
  const std::string text = writeKntText(loaded.score, loaded.currentTrack, kProgramVersion);
  // Thirty-two bytes cover exactly the magic line and the version line, each ending in LF.
  EXPECT_EQ(text.substr(0, 32), "#kanata utamichi\n#ver,2.4.4.r.1\n");
  // The template's empty texts and sections stay empty: nothing between the section lines.
  EXPECT_NE(text.find("#comment\n#/comment\n#song\n#/song\n#chdata\n0,0,0,0,1,1\n"),
            std::string::npos);
  EXPECT_NE(text.find("#tempo\n0,0,120\n#/tempo\n#repeat\n#/repeat\n#score\n#/score\n"),
            std::string::npos);
}

TEST(KntWriter, CanonicalFileIsWrittenBackByteForByte) {
  const std::string bytes = readFixture("canonical.knt");
  ASSERT_FALSE(bytes.empty());
  const auto loaded = readKntBytes(bytes, kProgramVersion);
  ASSERT_TRUE(loaded.ok()) << loaded.failure().detail;
  // Writing the freshly read score must reproduce every byte, line endings and encoding included.
  const auto written = writeKntBytes(loaded->score, loaded->currentTrack, kProgramVersion);
  ASSERT_TRUE(written.ok());
  EXPECT_EQ(written.value(), bytes);
}

TEST(KntWriter, GeneratedScoresRoundTrip) {
  struct Case {
    const char* what;
    std::vector<Track> tracks;
  };
  const Case cases[] = {
      {"every kind", testing::tracksOfEveryKind()},
      {"lyrics and the koto family", testing::lyricsAndKotoTracks()},
  };
  for (const Case& c : cases) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      const Score score = testing::generateScore(seed, {c.tracks, 40, true});
      // Current track 3 is written and must come back from the reader. Writing the reloaded score
      // must then give the same bytes, so writing is stable after one round trip.
      const auto bytes = writeKntBytes(score, 3, kProgramVersion);
      ASSERT_TRUE(bytes.ok()) << bytes.failure().detail;
      const auto loaded = readKntBytes(bytes.value(), kProgramVersion);
      ASSERT_TRUE(loaded.ok()) << c.what << " seed " << seed << ": " << loaded.failure().detail;
      EXPECT_EQ(loaded->currentTrack, 3);
      ASSERT_EQ(loaded->score, score) << c.what << " seed " << seed;
      const auto again = writeKntBytes(loaded->score, 3, kProgramVersion);
      EXPECT_EQ(again.value(), bytes.value());
    }
  }
}

// In single-line texts a comma becomes a full-width comma and each CR or LF becomes one space (so
// CRLF gives two). In the comment, a line that would read as "#/comment" gains a leading space. In
// the lyrics, a bare LF becomes CRLF.
TEST(KntWriter, TextsThatWouldBreakTheLineReadBackAsWritten) {
  Score score = readKntTemplate(kProgramVersion).score;
  score.info.title = "春, 夏\r\n秋";
  score.info.author = "a,b";
  score.info.comment = "one\r\n#/comment\r\nthree";
  score.info.lyrics = "x\ny\r\n";
  score.trackNames[0] = "尺八,一";
  ScoreEvent comment;
  comment.track = 1;
  comment.type = EventType::Text;
  comment.text = "p,q\nr";
  ScoreEvent lyric;
  lyric.track = 7;
  lyric.type = EventType::Text;
  lyric.lyric = "さ,く";
  ScoreEvent koto;
  koto.track = 3;
  koto.len = 8;
  koto.items = {KotoItem{1, 0, 0, 0, "テ,ン"}, KotoItem{2, 0, 0, 0, "ト\r\nン"}};
  koto.count = 2;
  score.events = {comment, lyric, koto};

  const auto loaded =
      readKntBytes(writeKntBytes(score, 0, kProgramVersion).value(), kProgramVersion);
  ASSERT_TRUE(loaded.ok()) << loaded.failure().detail;
  const Score& back = loaded->score;
  EXPECT_EQ(back.info.title, "春， 夏  秋");
  EXPECT_EQ(back.info.author, "a，b");
  EXPECT_EQ(back.info.comment, "one\r\n #/comment\r\nthree");
  EXPECT_EQ(back.info.lyrics, "x\r\ny\r\n");
  EXPECT_EQ(back.trackNames[0], "尺八，一");
  ASSERT_EQ(back.events.size(), 3u);
  EXPECT_EQ(back.events[0].text, "p，q r");
  EXPECT_EQ(back.events[1].lyric, "さ，く");
  EXPECT_EQ(std::get<KotoItem>(back.events[2].items[0]).shoga, "テ，ン");
  EXPECT_EQ(std::get<KotoItem>(back.events[2].items[1]).shoga, "ト  ン");
  // Written again, nothing changes any more.
  EXPECT_EQ(
      writeKntText(back, 0, kProgramVersion),
      writeKntText(readKntText(writeKntText(back, 0, kProgramVersion), kProgramVersion)->score, 0,
                   kProgramVersion));
}

// Track 7 is the template's lyrics track; both the breath and the note on it are dropped, leaving
// the score section empty.
TEST(KntWriter, EventsTheFileCannotHoldAreLeftOut) {
  Score score = readKntTemplate(kProgramVersion).score;
  ScoreEvent breathOnLyrics;
  breathOnLyrics.track = 7;
  breathOnLyrics.type = EventType::Breath;
  ScoreEvent noteOnLyrics;
  noteOnLyrics.track = 7;
  noteOnLyrics.type = EventType::Note;
  score.events = {breathOnLyrics, noteOnLyrics};
  const std::string text = writeKntText(score, 0, kProgramVersion);
  EXPECT_NE(text.find("#score\n#/score\n"), std::string::npos);
}

TEST(KntWriter, ItemsOfAnotherLayoutAreWrittenAsDefaults) {
  Score score = readKntTemplate(kProgramVersion).score;
  ScoreEvent e;
  e.track = 0;  // shakuhachi
  e.len = 8;
  e.items = {ShamisenItem{5, 1, 2, 3, 4, 5}};
  score.events = {e};
  const std::string text = writeKntText(score, 0, kProgramVersion);
  // Track 0 writes its one item as three zero fields, ignoring the shamisen values, because the
  // item layout follows the track, not the item's type.
  EXPECT_NE(text.find("#score\n0,0,8,1,0,0,0\n#/score\n"), std::string::npos);
}

TEST(KntWriter, CharactersOutsideTheCodePageFailTheSave) {
  Score score = readKntTemplate(kProgramVersion).score;
  score.trackNames[2] = "三味線 😀";
  const auto bytes = writeKntBytes(score, 0, kProgramVersion);
  ASSERT_FALSE(bytes.ok());
  // The failure detail names the offending character by its code point.
  EXPECT_NE(bytes.failure().detail.find("U+1F600"), std::string::npos);
}

}  // namespace
}  // namespace kanata
