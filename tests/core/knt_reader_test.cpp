/*
 * Checks how score-file text and bytes become a LoadedScore, covering the built-in template,
 * header and text sections, each kind of event line, the tempo, repeat and tuning sections,
 * version strings, and malformed input. Most cases build their text with kntFile, which wraps the
 * given score lines and extra sections in a fixed header with six track rows, and then parse it
 * through readText. Every rejected input must fail with string id 126. Two randomized tests use
 * fixed seeds, so any failure can be reproduced: one feeds arbitrary bytes, the other checks that
 * decoding line by line matches decoding the whole file first.
 */
#include "core/knt_reader.h"

#include <gtest/gtest.h>

#include <random>

#include "core/knt_file.h"
#include "core/string_table.h"
#include "core/text_codec.h"
#include "knt_test_util.h"

namespace kanata {
namespace {

using testing::kntFile;
using testing::kProgramVersion;
using testing::readText;

// The template holds eight tracks, each with a tuning at position 0, one 4/4 beat entry at measure
// 0, one normal tempo of 120, and no repeats or events.
TEST(KntTemplate, ReadsAsTheNewScore) {
  const LoadedScore loaded = readKntTemplate(kProgramVersion);
  const Score& s = loaded.score;
  ASSERT_EQ(s.tracks.size(), 8u);
  const InstrumentKind kinds[] = {0, 1, 2, 3, 4, 6, 7, 14};
  for (std::size_t i = 0; i < 8; ++i)
    EXPECT_EQ(s.tracks[i].kind, kinds[i]) << i;
  EXPECT_EQ(s.tracks[0].style, 1);  // 都山流
  EXPECT_EQ(s.tracks[7].sound, 0);  // lyrics are silent
  EXPECT_EQ(s.trackNames[5], "沖縄三線譜");
  ASSERT_EQ(s.tunings.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(s.tunings[i].track, static_cast<int32_t>(i));
    EXPECT_EQ(s.tunings[i].pos, 0);
  }
  EXPECT_EQ(s.tunings[0].preset, 7);
  EXPECT_EQ(s.tunings[3].base, 5);
  EXPECT_EQ(s.beats, (std::vector<BeatEntry>{{0, 4, 4}}));
  ASSERT_EQ(s.tempos.size(), 1u);
  EXPECT_EQ(s.tempos[0].pos, 0);
  EXPECT_EQ(s.tempos[0].tempo1, 120);
  EXPECT_EQ(s.tempos[0].form, TempoForm::Normal);
  EXPECT_TRUE(s.repeats.empty());
  EXPECT_TRUE(s.events.empty());
  EXPECT_EQ(loaded.currentTrack, 0);
  EXPECT_EQ(loaded.fileVersion, kProgramVersion);  // the empty "#ver," means our own
}

// The magic line may follow at most two other lines, and it must match the whole line, so a
// leading space rejects it.
TEST(KntReader, MagicLineMustBeAmongTheFirstThree) {
  const std::string body = kntFile("");
  EXPECT_TRUE(readText("\n\n" + body).ok());
  EXPECT_FALSE(readText("\n\n\n" + body).ok());
  EXPECT_FALSE(readText(" " + body).ok());  // whole-line match only
  // A CRLF blank line counts as one line, like a bare LF.
  EXPECT_TRUE(readText("\r\n" + body).ok());
}

TEST(KntReader, HeaderAndTextSections) {
  // "#author" has no comma and reads as empty. "#song" through "#songend" reads as empty lyrics.
  // The comment mixes LF and CRLF endings and includes a blank line.
  const auto loaded = readText(
      "#kanata utamichi\n#ver,2.4.4.r.1\n#title,春の海,extra\n#author\n#lastedit,2\n"
      "#comment\nline 1, with comma\r\nline 2\n\nline 4\n#/comment\n#song\n#songend\n"
      "#chdata\n0,0,0,0,1,1\n1,1,0,0,0,1\n2,2,0,0,0,1\n#/chdata\n#score\n#/score\n");
  ASSERT_TRUE(loaded.ok()) << loaded.failure().detail;
  EXPECT_EQ(loaded->score.info.title, "春の海");  // a text ends at a comma
  EXPECT_EQ(loaded->score.info.author, "");
  // Comment lines are joined with CRLF whatever ending they had, the blank line survives, and
  // nothing follows the last line.
  EXPECT_EQ(loaded->score.info.comment, "line 1, with comma\r\nline 2\r\n\r\nline 4");
  EXPECT_EQ(loaded->score.info.lyrics, "");
  EXPECT_EQ(loaded->currentTrack, 2);
  // No "#chname" section: every track still has a (blank) name.
  EXPECT_EQ(loaded->score.trackNames.size(), 3u);
}

// A note line is track, position, length, item count, then the items: five fields for a koto item
// ending in an optional text, six for the shamisen item, three for the narimono item. With a count
// of 0, the next field picks the event (2 text with a value, 3 breath, 4 tie). A lyric line on
// track 3 is just track, position and text.
TEST(KntReader, EventLines) {
  const auto loaded =
      readText(kntFile("1,0,8,1,5,2,0,1,1,0\n"                     // shamisen note
                       "2,0,8,3,1,0,0,0,,2,1,0,0,さ,3,0,0,0,し\n"  // koto triplet with shoga
                       "3,4,こ\n"                                  // lyric
                       "2,64,0,0,3\n"                              // breath mark
                       "2,64,8,0,4,1,3,0\n"                        // tie
                       "0,70,0,0,2,3,吹く\n"                       // comment
                       "4,72,8,1,1,2,0\n"                          // narimono note
                       "5,80,8,1,9,0,0,0,x\n"));  // lyrics pitch shown as 17-string koto
  ASSERT_TRUE(loaded.ok()) << loaded.failure().detail;
  const auto& ev = loaded->score.events;
  ASSERT_EQ(ev.size(), 8u);
  EXPECT_EQ(ev[0].items, (std::vector<NoteItem>{ShamisenItem{5, 2, 0, 1, 1, 0}}));
  ASSERT_EQ(ev[1].count, 3);
  // The koto line has three five-field items: the first has an empty text, and the second is this
  // one.
  EXPECT_EQ(std::get<KotoItem>(ev[1].items[1]), (KotoItem{2, 1, 0, 0, "さ"}));
  EXPECT_EQ(ev[2].type, EventType::Text);
  EXPECT_EQ(ev[2].lyric, "こ");
  EXPECT_EQ(ev[3].type, EventType::Breath);
  EXPECT_EQ(ev[3].pos, 64);
  EXPECT_EQ(ev[4].type, EventType::Tie);
  EXPECT_EQ(ev[4].len, 8);
  // The tie's three fields after the type 4 give from, to and shape.
  EXPECT_EQ(ev[4].tieFrom, 1);
  EXPECT_EQ(ev[4].tieTo, 3);
  EXPECT_EQ(ev[4].tieShape, 0);
  EXPECT_EQ(ev[5].textValue, 3);
  EXPECT_EQ(ev[5].text, "吹く");
  EXPECT_EQ(ev[6].type, EventType::NarimonoNote);
  EXPECT_EQ(ev[6].items, (std::vector<NoteItem>{NarimonoItem{1, 2, 0}}));
  EXPECT_EQ(std::get<KotoItem>(ev[7].items[0]).string, 9);
}

// In "0,1,100,80,12,3,4" the 1 selects the folk-song form, which then reads two tempos, a change
// offset and a numerator/denominator pair. "96,0,90" is the normal form with a single tempo.
TEST(KntReader, FolkSongTempoAndRepeats) {
  const auto loaded = readText(
      kntFile("", "#tempo\n0,1,100,80,12,3,4\n96,0,90\n#/tempo\n#repeat\n32,32,3,1\n#/repeat\n"));
  ASSERT_TRUE(loaded.ok()) << loaded.failure().detail;
  const auto& tempos = loaded->score.tempos;
  ASSERT_EQ(tempos.size(), 2u);
  EXPECT_EQ(tempos[0].form, TempoForm::FolkSong);
  EXPECT_EQ(tempos[0].tempo1, 100);
  EXPECT_EQ(tempos[0].tempo2, 80);
  EXPECT_EQ(tempos[0].changeOffset, 12);
  EXPECT_EQ(tempos[0].numerator, 3);
  EXPECT_EQ(tempos[0].denominator, 4);
  EXPECT_EQ(tempos[1].tempo1, 90);
  // The repeat line "32,32,3,1" maps field by field, with its final 1 giving the circle mark
  // style.
  EXPECT_EQ(loaded->score.repeats,
            (std::vector<RepeatEntry>{{32, 32, 3, RepeatMarkStyle::Circle}}));
}

// A tuning line is track, position, preset, base, then custom values. The number of custom values
// read depends on the track: twelve for track 2 with preset 11, sixteen for track 5. "2,32,0,5"
// has none and leaves the custom list empty.
TEST(KntReader, CustomTuningsFollowTheShownKind) {
  const auto loaded =
      readText(kntFile("",
                       "#tuning\n2,0,11,5,1,2,3,4,5,6,7,8,9,10,11,12\n5,0,1,5,"
                       "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16\n2,32,0,5\n#/tuning\n"));
  ASSERT_TRUE(loaded.ok()) << loaded.failure().detail;
  const auto& t = loaded->score.tunings;
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].custom.size(), 12u);
  EXPECT_EQ(t[0].custom.back(), 12);
  EXPECT_EQ(t[1].custom.size(), 16u);
  EXPECT_TRUE(t[2].custom.empty());
}

// Each event earlier than the last one read moves one step back, no further, also right after
// such a step.
TEST(KntReader, RepairsAnEventOneStepOutOfOrder) {
  struct Case {
    std::vector<Tick> read;
    std::vector<Tick> kept;
  };
  // A worked case: with {0, 16, 8, 20, 12}, the 8 swaps with 16, giving 0, 8, 16. The 20 is
  // appended, and the 12 swaps only with 20, giving 0, 8, 16, 12, 20.
  const Case cases[] = {
      {{0, 16, 8}, {0, 8, 16}},
      {{0, 16, 8, 4}, {0, 8, 4, 16}},
      {{0, 16, 8, 20, 12}, {0, 8, 16, 12, 20}},
      {{8, 8, 4}, {8, 4, 8}},
  };
  for (const Case& c : cases) {
    std::string lines;
    for (const Tick pos : c.read)
      lines += "0," + std::to_string(pos) + ",8,1,1,0,0\n";
    const auto loaded = readText(kntFile(lines));
    ASSERT_TRUE(loaded.ok());
    std::vector<Tick> positions;
    for (const auto& e : loaded->score.events)
      positions.push_back(e.pos);
    EXPECT_EQ(positions, c.kept) << lines;
  }
}

// Nothing after "#/score" is parsed, so trailing garbage neither fails the read nor adds events.
TEST(KntReader, StopsAtTheEndOfTheScoreSection) {
  const auto loaded = readText(kntFile("0,0,8,1,1,0,0\n") + "garbage,that,is,not,read\n");
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded->score.events.size(), 1u);
}

// A version has five fields, with the stage letter stored as a number (b as 2, r as 3). Two or
// three parts default the rest to stage 3, build 0. A sixth part is ignored. A stage letter with
// no build after it, or an unknown letter, makes the file unreadable.
TEST(KntReader, VersionForms) {
  struct Case {
    const char* ver;
    bool readable;
    FileVersion expected;
  };
  const Case cases[] = {
      {"#ver,2.4", true, {2, 4, 0, 3, 0}},
      {"#ver,2.3.1", true, {2, 3, 1, 3, 0}},
      {"#ver,2.1.0.b.7", true, {2, 1, 0, 2, 7}},
      {"#ver,2.4.4.r.1.9", true, {2, 4, 4, 3, 1}},
      {"#ver,2.4..r.1", true, {2, 4, 0, 3, 0}},  // an empty part ends the version
      {"#ver,", true, kProgramVersion},
      {"#ver,2.4.4.r", false, {}},
      {"#ver,2.4.4.x.1", false, {}},
  };
  for (const Case& c : cases) {
    std::string text = kntFile("");
    // 14 is the length of "#ver,2.4.4.r.1", the version line kntFile writes.
    text.replace(text.find("#ver,2.4.4.r.1"), 14, c.ver);
    const auto loaded = readText(text);
    EXPECT_EQ(loaded.ok(), c.readable) << c.ver;
    if (loaded.ok()) {
      EXPECT_EQ(loaded->fileVersion, c.expected) << c.ver;
    }
  }
}

// Versions order lexicographically, so a higher stage beats any build, and a higher minor beats
// any patch. Formatting writes stage 1 as "a" and stage 3 as "r", and stage 7 also prints as "r".
TEST(KntReader, VersionsCompareFieldByField) {
  EXPECT_LT((FileVersion{2, 0, 0, 1, 8}), (FileVersion{2, 0, 0, 2, 1}));
  EXPECT_LT((FileVersion{2, 1, 9, 3, 9}), (FileVersion{2, 2, 0, 0, 0}));
  EXPECT_EQ(formatFileVersion({2, 4, 4, 3, 1}), "2.4.4.r.1");
  EXPECT_EQ(formatFileVersion({2, 0, 0, 1, 8}), "2.0.0.a.8");
  EXPECT_EQ(formatFileVersion({1, 2, 3, 7, 4}), "1.2.3.r.4");
}

// Each of these must give string 126 and no score.
TEST(KntReader, UnreadableFiles) {
  struct Case {
    const char* what;
    std::string text;
  };
  // The one-note file that the replaced lambda edits at the first match of each pattern.
  const std::string good = kntFile("0,0,8,1,1,0,0\n");
  const auto replaced = [&](std::string_view from, std::string_view to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const Case cases[] = {
      {"empty file", ""},
      {"no magic line", good.substr(good.find('\n') + 1)},
      {"magic on line 4", "a\nb\nc\n" + good},
      {"four-part version", replaced("#ver,2.4.4.r.1", "#ver,2.4.4.1")},
      {"no track data", "#kanata utamichi\n#ver,2.4.4.r.1\n#score\n#/score\n"},
      {"event on a missing track", kntFile("9,0,8,1,1,0,0\n")},
      {"negative track", kntFile("-1,0,8,1,1,0,0\n")},
      {"tuning on a missing track", kntFile("", "#tuning\n6,0,0,0\n#/tuning\n")},
      {"too few track fields", replaced("1,2,0,0,0,1", "1,2,0,0")},
      {"too few note fields", kntFile("0,0,8,1,1,0\n")},
      {"note count beyond the items", kntFile("0,0,8,3,1,0,0\n")},
      {"huge note count", kntFile("0,0,8,2000000000,1,0,0\n")},
      {"negative note count", kntFile("0,0,8,-1,1,0,0\n")},
      {"short free koto tuning", kntFile("", "#tuning\n2,0,11,5,1,2,3\n#/tuning\n")},
      {"position past 32-bit pixels", kntFile("0,300000000,8,1,1,0,0\n")},
      {"length past 32-bit pixels", kntFile("0,0,2147483647,1,1,0,0\n")},
      {"number past 32 bits", kntFile("0,0,8,1,99999999999,0,0\n")},
      {"repeat span overflowing", kntFile("", "#repeat\n2147483000,2147483000,2,0\n#/repeat\n")},
      {"zero denominator", kntFile("", "#beat\n0,4,0\n#/beat\n")},
      {"zero numerator", kntFile("", "#beat\n0,0,4\n#/beat\n")},
      {"measure shorter than a Tick", kntFile("", "#beat\n0,1,64\n#/beat\n")},
      {"denominator not a power of two", kntFile("", "#beat\n0,4,3\n#/beat\n")},
      {"folk tempo with 33 beats", kntFile("", "#tempo\n0,1,100,80,12,33,4\n#/tempo\n")},
      {"zero tempo", kntFile("", "#tempo\n0,0,0\n#/tempo\n")},
      {"folk tempo cut short", kntFile("", "#tempo\n0,1,100,80\n#/tempo\n")},
      {"unknown event type", kntFile("0,0,0,0,9\n")},
      {"truncated comment line", kntFile("0,0,0,0,2,1\n")},
      {"truncated tie line", kntFile("0,0,8,0,4,1\n")},
      {"truncated lyric line", kntFile("3,0\n")},
      {"unknown instrument kind", replaced("1,2,0,0,0,1", "1,16,0,0,0,1")},
      {"sixteen tracks",
       [&] {
         std::string text = good;
         std::string lines;
         for (int i = 0; i < 10; ++i)
           lines += "9,0,0,0,0,1\n";
         // Ten extra track rows before "#/chdata" bring kntFile's six tracks to sixteen.
         return text.insert(text.find("#/chdata"), lines);
       }()},
  };
  for (const Case& c : cases) {
    const auto loaded = readText(c.text);
    ASSERT_FALSE(loaded.ok()) << c.what;
    EXPECT_EQ(loaded.failure().stringId, 126) << c.what;
    // Id 126 must name a non-empty entry in the string table.
    EXPECT_FALSE(appString(loaded.failure().stringId).empty());
  }
}

// Lengths run from 0 to 1999 bytes. On odd rounds a valid magic line and one track row come first,
// so the random bytes reach the later parsing stages and not only the magic-line check.
TEST(KntReader, RandomBytesNeverCrash) {
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    std::string bytes(static_cast<std::size_t>(random() % 2000), '\0');
    for (char& c : bytes)
      c = static_cast<char>(random());
    if (round % 2) bytes = "#kanata utamichi\n#chdata\n0,0,0,0,0,1\n#/chdata\n" + bytes;
    const auto loaded = readKntBytes(bytes, kProgramVersion);
    if (!loaded.ok()) {
      // A crash or a failure with any other id is the error here; a rejected file is fine.
      EXPECT_EQ(loaded.failure().stringId, 126);
    }
  }
}

// Bytes are decoded a line at a time. A lead byte before a CR, a comma or a line feed, bytes
// that decode to nothing and half-width kana must read exactly as the whole file decoded first.
TEST(KntReader, DecodesLineByLineAsTheWholeFileDecoded) {
  // The head declares two tracks. Rounds not divisible by 3 write one-item note lines on track 0,
  // whose last item field is text. The other rounds write lyric lines on track 1. Either way the
  // random pieces land in a text field.
  const std::string head =
      "#kanata utamichi\n#title,\x83\x65\x83\x93\r\n#chdata\n0,3,0,0,0,1\n"
      "0,14,0,0,0,1\n#/chdata\n#score\n";
  // The pieces mix lone bytes, byte pairs, commas, CRs and LFs, so multi-byte sequences get cut at
  // field and line boundaries.
  const std::string pieces[] = {"\x83", "\x82\xa0", "\xb1", "\xa0", "\xff", ",",     "\r",
                                "\n",   "1",        "0",    "\x81", "\x40", "\x81\n"};
  std::mt19937 random(11);
  for (int round = 0; round < 400; ++round) {
    std::string bytes = head;
    for (int line = 0; line < 6; ++line) {
      bytes += round % 3 ? "0,0,8,1,1,0,0,0," : "1,0,";
      for (int k = static_cast<int>(random() % 6); k > 0; --k)
        bytes += pieces[random() % std::size(pieces)];
      bytes += random() % 2 ? "\r\n" : "\n";
    }
    const auto lineByLine = readKntBytes(bytes, kProgramVersion);
    // The reference result decodes the whole buffer from code page 932 first, then parses the
    // text.
    const auto whole = readKntText(decodeCp932(bytes), kProgramVersion);
    ASSERT_EQ(lineByLine.ok(), whole.ok()) << bytes;
    if (whole.ok()) {
      EXPECT_TRUE(lineByLine->score == whole->score) << bytes;
    } else {
      // On failure the two paths must report the same detail, not just both fail.
      EXPECT_EQ(lineByLine.failure().detail, whole.failure().detail) << bytes;
    }
  }
}

}  // namespace
}  // namespace kanata
