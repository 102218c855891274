// The follower and the verdicts on heard notes made from the expected ones, played as a learner
// plays: slower or faster than written, drifting, hesitating, repeating a phrase, with notes
// wrong, missed or added.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "listen/score_follower.h"
#include "listen/verdicts.h"

namespace kanata::listen {
namespace {

// A tune with repeated pitches, so that only timing tells which of two equal notes was missed.
std::vector<ExpectedNote> tune() {
  const int32_t pitches[] = {69, 69, 71, 69, 69, 71, 69, 71, 72, 71, 69, 71, 69, 65, 64, 62,
                             64, 65, 64, 64, 62, 59, 69, 71, 72, 71, 69, 69, 71, 69, 65, 64};
  std::vector<ExpectedNote> notes;
  int64_t ms = 0;
  for (std::size_t i = 0; i < std::size(pitches); ++i) {
    ExpectedNote note;
    note.tick = static_cast<Tick>(i * 8);
    note.measure = static_cast<int32_t>(i / 4);
    note.ms = ms;
    note.lengthMs = i % 3 == 2 ? 900 : 450;
    note.midi = pitches[i];
    note.targetCents = {pitches[i] * 100};
    notes.push_back(note);
    ms += note.lengthMs + 50;
  }
  return notes;
}

struct Changes {
  std::set<std::size_t> semitone;  // played a semitone high
  std::set<std::size_t> left;      // not played
  // Written ms to heard ms.
  std::function<double(double)> time = [](double ms) { return ms; };
  // Played again after note `repeatAfter`: notes repeatFrom..repeatAfter.
  int repeatFrom = -1;
  int repeatAfter = -1;
};

std::vector<HeardNote> play(const std::vector<ExpectedNote>& notes, const Changes& changes) {
  std::vector<HeardNote> heard;
  double extraMs = 0;
  const auto at = [&](const ExpectedNote& n) { return changes.time(double(n.ms)) + extraMs + 500; };
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (!changes.left.contains(i)) {
      const double start = at(notes[i]);
      const double end = changes.time(double(notes[i].ms + notes[i].lengthMs)) + extraMs + 500;
      const float cents = float(notes[i].midi * 100 + (changes.semitone.contains(i) ? 100 : 0));
      heard.push_back({std::llround(start), std::llround(end), cents + 7.0f});
    }
    if (static_cast<int>(i) == changes.repeatAfter) {
      // The phrase again, at the same tempo, before going on.
      const double back =
          at(notes[i + 1]) - at(notes[static_cast<std::size_t>(changes.repeatFrom)]);
      for (int k = changes.repeatFrom; k <= changes.repeatAfter; ++k) {
        const ExpectedNote& n = notes[static_cast<std::size_t>(k)];
        heard.push_back(
            {std::llround(at(n) + back), std::llround(at(n) + back + 400), float(n.midi * 100)});
      }
      extraMs += back;
    }
  }
  return heard;
}

struct Judged {
  PracticeReport report;
  std::vector<int32_t> positions;  // the follower's place after each heard note
};

Judged follow(const std::vector<ExpectedNote>& notes, const std::vector<HeardNote>& heard) {
  ScoreFollower follower(notes);
  Judged judged;
  for (const HeardNote& note : heard) {
    follower.hear(note);
    judged.positions.push_back(follower.position());
  }
  judged.report = judgePerformance(notes, heard, follower.path(true), {});
  return judged;
}

std::set<std::size_t> withVerdict(const PracticeReport& report, Verdict verdict) {
  std::set<std::size_t> found;
  for (std::size_t i = 0; i < report.notes.size(); ++i)
    if (report.notes[i].verdict == verdict) found.insert(i);
  return found;
}

struct TempoCase {
  const char* name;
  std::function<double(double)> time;
  int32_t tempoPercent;
};

TEST(ScoreFollower, EveryNoteRightAtAnyTempoTheLearnerKeeps) {
  const auto notes = tune();
  const TempoCase cases[] = {
      {"written", [](double ms) { return ms; }, 100},
      {"half", [](double ms) { return ms * 2.0; }, 50},
      {"one and a half", [](double ms) { return ms / 1.5; }, 150},
      // From 70 % to 130 % of the tempo over the piece.
      {"drifting", [](double ms) { return ms / 0.7 - ms * ms / 30000.0; }, 0},
  };
  for (const TempoCase& c : cases) {
    SCOPED_TRACE(c.name);
    Changes changes;
    changes.time = c.time;
    const Judged judged = follow(notes, play(notes, changes));
    EXPECT_EQ(withVerdict(judged.report, Verdict::Right).size(), notes.size());
    EXPECT_TRUE(judged.report.extra.empty());
    if (c.tempoPercent > 0) {
      EXPECT_NEAR(judged.report.tempoPercent, c.tempoPercent, 2);
    }
    // The place is known after every note, not only at the end.
    for (std::size_t i = 0; i < judged.positions.size(); ++i)
      EXPECT_EQ(judged.positions[i], static_cast<int32_t>(i + 1)) << "after note " << i;
  }
}

TEST(ScoreFollower, FlagsExactlyTheNotesChangedOrLeftOut) {
  const auto notes = tune();
  for (const double speed : {0.75, 1.0, 1.25}) {
    SCOPED_TRACE(speed);
    Changes changes;
    changes.time = [speed](double ms) { return ms / speed; };
    // The first of two equal notes left out, and the second: only timing can tell them apart.
    changes.left = {0, 4, 19};
    changes.semitone = {2, 7, 9, 12, 14, 17, 22, 25, 28, 31};
    const Judged judged = follow(notes, play(notes, changes));
    EXPECT_EQ(withVerdict(judged.report, Verdict::Missed), changes.left);
    EXPECT_EQ(withVerdict(judged.report, Verdict::Pitch), changes.semitone);
    for (std::size_t i : changes.semitone)
      EXPECT_EQ(judged.report.notes[i].cents, 107);
    EXPECT_EQ(withVerdict(judged.report, Verdict::Right).size(), notes.size() - 13);
    EXPECT_TRUE(judged.report.extra.empty());
  }
}

TEST(ScoreFollower, AHesitationIsThePlayersOwnTimeButANoteOutOfPlaceIsEarlyOrLate) {
  const auto notes = tune();
  Changes changes;
  // Two seconds of doubt before note 10; note 20 rushed and note 26 dragged by 300 ms.
  changes.time = [&](double ms) {
    const double shifted = ms >= double(notes[10].ms) ? ms + 2000 : ms;
    if (ms == double(notes[20].ms)) return shifted - 300;
    if (ms == double(notes[26].ms)) return shifted + 300;
    return shifted;
  };
  const Judged judged = follow(notes, play(notes, changes));
  EXPECT_EQ(withVerdict(judged.report, Verdict::Early), std::set<std::size_t>{20});
  EXPECT_EQ(withVerdict(judged.report, Verdict::Late), std::set<std::size_t>{26});
  EXPECT_EQ(withVerdict(judged.report, Verdict::Right).size(), notes.size() - 2);
  EXPECT_NEAR(double(*judged.report.notes[20].timingMs), -300, 30);
  EXPECT_EQ(judged.positions.back(), static_cast<int32_t>(notes.size()));
}

TEST(ScoreFollower, ARepeatedPhraseIsHeardAsExtraNotesAndEveryWrittenNoteStillRight) {
  const auto notes = tune();
  Changes changes;
  changes.repeatFrom = 8;
  changes.repeatAfter = 11;
  const Judged judged = follow(notes, play(notes, changes));
  EXPECT_EQ(withVerdict(judged.report, Verdict::Right).size(), notes.size());
  ASSERT_EQ(judged.report.extra.size(), 4u);
  EXPECT_EQ(judged.report.extra[0].heardMidi, notes[8].midi);
  EXPECT_EQ(judged.positions.back(), static_cast<int32_t>(notes.size()));
}

TEST(ScoreFollower, AnAddedNoteIsExtraAndABendContinuesItsNote) {
  auto notes = tune();
  // Note 5 is pressed a semitone up halfway: both pitches are its own.
  notes[5].targetCents = {notes[5].midi * 100, notes[5].midi * 100 + 100};
  std::vector<HeardNote> heard = play(notes, {});
  const HeardNote pressed = heard[5];
  heard[5].endMs = pressed.startMs + 200;
  heard.insert(heard.begin() + 6,
               HeardNote{pressed.startMs + 220, pressed.endMs, float(notes[5].midi * 100 + 100)});
  // A stray note in the rest after note 20.
  heard.insert(heard.begin() + 22, HeardNote{heard[21].endMs + 10, heard[21].endMs + 40, 8000});
  const Judged judged = follow(notes, heard);
  EXPECT_EQ(withVerdict(judged.report, Verdict::Right).size(), notes.size());
  ASSERT_EQ(judged.report.extra.size(), 1u);
  EXPECT_EQ(judged.report.extra[0].heardMidi, 80);
}

TEST(ScoreFollower, NothingHeardMissesEveryNoteAndTheWorstMeasuresAreTheEmptyOnes) {
  const auto notes = tune();
  ScoreFollower follower(notes);
  EXPECT_EQ(follower.position(), 0);
  const PracticeReport report = judgePerformance(notes, {}, follower.path(true), {});
  EXPECT_EQ(withVerdict(report, Verdict::Missed).size(), notes.size());
  EXPECT_EQ(worstMeasures(notes, report, 3).size(), 3u);
}

TEST(Verdicts, WorstMeasuresComeFirstAndAllRightMeasuresAreLeftOut) {
  const auto notes = tune();
  Changes changes;
  changes.semitone = {1, 2, 3, 9};  // measure 0 three wrong, measure 2 one
  const PracticeReport report = follow(notes, play(notes, changes)).report;
  const auto worst = worstMeasures(notes, report, 5);
  ASSERT_EQ(worst.size(), 2u);
  EXPECT_EQ(worst[0].measure, 0);
  EXPECT_EQ(worst[0].wrong, 3);
  EXPECT_EQ(worst[1].measure, 2);
  EXPECT_EQ(verdictName(Verdict::Early), "early");
}

}  // namespace
}  // namespace kanata::listen
