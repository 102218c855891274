#pragma once
// The per-kind facts of every instrument: names, notation, General MIDI program, MIDI offset,
// tuning presets and their defaults, new-track defaults, which kinds may be converted or
// transposed, and the instrument lists of the track dialogs. Constant tables and pure functions.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/score.h"

namespace kanata {

// The kind whose notation, rows, tunings and pitch rules a track follows: kind 15 follows its
// sub-kind (2, 3 or 4; other sub-kinds show as 2), every other kind itself.
using NotationKind = int32_t;
NotationKind notationKind(const Track& track);

// "尺八" … "歌詞の音程"; empty outside 0..15.
std::string_view kindName(InstrumentKind kind);
// Kind 0: 琴古流, 都山流; kind 2: 文化譜, 家庭式譜, 研精会譜, 青柳譜; empty for other kinds.
std::span<const std::string_view> styleNames(InstrumentKind kind);
// The kind name, and for kinds 0 and 2 the style in parentheses: "尺八(都山流)".
std::string kindNameWithStyle(const Track& track);

// 0-based General MIDI program; kind 15 by its play kind; 0 outside the table.
int32_t gmProgram(InstrumentKind kind, int32_t playKind);
// Added to a NotePitch to give the MIDI note; kind 15 by its play kind. Kind 8 has none (its
// notes sound a fixed note per line).
std::optional<int32_t> midiOffset(InstrumentKind kind, int32_t playKind);

struct TuningPresetDefaults {
  int32_t count = 0;  // 0: the kind has no tuning dialog
  int32_t preset = 0;
  int32_t base = 0;
};
// What the tuning dialog offers and starts with, by notation kind.
TuningPresetDefaults tuningPresetDefaults(NotationKind kind);

struct NewTrackDefaults {
  Track track;
  TuningEntry tuning;  // the position-0 entry; its track field is left 0 for the caller
};
// The track fields and the position-0 tuning a track added with the add-track command gets.
NewTrackDefaults newTrackDefaults(InstrumentKind kind, int32_t subKind, int32_t playKind);

bool mayConvertFrom(InstrumentKind kind);
bool mayConvertTo(InstrumentKind kind);
bool mayTranspose(InstrumentKind kind);

// The add-track dialog's instrument list: the full form (all 16 kinds, index = kind) or the
// restricted form of the conversion command (12 kinds: 0..6 then 9..13).
enum class AddTrackList { Full, Restricted };
std::span<const std::string_view> addTrackListNames(AddTrackList list);
std::optional<InstrumentKind> kindAtListIndex(AddTrackList list, int32_t index);
std::optional<int32_t> listIndexOfKind(AddTrackList list, InstrumentKind kind);

// The lyrics-pitch dialog: shown notation (list index + 2 = sub-kind) and the sounding
// instrument (list index = play kind).
std::span<const std::string_view> lyricsPitchNotationNames();  // 三味線(家庭式譜), 箏, 十七絃箏
std::span<const std::string_view> lyricsPitchPlayNames();  // 尺八, 篠笛, 三味線, 箏

// The one control the track settings dialog adds for a kind.
enum class TrackSettingsControl { None, StyleList, FluteLineCheck, PlayKindList };
struct TrackSettingsOption {
  TrackSettingsControl control = TrackSettingsControl::None;
  std::string_view prompt;                  // e.g. "流派を選択してください。"
  std::span<const std::string_view> items;  // list entries, or the check box text
};
TrackSettingsOption trackSettingsOption(InstrumentKind kind);

}  // namespace kanata
