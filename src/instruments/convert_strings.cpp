/*
 * Picks the string a converted note goes on for shamisen and sanshin targets. positionsOf asks
 * pitchValue for the pitch's position on each of strings 1..3 and marks which positions lie within
 * the instrument's reach. The choosers then prefer an open string, then the string the source
 * wrote, and otherwise the shamisen takes the string near the hand that the pending chord leaves
 * free. The sanshin takes the highest playable string instead. The two instruments' techniques are
 * translated through kSharedTechniques, and a technique with no partner becomes 0.
 */
#include "instruments/convert_strings.h"

#include <cstdlib>

namespace kanata {
namespace {

constexpr int32_t kShamisenLastPosition = 24;
// 男絃, 中絃, 女絃.
constexpr std::array<int32_t, 3> kSanshinLastPosition = {19, 19, 24};
// A string that cannot play the note is farther from the hand than any position.
constexpr int32_t kUnreachable = 999;

// Techniques both instruments write, under different numbers: shamisen ウチ is sanshin 打音,
// shamisen スクイ is sanshin 掛音. Every other technique is dropped across instruments.
struct TechniquePair {
  int32_t shamisen;
  int32_t sanshin;
};
// Each pair is {shamisen number, sanshin number}.
constexpr std::array<TechniquePair, 2> kSharedTechniques = {{{2, 1}, {5, 2}}};

std::size_t at(int32_t string) {
  // Only valid for strings 1..3, giving indices 0..2.
  return static_cast<std::size_t>(string - 1);
}

// Positions of p on strings 1..3 and whether each lies in 0..last.
struct Positions {
  std::array<int32_t, 3> value{};
  StringFlags usable{};
  bool any() const { return usable[0] || usable[1] || usable[2]; }
};

template <typename Last>
Positions positionsOf(const TuningEntry& tuning, NotationKind kind, PitchNumber p, Last last) {
  Positions out;
  for (int32_t s = 1; s <= 3; ++s) {
    const std::optional<int32_t> v = pitchValue(tuning, kind, p, s);
    if (!v) continue;
    out.value[at(s)] = *v;
    // The position is stored even when it is out of range, but only 0..last counts as usable.
    out.usable[at(s)] = *v >= 0 && *v <= last(s);
  }
  return out;
}

int32_t distance(const Positions& pos, int32_t string, int32_t hand) {
  // An unusable string scores 999, so any usable string beats it in the comparisons below.
  if (!pos.usable[at(string)]) return kUnreachable;
  return std::abs(pos.value[at(string)] - hand);
}

// The string the hand and the pending chord suggest, when no open string decided.
int32_t nearestFreeString(const Positions& pos, int32_t hand, const StringCounts& counts) {
  const auto usable = [&](int32_t s) { return pos.usable[at(s)]; };
  const auto free = [&](int32_t s) { return counts[at(s)] == 0; };

  int32_t nearer = 0;
  // String 2 wins only when it is strictly nearer; an equal distance keeps string 1.
  if (usable(2) && distance(pos, 2, hand) < distance(pos, 1, hand)) {
    nearer = 2;
  } else if (usable(1)) {
    nearer = 1;
  }
  // nearer stays 0 only when neither string 1 nor 2 is usable. Because the caller has checked
  // pos.any(), string 3 is then usable, so this branch is taken and nearer is 1 or 2 below.
  const bool thirdNearest =
      usable(3) && (nearer == 0 || distance(pos, 3, hand) < distance(pos, nearer, hand));
  if (thirdNearest) {
    if (free(3)) return 3;
    if (usable(2) && free(2)) return 2;
    if (usable(1) && free(1)) return 1;
    // Every usable string already carries a chord note, so the nearest one is used again.
    return 3;
  }
  // Example: hand 5, positions 12, 7 and 2, chord counts {0, 1, 0}. String 2 (distance 2) beats
  // string 1 (distance 7), and string 3 (distance 3) does not beat string 2. String 2 is taken by
  // the chord, so string 3 is returned.
  if (free(nearer)) return nearer;
  if (usable(3) && free(3)) return 3;
  const int32_t other = nearer == 1 ? 2 : 1;
  if (usable(other) && free(other)) return other;
  return nearer;
}

StringChoice choiceOf(const Positions& pos, int32_t string) {
  return StringChoice{string, pos.value[at(string)], pos.usable};
}

std::optional<int32_t> openString(const Positions& pos) {
  for (int32_t s = 1; s <= 3; ++s) {
    // When several strings are open for the pitch, the lowest-numbered one wins.
    if (pos.usable[at(s)] && pos.value[at(s)] == 0) return s;
  }
  return std::nullopt;
}

bool isWrittenString(int32_t string) {
  return string >= 1 && string <= 3;
}

}  // namespace

std::optional<StringChoice> chooseShamisenString(const TuningEntry& tuning, PitchNumber p,
                                                 int32_t sourceString, int32_t hand,
                                                 const StringCounts& counts) {
  const Positions pos =
      positionsOf(tuning, kKindShamisen, p, [](int32_t) { return kShamisenLastPosition; });
  if (!pos.any()) return std::nullopt;
  // An open string overrides the source's string. The source string is kept only when it is 1..3
  // and can reach p.
  if (const auto open = openString(pos)) return choiceOf(pos, *open);
  if (isWrittenString(sourceString) && pos.usable[at(sourceString)]) {
    return choiceOf(pos, sourceString);
  }
  // The hand and the chord counts are only consulted when neither an open string nor the source
  // decided.
  return choiceOf(pos, nearestFreeString(pos, hand, counts));
}

std::optional<StringChoice> chooseSanshinString(const TuningEntry& tuning, PitchNumber p,
                                                int32_t sourceString) {
  const Positions pos =
      positionsOf(tuning, kKindSanshin, p, [](int32_t s) { return kSanshinLastPosition[at(s)]; });
  if (!pos.any()) return std::nullopt;
  if (const auto open = openString(pos)) return choiceOf(pos, *open);
  if (isWrittenString(sourceString) && pos.usable[at(sourceString)]) {
    return choiceOf(pos, sourceString);
  }
  // The highest usable string is taken, and since any() held, this loop always returns.
  for (int32_t s = 3; s >= 1; --s) {
    if (pos.usable[at(s)]) return choiceOf(pos, s);
  }
  return std::nullopt;
}

TechniqueAndFinger shamisenTechnique(const SourceNote& note) {
  if (note.kind == kKindShamisen) return {note.technique, note.finger};
  // Sources other than shamisen and sanshin carry neither technique nor finger.
  if (note.kind != kKindSanshin) return {};
  for (const TechniquePair& pair : kSharedTechniques) {
    if (pair.sanshin == note.technique) return {pair.shamisen, note.finger};
  }
  // A sanshin technique without a shamisen partner becomes 0, but the finger is kept.
  return {0, note.finger};
}

TechniqueAndFinger sanshinTechnique(const SourceNote& note) {
  if (note.kind == kKindSanshin) return {note.technique, note.finger};
  if (note.kind != kKindShamisen) return {};
  for (const TechniquePair& pair : kSharedTechniques) {
    if (pair.shamisen == note.technique) return {pair.sanshin, note.finger};
  }
  return {0, note.finger};
}

int32_t sourceStringOf(const SourceNote& note) {
  const bool stringed = note.kind == kKindShamisen || note.kind == kKindSanshin;
  // Only shamisen and sanshin sources have a string to keep; any other source gives 0, which the
  // choosers treat as no preference.
  return stringed ? note.string : 0;
}

}  // namespace kanata
