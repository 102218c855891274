// Every kind, sub-kind, style, preset and base, and the values just outside each range, through
// every instrument function. A file can hold any of them; nothing may read outside a table.
// Run under the address and undefined-behaviour sanitizers, this is a sweep for such reads.

#include <gtest/gtest.h>

#include <variant>

#include "core/score.h"
#include "instruments/catalogue.h"
#include "instruments/pitch.h"
#include "instruments/pitch_names.h"
#include "instruments/row_table.h"
#include "instruments/tuning_dialog_model.h"

namespace kanata {
namespace {

constexpr int32_t kKinds[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
constexpr int32_t kSubKinds[] = {-1, 0, 1, 2, 3, 4, 5};
constexpr int32_t kStyles[] = {-1, 0, 1, 2, 3, 4, 7, 8};
// Bases sit on both sides of 0..11 and of 35, the edges at which the pitch tests switch between a
// sounding string and no pitch.
constexpr int32_t kBases[] = {-13, -1, 0, 5, 11, 12, 35, 36};

// Returns -1, then every preset from 0 up to and including the count, so one value below and one
// past the last preset are both swept; a count of 3 gives {-1, 0, 1, 2, 3}.
std::vector<int32_t> presetsAround(NotationKind kind) {
  const int32_t count = tuningPresetDefaults(kind).count;
  std::vector<int32_t> presets = {-1};
  for (int32_t p = 0; p <= count; ++p)
    presets.push_back(p);
  return presets;
}

// Custom interval lists are empty, shorter than, equal to, between and longer than the 12 and 16
// values the free tunings prefill, with values below zero and well above an octave.
std::vector<std::vector<int32_t>> customLists() {
  return {{},
          std::vector<int32_t>(5, 3),
          std::vector<int32_t>(12, -2),
          std::vector<int32_t>(16, 40),
          std::vector<int32_t>(20, 1)};
}

TEST(InstrumentSweep, RowTablesForEveryKindStyleAndPreset) {
  std::size_t rows = 0;
  for (int32_t kind : kKinds) {
    for (int32_t sub : kSubKinds) {
      const Track track{kind, sub, 0, 0, 1};
      for (int32_t style : kStyles) {
        // The presets swept are those of the kind the track is shown as, so their count comes from
        // notationKind and not from the raw kind.
        for (int32_t preset : presetsAround(notationKind(track))) {
          const RowTable table = buildRowTable(kind, sub, style, preset);
          // A table is expected to be empty exactly when the kind lies outside
          // 0..kMaxInstrumentKind; the sub-kind, style and preset never empty it.
          const bool known = kind >= 0 && kind <= kMaxInstrumentKind;
          EXPECT_EQ(table.rows.empty(), !known) << kind << "/" << sub << "/" << style;
          rows += table.rows.size();
          for (const Row& row : table.rows) {
            // Tracks whose layout is None have no item to write into, so only the sound of their
            // rows would matter; such rows are skipped whole.
            if (itemLayoutOf(track) == ItemLayout::None) continue;
            NoteItem item = defaultItem(itemLayoutOf(track));
            applyRowToItem(row, table.kind, item);
            (void)rowSound(row, table.kind);
          }
        }
      }
    }
  }
  // Keeps the sweep from passing when every table came out empty and no row was applied or
  // sounded.
  EXPECT_GT(rows, 0u);
}

TEST(InstrumentSweep, PitchesAndLabelsForEveryTuning) {
  for (int32_t kind : kKinds) {
    // Only the lyrics-pitch kind computes pitch through its sub-kind, so the other kinds are swept
    // with sub-kind 0 alone.
    for (int32_t sub : kind == kKindLyricsPitch
                           ? std::vector<int32_t>(std::begin(kSubKinds), std::end(kSubKinds))
                           : std::vector<int32_t>{0}) {
      for (int32_t playKind : {-1, 0, 3, 4, 5}) {
        const Track track{kind, sub, playKind, 0, 1};
        const NotationKind shown = notationKind(track);
        // One table per track supplies real v, s and t arguments; the loops below pair those rows
        // with every preset, base and custom list.
        const RowTable table = buildRowTable(kind, sub, 0, 0);
        for (int32_t preset : presetsAround(shown)) {
          for (int32_t base : kBases) {
            for (const auto& custom : customLists()) {
              const TuningEntry entry{0, 0, preset, base, custom};
              for (const Row& row : table.rows) {
                const RowSound sound = rowSound(row, table.kind);
                // Besides the row's own t, -1 and 6 are tried, one below and one past the sho's
                // pipe indices 0..5.
                for (int32_t t : {sound.t, -1, 6}) {
                  const auto pitch = notePitch(track, entry, sound.v, sound.s, t);
                  (void)notePitch(entry, shown, sound.v, sound.s, t);
                  const auto midi = midiNote(track, entry, sound.v, sound.s, t);
                  // Any MIDI note that is produced must lie in the MIDI data range 0..127; a
                  // missing note is allowed.
                  if (midi) {
                    EXPECT_TRUE(*midi >= 0 && *midi <= 127);
                  }
                  // pitchValue is only asked to invert pitches that notePitch actually produced.
                  if (pitch) (void)pitchValue(entry, shown, *pitch, sound.s);
                }
              }
              for (int32_t s : {-1, 0, 1, 3, 4, 18})
                (void)pitchValue(entry, shown, 14, s);
              for (bool detailed : {false, true}) {
                (void)tuningLabel(shown, entry, detailed, false);
                (void)tuningLabel(shown, entry, detailed, true);
              }
            }
          }
        }
      }
    }
  }
}

// Whether every list of the dialog selects one of its items or none.
bool selectionsInRange(const TuningDialogModel& model) {
  // -1 stands for no selection, so a list of three items accepts -1, 0, 1 and 2.
  const auto inRange = [](const TuningDialogList& list) {
    return list.selected >= -1 && list.selected < static_cast<int32_t>(list.items.size());
  };
  if (!inRange(model.presetList())) return false;
  for (const auto& control : model.extraControls()) {
    const auto* list = std::get_if<TuningDialogList>(&control);
    if (list != nullptr && !inRange(*list)) return false;
  }
  return true;
}

TEST(InstrumentSweep, TuningDialogForEveryEntry) {
  for (int32_t kind : kKinds) {
    for (int32_t sub : kSubKinds) {
      const NotationKind shown = notationKind(Track{kind, sub, 0, 0, 1});
      for (int32_t preset : presetsAround(shown)) {
        for (int32_t base : kBases) {
          for (const auto& custom : customLists()) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << kind << " sub " << sub << " preset " << preset << " base "
                         << base << " custom " << custom.size());
            // A fresh model for each combination keeps earlier selections from carrying over into
            // the next entry.
            TuningDialogModel model(kind, sub);
            model.setEntry({0, 0, preset, base, custom});
            ASSERT_TRUE(selectionsInRange(model));
            // Pick the first and last item of every list shown; one past the last is refused.
            std::vector<std::pair<int32_t, int32_t>> picks;
            for (const auto& control : model.extraControls()) {
              if (const auto* list = std::get_if<TuningDialogList>(&control)) {
                const auto n = static_cast<int32_t>(list->items.size());
                picks.insert(picks.end(), {{list->id, 0}, {list->id, n - 1}});
                // Index n, one past the last item, must be refused before any pick is made.
                ASSERT_EQ(model.select(list->id, n), TuningListChange::Ignored);
              }
            }
            // For an empty list the picks are 0 and -1, both outside it; the check that follows
            // only requires that every selection stays in range.
            for (auto [id, index] : picks)
              (void)model.select(id, index);
            ASSERT_TRUE(selectionsInRange(model));
            if (model.presetCount() > 0) {
              (void)model.select(kTuningPresetListId, model.presetCount() - 1);
              ASSERT_EQ(model.preset(), model.presetCount() - 1);
            }
            // -1 counts as in range for a list, but on the preset list it must be refused rather
            // than clear the preset.
            ASSERT_EQ(model.select(kTuningPresetListId, -1), TuningListChange::Ignored);
            ASSERT_TRUE(selectionsInRange(model));
            TuningEntry result{0, 0, preset, base, custom};
            // apply writes the model's preset back into the entry, whatever preset the entry held
            // before.
            model.apply(result);
            ASSERT_EQ(result.preset, model.preset());
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kanata
