// The list of notes a conversion leaves out: exactly those, where they are and why.

#include "document/conversion_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/conversion_command.h"
#include "score_builders.h"

namespace kanata {
namespace {

using testing::noteGroup;

struct ReportCase {
  std::string name;
  std::vector<Track> tracks;  // the source is track 0
  std::vector<BeatEntry> beats;
  std::vector<ScoreEvent> events;
  InstrumentKind target;
  int32_t preset;
  std::vector<LeftOutEntry> expected;
};

TEST(ConversionReport, ListsExactlyTheLeftOutNotes) {
  const auto staff = [](int32_t v) { return NoteItem{StaffItem{v}}; };
  const Track western{.kind = kKindWesternStaff};
  const ReportCase cases[] = {
      {"above the shakuhachi, in 3/4",
       {western},
       {{0, 3, 4}},
       {noteGroup(0, 0, {staff(14)}), noteGroup(0, 8, {staff(32)}), noteGroup(0, 16, {staff(5)}),
        noteGroup(0, 24, {staff(33)})},
       kKindShakuhachi,
       7,
       {{8, 0, 2, "高音 G#", LeftOutReason::OutOfRange},
        {24, 1, 1, "高音 A", LeftOutReason::OutOfRange}}},
      {"a chord is named by its first note out of reach",
       {western},
       {{0, 4, 4}},
       {noteGroup(0, 40, {staff(14), staff(34), staff(35)})},
       kKindShakuhachi,
       7,
       {{40, 1, 2, "高音 A#", LeftOutReason::OutOfRange}}},
      {"no pipe of the sho plays it",
       {western},
       {{0, 4, 4}},
       {noteGroup(0, 4, {staff(0)})},
       kKindSho,
       0,
       {{4, 0, 1, "低音 C", LeftOutReason::NoPlayablePosition}}},
      {"rests, other tracks and notes that fit are not listed",
       {western, western},
       {{0, 4, 4}},
       {noteGroup(0, 0, {staff(-1)}), noteGroup(1, 8, {staff(35)}), noteGroup(0, 16, {staff(14)})},
       kKindShakuhachi,
       7,
       {}},
  };
  for (const ReportCase& c : cases) {
    CkanataDoc doc;
    Score& score = doc.scoreForEdit();
    score.tracks = c.tracks;
    score.trackNames.assign(c.tracks.size(), "part");
    score.tunings.clear();
    for (std::size_t t = 0; t < c.tracks.size(); ++t)
      score.tunings.push_back({.track = static_cast<int32_t>(t), .custom = {}});
    score.beats = c.beats;
    score.events = c.events;
    doc.scoreEdited(true, false);

    ConversionRequest request;
    request.targetKind = c.target;
    request.preset = c.preset;
    const auto done = runConversionCommand(doc, request);
    ASSERT_TRUE(done) << c.name;
    EXPECT_EQ(done->leftOut, !c.expected.empty()) << c.name;
    EXPECT_EQ(done->leftOutNotes, c.expected) << c.name;
  }
}

TEST(ConversionReport, ANoteWithoutPitchIsNamedAsSuch) {
  const LeftOutEntry entry{.pos = 0, .written = "ツ", .reason = LeftOutReason::NoPitch};
  EXPECT_EQ(leftOutLine(entry), "0小節 1拍目　ツ　音程のない音符");
  EXPECT_EQ(leftOutReasonText(LeftOutReason::NoPlayablePosition), "演奏できる位置がない");
}

}  // namespace
}  // namespace kanata
