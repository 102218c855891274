// What a note placed on a grid row sounds when it is auditioned.

#include "midi/audition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "instruments/row_table.h"
#include "midi/note_rules.h"
#include "midi_test_scores.h"

namespace kanata {

// gtest finds this PrintTo by argument-dependent lookup and uses it to print plans in failure
// messages; int{p.channel} makes the uint8_t print as a number, not a character.
void PrintTo(const AuditionPlan& p, std::ostream* os) {
  *os << "track " << p.track << " channel " << int{p.channel} << " program " << p.program
      << " notes {";
  for (const int32_t note : p.notes)
    *os << ' ' << note;
  *os << " } a " << p.instrumentA << " b " << p.instrumentB;
}

namespace {

using testing::soundScore;
using testing::trackOf;
using RowMatch = std::function<bool(const Row&)>;

// Builds the table the way the track is shown: kind, sub-kind and style come from the track, and
// the preset from the first tunings entry of that track, or 0 if it has none. find_if stopping at
// the first match is what the "first tuning entry only" case depends on.
RowTable rowsOf(const Score& score, int32_t track) {
  const Track& t = score.tracks[static_cast<std::size_t>(track)];
  const auto tuning = std::find_if(score.tunings.begin(), score.tunings.end(),
                                   [&](const TuningEntry& e) { return e.track == track; });
  return buildRowTable(t.kind, t.subKind, t.style,
                       tuning != score.tunings.end() ? tuning->preset : 0);
}

// Index of the first matching row; fails the test when there is none.
int32_t rowIndex(const RowTable& table, const RowMatch& match) {
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    if (match(table.rows[i])) return static_cast<int32_t>(i);
  }
  ADD_FAILURE() << "no such row";
  // Returning -1 lets the call go on to planAudition, which answers nullopt for a negative row, so
  // a missing row fails the test once instead of indexing out of range.
  return -1;
}

RowMatch labelled(std::string label) {
  // The string is moved into the lambda, so the matcher owns its copy after the argument is gone.
  return [label = std::move(label)](const Row& r) { return r.label == label; };
}
// Matches only plain rows (symbolKind 0) by value and alternative index; the rest case looks up
// value -1.
RowMatch valued(int32_t value, int32_t altIndex = 0) {
  return
      [=](const Row& r) { return r.symbolKind == 0 && r.value == value && r.altIndex == altIndex; };
}
// Requiring press 0 picks the open string from among its pressed variants.
RowMatch kotoString(int32_t string) {
  return [=](const Row& r) { return r.symbolKind == 0 && r.value == string && r.press == 0; };
}
// The cases pass 2, 3 and 4 for the comment, breath and tie rows.
RowMatch symbol(SymbolKind kind) {
  return [=](const Row& r) { return r.symbolKind == kind; };
}

AuditionPlan plan(uint8_t channel, int32_t program, std::vector<int32_t> notes, int32_t a,
                  int32_t b) {
  // The track is left unset here; ByRowAndTrack fills it in from each case.
  return {.channel = channel,
          .program = program,
          .notes = std::move(notes),
          .instrumentA = a,
          .instrumentB = b};
}

Score withTrackSound(Track track, int32_t sound) {
  // The cases use 0 and 2 to show that only a sound of 1 auditions.
  track.sound = sound;
  return soundScore({track});
}

// Ten shakuhachi tracks: slot 9 skips the percussion channel.
Score tenTracks() {
  return soundScore(std::vector<Track>(10, trackOf(kKindShakuhachi)));
}

// The sounding tuning is the track's first entry; a later one and another track's do not count.
Score shakuhachiWithLaterTunings() {
  Score score = soundScore({trackOf(kKindShakuhachi), trackOf(kKindShakuhachi)});
  // Both decoy entries get preset 0, yet the case still expects 62, the note from track 0's first
  // entry.
  score.tunings[1].preset = 0;  // track 1 sits between
  // Copying entry 0 keeps its track, so this later entry belongs to track 0 too.
  TuningEntry later = score.tunings[0];
  later.pos = 32;
  later.preset = 0;
  score.tunings.push_back(later);
  return score;
}

struct PlanCase {
  const char* what;
  Score score;
  int32_t track;
  RowMatch row;
  // nullopt means the row must stay silent.
  std::optional<AuditionPlan> expected;
};

// New-track tunings: shakuhachi 一尺八寸 ロ 62; wadaiko right hand 61; sho pipes 60 above their
// table pitch (乞 69); koto 平調子 string 一 62, an octave higher (74) on a lyrics-pitch track.
std::vector<PlanCase> planCases() {
  const Score shakuhachi = soundScore(kKindShakuhachi);
  const Score wadaiko = soundScore(7);
  const Score sho = soundScore(12);
  return {
      {"shakuhachi ロ", shakuhachi, 0, valued(2), plan(0, 77, {62}, 2, 0)},
      {"shakuhachi rest", shakuhachi, 0, valued(-1), std::nullopt},
      {"comment row", shakuhachi, 0, symbol(2), std::nullopt},
      {"breath row", shakuhachi, 0, symbol(3), std::nullopt},
      {"tie row", shakuhachi, 0, symbol(4), std::nullopt},
      {"muted track", withTrackSound(trackOf(kKindShakuhachi), 0), 0, valued(2), std::nullopt},
      {"TrackSound other than 1", withTrackSound(trackOf(kKindShakuhachi), 2), 0, valued(2),
       std::nullopt},
      {"lyrics track", withTrackSound(trackOf(kKindLyrics), 1), 0, [](const Row&) { return true; },
       std::nullopt},
      {"slot 8 on channel 8", tenTracks(), 8, valued(2), plan(8, 77, {62}, 2, 0)},
      {"slot 9 on channel 10", tenTracks(), 9, valued(2), plan(10, 77, {62}, 2, 0)},
      {"first tuning entry only", shakuhachiWithLaterTunings(), 0, valued(2),
       plan(0, 77, {62}, 2, 0)},
      {"wadaiko right hand", wadaiko, 0, labelled("右"), plan(0, 116, {61}, 1, 0)},
      {"wadaiko rim: program below", wadaiko, 0, labelled("右 縁打ち"), plan(0, 115, {61}, 1, 1)},
      {"sho single pipe 乞", sho, 0, labelled("一竹 乞"), plan(0, 23, {69}, 2, 1)},
      {"sho silent pipe 毛", sho, 0, labelled("一竹 毛"), std::nullopt},
      {"sho 引", sho, 0, labelled("引"), std::nullopt},
      {"sho chord 比: six pipes", sho, 0, labelled("合竹 比"),
       plan(0, 23, {84, 81, 83, 86, 88, 90}, 10, 2)},
      {"sho chord 十・: five pipes", sho, 0, labelled("合竹 十・"),
       plan(0, 23, {79, 81, 83, 86, 88}, 7, 2)},
      {"sho chord 行: five pipes", sho, 0, labelled("合竹 行"),
       plan(0, 23, {81, 83, 86, 88, 90}, 9, 2)},
      {"lyrics pitch, koto notation, shakuhachi sound",
       soundScore({trackOf(kKindLyricsPitch, 3, 0)}), 0, kotoString(1), plan(0, 77, {74}, 1, 0)},
      {"lyrics pitch, koto notation, koto sound", soundScore({trackOf(kKindLyricsPitch, 3, 3)}), 0,
       kotoString(1), plan(0, 107, {74}, 1, 0)},
  };
}

TEST(PlanAudition, ByRowAndTrack) {
  for (const PlanCase& c : planCases()) {
    // The table is rebuilt from each case's own score and track, so it matches the tuning that
    // case sets up.
    const RowTable rows = rowsOf(c.score, c.track);
    std::optional<AuditionPlan> expected = c.expected;
    if (expected) expected->track = c.track;  // the diagram hears whose note it is
    EXPECT_EQ(planAudition(c.score, c.track, rows, rowIndex(rows, c.row)), expected) << c.what;
  }
}

TEST(PlanAudition, NothingOutsideTheTrackOrTheTable) {
  const Score score = soundScore(kKindShakuhachi);
  const RowTable rows = rowsOf(score, 0);
  const int32_t ro = rowIndex(rows, valued(2));
  EXPECT_EQ(planAudition(score, 1, rows, ro), std::nullopt);
  EXPECT_EQ(planAudition(score, -1, rows, ro), std::nullopt);
  // A row of -1 and a row equal to the size, one past the last, both lie outside the table.
  EXPECT_EQ(planAudition(score, 0, rows, -1), std::nullopt);
  EXPECT_EQ(planAudition(score, 0, rows, static_cast<int32_t>(rows.rows.size())), std::nullopt);
  // A table left over from another kind of track.
  EXPECT_EQ(planAudition(score, 0, buildRowTable(2, 0, 0, 0), 0), std::nullopt);
  // Sixteen tracks: the last has no channel left.
  const Score crowded = soundScore(std::vector<Track>(16, trackOf(kKindShakuhachi)));
  // Slots from 9 up shift one channel past percussion (slot 9 goes to channel 10), so slot 15
  // would need channel 16, beyond the 0–15 range.
  EXPECT_EQ(planAudition(crowded, 15, rows, ro), std::nullopt);
}

// A note placed on any row must audition exactly as playback then sounds it: the same notes,
// program and instrument values. Koto technique rows (51 and up) are the one known difference:
// playback strikes 57 and 58 as two strings, the audition of a sign row stays silent.
TEST(PlanAudition, AgreesWithPlaybackOnEveryRow) {
  std::vector<Track> tracks;
  // Kinds 0 to 14 plus lyrics-pitch tracks for sub 2–4 and play 0–5 make 15 + 18 = 33 tracks.
  for (InstrumentKind kind = 0; kind <= 14; ++kind)
    tracks.push_back(trackOf(kind));
  for (int32_t sub = 2; sub <= 4; ++sub) {
    for (int32_t play = 0; play <= 5; ++play)
      tracks.push_back(trackOf(kKindLyricsPitch, sub, play));
  }
  for (const Track& track : tracks) {
    const Score base = soundScore({track});
    const RowTable rows = rowsOf(base, 0);
    for (std::size_t i = 0; i < rows.rows.size(); ++i) {
      const Row& row = rows.rows[i];
      const std::string where = "kind " + std::to_string(track.kind) + " sub " +
                                std::to_string(track.subKind) + " play " +
                                std::to_string(track.playKind) + " row " + row.label;
      const auto audition = planAudition(base, 0, rows, static_cast<int32_t>(i));
      // Symbol rows above kind 1 (comments, breaths, ties and the like) must never audition.
      if (row.symbolKind > 1) {
        EXPECT_EQ(audition, std::nullopt) << where;
        continue;
      }
      if ((rows.kind == kKindKoto || rows.kind == kKindKoto17) && row.value >= 51) continue;

      Score score = base;
      NoteItem item;
      // The row becomes one note item in a single note group, and NoteRules produces the requests
      // playback would send for it.
      applyRowToItem(row, rows.kind, item);
      score.events.push_back(testing::noteGroup(0, 0, 8, {item}));
      NoteRules rules(score, {});
      std::vector<SoundRequest> requests;
      rules.sound(0, requests);
      // Starts from the track's normal program; a Program request overrides it, as the wadaiko rim
      // row does.
      AuditionPlan played{.channel = 0, .program = rules.normalProgram(0), .notes = {}};
      for (const SoundRequest& r : requests) {
        if (r.type == SoundRequestType::Program) played.program = r.value;
        if (r.type != SoundRequestType::Note) continue;
        played.notes.push_back(r.value);
        // The last note's instrument values are kept, since a plan holds one pair for all of its
        // notes.
        played.instrumentA = r.a;
        played.instrumentB = r.b;
      }
      // When playback would sound nothing, the audition must also be silent.
      if (played.notes.empty()) {
        EXPECT_EQ(audition, std::nullopt) << where;
      } else {
        EXPECT_EQ(audition, played) << where;
      }
    }
  }
}

}  // namespace
}  // namespace kanata
