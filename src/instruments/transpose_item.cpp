#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>

#include "instruments/convert_search.h"
#include "instruments/convert_targets.h"
#include "instruments/pitch.h"
#include "instruments/transpose.h"

namespace kanata {
namespace {

constexpr int32_t kRest = -1;
constexpr int64_t kMinInt = std::numeric_limits<int32_t>::min();
constexpr int64_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t kShakuhachiTop = 31;
constexpr int32_t kShinobueTop = 35;
// The taishogoto moves within 0..26, short of the 33 its rows reach.
constexpr int32_t kTaishogotoTop = 26;
constexpr int32_t kStaffTop = 35;
// Transposed shamisen notes stay at position 20 or below.
constexpr int32_t kShamisenTop = 20;
// Transposed sanshin notes stay at 5 or below on 男絃, 7 on 中絃 and 9 on 女絃.
constexpr int32_t kSanshinMaleTop = 5;
constexpr int32_t kSanshinMiddleTop = 7;
constexpr int32_t kSanshinFemaleTop = 9;
constexpr int32_t kKotoLastString = 50;
constexpr int32_t kBiwaLastFret = 10;
constexpr int32_t kSoundingHole = 1;
constexpr int32_t kSinglePipe = 1;
constexpr int32_t kShamisenRestString = 2;
constexpr int32_t kSanshinRestString = 1;

// v + steps when it lies in 0..top. Wide arithmetic: a file may hold any value.
std::optional<int32_t> stepWithin(int32_t v, int32_t steps, int32_t top) {
  const int64_t moved = int64_t{v} + steps;
  if (moved < 0 || moved > top) return std::nullopt;
  return static_cast<int32_t>(moved);
}

// The pitch of a note after the move, or nullopt when the note has none or it leaves the range.
std::optional<PitchNumber> movedPitch(const TuningEntry& tuning, NotationKind kind, int32_t v,
                                      int32_t s, int32_t t, int32_t steps) {
  const std::optional<PitchNumber> pitch = notePitch(tuning, kind, v, s, t);
  if (!pitch) return std::nullopt;
  const int64_t moved = int64_t{*pitch} + steps;
  if (moved < kMinInt || moved > kMaxInt) return std::nullopt;
  return static_cast<PitchNumber>(moved);
}

// A note on a three-string instrument while it looks for its string after the move.
struct StringPosition {
  int32_t string = 0;
  int32_t position = 0;
};

// The note's position after the move on its own string, or on a lower one when it falls below
// the open string: 三 to 二 to 一 (女絃 to 中絃 to 男絃). nullopt below the lowest open string.
std::optional<StringPosition> placeFromBelow(const TuningEntry& tuning, NotationKind kind,
                                             PitchNumber p, int32_t string, int32_t note,
                                             int32_t steps) {
  const int64_t moved = int64_t{note} + steps;
  if (moved > kMaxInt) return std::nullopt;
  StringPosition at{string, static_cast<int32_t>(std::max<int64_t>(moved, -1))};
  while (at.position < 0 && at.string > 1) {
    const auto lower = pitchValue(tuning, kind, p, --at.string);
    if (!lower) return std::nullopt;
    at.position = *lower;
  }
  if (at.position < 0) return std::nullopt;
  return at;
}

// at moved onto string `to` at the same pitch.
bool moveTo(const TuningEntry& tuning, NotationKind kind, PitchNumber p, StringPosition& at,
            int32_t to) {
  const auto position = pitchValue(tuning, kind, p, to);
  if (!position) return false;
  at = {to, *position};
  return true;
}

std::optional<NoteItem> moveShamisen(ShamisenItem it, const TuningEntry& tuning, int32_t steps) {
  if (it.note == kRest) {
    it.string = kShamisenRestString;
    return it;
  }
  const auto p = movedPitch(tuning, kKindShamisen, it.note, it.string, 0, steps);
  if (!p) return std::nullopt;
  auto at = placeFromBelow(tuning, kKindShamisen, *p, it.string, it.note, steps);
  if (!at) return std::nullopt;
  while (at->position > kShamisenTop && at->string < 3) {
    if (!moveTo(tuning, kKindShamisen, *p, *at, at->string + 1)) return std::nullopt;
  }
  if (at->position > kShamisenTop) return std::nullopt;
  it.note = at->position;
  it.string = at->string;
  return it;
}

std::optional<NoteItem> moveSanshin(SanshinItem it, const TuningEntry& tuning, int32_t steps) {
  if (it.note == kRest) {
    it.string = kSanshinRestString;
    return it;
  }
  const auto p = movedPitch(tuning, kKindSanshin, it.note, it.string, 0, steps);
  if (!p) return std::nullopt;
  auto at = placeFromBelow(tuning, kKindSanshin, *p, it.string, it.note, steps);
  if (!at) return std::nullopt;
  if (at->string == 1 && at->position > kSanshinMaleTop) {
    // Under 二揚 position 6 of 男絃 lies below the open 中絃, which has no form for it: the note
    // stays on 男絃, whose rows reach 19.
    StringPosition middle = *at;
    if (!moveTo(tuning, kKindSanshin, *p, middle, 2)) return std::nullopt;
    if (middle.position >= 0) at = middle;
  }
  if (at->string == 2 && at->position > kSanshinMiddleTop) {
    if (!moveTo(tuning, kKindSanshin, *p, *at, 3)) return std::nullopt;
  }
  if (at->string == 3 && at->position > kSanshinFemaleTop) return std::nullopt;
  it.note = at->position;
  it.string = at->string;
  return it;
}

std::optional<NoteItem> moveKoto(KotoItem it, const TuningEntry& tuning, NotationKind kind,
                                 int32_t steps) {
  if (it.string == kRest) {
    it.raise = 0;
    return it;
  }
  if (it.string > kKotoLastString) return it;
  const auto p = movedPitch(tuning, kind, it.string, it.raise, 0, steps);
  if (!p) return std::nullopt;
  const auto place = findKotoPlace(tuning, kind, *p);
  if (!place) return std::nullopt;
  it.string = place->string;
  it.raise = place->raise;
  return it;
}

std::optional<NoteItem> moveBiwa(BiwaItem it, const TuningEntry& tuning, int32_t steps) {
  if (it.note == kRest) {
    it.press = 0;
    it.string = 0;
    return it;
  }
  if (it.note > kBiwaLastFret) return it;
  const auto p = movedPitch(tuning, kKindBiwa, it.note, it.string, it.press, steps);
  if (!p) return std::nullopt;
  const auto place = findBiwaPlace(tuning, *p);
  if (!place) return std::nullopt;
  it.note = place->fret;
  it.press = place->press;
  it.string = place->string;
  return it;
}

std::optional<NoteItem> moveWind(GagakuWindItem it, NotationKind kind, int32_t steps) {
  if (it.note == kRest) {
    it.sign = 0;
    return it;
  }
  if (it.role != kSoundingHole) return it;
  const auto p = movedPitch(TuningEntry{}, kind, it.note, it.role, it.sign, steps);
  if (!p) return std::nullopt;
  const auto hole = kind == kKindHichiriki ? findHichirikiHole(*p) : findRyutekiHole(*p);
  if (!hole) return std::nullopt;
  it.note = hole->hole;
  it.sign = hole->lowered;
  return it;
}

std::optional<NoteItem> moveSho(ShoItem it, int32_t steps) {
  // Chords, 引 and the silent pipes 毛 and 也 have no pitch of their own to move.
  if (it.note == kRest || it.chord != kSinglePipe || it.note == 0 || it.note == 1) return it;
  const auto p = movedPitch(TuningEntry{}, kKindSho, it.note, it.chord, 0, steps);
  if (!p) return std::nullopt;
  const auto pipe = findShoPipe(*p);
  if (!pipe) return std::nullopt;
  it.note = *pipe;
  return it;
}

}  // namespace

std::optional<NoteItem> transposeItem(const Track& track, const TuningEntry& tuning,
                                      const NoteItem& item, int32_t steps) {
  if (!mayTranspose(track.kind) || layoutOf(item) != itemLayoutOf(track)) return std::nullopt;
  const NotationKind kind = notationKind(track);
  if (auto it = std::get_if<ShakuhachiItem>(&item)) {
    ShakuhachiItem out = *it;
    if (out.note == kRest) {
      out.variant = 0;
      return out;
    }
    const auto note = stepWithin(out.note, steps, kShakuhachiTop);
    if (!note) return std::nullopt;
    out.note = *note;
    out.variant = shakuhachiVariantFor(*note);
    return out;
  }
  if (auto it = std::get_if<ShinobueItem>(&item)) {
    ShinobueItem out = *it;
    if (out.note == kRest) return out;
    const auto note = stepWithin(out.note, steps, kShinobueTop);
    if (!note) return std::nullopt;
    out.note = *note;
    return out;
  }
  if (auto it = std::get_if<TaishogotoItem>(&item)) {
    TaishogotoItem out = *it;
    if (out.note == kRest) return out;
    const auto note = stepWithin(out.note, steps, kTaishogotoTop);
    if (!note) return std::nullopt;
    out.note = *note;
    return out;
  }
  if (auto it = std::get_if<StaffItem>(&item)) {
    if (it->pitch == kRest) return *it;
    const auto pitch = stepWithin(it->pitch, steps, kStaffTop);
    if (!pitch) return std::nullopt;
    return StaffItem{*pitch};
  }
  if (auto it = std::get_if<ShamisenItem>(&item)) return moveShamisen(*it, tuning, steps);
  if (auto it = std::get_if<SanshinItem>(&item)) return moveSanshin(*it, tuning, steps);
  if (auto it = std::get_if<KotoItem>(&item)) return moveKoto(*it, tuning, kind, steps);
  if (auto it = std::get_if<BiwaItem>(&item)) return moveBiwa(*it, tuning, steps);
  if (auto it = std::get_if<GagakuWindItem>(&item)) return moveWind(*it, kind, steps);
  if (auto it = std::get_if<ShoItem>(&item)) return moveSho(*it, steps);
  return std::nullopt;
}

}  // namespace kanata
