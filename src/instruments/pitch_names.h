#pragma once
// Names of pitches, reference pitches, tuning presets and tuning entries, and the fixed name
// tables the notation renderers and row tables spell notes with. Every lookup stays inside its
// table: a cyclic table takes its index modulo its length (in range also for negative values),
// any other gives an empty text outside its range.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/score.h"
#include "instruments/catalogue.h"
#include "instruments/pitch.h"

namespace kanata {

// "C" … "B", sharps only; p mod 12 taken in 0..11.
std::string_view noteName(PitchNumber p);
// The note name and octave number (p + 60) / 12 − 4, truncating: 0 → "C1", −13 → "B-1".
std::string pitchLabel(PitchNumber p);

// Names of a base 0..11 (semitones from A). Empty outside 0..11.
std::string_view baseHonName(int32_t base);       // 一本 … 十二本
std::string_view baseShakusunName(int32_t base);  // 二尺三寸 … 一尺二寸
std::string_view baseRitsuName(int32_t base);     // 黄鐘 … 鳧鐘
std::string_view baseWesternName(int32_t base);   // A … G#

// The base as the tuning dialog and labels show it, by the kind asking (type):
//   2, 6: "四本(二尺、C)"; 9: "一本(双調、G)" (the 十二律 and Western names of base + 10);
//   other types from 0: "壱越(D)"; negative types: "四本". Empty for a base outside 0..11.
std::string basePitchName(int32_t base, int32_t type);

// The preset names of a notation kind in preset order; kinds 0 and 1 with their key
// ("一尺八寸(D)") when withKey is set. Empty for kinds without presets.
std::span<const std::string_view> presetNames(NotationKind kind, bool withKey);
// One preset's name; empty outside the kind's presets.
std::string_view presetName(NotationKind kind, int32_t preset, bool withKey);

// The text shown for a tuning entry. Not detailed, or with a negative base: the preset name
// (kinds 0 and 1 with the key only when withKey is set). Detailed: kinds 0 and 1 with the key,
// shamisen and sanshin "本調子 四本(C-F-C)", koto "平調子(壱越(D))", biwa
// "本調子 五本(B-F#-B-F#)", taishogoto and wadaiko the preset name. A base outside 0..11 falls
// back to the preset name; a preset outside the kind's presets, or a kind without presets,
// gives an empty text.
std::string tuningLabel(NotationKind kind, const TuningEntry& entry, bool detailed,
                        bool withKey = false);

// String names of the koto (一 … 十, 斗, 為, 巾) and 17-string koto (一 … 十, 1 … 7), string
// 1 first. Empty for other kinds or a string the instrument lacks.
std::string_view kotoStringName(NotationKind kind, int32_t stringNo);

// Notation name tables.
std::string_view kanjiDigit(int32_t value);             // ○ 一 … 七, value mod 8
std::string_view shinobueDigit(int32_t value);          // 1 1 2 2 3 4 4 5 5 6 6 7, mod 12
std::string_view shinobueKanjiDigit(int32_t value);     // 一 一 二 二 三 …, mod 12
std::string_view shinobueAccidental(int32_t value);     // "" or "#", mod 12
std::string_view bunkaPositionName(int32_t semitones);  // 文化譜 positions, mod 25
std::string_view kenseikaiDigit(int32_t degree);        // 研精会譜/青柳譜, mod 37
std::string_view kenseikaiAccidental(int32_t degree);   // "", "#" or "♭", mod 37
std::string_view taishogotoDigit(int32_t value);        // mod 34
std::string_view taishogotoAccidental(int32_t value);   // mod 34
std::string_view shamisenStyleName(int32_t style);  // 文化譜 … 青柳譜; empty outside 0..3

}  // namespace kanata
