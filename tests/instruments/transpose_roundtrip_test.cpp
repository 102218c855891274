// Random tracks of every transposable kind moved up and back down: whenever both moves are
// allowed every note sounds where it started, and after the first move a step higher.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "instruments/convert_source.h"
#include "instruments/row_table.h"
#include "instruments/transpose.h"
#include "instruments/tuning_dialog_model.h"

namespace kanata {
namespace {

// The kinds the round trip covers; each kind runs 200 trials with its own generator.
constexpr InstrumentKind kKinds[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13};

// Builds a tuning the way a user would. It picks a random preset when the kind has any, then a
// random item of the base list when the dialog shows one. apply writes the result into a default
// entry, so kinds without presets keep the dialog's defaults.
TuningEntry randomTuning(InstrumentKind kind, std::mt19937& rng) {
  TuningDialogModel dialog(kind, 0);
  if (dialog.presetCount() > 0) {
    dialog.select(kTuningPresetListId, static_cast<int32_t>(rng() % dialog.presetCount()));
  }
  for (const TuningDialogControl& control : dialog.extraControls()) {
    const auto* list = std::get_if<TuningDialogList>(&control);
    if (list != nullptr && list->id == kTuningBaseListId) {
      dialog.select(kTuningBaseListId, static_cast<int32_t>(rng() % list->items.size()));
    }
  }
  TuningEntry entry;
  dialog.apply(entry);
  return entry;
}

// Notes placed on random rows that sound a single pitch, and now and then a rest.
std::vector<ScoreEvent> randomNotes(InstrumentKind kind, int32_t preset, std::mt19937& rng) {
  // Rows come from the tuning's own preset, so every drawn note is one this tuning can place.
  const RowTable table = buildRowTable(kind, 0, kind == 0 ? 1 : 0, preset);
  std::vector<const Row*> rows;
  const Row* rest = nullptr;
  for (const Row& row : table.rows) {
    // The rest is the row with symbolKind 0 and value -1; if several match, the last one wins.
    if (row.symbolKind == 0 && row.value == -1) rest = &row;
    // For kind 12, rows whose noteClass is not 1 are skipped, so only single-pitch rows are drawn.
    const bool chord = kind == 12 && row.noteClass != 1;
    if (rowSound(row, kind).sounds && !chord) rows.push_back(&row);
  }
  std::vector<ScoreEvent> events;
  // One to four notes, each 8 long, placed back to back at 0, 8, 16 and 24.
  const int count = 1 + static_cast<int>(rng() % 4);
  for (int i = 0; i < count; ++i) {
    ScoreEvent e;
    e.pos = 8 * i;
    e.len = 8;
    NoteItem item = defaultItem(itemLayoutOf(Track{.kind = kind}));
    // One draw in eight gives a rest; the order of rng calls here fixes what each seed produces.
    const Row* row = rng() % 8 == 0 ? rest : rows[rng() % rows.size()];
    applyRowToItem(*row, kind, item);
    e.items = {item};
    events.push_back(std::move(e));
  }
  return events;
}

// The pitch of every note of track 0, -1000 for a rest.
std::vector<PitchNumber> pitches(const Score& score) {
  std::vector<PitchNumber> out;
  for (const ScoreEvent& e : score.events) {
    for (const NoteItem& item : e.items) {
      const auto note = readSourceNote(score.tracks[0], score.tunings[0], item);
      EXPECT_TRUE(note);
      // -1000 marks both rests and items readSourceNote could not read. Each item still gets one
      // entry, so indexes stay aligned with the pitches taken before the move.
      out.push_back(note && !note->rest ? note->pitch : -1000);
    }
  }
  return out;
}

TEST(TransposeRoundTrip, UpThenDownRestoresEveryPitch) {
  for (const InstrumentKind kind : kKinds) {
    // Seeding by kind keeps each kind's trials repeatable, whatever order kKinds lists them in.
    std::mt19937 rng(2000 + static_cast<uint32_t>(kind));
    int bothWays = 0;
    for (int trial = 0; trial < 200; ++trial) {
      Score score;
      score.tracks = {Track{.kind = kind}};
      score.trackNames = {""};
      score.tunings = {randomTuning(kind, rng)};
      score.events = randomNotes(kind, score.tunings[0].preset, rng);
      // Steps from 1 to 5.
      const int32_t steps = 1 + static_cast<int32_t>(rng() % 5);
      const std::vector<PitchNumber> before = pitches(score);

      // A refused move skips the trial. Pitches are read before the check, so nothing is compared
      // for a score that did not move.
      if (!canTranspose(score, 0, steps)) continue;
      applyTransposition(score, 0, steps);
      std::vector<PitchNumber> up = pitches(score);
      for (std::size_t i = 0; i < up.size(); ++i) {
        // Rests stay -1000, and a sounding note rises by exactly steps. For example, pitch 10
        // moved by 3 must read 13.
        EXPECT_EQ(up[i], before[i] == -1000 ? -1000 : before[i] + steps) << "kind " << kind;
      }
      // The way down is checked only after the way up succeeded, so before is always the starting
      // point.
      if (!canTranspose(score, 0, -steps)) continue;
      applyTransposition(score, 0, -steps);
      EXPECT_EQ(pitches(score), before) << "kind " << kind << ", steps " << steps;
      ++bothWays;
    }
    // Keeps the test from passing on skipped trials: more than 20 of the 200 must move both ways.
    EXPECT_GT(bothWays, 20) << "kind " << kind << " rarely moved both ways";
  }
}

}  // namespace
}  // namespace kanata
