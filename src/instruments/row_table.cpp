/*
 * Builds the editing-grid rows for a track and maps a chosen row back onto note data.
 * buildRowTable resolves the instrument kind and sub-kind to the shown notation kind, then hands
 * off to a per-kind builder in rows, replacing a preset outside the tables with preset 0.
 * applyRowToItem writes a row's fields into the NoteItem variant of that kind. rowSound turns the
 * same row into the v, s, t arguments that notePitch and midiNote take, plus a flag for whether it
 * sounds at all. Both functions ignore comment, breath and tie rows, so only note and stroke rows
 * reach an item or a sound.
 */
#include "instruments/row_table.h"

#include "instruments/rows_builders.h"
#include "instruments/tuning_tables.h"

namespace kanata {

namespace {

// Comment, breath-mark and tie rows: a note placed there becomes that event and has no item.
bool isEventRow(const Row& row) {
  // Symbol kinds above the narimono stroke kind (2, 3 and 4) are the event rows; kinds 0 and 1
  // write notes.
  return row.symbolKind > rows::symbolKindOf(EventType::NarimonoNote);
}

// Files may hold any number: a preset the tables lack builds as the first preset.
int32_t presetOrFirst(int32_t preset, int32_t count) {
  // Preset 7 with count 5 builds as 0, and so does −1.
  return preset >= 0 && preset < count ? preset : 0;
}

// Only shamisen and sanshin rows depend on the preset; koto rows depend only on the kind, whatever
// the tuning.
std::vector<Row> buildRows(NotationKind kind, int32_t style, int32_t preset) {
  // The builders read a style they do not know as style 0.
  switch (kind) {
    case kKindShakuhachi:
      return rows::shakuhachiRows(style);
    case kKindShinobue:
      return rows::shinobueRows();
    case kKindShamisen:
      return rows::shamisenRows(style, presetOrFirst(preset, kShamisenTuningCount));
    case kKindKoto:
    case kKindKoto17:
      return rows::kotoRows(kind);
    case kKindTaishogoto:
      return rows::taishogotoRows();
    case kKindSanshin:
      return rows::sanshinRows(presetOrFirst(preset, kSanshinTuningCount));
    case kKindWadaiko:
      return rows::wadaikoRows();
    case kKindNarimono:
      return rows::narimonoRows();
    case kKindBiwa:
      return rows::biwaRows();
    case kKindHichiriki:
      return rows::hichirikiRows();
    case kKindRyuteki:
      return rows::ryutekiRows();
    case kKindSho:
      return rows::shoRows();
    case kKindWesternStaff:
      return rows::staffRows();
    case kKindLyrics:
      return rows::lyricsRows();
    default:
      return {};
  }
}

// An item holding another kind's alternative is replaced by a default Item, dropping all its
// fields; an item of the right kind keeps the fields the row does not set.
template <typename Item>
Item& itemAs(NoteItem& item) {
  if (!std::holds_alternative<Item>(item)) item = Item{};
  return std::get<Item>(item);
}

}  // namespace

RowTable buildRowTable(InstrumentKind kind, int32_t subKind, int32_t style, int32_t preset) {
  if (kind < 0 || kind > kMaxInstrumentKind) return RowTable{kind, {}};
  // The table records the shown kind rather than the instrument kind; callers pass that kind to
  // applyRowToItem and rowSound. A kind out of range yields no rows, with the raw kind recorded.
  const NotationKind shown = shownKind(Track{.kind = kind, .subKind = subKind});
  return RowTable{shown, buildRows(shown, style, preset)};
}

void applyRowToItem(const Row& row, NotationKind kind, NoteItem& item) {
  if (isEventRow(row)) return;
  // The string is only written for sounding rows, so placing a rest keeps the item's previous
  // string.
  const bool sounding = row.value >= 0;
  switch (kind) {
    case kKindShakuhachi: {
      auto& it = itemAs<ShakuhachiItem>(item);
      it.note = row.value;
      it.variant = row.altIndex;
      break;
    }
    case kKindShinobue:
      itemAs<ShinobueItem>(item).note = row.value;
      break;
    case kKindShamisen: {
      auto& it = itemAs<ShamisenItem>(item);
      it.note = row.value;
      if (sounding) it.string = row.stringNo;
      break;
    }
    case kKindKoto:
    case kKindKoto17: {
      auto& it = itemAs<KotoItem>(item);
      // Matches notePitch for koto, where v picks the string and s adds the raise in semitones.
      it.string = row.value;
      it.raise = row.press;
      break;
    }
    case kKindTaishogoto:
      itemAs<TaishogotoItem>(item).note = row.value;
      break;
    case kKindSanshin: {
      auto& it = itemAs<SanshinItem>(item);
      it.note = row.value;
      it.variant = row.altIndex;
      if (sounding) it.string = row.stringNo;
      break;
    }
    case kKindWadaiko: {
      auto& it = itemAs<WadaikoItem>(item);
      it.stroke = row.value;
      it.hit = row.rim;
      break;
    }
    case kKindNarimono: {
      auto& it = itemAs<NarimonoItem>(item);
      // The line selects the fixed note in midiNote; the stroke does not change the pitch.
      it.line = row.line;
      it.stroke = row.value;
      break;
    }
    case kKindBiwa: {
      auto& it = itemAs<BiwaItem>(item);
      it.note = row.value;
      it.press = row.press;
      if (sounding) it.string = row.stringNo;
      break;
    }
    case kKindHichiriki:
    case kKindRyuteki: {
      auto& it = itemAs<GagakuWindItem>(item);
      it.role = row.noteClass;
      it.note = row.value;
      it.sign = row.variant;
      break;
    }
    case kKindSho: {
      auto& it = itemAs<ShoItem>(item);
      it.chord = row.noteClass;
      it.note = row.value;
      break;
    }
    case kKindWesternStaff:
      itemAs<StaffItem>(item).pitch = row.value;
      break;
    default:
      break;  // lyrics tracks carry no items
  }
}

RowSound rowSound(const Row& row, NotationKind kind) {
  if (isEventRow(row)) return {};
  const int32_t v = row.value;
  const bool rest = v == -1;
  switch (kind) {
    case kKindShakuhachi:
      // The shakuhachi's second value is the written-form index, not a string.
      return {v, row.altIndex, 0, !rest};
    case kKindShinobue:
    case kKindTaishogoto:
    case kKindWesternStaff:
      return {v, 0, 0, !rest};
    case kKindShamisen:
    case kKindSanshin:
      return {v, row.stringNo, 0, !rest};
    case kKindKoto:
    case kKindKoto17:
      // The same cutoff as the koto signs in pitch.cpp, so auditioning and playback agree on what
      // sounds.
      return {v, row.press, 0, !rest && v < 51};  // 51 and up are technique signs
    case kKindWadaiko:
      return {v, 0, 0, !rest};
    case kKindNarimono:
      return {v, row.line, 0, row.line <= 4};  // calls and comments are not played
    case kKindBiwa:
      return {v, row.stringNo, row.press, !rest && v <= 10};  // above 10: ハタキ, カラ撥
    case kKindHichiriki:
    case kKindRyuteki:
      // Only the hole class (1) sounds, matching the s != 1 silence rule that midiNote applies.
      return {v, row.noteClass, row.variant, row.noteClass == 1};
    case kKindSho: {
      // 毛 and 也 are silent pipes, 引 a sign. A rest sounds on no instrument.
      const bool silent = rest || row.noteClass == 3 || (row.noteClass == 1 && (v == 0 || v == 1));
      // noteClass goes in s, so class 2 makes notePitch read chord pipes with t = 0.
      return {v, row.noteClass, 0, !silent};
    }
    default:
      return {};
  }
}

}  // namespace kanata
