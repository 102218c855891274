/*
 * Pins the instrument catalogue's tables for kind numbers 0 to 15: names from the string table,
 * style lists, General MIDI program and offset, tuning-dialog and new-track defaults, which kinds
 * may be converted or transposed, the two add-track lists and the track settings control. Kinds
 * and indices just outside the range are checked to give an empty name, zeros or no value. Kind 15
 * stands apart: its notation, sound and new-track tuning follow its sub-kind and play kind, which
 * every other kind ignores.
 */
#include "instruments/catalogue.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace kanata {
namespace {

// Copies a span of names into a vector so EXPECT_EQ can compare and print it against a braced
// list.
std::vector<std::string_view> listOf(std::span<const std::string_view> names) {
  return {names.begin(), names.end()};
}

// A kind-15 track with only its sub-kind and play kind set; every other field keeps Track's
// default.
Track lyricsPitch(int32_t subKind, int32_t playKind) {
  Track track;
  track.kind = kKindLyricsPitch;
  track.subKind = subKind;
  track.playKind = playKind;
  return track;
}

TEST(CatalogueTest, KindNamesComeFromTheStringTable) {
  const std::vector<std::string_view> names = {
      "尺八", "篠笛", "三味線", "箏",   "十七絃箏", "大正琴",     "沖縄三線", "和太鼓",
      "鳴物", "琵琶", "篳篥",   "龍笛", "笙",       "西洋五線譜", "歌詞",     "歌詞の音程"};
  for (InstrumentKind kind = 0; kind <= 15; ++kind) {
    EXPECT_EQ(kindName(kind), names[static_cast<std::size_t>(kind)]) << kind;
  }
  // Either side of the range gives an empty name.
  EXPECT_EQ(kindName(-1), "");
  EXPECT_EQ(kindName(16), "");
  EXPECT_EQ(listOf(addTrackListNames(AddTrackList::Full)), names);
}

TEST(CatalogueTest, StyleNamesAndTheTrackInformationText) {
  EXPECT_EQ(listOf(styleNames(0)), (std::vector<std::string_view>{"琴古流", "都山流"}));
  EXPECT_EQ(listOf(styleNames(2)),
            (std::vector<std::string_view>{"文化譜", "家庭式譜", "研精会譜", "青柳譜"}));
  EXPECT_TRUE(styleNames(6).empty());
  EXPECT_TRUE(styleNames(15).empty());

  // Track fields here run kind, sub-kind, play kind, style, sound. The style indexes the kind's
  // styleNames, so {0, 0, 0, 1, 1} gives the second school; a style outside that list, or a kind
  // with no list (8 with style 7, 15 with style 1), gives the bare name, and an unknown kind gives
  // an empty one.
  const std::pair<Track, const char*> cases[] = {
      {Track{0, 0, 0, 1, 1}, "尺八(都山流)"},
      {Track{0, 0, 0, 0, 1}, "尺八(琴古流)"},
      {Track{2, 0, 0, 3, 1}, "三味線(青柳譜)"},
      {Track{8, 0, 0, 7, 1}, "鳴物"},
      {Track{15, 2, 0, 1, 1}, "歌詞の音程"},
      {Track{0, 0, 0, 2, 1}, "尺八"},  // a school outside the list is left out
      {Track{2, 0, 0, -1, 1}, "三味線"},
      {Track{99, 0, 0, 0, 1}, ""},
  };
  for (const auto& [track, text] : cases)
    EXPECT_EQ(kindNameWithStyle(track), text) << text;
}

TEST(CatalogueTest, NotationKindFollowsTheSubKindOfLyricsPitchTracks) {
  for (InstrumentKind kind = 0; kind <= 14; ++kind) {
    // Any kind but 15 keeps its own notation, whatever its sub-kind and play kind.
    EXPECT_EQ(notationKind(Track{kind, 3, 3, 0, 1}), kind);
  }
  EXPECT_EQ(notationKind(lyricsPitch(2, 0)), 2);
  EXPECT_EQ(notationKind(lyricsPitch(3, 0)), 3);
  EXPECT_EQ(notationKind(lyricsPitch(4, 0)), 4);
  // A sub-kind outside 2 to 4 falls back to 2, and shownKind agrees in these cases.
  for (const int32_t sub : {0, 1, 5, -1}) {
    const Track track = lyricsPitch(sub, 0);
    EXPECT_EQ(notationKind(track), 2) << sub;
    EXPECT_EQ(notationKind(track), shownKind(track)) << sub;
  }
}

TEST(CatalogueTest, ProgramAndOffsetByKind) {
  struct Case {
    InstrumentKind kind;
    int32_t program;
    std::optional<int32_t> offset;
  };
  // Kind 8 has a program but no offset, kind 14 has 0 for both, and kinds 16 and -1 get program 0
  // and no offset.
  const Case cases[] = {{0, 77, 60},           {1, 77, 72},          {2, 106, 48},
                        {3, 107, 48},          {4, 107, 36},         {5, 107, 36},
                        {6, 106, 48},          {7, 116, 48},         {8, 116, std::nullopt},
                        {9, 106, 36},          {10, 70, 60},         {11, 77, 72},
                        {12, 23, 60},          {13, 0, 48},          {14, 0, 0},
                        {16, 0, std::nullopt}, {-1, 0, std::nullopt}};
  for (const Case& c : cases) {
    // The play kind only matters for kind 15.
    EXPECT_EQ(gmProgram(c.kind, 3), c.program) << c.kind;
    EXPECT_EQ(midiOffset(c.kind, 3), c.offset) << c.kind;
  }
}

TEST(CatalogueTest, LyricsPitchSoundsByItsPlayKind) {
  struct Case {
    int32_t playKind;
    int32_t program;
    std::optional<int32_t> offset;
  };
  // Play kinds 0 to 2 sound exactly as kinds 0 to 2; 3 and 4 take the programs of kinds 3 and 4
  // but offsets 12 higher (60 not 48, 48 not 36); any other play kind gives program 0 and no
  // offset.
  const Case cases[] = {
      {0, 77, 60},  {1, 77, 72},          {2, 106, 48},          {3, 107, 60},
      {4, 107, 48}, {5, 0, std::nullopt}, {-1, 0, std::nullopt}, {INT_MAX, 0, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(gmProgram(kKindLyricsPitch, c.playKind), c.program) << c.playKind;
    EXPECT_EQ(midiOffset(kKindLyricsPitch, c.playKind), c.offset) << c.playKind;
  }
}

TEST(CatalogueTest, TuningDialogDefaults) {
  struct Case {
    NotationKind kind;
    int32_t count, preset, base;
  };
  // Count, preset and base per notation kind; kinds 10, 13, 14, 15 and -1 get all zeros.
  const Case cases[] = {{0, 20, 7, 0}, {1, 13, 5, 0}, {2, 5, 0, 3},  {3, 12, 0, 5}, {4, 2, 0, 5},
                        {5, 4, 0, 0},  {6, 5, 0, 3},  {7, 3, 1, 0},  {8, 0, 0, 0},  {9, 3, 0, 2},
                        {10, 0, 0, 0}, {13, 0, 0, 0}, {14, 0, 0, 0}, {15, 0, 0, 0}, {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    const TuningPresetDefaults d = tuningPresetDefaults(c.kind);
    EXPECT_EQ(d.count, c.count) << c.kind;
    EXPECT_EQ(d.preset, c.preset) << c.kind;
    EXPECT_EQ(d.base, c.base) << c.kind;
  }
}

TEST(CatalogueTest, NewTrackDefaults) {
  struct Case {
    InstrumentKind kind;
    int32_t subKind, playKind;
    Track track;
    int32_t preset, base;
  };
  // A new track takes its tuning preset and base from the dialog row of its kind, as kind 1 gets
  // preset 5 and kind 7 preset 1; kind 0 also starts with style 1 and kind 8 with style 7. For
  // kind 15 the tuning follows the sub-kind: 2 gives base 3, and 3 and 4 give base 5, matching the
  // dialog rows of kinds 2, 3 and 4.
  const Case cases[] = {
      {0, 0, 0, Track{0, 0, 0, 1, 1}, 7, 0},  // 都山流
      {1, 0, 0, Track{1, 0, 0, 0, 1}, 5, 0},
      {2, 0, 0, Track{2, 0, 0, 0, 1}, 0, 3},
      {3, 0, 0, Track{3, 0, 0, 0, 1}, 0, 5},
      {7, 0, 0, Track{7, 0, 0, 0, 1}, 1, 0},
      {8, 0, 0, Track{8, 0, 0, 7, 1}, 0, 0},
      {9, 0, 0, Track{9, 0, 0, 0, 1}, 0, 4},  // base 4, not the dialog's 2
      {12, 0, 0, Track{12, 0, 0, 0, 1}, 0, 0},
      {14, 0, 0, Track{14, 0, 0, 0, 0}, 0, 0},  // lyrics are silent
      // Sub-kind and play kind are kept only for kind 15.
      {5, 3, 2, Track{5, 0, 0, 0, 1}, 0, 0},
      {15, 2, 1, Track{15, 2, 1, 0, 1}, 0, 3},
      {15, 3, 3, Track{15, 3, 3, 0, 1}, 0, 5},
      {15, 4, 0, Track{15, 4, 0, 0, 1}, 0, 5},
  };
  for (const Case& c : cases) {
    const NewTrackDefaults d = newTrackDefaults(c.kind, c.subKind, c.playKind);
    EXPECT_EQ(d.track, c.track) << c.kind;
    EXPECT_EQ(d.tuning.pos, 0) << c.kind;
    EXPECT_EQ(d.tuning.preset, c.preset) << c.kind;
    EXPECT_EQ(d.tuning.base, c.base) << c.kind;
    EXPECT_TRUE(d.tuning.custom.empty()) << c.kind;
  }
}

TEST(CatalogueTest, WhichKindsMayBeConvertedOrTransposed) {
  std::string from, to, transpose;
  // One character per kind from -1 to 16 turns each predicate into an 18-character string.
  for (InstrumentKind kind = -1; kind <= 16; ++kind) {
    from += mayConvertFrom(kind) ? '1' : '0';
    to += mayConvertTo(kind) ? '1' : '0';
    transpose += mayTranspose(kind) ? '1' : '0';
  }
  // Kinds -1, 0 … 15, 16.
  EXPECT_EQ(from, "011111111011111010");
  // Converting to, and transposing, are allowed for kinds 0 to 6 and 9 to 13; kinds 7 and 15 may
  // still be converted from.
  EXPECT_EQ(to, "011111110011111000");
  EXPECT_EQ(transpose, "011111110011111000");
}

TEST(CatalogueTest, RestrictedListSkipsTheKindsThatCannotBeTargets) {
  EXPECT_EQ(
      listOf(addTrackListNames(AddTrackList::Restricted)),
      (std::vector<std::string_view>{"尺八", "篠笛", "三味線", "箏", "十七絃箏", "大正琴",
                                     "沖縄三線", "琵琶", "篳篥", "龍笛", "笙", "西洋五線譜"}));
  // The restricted list holds exactly the kinds that may be converted to, in kind order, so index
  // and kind agree up to 6 and then skip 7 and 8.
  const std::vector<InstrumentKind> kinds = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13};
  for (int32_t index = 0; index < 12; ++index) {
    const InstrumentKind kind = kinds[static_cast<std::size_t>(index)];
    EXPECT_EQ(kindAtListIndex(AddTrackList::Restricted, index), kind);
    EXPECT_EQ(listIndexOfKind(AddTrackList::Restricted, kind), index);
    EXPECT_TRUE(mayConvertTo(kind));
  }
  EXPECT_EQ(kindAtListIndex(AddTrackList::Restricted, 7), 9);
  for (const InstrumentKind kind : {7, 8, 14, 15, 16, -1}) {
    EXPECT_EQ(listIndexOfKind(AddTrackList::Restricted, kind), std::nullopt) << kind;
  }
  for (const int32_t index : {-1, 12, INT_MAX}) {
    EXPECT_EQ(kindAtListIndex(AddTrackList::Restricted, index), std::nullopt) << index;
  }
  // In the full list index and kind are the same number.
  EXPECT_EQ(kindAtListIndex(AddTrackList::Full, 15), 15);
  EXPECT_EQ(kindAtListIndex(AddTrackList::Full, 16), std::nullopt);
  EXPECT_EQ(listIndexOfKind(AddTrackList::Full, 8), 8);
  EXPECT_EQ(listIndexOfKind(AddTrackList::Full, -1), std::nullopt);
}

TEST(CatalogueTest, LyricsPitchDialogLists) {
  // The notation choices carry the names of kinds 2, 3 and 4, the sub-kinds notationKind keeps;
  // the play choices carry those of kinds 0 to 3.
  EXPECT_EQ(listOf(lyricsPitchNotationNames()),
            (std::vector<std::string_view>{"三味線(家庭式譜)", "箏", "十七絃箏"}));
  EXPECT_EQ(listOf(lyricsPitchPlayNames()),
            (std::vector<std::string_view>{"尺八", "篠笛", "三味線", "箏"}));
}

TEST(CatalogueTest, TrackSettingsControlPerKind) {
  // Kinds 0 and 2 pick a style from their styleNames, kind 8 gets a single check item, kind 15
  // picks its play kind; every other kind tested has no control, no prompt and no items.
  const TrackSettingsOption school = trackSettingsOption(0);
  EXPECT_EQ(school.control, TrackSettingsControl::StyleList);
  EXPECT_EQ(school.prompt, "流派を選択してください。");
  EXPECT_EQ(listOf(school.items), listOf(styleNames(0)));

  const TrackSettingsOption style = trackSettingsOption(2);
  EXPECT_EQ(style.control, TrackSettingsControl::StyleList);
  EXPECT_EQ(style.prompt, "譜面の種類を選択してください。");
  EXPECT_EQ(listOf(style.items), listOf(styleNames(2)));

  const TrackSettingsOption flute = trackSettingsOption(8);
  EXPECT_EQ(flute.control, TrackSettingsControl::FluteLineCheck);
  EXPECT_EQ(flute.prompt, "笛譜を画像出力するか設定してください。");
  EXPECT_EQ(listOf(flute.items), (std::vector<std::string_view>{"出力する"}));

  const TrackSettingsOption play = trackSettingsOption(15);
  EXPECT_EQ(play.control, TrackSettingsControl::PlayKindList);
  EXPECT_EQ(play.prompt, "再生に用いる楽器の種類");
  EXPECT_EQ(listOf(play.items), listOf(lyricsPitchPlayNames()));

  for (const InstrumentKind kind : {1, 3, 6, 9, 14, 16, -1}) {
    const TrackSettingsOption none = trackSettingsOption(kind);
    EXPECT_EQ(none.control, TrackSettingsControl::None) << kind;
    EXPECT_TRUE(none.prompt.empty()) << kind;
    EXPECT_TRUE(none.items.empty()) << kind;
  }
}

}  // namespace
}  // namespace kanata
