// Crafted and broken MusicXML: each is refused with string 600 and a reason, within bounded
// memory, never read in part.

#include <gtest/gtest.h>
#include <zip.h>

#include <optional>

#include "core/string_table.h"
#include "exchange/mxl_container.h"
#include "musicxml_test_util.h"

namespace kanata {
namespace {

// Wraps a measure body in a one-part, one-measure score, after an attributes element that sets
// divisions; the cases change only the body or the divisions text.
std::string partwise(std::string_view measureBody, std::string_view divisions = "1") {
  return std::string(
             "<score-partwise version=\"4.0\"><part-list><score-part id=\"P1\">"
             "<part-name>A</part-name></score-part></part-list><part id=\"P1\">"
             "<measure number=\"1\"><attributes><divisions>") +
         std::string(divisions) + "</divisions></attributes>" + std::string(measureBody) +
         "</measure></part></score-partwise>";
}

// Nests 100,000 elements inside the root, so the reader must refuse the text for its depth.
std::string deepNesting() {
  std::string text = "<score-partwise>";
  for (int i = 0; i < 100000; ++i)
    text += "<a>";
  for (int i = 0; i < 100000; ++i)
    text += "</a>";
  return text + "</score-partwise>";
}

// One refusal: the test name, the text fed to the reader, and a substring its failure detail must
// contain.
struct BadCase {
  const char* name;
  std::string text;
  const char* reason;  // a piece of the detail
};

const std::vector<BadCase>& badCases() {
  // Built once on the first call and shared by the parameter range and the name generator, which
  // both index it by position.
  static const std::vector<BadCase> cases = {
      {"NotXml", "MThd this is no XML", "XML error"},
      {"Empty", "", "XML error"},
      {"Timewise", "<score-timewise version=\"4.0\"/>", "score-timewise"},
      {"OtherRoot", "<opus/>", "not a MusicXML"},
      {"NoParts", "<score-partwise version=\"4.0\"/>", "no parts"},
      {"EntityExpansion",
       "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 "
       "\"&lol;&lol;&lol;&lol;\">]><score-partwise>&lol2;</score-partwise>",
       "entities"},
      {"ExternalEntity",
       "<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
       "<score-partwise><work><work-title>&x;</work-title></work></score-partwise>",
       "entities"},
      {"DeepNesting", deepNesting(), "nests deeper"},
      {"ZeroDivisions", partwise("", "0"), "divisions"},
      {"HugeDivisions", partwise("", "1e12"), "divisions"},
      {"HugeDuration", partwise("<note><rest/><duration>99999999999</duration></note>"),
       "duration"},
      {"NegativeDuration", partwise("<note><rest/><duration>-4</duration></note>"), "duration"},
      {"PastTheLastTick",
       partwise(std::string(40, ' ') +
                [] {
                  // 3000 forward elements of 4000 divisions each total 12,000,000 quarter notes at
                  // one division per quarter, which takes the position past the last Tick.
                  std::string notes;
                  for (int i = 0; i < 3000; ++i)
                    notes += "<forward><duration>4000</duration></forward>";
                  return notes;
                }()),
       "past the last Tick"},
      {"NoPitch",
       partwise("<note><pitch><step>H</step><octave>4</octave></pitch>"
                "<duration>1</duration></note>"),
       "pitch"},
      {"TooManyVoices", partwise([] {
         // 65 rests, each in a voice of its own (0 to 64), each followed by a backup of the same
         // duration so they all start together.
         std::string notes;
         for (int i = 0; i < 65; ++i)
           notes += "<note><rest/><duration>1</duration><voice>" + std::to_string(i) +
                    "</voice></note><backup><duration>1</duration></backup>";
         return notes;
       }()),
       "too many voices"},
  };
  return cases;
}

class MusicXmlBadInput : public ::testing::TestWithParam<std::size_t> {};

// Every case must fail, each with the same string id and with a detail that names its cause.
TEST_P(MusicXmlBadInput, IsRefusedWithTheUnreadableFileMessage) {
  const BadCase& c = badCases()[GetParam()];
  const auto read = testing::readText(c.text);
  ASSERT_FALSE(read.ok()) << c.name;
  EXPECT_EQ(read.failure().stringId, kStrUnreadableMidi) << c.name;
  EXPECT_NE(read.failure().detail.find(c.reason), std::string::npos)
      << c.name << ": " << read.failure().detail;
}

// The range end, 15, must equal the number of entries in badCases; each test is named after its
// case.
INSTANTIATE_TEST_SUITE_P(Cases, MusicXmlBadInput, ::testing::Range<std::size_t>(0, 15),
                         [](const auto& p) { return std::string(badCases()[p.param].name); });

// A zip archive made here, entry by entry, each deflated.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
  zip_error_t error;
  // The archive is written into a memory source that starts empty and grows.
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  // The extra reference keeps the source alive through zip_close, which frees the archive and
  // drops the reference it held.
  zip_source_keep(target);
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  for (const auto& [name, data] : entries) {
    // With freep 0 the buffer is not copied, so each entry's string must stay alive until
    // zip_close, when the data is compressed and written.
    zip_source_t* s = zip_source_buffer(archive, data.data(), data.size(), 0);
    zip_file_add(archive, name.c_str(), s, 0);
  }
  zip_close(archive);
  zip_stat_t stat;
  // After closing, the source holds the finished archive; its size is taken and it is read back
  // whole into a string.
  zip_source_stat(target, &stat);
  zip_source_open(target);
  std::string bytes(stat.size, '\0');
  zip_source_read(target, bytes.data(), stat.size);
  zip_source_close(target);
  zip_source_free(target);
  return bytes;
}

// Builds a META-INF/container.xml that names a single rootfile by the given path.
std::string containerNaming(std::string_view path) {
  return "<container><rootfiles><rootfile full-path=\"" + std::string(path) +
         "\"/></rootfiles></container>";
}

TEST(MxlContainerBadInput, PathsOutsideBombsAndMissingEntriesAreRefused) {
  const std::string score = partwise("<note><rest/><duration>4</duration></note>");
  // Each archive breaks one rule of the container: a path leaving the archive through the rootfile
  // or through any entry, an absolute rootfile, no container file, no rootfile named, a named
  // rootfile that is absent, a score padded with 8 MiB of spaces, or an archive cut to its first
  // 60 bytes.
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"rootfile outside",
       zipOf({{"META-INF/container.xml", containerNaming("../score.xml")}, {"score.xml", score}}),
       "outside"},
      {"entry outside",
       zipOf({{"META-INF/container.xml", containerNaming("score.xml")},
              {"score.xml", score},
              {"../../evil.xml", score}}),
       "outside"},
      {"absolute rootfile", zipOf({{"META-INF/container.xml", containerNaming("/etc/score.xml")}}),
       "outside"},
      {"no container", zipOf({{"score.xml", score}}), "META-INF/container.xml"},
      {"no rootfile named", zipOf({{"META-INF/container.xml", "<container/>"}}), "rootfile"},
      {"rootfile missing", zipOf({{"META-INF/container.xml", containerNaming("gone.xml")}}),
       "gone.xml"},
      {"inflates too far",
       zipOf({{"META-INF/container.xml", containerNaming("score.xml")},
              {"score.xml", score + std::string(8 << 20, ' ')}}),
       "inflates more"},
      {"truncated",
       zipOf({{"META-INF/container.xml", containerNaming("score.xml")}, {"score.xml", score}})
           .substr(0, 60),
       "zip"},
  };
  for (const auto& c : cases) {
    const auto read = testing::readText(c.bytes);
    ASSERT_FALSE(read.ok()) << c.name;
    EXPECT_EQ(read.failure().stringId, kStrUnreadableMidi) << c.name;
    EXPECT_NE(read.failure().detail.find(c.reason), std::string::npos)
        << c.name << ": " << read.failure().detail;
  }
  // A rootfile in a subdirectory still reads, so a relative path with a directory is not caught by
  // the path checks.
  const auto good = testing::readText(zipOf(
      {{"META-INF/container.xml", containerNaming("sub/score.xml")}, {"sub/score.xml", score}}));
  EXPECT_TRUE(good.ok()) << good.failure().detail;
}

// Values the model cannot hold are clamped, flagged or summed rather than failing the whole read.
TEST(MusicXmlBadInput, OddValuesAreLeftOutOrClampedRatherThanRefused) {
  const auto read = testing::readText(partwise(
      "<attributes><time><beats>3+2</beats><beat-type>8</beat-type></time></attributes>"
      "<sound tempo=\"100000\"/>"
      "<note><unpitched><display-step>C</display-step><display-octave>4</display-octave>"
      "</unpitched><duration>1</duration></note>"
      "<note><pitch><step>C</step><alter>-9</alter><octave>-1</octave></pitch><duration>1</"
      "duration></note>"
      "<note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration>"
      "<time-modification><actual-notes>999999</actual-notes><normal-notes>2</normal-notes>"
      "</time-modification></note>"));
  ASSERT_TRUE(read.ok()) << read.failure().detail;
  EXPECT_EQ(read->leftOutSignatures, 0);  // the summed beats are read as their sum
  // The beats 3+2 over 8 become 5/8 and are also listed as a composite, under their written form.
  EXPECT_EQ(read->composites,
            (std::vector<MusicXmlCompositeSignature>{{"3+2/8", BeatEntry{0, 5, 8}}}));
  ASSERT_EQ(read->tempos.size(), 1u);
  // The tempo of 100000 is clamped to 240 and counted as rounded.
  EXPECT_EQ(read->tempos[0].tempo, 240);
  EXPECT_EQ(read->roundedTempos, 1);
  // All three notes are kept: the unpitched one is flagged, the C with alter −9 in octave −1 is
  // flagged as beyond MIDI, and the one under a 999999:2 tuplet is still C4, MIDI 60.
  ASSERT_EQ(read->parts[0].notes.size(), 3u);
  EXPECT_TRUE(read->parts[0].notes[0].unpitched);
  EXPECT_TRUE(read->parts[0].notes[1].beyondMidi);  // below MIDI 0
  EXPECT_EQ(read->parts[0].notes[2].midi, 60);
}

// Each time element alone: the signature it becomes, or none when the model cannot hold it.
TEST(MusicXmlBadInput, SignaturesAreSummedOrLeftOutNeverMisread) {
  // A single beats text with 30,001 terms of 99.
  const auto manyTerms = [] {
    std::string beats = "<beats>99";
    for (int i = 0; i < 30000; ++i)
      beats += "+99";
    return beats + "</beats><beat-type>4</beat-type>";
  };
  // 30,000 separate fractions of 99/1.
  const auto manyFractions = [] {
    std::string time;
    for (int i = 0; i < 30000; ++i)
      time += "<beats>99</beats><beat-type>1</beat-type>";
    return time;
  };
  // Examples: 3/8 and 2/4 become 7/8, since 2/4 is 4/8; 2+2+3 over 16 is 7/16. Two 17/8 would give
  // 34/8 and are left out, as are a beat-type of 6, a trailing plus, a number too large, beat-type
  // before beats, and senza-misura.
  const struct {
    std::string time;
    std::optional<BeatEntry> entry;
    bool composite;
  } cases[] = {
      {"<beats>3</beats><beat-type>2</beat-type>", BeatEntry{0, 3, 2}, false},
      {"<beats>3</beats><beat-type>8</beat-type><beats>2</beats><beat-type>4</beat-type>",
       BeatEntry{0, 7, 8}, true},
      {"<beats>2+2+3</beats><beat-type>16</beat-type>", BeatEntry{0, 7, 16}, true},
      {"<beats>17</beats><beat-type>8</beat-type><beats>17</beats><beat-type>8</beat-type>",
       std::nullopt, false},
      {"<senza-misura/>", std::nullopt, false},
      {"<beats>3</beats><beat-type>6</beat-type>", std::nullopt, false},
      {"<beats>2+</beats><beat-type>4</beat-type>", std::nullopt, false},
      {"<beats>99999999999999</beats><beat-type>4</beat-type>", std::nullopt, false},
      {"<beat-type>4</beat-type><beats>3</beats>", std::nullopt, false},
      // Sums that would pass any integer: left out once they pass the model's numerator.
      {manyTerms(), std::nullopt, false},
      {manyFractions(), std::nullopt, false},
  };
  for (const auto& c : cases) {
    const auto read =
        testing::readText(partwise("<attributes><time>" + c.time + "</time></attributes>"));
    ASSERT_TRUE(read.ok()) << c.time.substr(0, 80);
    if (c.entry) {
      EXPECT_EQ(read->beats, std::vector<BeatEntry>{*c.entry}) << c.time;
    } else {
      EXPECT_TRUE(read->beats.empty()) << c.time.substr(0, 80);
    }
    // A left-out signature counts once and adds no composite.
    EXPECT_EQ(read->leftOutSignatures, c.entry ? 0 : 1) << c.time.substr(0, 80);
    EXPECT_EQ(read->composites.size(), c.composite ? 1u : 0u) << c.time.substr(0, 80);
  }
}

}  // namespace
}  // namespace kanata
