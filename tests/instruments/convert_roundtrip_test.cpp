// Western melodies converted to every target and back: every event the target can write comes
// back with its pitches, and exactly the events with a pitch the target's rows cannot write
// are left out.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

#include "instruments/convert.h"
#include "instruments/pitch.h"
#include "instruments/row_table.h"
#include "instruments/tuning_dialog_model.h"

namespace kanata {
namespace {

constexpr InstrumentKind kStaff = 13;
constexpr InstrumentKind kTargets[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13};

constexpr int32_t kTaishogotoTenor = 2;

// A tuning the dialog could hand back: a random preset and, where it has one, a random base.
// The taishogoto keeps its written numbers across scales, which sound octaves apart: only the
// tenor scale sounds them where they are written.
TuningEntry randomTuning(InstrumentKind kind, std::mt19937& rng) {
  TuningDialogModel dialog(kind, 0);
  if (kind == 5) {
    dialog.select(kTuningPresetListId, kTaishogotoTenor);
  } else if (dialog.presetCount() > 0) {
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

// The pitches the grid's rows can write for the kind, as conversion writes them: single sho
// pipes only, and no open biwa strings.
std::set<PitchNumber> writablePitches(InstrumentKind kind, const TuningEntry& tuning) {
  std::set<PitchNumber> pitches;
  const RowTable table = buildRowTable(kind, 0, 0, tuning.preset);
  for (const Row& row : table.rows) {
    const RowSound sound = rowSound(row, kind);
    if (!sound.sounds) continue;
    if (kind == 12 && row.noteClass != 1) continue;
    if (kind == 9 && row.value == 0) continue;
    if (const auto p = notePitch(tuning, kind, sound.v, sound.s, sound.t)) pitches.insert(*p);
  }
  return pitches;
}

std::vector<ScoreEvent> randomMelody(std::mt19937& rng, int events) {
  std::vector<ScoreEvent> out;
  Tick pos = 0;
  for (int i = 0; i < events; ++i) {
    if (rng() % 3 != 0) pos += 8;  // else a chord with the note before
    ScoreEvent e;
    e.track = 0;
    e.pos = pos;
    e.len = 8;
    e.count = rng() % 5 == 0 ? 3 : 1;
    for (int k = 0; k < e.count; ++k) {
      e.items.push_back(StaffItem{rng() % 10 == 0 ? -1 : static_cast<int32_t>(rng() % 36)});
    }
    out.push_back(std::move(e));
  }
  return out;
}

bool writable(const ScoreEvent& e, const std::set<PitchNumber>& pitches) {
  for (const NoteItem& item : e.items) {
    const int32_t p = std::get<StaffItem>(item).pitch;
    if (p != -1 && !pitches.contains(p)) return false;
  }
  return true;
}

TEST(ConvertRoundTrip, WesternToEveryTargetAndBack) {
  for (const InstrumentKind target : kTargets) {
    std::mt19937 rng(1000 + static_cast<uint32_t>(target));
    int kept = 0;
    for (int trial = 0; trial < 30; ++trial) {
      const TuningEntry tuning = randomTuning(target, rng);
      const std::set<PitchNumber> pitches = writablePitches(target, tuning);

      Score score;
      score.tracks = {Track{.kind = kStaff}, Track{.kind = target}, Track{.kind = kStaff}};
      score.trackNames = {"", "", ""};
      score.tunings = {TuningEntry{}, tuning, TuningEntry{}};
      score.tunings[1].track = 1;
      score.tunings[2].track = 2;
      score.events = randomMelody(rng, 40);

      std::vector<ScoreEvent> expected;
      for (const ScoreEvent& e : score.events) {
        if (writable(e, pitches)) expected.push_back(e);
      }
      const Conversion there = convert(score, 0, 1);
      ASSERT_EQ(there.leftOut, expected.size() < score.events.size()) << "kind " << target;
      ASSERT_EQ(there.events.size(), expected.size()) << "kind " << target;

      mergeEvents(score.events, there.events);
      const Conversion back = convert(score, 1, 2);
      EXPECT_FALSE(back.leftOut) << "kind " << target;
      ASSERT_EQ(back.events.size(), expected.size()) << "kind " << target;
      for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(back.events[i].pos, expected[i].pos) << "kind " << target;
        EXPECT_EQ(back.events[i].count, expected[i].count) << "kind " << target;
        EXPECT_EQ(back.events[i].items, expected[i].items) << "kind " << target << " event " << i;
      }
      kept += static_cast<int>(expected.size());
    }
    EXPECT_GT(kept, 100) << "kind " << target << " wrote too few events to show anything";
  }
}

}  // namespace
}  // namespace kanata
