#include "instruments/convert_source.h"

#include <algorithm>
#include <variant>

namespace kanata {
namespace {

// The NotePitch arguments of an item, and whether the item is written as a sign that does not
// sound. A rest is recognised by v alone.
struct ItemValues {
  int32_t v = 0;
  int32_t s = 0;
  int32_t t = 0;
  bool sign = false;
};

constexpr int32_t kKotoLastString = 50;  // koto values above are technique codes
constexpr int32_t kBiwaLastFret = 10;    // biwa values above are ハタキ and カラ撥
constexpr int32_t kSoundingHole = 1;     // hichiriki and ryuteki role of a sounding hole
constexpr int32_t kShoSinglePipe = 1;
constexpr int32_t kShoChord = 2;

ItemValues valuesOf(const ShakuhachiItem& it) {
  return {it.note, it.variant, 0, false};
}
ItemValues valuesOf(const ShinobueItem& it) {
  return {it.note, 0, 0, false};
}
ItemValues valuesOf(const ShamisenItem& it) {
  return {it.note, it.string, 0, false};
}
ItemValues valuesOf(const KotoItem& it) {
  return {it.string, it.raise, 0, it.string > kKotoLastString};
}
ItemValues valuesOf(const TaishogotoItem& it) {
  return {it.note, 0, 0, false};
}
ItemValues valuesOf(const SanshinItem& it) {
  return {it.note, it.string, 0, false};
}
ItemValues valuesOf(const WadaikoItem& it) {
  return {it.stroke, 0, 0, false};
}
ItemValues valuesOf(const NarimonoItem& it) {
  return {it.stroke, it.line, 0, true};  // drum strokes have no pitch to carry
}
ItemValues valuesOf(const BiwaItem& it) {
  return {it.note, it.string, it.press, it.note > kBiwaLastFret};
}
ItemValues valuesOf(const GagakuWindItem& it) {
  return {it.note, it.role, it.sign, it.role != kSoundingHole};
}
ItemValues valuesOf(const ShoItem& it) {
  // A chord is carried by its own pipe, the first of its six.
  const bool silentPipe = it.chord == kShoSinglePipe && (it.note == 0 || it.note == 1);
  const bool sounding = it.chord == kShoSinglePipe || it.chord == kShoChord;
  return {it.note, it.chord, 0, silentPipe || !sounding};
}
ItemValues valuesOf(const StaffItem& it) {
  return {it.pitch, 0, 0, false};
}

}  // namespace

TuningEntry trackTuning(const Score& score, int32_t track) {
  const auto it = std::find_if(score.tunings.begin(), score.tunings.end(),
                               [track](const TuningEntry& t) { return t.track == track; });
  return it == score.tunings.end() ? TuningEntry{} : *it;
}

std::optional<SourceNote> readSourceNote(const Track& track, const TuningEntry& tuning,
                                         const NoteItem& item) {
  if (layoutOf(item) != itemLayoutOf(track)) return std::nullopt;
  const ItemValues values = std::visit([](const auto& it) { return valuesOf(it); }, item);

  SourceNote note;
  note.kind = notationKind(track);
  if (const auto* it = std::get_if<ShamisenItem>(&item)) {
    note.string = it->string;
    note.technique = it->technique;
    note.finger = it->finger;
  } else if (const auto* sanshin = std::get_if<SanshinItem>(&item)) {
    note.string = sanshin->string;
    note.technique = sanshin->technique;
    note.finger = sanshin->finger;
  } else if (const auto* koto = std::get_if<KotoItem>(&item)) {
    note.technique = koto->technique;
  } else if (const auto* taisho = std::get_if<TaishogotoItem>(&item)) {
    note.technique = taisho->technique;
    note.finger = taisho->finger;
  } else if (const auto* fue = std::get_if<ShinobueItem>(&item)) {
    note.grace = fue->grace;
  }

  if (values.v == -1) {
    note.rest = true;
    return note;
  }
  if (values.sign) return std::nullopt;
  const std::optional<PitchNumber> pitch = notePitch(track, tuning, values.v, values.s, values.t);
  if (!pitch) return std::nullopt;
  note.pitch = *pitch;
  return note;
}

}  // namespace kanata
