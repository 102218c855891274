/*
 * Tests the print layout rules: which values checkPrintLayout refuses and with which string id,
 * how paper names are looked up, and how break lists are kept in order. They also cover the layout
 * section that follows a score in a .knt file. That section reads back as written, with LF or CR
 * LF lines. A default layout writes nothing, and a damaged section is refused while the score
 * before it still reads. Keys the reader does not know are skipped.
 */
#include "core/print_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "core/knt_layout_section.h"
#include "core/layout_strings.h"
#include "core/string_table.h"
#include "knt_test_util.h"

namespace kanata {
namespace {

using testing::kntFile;
using testing::readText;

// Sets paper, orientation, margin, scale, measures per band and both break lists, so the round
// trip below compares each of these fields.
PrintLayout handout() {
  PrintLayout layout;
  layout.paper = Paper::B4;
  layout.orientation = PageOrientation::Landscape;
  layout.marginMm = 5;
  layout.scalePercent = 120;
  layout.measuresPerBand = 4;
  layout.bandBreaks = {5, 9};
  layout.pageBreaks = {17};
  return layout;
}

// Each case changes one field of a default layout and checks it against a limit of 20. A break at
// measure 1 or 19 passes, while 0 and 20 are refused. Scale passes from 60 to 200, and measures
// passes up to 64.
TEST(PrintLayout, ValuesOutOfRangeAreRefusedWithTheirText) {
  struct Case {
    const char* name;
    void (*change)(PrintLayout&);
    int stringId;  // 0: accepted
  };
  const Case cases[] = {
      {"default", [](PrintLayout&) {}, 0},
      {"scale 5", [](PrintLayout& l) { l.scalePercent = 5; }, kStrLayoutScale},
      {"scale 59", [](PrintLayout& l) { l.scalePercent = 59; }, kStrLayoutScale},
      {"scale 60", [](PrintLayout& l) { l.scalePercent = 60; }, 0},
      {"scale 200", [](PrintLayout& l) { l.scalePercent = 200; }, 0},
      {"scale 201", [](PrintLayout& l) { l.scalePercent = 201; }, kStrLayoutScale},
      {"measures -1", [](PrintLayout& l) { l.measuresPerBand = -1; }, kStrLayoutMeasures},
      {"measures 64", [](PrintLayout& l) { l.measuresPerBand = 64; }, 0},
      {"measures 65", [](PrintLayout& l) { l.measuresPerBand = 65; }, kStrLayoutMeasures},
      {"margin -1", [](PrintLayout& l) { l.marginMm = -1; }, kStrLayoutMargin},
      {"margin 51", [](PrintLayout& l) { l.marginMm = 51; }, kStrLayoutMargin},
      {"break at 0", [](PrintLayout& l) { l.bandBreaks = {0}; }, kStrLayoutBreak},
      {"break at 1", [](PrintLayout& l) { l.bandBreaks = {1}; }, 0},
      {"break at the last", [](PrintLayout& l) { l.pageBreaks = {19}; }, 0},
      {"break past the end", [](PrintLayout& l) { l.pageBreaks = {20}; }, kStrLayoutBreak},
      {"unknown paper", [](PrintLayout& l) { l.paper = static_cast<Paper>(9); }, kStrLayoutPaper},
  };
  for (const Case& c : cases) {
    PrintLayout layout;
    c.change(layout);
    const Result<Done> checked = checkPrintLayout(layout, 20);
    // Success maps to 0, so accepted and refused cases share one comparison. A refusal must carry
    // the string id of the field that failed.
    EXPECT_EQ(checked ? 0 : checked.failure().stringId, c.stringId) << c.name;
    if (!checked) {
      // Every refusal must also turn into a non-empty message for the user.
      EXPECT_NE(failureMessage(checked.failure()), "") << c.name;
    }
  }
}

// Lookup ignores letter case, so "b4" and "LETTER" both resolve. A name not in the table, such as
// A5, or an empty name gives nullopt.
TEST(PrintLayout, PapersAreNamedWithoutRegardToCase) {
  EXPECT_EQ(paperNamed("b4"), Paper::B4);
  EXPECT_EQ(paperNamed("LETTER"), Paper::Letter);
  EXPECT_EQ(paperNamed("A5"), std::nullopt);
  EXPECT_EQ(paperNamed(""), std::nullopt);
  // Each listed size's own name must map back to its paper.
  for (const PaperSize& size : paperSizes())
    EXPECT_EQ(paperNamed(size.name), size.paper);
}

// toggleBreak inserts a missing measure in sorted position and removes one already present.
// normalizeBreaks sorts, drops duplicates and drops values below 1: {9,1,5,9,0,-3} becomes
// {1,5,9}.
TEST(PrintLayout, BreaksToggleAndStaySorted) {
  std::vector<int32_t> breaks{3, 9};
  toggleBreak(breaks, 5);
  EXPECT_EQ(breaks, (std::vector<int32_t>{3, 5, 9}));
  toggleBreak(breaks, 3);
  EXPECT_EQ(breaks, (std::vector<int32_t>{5, 9}));
  std::vector<int32_t> messy{9, 1, 5, 9, 0, -3};
  normalizeBreaks(messy);
  EXPECT_EQ(messy, (std::vector<int32_t>{1, 5, 9}));
}

// The section is appended after kntFile's score. readText must ignore it, and readLayoutAfterScore
// must find it.
TEST(KntLayoutSection, ASectionReadsBackAsWrittenAfterTheScore) {
  const std::string file = kntFile("0,0,8,1,1,0,0,0,0\n") + writeLayoutSection(handout());
  // Readers of the format stop at the score's end marker: the score reads as without it.
  const auto loaded = readText(file);
  ASSERT_TRUE(loaded) << loaded.failure().detail;
  const auto plain = readText(kntFile("0,0,8,1,1,0,0,0,0\n"));
  EXPECT_EQ(loaded->score, plain->score);
  const Result<PrintLayout> layout = readLayoutAfterScore(file);
  ASSERT_TRUE(layout) << layout.failure().detail;
  EXPECT_EQ(layout.value(), handout());
  // Writing the read-back layout yields the same text, so the written form is stable across a
  // round trip.
  EXPECT_EQ(writeLayoutSection(layout.value()), writeLayoutSection(handout()));
  // CR LF lines and the older end marker read the same.
  std::string crlf;
  // This input holds only the end marker and the section, with no score lines before them.
  for (const char c : std::string("#scoreend\n") + writeLayoutSection(handout())) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  EXPECT_EQ(readLayoutAfterScore(crlf).value(), handout());
}

// Default values produce an empty section. A file with no section yields a layout that isDefault
// reports as default, not a failure.
TEST(KntLayoutSection, TheDefaultLayoutWritesNothingAndAFileWithoutOneReadsAsDefault) {
  EXPECT_EQ(writeLayoutSection(PrintLayout{}), "");
  const Result<PrintLayout> layout = readLayoutAfterScore(kntFile("0,0,8,1,1,0,0,0,0\n"));
  ASSERT_TRUE(layout);
  EXPECT_TRUE(layout.value().isDefault());
}

// Each case damages the section in one way: no closing tag, a value out of range, a non-number, an
// unknown paper or orientation, an extra field, or full-width digits. Every case must fail with
// kStrLayoutDamaged. readText of the same text must still give the same score as the file without
// the section.
TEST(KntLayoutSection, ADamagedSectionIsRefusedAndTheScoreStillReads) {
  const std::string base = kntFile("0,0,8,1,1,0,0,0,0\n");
  struct Case {
    const char* name;
    std::string section;
  };
  const Case cases[] = {
      {"no end", "#pagelayout\nscale,120\n"},
      {"scale out of range", "#pagelayout\nscale,5\n#/pagelayout\n"},
      {"not a number", "#pagelayout\nmeasures,four\n#/pagelayout\n"},
      {"unknown paper", "#pagelayout\npaper,A9\n#/pagelayout\n"},
      {"bad orientation", "#pagelayout\norientation,sideways\n#/pagelayout\n"},
      {"two values", "#pagelayout\nscale,100,120\n#/pagelayout\n"},
      {"not ascii", "#pagelayout\nscale,１２０\n#/pagelayout\n"},
  };
  const auto plain = readText(base);
  ASSERT_TRUE(plain);
  for (const Case& c : cases) {
    const Result<PrintLayout> layout = readLayoutAfterScore(base + c.section);
    ASSERT_FALSE(layout) << c.name;
    EXPECT_EQ(layout.failure().stringId, kStrLayoutDamaged) << c.name;
    EXPECT_NE(failureMessage(layout.failure()), "") << c.name;
    const auto loaded = readText(base + c.section);
    ASSERT_TRUE(loaded) << c.name;
    EXPECT_EQ(loaded->score, plain->score) << c.name;
  }
}

// The unknown key staffgap is skipped rather than refused, and the known scale line beside it is
// still applied.
TEST(KntLayoutSection, SettingsOfALaterProgramAreLeftAlone) {
  const Result<PrintLayout> layout = readLayoutAfterScore(
      kntFile("0,0,8,1,1,0,0,0,0\n") + "#pagelayout\nscale,80\nstaffgap,3\n#/pagelayout\n");
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout.value().scalePercent, 80);
}

}  // namespace
}  // namespace kanata
