#include "document/conversion_command.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/string_table.h"
#include "doc_builders.h"
#include "score_builders.h"

namespace kanata {
namespace {

using testing::note;

// A document whose score is the given tracks (each with a tuning at 0) and events.
CkanataDoc docWith(std::vector<Track> tracks, std::vector<ScoreEvent> events) {
  return testing::docWith(std::move(tracks), std::move(events), "part");
}

std::vector<ScoreEvent> eventsOf(const Score& score, int32_t track) {
  std::vector<ScoreEvent> out;
  for (const ScoreEvent& e : score.events) {
    if (e.track == track) out.push_back(e);
  }
  return out;
}

TEST(ConversionCommand, AddsTheTrackAtTheEndWithTheChosenNameKindAndTuning) {
  ScoreEvent comment;
  comment.track = 0;
  comment.pos = 8;
  comment.type = EventType::Text;
  comment.text = "rit.";
  CkanataDoc doc = docWith({Track{.kind = 13}, Track{.kind = 2}},
                           {note(0, 0, StaffItem{14}), note(1, 0, ShamisenItem{0, 1, 0, 0, 0, 0}),
                            comment, note(0, 8, StaffItem{32}), note(0, 16, StaffItem{-1})});
  const Score before = doc.score();

  ConversionRequest request;
  request.sourceTrack = 0;
  request.targetKind = 0;
  request.name = "尺八";
  request.preset = 7;  // 一尺八寸
  const auto done = runConversionCommand(doc, request);
  ASSERT_TRUE(done);
  EXPECT_EQ(done->newTrack, 2);
  EXPECT_TRUE(done->leftOut);  // 高音 G# is above the shakuhachi

  const Score& score = doc.score();
  ASSERT_EQ(score.tracks.size(), 3u);
  EXPECT_EQ(score.tracks[2], (Track{.kind = 0, .subKind = 0, .playKind = 0, .style = 1}));
  EXPECT_EQ(score.trackNames[2], "尺八");
  const TuningEntry* tuning = doc.firstTuning(2);
  ASSERT_NE(tuning, nullptr);
  EXPECT_EQ(tuning->pos, 0);
  EXPECT_EQ(tuning->preset, 7);
  EXPECT_EQ(tuning->base, 0);
  const std::vector<ScoreEvent> converted = eventsOf(score, 2);
  ASSERT_EQ(converted.size(), 2u);
  EXPECT_EQ(converted[0].items, (std::vector<NoteItem>{ShakuhachiItem{14, 1, 0}}));
  EXPECT_EQ(converted[1].pos, 16);
  EXPECT_EQ(eventsOf(score, 0), eventsOf(before, 0));
  EXPECT_EQ(doc.currentTrack(), 2);
  EXPECT_EQ(doc.rows().kind, 0);

  // Adding the track and merging its notes are two undo steps.
  ASSERT_EQ(doc.undoDepth(), 2u);
  doc.undo();
  EXPECT_TRUE(eventsOf(doc.score(), 2).empty());
  EXPECT_EQ(doc.score().tracks.size(), 3u);
  doc.undo();
  EXPECT_EQ(doc.score(), before);
}

TEST(ConversionCommand, RefusalsChangeNothing) {
  struct RefusalCase {
    const char* what;
    std::vector<Track> tracks;
    int32_t source;
    InstrumentKind target;
    int stringId;
  };
  const std::vector<Track> full(15, Track{.kind = 13});
  const RefusalCase cases[] = {
      {"15 tracks", full, 0, 2, kStrTrackLimit},
      {"narimono source", {Track{.kind = 8, .style = 7}}, 0, 2, kStrCannotConvert},
      {"lyrics source", {Track{.kind = 14, .sound = 0}}, 0, 2, kStrCannotConvert},
      {"no such track", {Track{.kind = 13}}, 3, 2, 0},
      {"wadaiko is no target", {Track{.kind = 13}}, 0, 7, 0},
  };
  for (const RefusalCase& c : cases) {
    CkanataDoc doc = docWith(c.tracks, {note(0, 0, NoteItem{})});
    const Score before = doc.score();
    ConversionRequest request;
    request.sourceTrack = c.source;
    request.targetKind = c.target;
    const auto done = runConversionCommand(doc, request);
    ASSERT_FALSE(done) << c.what;
    EXPECT_EQ(done.failure().stringId, c.stringId) << c.what;
    EXPECT_EQ(doc.score(), before) << c.what;
    EXPECT_FALSE(doc.canUndo()) << c.what;
  }
}

TEST(ConversionCommand, TheTargetIsWrittenUnderTheChosenTuning) {
  // A lyrics-pitch track shown as shamisen may be a source: its 一の糸 2 sounds D (2). In a
  // free koto tuning on D (string 1 at 14) whose string 2 the user tuned an octave below, only
  // string 2 reaches it; the 平調子 the new track starts with has no string that low.
  CkanataDoc doc =
      docWith({Track{.kind = 15, .subKind = 2}}, {note(0, 0, ShamisenItem{2, 1, 0, 0, 0, 0})});
  ConversionRequest request;
  request.targetKind = 3;
  request.preset = 11;
  request.base = 5;
  request.custom = {-12, -5, -4, 0, 1, 5, 7, 8, 12, 13, 17, 19};
  const auto done = runConversionCommand(doc, request);
  ASSERT_TRUE(done);
  EXPECT_FALSE(done->leftOut);
  EXPECT_EQ(doc.firstTuning(1)->custom, request.custom);
  const std::vector<ScoreEvent> converted = eventsOf(doc.score(), 1);
  ASSERT_EQ(converted.size(), 1u);
  EXPECT_EQ(converted[0].items, (std::vector<NoteItem>{KotoItem{2, 0, 0, 0, {}}}));

  // Targets without a tuning dialog keep the kind's defaults.
  request = {};
  request.targetKind = 13;
  ASSERT_TRUE(runConversionCommand(doc, request));
  EXPECT_EQ(doc.firstTuning(2)->preset, 0);
  EXPECT_EQ(eventsOf(doc.score(), 2).at(0).items, (std::vector<NoteItem>{StaffItem{2}}));
}

TEST(ConversionCommand, TheOctaveChoiceIsCountedBeforeAndAppliedAfter) {
  // B4 and C5 on the staff; the hichiriki plays them, but not the B5 and C6 their numbers name.
  CkanataDoc doc = docWith({Track{.kind = kKindWesternStaff}},
                           {note(0, 0, StaffItem{23}), note(0, 8, StaffItem{24})});
  ConversionRequest request;
  request.targetKind = kKindHichiriki;
  const std::vector<OctaveOutcome> outcomes = conversionOutcomes(doc.score(), request);
  ASSERT_EQ(outcomes.size(), kOctaveChoices.size());
  EXPECT_EQ(outcomes[0], (OctaveOutcome{kKeepNumber, 2}));
  EXPECT_EQ(outcomes[1], (OctaveOutcome{kKeepSound, 0}));
  EXPECT_EQ(bestOctave(outcomes), kKeepSound);
  EXPECT_EQ(doc.trackCount(), 1u);  // counting adds nothing
  EXPECT_FALSE(doc.isModified());

  request.octave = kKeepNumber;
  const auto asBefore = runConversionCommand(doc, request);
  ASSERT_TRUE(asBefore);
  EXPECT_EQ(asBefore->leftOutNotes.size(), 2u);
  request.octave = kKeepSound;
  const auto bySound = runConversionCommand(doc, request);
  ASSERT_TRUE(bySound);
  EXPECT_FALSE(bySound->leftOut);
  EXPECT_EQ(eventsOf(doc.score(), bySound->newTrack).size(), 2u);
  // A track the score does not have has nothing to count.
  request.sourceTrack = 9;
  EXPECT_TRUE(conversionOutcomes(doc.score(), request).empty());
}

}  // namespace
}  // namespace kanata
