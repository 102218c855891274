#include "instruments/pitch.h"

#include <cstddef>
#include <limits>

#include "instruments/tuning_tables.h"

namespace kanata {
namespace {

// Sums are taken in 64 bits: file values may be anywhere in the 32-bit range, and a result that
// does not fit has no pitch rather than a wrapped one.
std::optional<int32_t> fit(int64_t value) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

bool inRange(int32_t value, int32_t first, int32_t last) {
  return value >= first && value <= last;
}

// The interval of string s (counted from 1) in a row of a tuning table.
std::optional<int32_t> stringInterval(std::span<const int32_t> intervals, int32_t s) {
  if (s < 1 || static_cast<std::size_t>(s) > intervals.size()) return std::nullopt;
  return intervals[static_cast<std::size_t>(s - 1)];
}

std::span<const int32_t> threeStringIntervals(NotationKind kind, int32_t preset) {
  return kind == kKindShamisen ? shamisenIntervals(preset) : sanshinIntervals(preset);
}

// The interval of koto string v above the first string under the entry's tuning, or nullopt for
// a string the instrument lacks or a free tuning whose custom list does not reach it.
std::optional<int32_t> kotoStringInterval(const TuningEntry& entry, NotationKind kind, int32_t v) {
  const int32_t strings = tunedStringCount(kind);
  if (v < 1 || v > strings) return std::nullopt;
  if (isFreeTuning(kind, entry.preset)) {
    if (v == 1) return 0;
    const auto index = static_cast<std::size_t>(v - 2);
    if (index >= entry.custom.size()) return std::nullopt;
    return entry.custom[index];
  }
  if (kind == kKindKoto) {
    if (!inRange(entry.preset, 0, kKotoFreePreset - 1)) return std::nullopt;
    return stringInterval(kotoIntervals(entry.preset), v);
  }
  if (entry.preset != 0) return std::nullopt;
  return stringInterval(koto17Intervals(), v);
}

std::optional<PitchNumber> shoPitch(int32_t v, int32_t s, int32_t t) {
  if (s == 1) return shoPipePitch(v).value_or(0);
  if (s == 2) {
    const auto pipes = shoChordPipes(v);
    if (t < 0 || static_cast<std::size_t>(t) >= pipes.size()) return std::nullopt;
    return pipes[static_cast<std::size_t>(t)];
  }
  return 0;
}

// Values that are written but never sound, by notation kind (s is the second value).
bool isSilentValue(NotationKind kind, int32_t v, int32_t s, int32_t t) {
  if (v == -1) return true;  // a rest, on every instrument
  switch (kind) {
    case kKindKoto:
    case kKindKoto17:
      return v >= 51;  // technique signs
    case kKindBiwa:
      return v > 10;  // ハタキ, カラ撥
    case kKindHichiriki:
    case kKindRyuteki:
      return s != 1;  // only the sounding-hole class plays
    case kKindSho: {
      if (s == 3) return true;              // 引
      if (s == 1) return v == 0 || v == 1;  // 毛, 也
      if (s != 2) return false;
      const auto pipes = shoChordPipes(v);  // an empty slot of a five-pipe chord
      return t >= 0 && static_cast<std::size_t>(t) < pipes.size() &&
             pipes[static_cast<std::size_t>(t)] == 0;
    }
    case kKindLyrics:
      return true;
    default:
      return false;
  }
}

// Narimono lines sound a fixed note whatever the stroke; the calls and comments (lines above 4)
// do not sound.
std::optional<int32_t> narimonoNote(int32_t line) {
  switch (line) {
    case 1:
      return 84;
    case 0:
    case 2:
      return 72;
    case 3:
    case 4:
      return 60;
    default:
      return std::nullopt;
  }
}

bool hasValidShownKind(const Track& track) {
  if (track.kind < 0 || track.kind > kMaxInstrumentKind) return false;
  return track.kind != kKindLyricsPitch || inRange(track.subKind, kKindShamisen, kKindKoto17);
}

}  // namespace

std::optional<PitchNumber> notePitch(const TuningEntry& entry, NotationKind kind, int32_t v,
                                     int32_t s, int32_t t) {
  const int64_t base = entry.base;
  switch (kind) {
    case kKindShakuhachi:
      if (!inRange(entry.preset, 0, kShakuhachiLengthCount - 1)) return std::nullopt;
      return fit(int64_t{v} + 7 - entry.preset);
    case kKindShinobue:
      if (!inRange(entry.preset, 0, kShinobueKeyCount - 1)) return std::nullopt;
      return fit(int64_t{v} + entry.preset - 7);
    case kKindShamisen:
    case kKindSanshin: {
      const auto interval = stringInterval(threeStringIntervals(kind, entry.preset), s);
      if (!interval || !isValidBase(entry.base)) return std::nullopt;
      return fit(base - 3 + *interval + v);
    }
    case kKindKoto:
    case kKindKoto17: {
      const auto interval = kotoStringInterval(entry, kind, v);
      // A free tuning's first string is picked over four octaves, so its base may leave 0..11;
      // no table is read with it.
      if (!interval || (!isValidBase(entry.base) && !isFreeTuning(kind, entry.preset))) {
        return std::nullopt;
      }
      return fit(base + 9 + *interval + s);
    }
    case kKindTaishogoto: {
      const auto offset = taishogotoScaleOffset(entry.preset);
      if (!offset) return std::nullopt;
      return fit(int64_t{v} + *offset);
    }
    case kKindWadaiko: {
      const auto offset = wadaikoDrumOffset(entry.preset);
      if (!offset) return std::nullopt;
      return fit(int64_t{v} + *offset);
    }
    case kKindBiwa: {
      const auto interval = stringInterval(biwaIntervals(entry.preset), s);
      if (!interval || !isValidBase(entry.base)) return std::nullopt;
      return fit(base + *interval + biwaFretOffset(v) + t);
    }
    case kKindHichiriki:
      return fit(int64_t{hichirikiHolePitch(v).value_or(0)} - t);
    case kKindRyuteki: {
      const auto hole = ryutekiHolePitch(v);
      if (!hole) return std::nullopt;
      return fit(int64_t{*hole} - t);
    }
    case kKindSho:
      return shoPitch(v, s, t);
    case kKindWesternStaff:
      return v;
    case kKindNarimono:
    case kKindLyrics:
      return 0;
    default:
      return std::nullopt;  // kind 15 is computed as its shown kind, see the track overload
  }
}

std::optional<PitchNumber> notePitch(const Track& track, const TuningEntry& entry, int32_t v,
                                     int32_t s, int32_t t) {
  if (!hasValidShownKind(track)) return std::nullopt;
  return notePitch(entry, notationKind(track), v, s, t);
}

std::optional<int32_t> pitchValue(const TuningEntry& entry, NotationKind kind, PitchNumber p,
                                  int32_t s) {
  const int64_t base = entry.base;
  switch (kind) {
    case kKindShakuhachi:
      if (!inRange(entry.preset, 0, kShakuhachiLengthCount - 1)) return std::nullopt;
      return fit(int64_t{p} - 7 + entry.preset);
    case kKindShinobue:
      if (!inRange(entry.preset, 0, kShinobueKeyCount - 1)) return std::nullopt;
      return fit(int64_t{p} - entry.preset + 7);
    case kKindShamisen:
    case kKindSanshin: {
      const auto interval = stringInterval(threeStringIntervals(kind, entry.preset), s);
      if (!interval || !isValidBase(entry.base)) return std::nullopt;
      return fit(int64_t{p} - *interval - base + 3);
    }
    case kKindTaishogoto:
      // The written number stays across scales: the scale's offset is not taken off.
      if (!taishogotoScaleOffset(entry.preset)) return std::nullopt;
      return p;
    case kKindWadaiko: {
      const auto offset = wadaikoDrumOffset(entry.preset);
      if (!offset) return std::nullopt;
      return fit(int64_t{p} - *offset);
    }
    case kKindWesternStaff:
      return p;
    case kKindKoto:
    case kKindKoto17:
    case kKindNarimono:
    case kKindBiwa:
    case kKindHichiriki:
    case kKindRyuteki:
    case kKindSho:
    case kKindLyrics:
      // Koto, biwa and the gagaku winds are searched string by string by their callers.
      return 0;
    default:
      return std::nullopt;
  }
}

std::optional<int32_t> midiNote(const Track& track, const TuningEntry& entry, int32_t v, int32_t s,
                                int32_t t) {
  if (!hasValidShownKind(track)) return std::nullopt;
  const NotationKind kind = notationKind(track);
  if (isSilentValue(kind, v, s, t)) return std::nullopt;
  if (kind == kKindNarimono) return narimonoNote(s);
  const auto pitch = notePitch(entry, kind, v, s, t);
  const auto offset = midiOffset(track.kind, track.playKind);
  if (!pitch || !offset) return std::nullopt;
  const int64_t note = int64_t{*pitch} + *offset;
  if (note < 0 || note > 127) return std::nullopt;  // a data byte above 127 breaks the stream
  return static_cast<int32_t>(note);
}

}  // namespace kanata
