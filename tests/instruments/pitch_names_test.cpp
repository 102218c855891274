/*
 * Checks the text that the pitch-name functions give for note names, pitch labels, base pitches,
 * preset names, whole tuning labels, koto strings and the digit tables of the notations. Indices
 * below zero or past a table's end must either wrap onto an entry or give the empty string, and
 * INT_MIN and INT_MAX are included to catch overflow while wrapping. Expected strings are
 * literals. The label cases share LabelCase and the tuning() helper, and the lengths of the
 * preset-name lists are tied to tuningPresetDefaults so that the two tables keep the same length.
 */
#include "instruments/pitch_names.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "instruments/catalogue.h"
#include "instruments/tuning_tables.h"

namespace kanata {
namespace {

// Sets only preset and base; every other field keeps the default of TuningEntry, so no custom
// intervals are present.
TuningEntry tuning(int32_t preset, int32_t base) {
  TuningEntry entry;
  entry.preset = preset;
  entry.base = base;
  return entry;
}

// Names repeat every 12 in both directions: -2 maps to the same entry as 10, and -13 to the same
// entry as 11.
TEST(PitchNamesTest, NoteNamesWrapAlsoBelowZero) {
  EXPECT_EQ(noteName(0), "C");
  EXPECT_EQ(noteName(10), "A#");
  EXPECT_EQ(noteName(-2), "A#");
  EXPECT_EQ(noteName(-13), "B");
  // In C++ the remainder keeps the dividend's sign, so INT_MIN % 12 is -8 and adding 12 gives 4;
  // the extremes must wrap without overflowing.
  EXPECT_EQ(noteName(INT_MIN), noteName(INT_MIN % 12 + 12));
  EXPECT_EQ(noteName(INT_MAX), noteName(INT_MAX % 12));
}

// Neighbouring pitches such as -60/-61 and -72/-73 pin how the octave number is formed below zero,
// while the name wraps as in noteName, so -1, -13, -61 and -73 are all B.
TEST(PitchNamesTest, PitchLabelOctaveTruncatesTowardZero) {
  const std::pair<PitchNumber, const char*> cases[] = {{2, "D1"},    {0, "C1"},    {12, "C2"},
                                                       {-1, "B0"},   {-13, "B-1"}, {-60, "C-4"},
                                                       {-61, "B-4"}, {-72, "C-5"}, {-73, "B-5"}};
  for (const auto& [p, label] : cases)
    EXPECT_EQ(pitchLabel(p), label) << p;
  EXPECT_FALSE(pitchLabel(INT_MAX).empty());
  EXPECT_FALSE(pitchLabel(INT_MIN).empty());
}

// Different type values share a form, 2 and 6 giving one and 3 and 4 another, while type -1 gives
// the bare name alone.
TEST(PitchNamesTest, BasePitchNameInItsFourForms) {
  EXPECT_EQ(basePitchName(3, 2), "四本(二尺、C)");
  EXPECT_EQ(basePitchName(3, 6), "四本(二尺、C)");
  EXPECT_EQ(basePitchName(0, 9), "一本(双調、G)");
  EXPECT_EQ(basePitchName(4, 9), "五本(盤渉、B)");
  EXPECT_EQ(basePitchName(5, 3), "壱越(D)");
  EXPECT_EQ(basePitchName(5, 4), "壱越(D)");
  EXPECT_EQ(basePitchName(11, 0), "鳧鐘(G#)");
  EXPECT_EQ(basePitchName(3, -1), "四本");
  EXPECT_EQ(basePitchName(11, -1), "十二本");
  // A base outside 0..11 gives the empty string whatever the type.
  for (const int32_t type : {-1, 2, 3, 9}) {
    EXPECT_EQ(basePitchName(12, type), "") << type;
    EXPECT_EQ(basePitchName(-1, type), "") << type;
  }
}

TEST(PitchNamesTest, PresetNamesMatchThePresetCounts) {
  for (NotationKind kind = 0; kind <= 15; ++kind) {
    // Both flag values of presetNames must list exactly as many names as tuningPresetDefaults
    // reports presets, for every kind from 0 to 15.
    const auto count = static_cast<std::size_t>(tuningPresetDefaults(kind).count);
    EXPECT_EQ(presetNames(kind, false).size(), count) << kind;
    EXPECT_EQ(presetNames(kind, true).size(), count) << kind;
  }
  EXPECT_EQ(presetName(0, 7, true), "一尺八寸(D)");
  EXPECT_EQ(presetName(0, 7, false), "一尺八寸");
  EXPECT_EQ(presetName(0, 9, true), "二尺(C)");
  EXPECT_EQ(presetName(1, 5, true), "六本調子(A#)");
  EXPECT_EQ(presetName(1, 12, false), "十三本調子");
  EXPECT_EQ(presetName(2, 3, false), "一下り(三上り)");
  EXPECT_EQ(presetName(3, 11, false), "自由設定調絃");
  EXPECT_EQ(presetName(6, 4, false), "一揚");
  EXPECT_EQ(presetName(9, 2, false), "一七下り");
  // One past the last koto preset and -1 on the wadaiko both give the empty string rather than a
  // neighbouring name.
  EXPECT_EQ(presetName(3, 12, false), "");
  EXPECT_EQ(presetName(7, -1, false), "");
}

// what labels the failure message; detailed and withKey are passed straight through to
// tuningLabel, and label is the expected text.
struct LabelCase {
  const char* what;
  NotationKind kind;
  int32_t preset;
  int32_t base;
  bool detailed;
  bool withKey;
  const char* label;
};

// A plain label can still carry the key when withKey is set, and a negative base drops the base
// part and leaves only the preset name.
TEST(TuningLabelTest, DetailedAndPlainLabels) {
  const LabelCase cases[] = {
      {"shakuhachi detailed", 0, 7, 0, true, false, "一尺八寸(D)"},
      {"shakuhachi plain", 0, 7, 0, false, false, "一尺八寸"},
      {"shakuhachi plain with key", 0, 7, 0, false, true, "一尺八寸(D)"},
      {"shinobue detailed", 1, 5, 0, true, false, "六本調子(A#)"},
      {"shamisen default", 2, 0, 3, true, false, "本調子 四本(C-F-C)"},
      {"shamisen base 0", 2, 0, 0, true, false, "本調子 一本(A-D-A)"},
      {"shamisen 三下り", 2, 2, 3, true, false, "三下り 四本(C-F-A#)"},
      {"shamisen plain", 2, 0, 3, false, false, "本調子"},
      {"sanshin 一揚", 6, 4, 3, true, false, "一揚 四本(C-D-A)"},
      {"koto", 3, 0, 5, true, false, "平調子(壱越(D))"},
      {"koto free", 3, 11, 5, true, false, "自由設定調絃(壱越(D))"},
      {"17-string", 4, 0, 5, true, false, "ダイアトニック調絃(壱越(D))"},
      {"taishogoto", 5, 1, 0, true, false, "アルト音階"},
      {"wadaiko", 7, 1, 0, true, false, "中太鼓"},
      {"biwa new track", 9, 0, 4, true, false, "本調子 五本(B-F#-B-F#)"},
      {"biwa 一七下り", 9, 2, 2, true, false, "一七下り 三本(D-E-A-E)"},
      {"negative base gives the preset name", 2, 0, -1, true, false, "本調子"},
      {"negative base, kind 0", 0, 7, -1, true, false, "一尺八寸"},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(tuningLabel(c.kind, tuning(c.preset, c.base), c.detailed, c.withKey), c.label)
        << c.what;
  }
}

// A base outside its table falls back to the bare preset name, while a preset outside its table,
// or a kind without presets, gives the empty string.
TEST(TuningLabelTest, OutsideTheTablesFallsBackToThePresetNameOrNothing) {
  const LabelCase cases[] = {
      {"shamisen base 12", 2, 0, 12, true, false, "本調子"},
      {"koto base 40", 3, 1, 40, true, false, "半雲井調子"},
      {"biwa base 12", 9, 0, 12, true, false, "本調子"},
      {"shakuhachi base ignored", 0, 7, 99, true, false, "一尺八寸(D)"},
      {"shamisen preset 5", 2, 5, 3, true, false, ""},
      {"koto preset -1", 3, -1, 5, false, false, ""},
      {"biwa preset 3", 9, 3, 4, true, false, ""},
      {"shinobue preset 13", 1, 13, 0, true, true, ""},
      {"narimono has no presets", 8, 0, 0, true, false, ""},
      {"hichiriki", 10, 0, 0, true, false, ""},
      {"staff", 13, 0, 0, false, false, ""},
      {"kind 15 directly", 15, 0, 3, true, false, ""},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(tuningLabel(c.kind, tuning(c.preset, c.base), c.detailed, c.withKey), c.label)
        << c.what;
  }
}

// The 13-string koto has strings 1 to 13, and the 17-string koto names strings 11 to 17 with the
// digits 1 to 7; string 0, string 14 of the 13-string koto and every other kind give the empty
// string.
TEST(PitchNamesTest, KotoStringNames) {
  EXPECT_EQ(kotoStringName(3, 1), "一");
  EXPECT_EQ(kotoStringName(3, 11), "斗");
  EXPECT_EQ(kotoStringName(3, 13), "巾");
  EXPECT_EQ(kotoStringName(3, 14), "");
  EXPECT_EQ(kotoStringName(4, 10), "十");
  EXPECT_EQ(kotoStringName(4, 11), "1");
  EXPECT_EQ(kotoStringName(4, 17), "7");
  EXPECT_EQ(kotoStringName(4, 0), "");
  EXPECT_EQ(kotoStringName(2, 1), "");
}

// Each entry is followed by a comma, so an empty entry shows up as two commas in a row and the
// position of every entry stays visible.
std::string joined(std::string_view (*table)(int32_t), int32_t first, int32_t last) {
  std::string out;
  for (int32_t i = first; i <= last; ++i)
    out.append(table(i)).append(",");
  return out;
}

TEST(NotationNameTablesTest, EntriesInOrder) {
  EXPECT_EQ(joined(kanjiDigit, 0, 7), "○,一,二,三,四,五,六,七,");
  EXPECT_EQ(joined(shinobueDigit, 0, 11), "1,1,2,2,3,4,4,5,5,6,6,7,");
  EXPECT_EQ(joined(shinobueKanjiDigit, 0, 11), "一,一,二,二,三,四,四,五,五,六,六,七,");
  EXPECT_EQ(joined(shinobueAccidental, 0, 11), ",#,,#,,,#,,#,,#,,");
  EXPECT_EQ(joined(bunkaPositionName, 0, 24),
            "0,1,2,3,#,4,5,6,7,8,9,♭,10,11,12,13,1#,14,15,16,17,18,19,1♭,20,");
  const std::string twelve = "1,1,2,2,3,4,4,5,5,6,7,7,";
  // The kenseikai tables hold 37 entries: index 0, followed by three repeats of one 12-entry
  // cycle.
  EXPECT_EQ(joined(kenseikaiDigit, 0, 36), "7," + twelve + twelve + twelve);
  const std::string accidentals = ",#,,#,,,#,,#,,♭,,";
  EXPECT_EQ(joined(kenseikaiAccidental, 0, 36), "," + accidentals + accidentals + accidentals);
  EXPECT_EQ(joined(taishogotoDigit, 0, 33),
            "1,1,2,2,3,4,4,5,5,6,6,7,1,1,2,2,3,4,4,5,5,6,6,7,1,1,2,2,3,4,4,5,5,6,");
  EXPECT_EQ(joined(taishogotoAccidental, 24, 33), ",#,,#,,,#,,#,,");
  EXPECT_EQ(joined(shamisenStyleName, 0, 3), "文化譜,家庭式譜,研精会譜,青柳譜,");
}

// kanjiDigit has 8 entries, so 8 wraps to index 0 and -1 to index 7; bunkaPositionName has 25, so
// 25 wraps to 0 and -2 to 23.
TEST(NotationNameTablesTest, IndicesWrapInsideTheirTables) {
  EXPECT_EQ(kanjiDigit(8), "○");
  EXPECT_EQ(kanjiDigit(-1), "七");
  EXPECT_EQ(shinobueDigit(-1), "7");
  EXPECT_EQ(shinobueAccidental(13), "#");
  EXPECT_EQ(bunkaPositionName(25), "0");
  EXPECT_EQ(bunkaPositionName(-2), "1♭");
  EXPECT_EQ(kenseikaiDigit(37), "7");
  EXPECT_EQ(kenseikaiAccidental(37), "");
  EXPECT_EQ(kenseikaiDigit(-3), "6");  // index 34
  EXPECT_EQ(taishogotoDigit(34), "1");
  EXPECT_EQ(taishogotoDigit(-1), "6");       // index 33
  EXPECT_EQ(taishogotoAccidental(-2), "#");  // index 32: 5#
  for (const int32_t extreme : {INT_MIN, INT_MAX}) {
    // Any index lands on some entry without reading outside.
    (void)kanjiDigit(extreme);
    (void)bunkaPositionName(extreme);
    (void)kenseikaiDigit(extreme);
    (void)kenseikaiAccidental(extreme);
    (void)taishogotoDigit(extreme);
    (void)shinobueKanjiDigit(extreme);
  }
  // Unlike the digit tables, the style names do not wrap: 4 and -1 give the empty string.
  EXPECT_EQ(shamisenStyleName(4), "");
  EXPECT_EQ(shamisenStyleName(-1), "");
}

}  // namespace
}  // namespace kanata
