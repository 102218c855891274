/*
 * Turns pitch numbers, bases, presets and note values into display text by reading fixed constexpr
 * tables; nothing is stored between calls. Every lookup goes through one of two helpers: entryAt,
 * which gives an empty view for an index outside its table, and cyclicEntry, which first reduces
 * the index with wrap so that negative values also land in range. noteName underlies pitchLabel,
 * baseWesternName and stringNoteNames. basePitchName combines the base tables, and tuningLabel
 * builds on presetName and basePitchName, adding each string's note name for shamisen, sanshin and
 * biwa.
 */
#include "instruments/pitch_names.h"

#include <array>
#include <cstddef>

#include "instruments/tuning_tables.h"

namespace kanata {
namespace {

using Names12 = std::array<std::string_view, 12>;

// Indexed by p mod 12, with 0 = C; sharps only.
constexpr Names12 kNoteNames = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// The three base tables share one index, base 0..11, so one base names the same reference pitch in
// each.
constexpr Names12 kHonNames = {"一本", "二本", "三本", "四本", "五本",   "六本",
                               "七本", "八本", "九本", "十本", "十一本", "十二本"};
constexpr Names12 kShakusunNames = {"二尺三寸", "二尺二寸", "二尺一寸", "二尺",
                                    "一尺九寸", "一尺八寸", "一尺七寸", "一尺六寸",
                                    "一尺五寸", "一尺四寸", "一尺三寸", "一尺二寸"};
constexpr Names12 kRitsuNames = {"黄鐘", "鸞鏡", "盤渉", "神仙", "上無", "壱越",
                                 "断金", "平調", "勝絶", "下無", "双調", "鳧鐘"};

// Keyed and plain tables must keep the same order, because presetNames picks one of them by
// withKey for the same preset index.
constexpr std::array<std::string_view, kShakuhachiLengthCount> kShakuhachiKeyed = {
    "一尺一寸(A)",  "一尺二寸(G#)", "一尺三寸(G)", "一尺四寸(F#)", "一尺五寸(F)",
    "一尺六寸(E)",  "一尺七寸(D#)", "一尺八寸(D)", "一尺九寸(C#)", "二尺(C)",
    "二尺一寸(B)",  "二尺二寸(A#)", "二尺三寸(A)", "二尺四寸(G#)", "二尺五寸(G)",
    "二尺六寸(F#)", "二尺七寸(F)",  "二尺八寸(E)", "二尺九寸(D#)", "三尺(D)"};
constexpr std::array<std::string_view, kShakuhachiLengthCount> kShakuhachiPlain = {
    "一尺一寸", "一尺二寸", "一尺三寸", "一尺四寸", "一尺五寸", "一尺六寸", "一尺七寸",
    "一尺八寸", "一尺九寸", "二尺",     "二尺一寸", "二尺二寸", "二尺三寸", "二尺四寸",
    "二尺五寸", "二尺六寸", "二尺七寸", "二尺八寸", "二尺九寸", "三尺"};

constexpr std::array<std::string_view, kShinobueKeyCount> kShinobueKeyed = {
    "一本調子(F)",    "二本調子(F#)",  "三本調子(G)",  "四本調子(G#)", "五本調子(A)",
    "六本調子(A#)",   "七本調子(B)",   "八本調子(C)",  "九本調子(C#)", "十本調子(D)",
    "十一本調子(D#)", "十二本調子(E)", "十三本調子(F)"};
constexpr std::array<std::string_view, kShinobueKeyCount> kShinobuePlain = {
    "一本調子", "二本調子", "三本調子", "四本調子",   "五本調子",   "六本調子",  "七本調子",
    "八本調子", "九本調子", "十本調子", "十一本調子", "十二本調子", "十三本調子"};

// Preset tables are indexed by the entry's preset number, in the order the tuning tables use.
constexpr std::array<std::string_view, kShamisenTuningCount> kShamisenPresets = {
    "本調子", "二上り", "三下り", "一下り(三上り)", "六下り"};
constexpr std::array<std::string_view, kKotoTuningCount> kKotoPresets = {
    "平調子", "半雲井調子", "雲井調子", "本雲井調子", "二重雲井調子",       "中空調子",
    "曙調子", "古今調子",   "楽調子",   "乃木調子",   "ダイアトニック調絃", "自由設定調絃"};
constexpr std::array<std::string_view, kKoto17TuningCount> kKoto17Presets = {"ダイアトニック調絃",
                                                                             "自由設定調絃"};
constexpr std::array<std::string_view, kTaishogotoScaleCount> kTaishogotoPresets = {
    "ソプラノ音階", "アルト音階", "テナー音階", "ベース音階"};
constexpr std::array<std::string_view, kSanshinTuningCount> kSanshinPresets = {
    "本調子", "二揚", "三下げ", "一二揚", "一揚"};
constexpr std::array<std::string_view, kWadaikoDrumCount> kWadaikoPresets = {"大太鼓", "中太鼓",
                                                                             "小太鼓"};
constexpr std::array<std::string_view, kBiwaTuningCount> kBiwaPresets = {"本調子", "一五下り",
                                                                         "一七下り"};

// Indexed by string number minus one; kotoStringName does the subtraction.
constexpr std::array<std::string_view, kKotoStringCount> kKotoStringNames = {
    "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "斗", "為", "巾"};
constexpr std::array<std::string_view, kKoto17StringCount> kKoto17StringNames = {
    "一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "1", "2", "3", "4", "5", "6", "7"};

// Cyclic with period 8: kanjiDigit(9) gives 一.
constexpr std::array<std::string_view, 8> kKanjiDigits = {"○",  "一", "二", "三",
                                                          "四", "五", "六", "七"};
// One octave of movable numbers from the tonic; the shinobue and taishogoto tables repeat it.
constexpr Names12 kScaleDigits = {"1", "1", "2", "2", "3", "4", "4", "5", "5", "6", "6", "7"};
constexpr Names12 kScaleKanjiDigits = {"一", "一", "二", "二", "三", "四",
                                       "四", "五", "五", "六", "六", "七"};
// Parallel to kScaleDigits: "#" appears exactly where a digit repeats the one before, so index 1
// reads "1" with "#", and index 2 reads "2".
constexpr Names12 kScaleAccidentals = {"", "#", "", "#", "", "", "#", "", "#", "", "#", ""};
// 研精会譜/青柳譜 write the leading note as 7♭ where the others write 6#; the cycle starts one
// semitone above the open 一の糸, which is the 7 below the tonic.
constexpr Names12 kKenseikaiDigits = {"1", "1", "2", "2", "3", "4", "4", "5", "5", "6", "7", "7"};
// Parallel to kKenseikaiDigits; index 10 reads "7" with "♭" in place of the 6# of
// kScaleAccidentals.
constexpr Names12 kKenseikaiAccidentals = {"", "#", "", "#", "", "", "#", "", "#", "", "♭", ""};
// Wrap period for kenseikai degrees: degree 0 is the low 7, and degrees 1..36 walk the
// twelve-entry cycle three times (1 → "1", 12 → "7", 13 → "1", 36 → "7").
constexpr int32_t kKenseikaiLength = 37;
// Wrap period for taishogoto values before the mod-12 lookup: 12 → "1", 33 → "6", 34 → "1" again.
constexpr int32_t kTaishogotoLength = 34;

// Cyclic with period 25, indexed by semitones: 4 gives "#", 11 gives "♭", 25 gives "0" again.
constexpr std::array<std::string_view, 25> kBunkaPositions = {
    "0",  "1",  "2",  "3",  "#",  "4",  "5",  "6",  "7",  "8",  "9",  "♭", "10",
    "11", "12", "13", "1#", "14", "15", "16", "17", "18", "19", "1♭", "20"};

// value mod n in 0..n−1, for any value.
std::size_t wrap(int32_t value, int32_t n) {
  // C++ % truncates toward zero, so −1 % 12 is −1; adding n and reducing again gives 11. The inner
  // remainder is smaller than n in magnitude, so adding n does not overflow. n must be positive.
  return static_cast<std::size_t>((value % n + n) % n);
}

// The sign is tested before the cast, so a negative index cannot turn into a huge size_t and pass
// the bound check.
template <typename Table>
std::string_view entryAt(const Table& table, int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return {};
  return table[static_cast<std::size_t>(index)];
}

// The table must not be empty, because wrap divides by its size; each caller passes a fixed,
// non-empty table.
template <typename Table>
std::string_view cyclicEntry(const Table& table, int32_t index) {
  return table[wrap(index, static_cast<int32_t>(table.size()))];
}

// Note names of the strings of a three- or four-string tuning: the first string sits at
// firstString, the others at their intervals above it.
// Callers pass a base in 0..11, so the sums stay small.
std::string stringNoteNames(PitchNumber firstString, std::span<const int32_t> intervals) {
  // Joins with '-': intervals {0, 5, 12} from firstString 0 give "C-F-C". Empty intervals give an
  // empty text.
  std::string names;
  for (const int32_t interval : intervals) {
    if (!names.empty()) names += '-';
    names += noteName(firstString + interval);
  }
  return names;
}

}  // namespace

std::string_view noteName(PitchNumber p) {
  return cyclicEntry(kNoteNames, p);
}

std::string pitchLabel(PitchNumber p) {
  // Adding 60 keeps the dividend non-negative for p ≥ −60, so truncation acts as floor there: p =
  // 0 → 60 / 12 − 4 = 1 → "C1"; p = −13 → 47 / 12 − 4 = −1 → "B-1". The 64-bit sum keeps values
  // near the top of int32 from overflowing.
  const int64_t octave = (int64_t{p} + 60) / 12 - 4;
  return std::string(noteName(p)) + std::to_string(octave);
}

std::string_view baseHonName(int32_t base) {
  return entryAt(kHonNames, base);
}
std::string_view baseShakusunName(int32_t base) {
  return entryAt(kShakusunNames, base);
}
std::string_view baseRitsuName(int32_t base) {
  return entryAt(kRitsuNames, base);
}
std::string_view baseWesternName(int32_t base) {
  // A base counts semitones from A, which is 9 above C: base 3 → noteName(12) → "C".
  return isValidBase(base) ? noteName(base + 9) : std::string_view();
}

// A negative type returns the 本 name alone. Types 2 and 6 and type 9 wrap extra names in
// parentheses, and every other type leads with the 律 name.
std::string basePitchName(int32_t base, int32_t type) {
  if (!isValidBase(base)) return {};
  std::string text(baseHonName(base));
  if (type < 0) return text;
  if (type == 2 || type == 6) {
    return text.append("(")
        .append(baseShakusunName(base))
        .append("、")
        .append(baseWesternName(base))
        .append(")");
  }
  // Base 0 gives third = 10 → 双調, and noteName(19) → G, hence "一本(双調、G)". The modulo keeps third a
  // valid base for both lookups.
  if (type == 9) {
    // A biwa base names the pitch of 三弦; its 律 is ten semitones up.
    const int32_t third = (base + 10) % kBaseCount;
    return text.append("(")
        .append(baseRitsuName(third))
        .append("、")
        .append(baseWesternName(third))
        .append(")");
  }
  // Base 5 gives kRitsuNames[5] 壱越 and noteName(14) D, so the result is "壱越(D)"; the 本 name in
  // text is dropped.
  return std::string(baseRitsuName(base)).append("(").append(baseWesternName(base)).append(")");
}

// The returned spans view static arrays, so they stay valid after the call. Kinds without presets
// give an empty span.
std::span<const std::string_view> presetNames(NotationKind kind, bool withKey) {
  switch (kind) {
    case kKindShakuhachi:
      return withKey ? std::span<const std::string_view>(kShakuhachiKeyed) : kShakuhachiPlain;
    case kKindShinobue:
      return withKey ? std::span<const std::string_view>(kShinobueKeyed) : kShinobuePlain;
    case kKindShamisen:
      return kShamisenPresets;
    case kKindKoto:
      return kKotoPresets;
    case kKindKoto17:
      return kKoto17Presets;
    case kKindTaishogoto:
      return kTaishogotoPresets;
    case kKindSanshin:
      return kSanshinPresets;
    case kKindWadaiko:
      return kWadaikoPresets;
    case kKindBiwa:
      return kBiwaPresets;
    default:
      return {};
  }
}

// An empty span, or a preset outside it, gives an empty view through entryAt.
std::string_view presetName(NotationKind kind, int32_t preset, bool withKey) {
  return entryAt(presetNames(kind, withKey), preset);
}

std::string tuningLabel(NotationKind kind, const TuningEntry& entry, bool detailed, bool withKey) {
  const std::string plain(presetName(kind, entry.preset, withKey));
  // An empty plain name (unknown preset or kind) short-circuits every detailed form, so no base or
  // interval table is read for it.
  if (plain.empty() || !detailed || entry.base < 0) return plain;
  switch (kind) {
    case kKindShakuhachi:
    case kKindShinobue:
      // Detailed flute labels always carry the key, whatever withKey says.
      return std::string(presetName(kind, entry.preset, true));
    case kKindShamisen:
    case kKindSanshin: {
      const auto intervals =
          kind == kKindShamisen ? shamisenIntervals(entry.preset) : sanshinIntervals(entry.preset);
      // The base is checked before stringNoteNames, which relies on a base in 0..11. The first
      // string sits 3 below the base, as in notePitch: base 3 puts it at C.
      if (!isValidBase(entry.base)) return plain;
      return std::string(presetName(kind, entry.preset, false))
          .append(" ")
          .append(basePitchName(entry.base, -1))
          .append("(")
          .append(stringNoteNames(entry.base - 3, intervals))
          .append(")");
    }
    case kKindKoto:
    case kKindKoto17:
      if (!isValidBase(entry.base)) return plain;
      // The kind is passed as basePitchName's type, so koto and 17-string koto get the 律 form
      // unless their kind value is 2, 6 or 9.
      return std::string(plain).append("(").append(basePitchName(entry.base, kind)).append(")");
    case kKindBiwa:
      if (!isValidBase(entry.base)) return plain;
      // Unlike shamisen, the biwa's first string sits at the base itself.
      return std::string(plain)
          .append(" ")
          .append(basePitchName(entry.base, -1))
          .append("(")
          .append(stringNoteNames(entry.base, biwaIntervals(entry.preset)))
          .append(")");
    default:
      return plain;  // taishogoto scales and wadaiko drums are named, not pitched
  }
}

// stringNo counts from 1; string 0 or past the last string gives an empty view.
std::string_view kotoStringName(NotationKind kind, int32_t stringNo) {
  if (kind == kKindKoto) return entryAt(kKotoStringNames, stringNo - 1);
  if (kind == kKindKoto17) return entryAt(kKoto17StringNames, stringNo - 1);
  return {};
}

std::string_view kanjiDigit(int32_t value) {
  return cyclicEntry(kKanjiDigits, value);
}
std::string_view shinobueDigit(int32_t value) {
  return cyclicEntry(kScaleDigits, value);
}
std::string_view shinobueKanjiDigit(int32_t value) {
  return cyclicEntry(kScaleKanjiDigits, value);
}
std::string_view shinobueAccidental(int32_t value) {
  return cyclicEntry(kScaleAccidentals, value);
}
std::string_view bunkaPositionName(int32_t semitones) {
  return cyclicEntry(kBunkaPositions, semitones);
}

std::string_view kenseikaiDigit(int32_t degree) {
  // The low 7 sits at index 0, so the cycle is read one step back: degree 1 → kKenseikaiDigits[0]
  // "1", and degree −1 wraps to 36 → "7".
  const std::size_t index = wrap(degree, kKenseikaiLength);
  return index == 0 ? "7" : kKenseikaiDigits[(index - 1) % kKenseikaiDigits.size()];
}

std::string_view kenseikaiAccidental(int32_t degree) {
  const std::size_t index = wrap(degree, kKenseikaiLength);
  return index == 0 ? "" : kKenseikaiAccidentals[(index - 1) % kKenseikaiAccidentals.size()];
}

std::string_view taishogotoDigit(int32_t value) {
  // Wraps twice, first mod 34 and then mod 12: value −1 → 33 → 9 → "6".
  return kScaleDigits[wrap(value, kTaishogotoLength) % kScaleDigits.size()];
}

std::string_view taishogotoAccidental(int32_t value) {
  return kScaleAccidentals[wrap(value, kTaishogotoLength) % kScaleAccidentals.size()];
}

// Reads the shamisen style table through entryAt, so a style outside it gives an empty view.
std::string_view shamisenStyleName(int32_t style) {
  return entryAt(styleNames(kKindShamisen), style);
}

}  // namespace kanata
