/*
 * Holds one constant record per instrument kind and answers lookups from it, returning an empty or
 * zero answer for a kind outside the table. Lyrics-pitch tracks take their sound from a separate
 * play-kind table and their dialog defaults from their shown kind. Display names are views into
 * the string table. They are gathered on first use, for every language, into function-local
 * statics, and each call picks the current language's row. A few dialog texts are written inline
 * instead.
 */
#include "instruments/catalogue.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/bilingual.h"
#include "core/string_table.h"

namespace kanata {
namespace {

constexpr int32_t kKindCount = kMaxInstrumentKind + 1;
constexpr int32_t kRestrictedListSize = 12;
// The restricted add-track list in order: every kind but wadaiko, narimono and the lyrics kinds.
constexpr std::array<InstrumentKind, kRestrictedListSize> kRestrictedKinds = {
    kKindShakuhachi, kKindShinobue, kKindShamisen,  kKindKoto,    kKindKoto17, kKindTaishogoto,
    kKindSanshin,    kKindBiwa,     kKindHichiriki, kKindRyuteki, kKindSho,    kKindWesternStaff};

// Every facts lookup goes through this check, so a negative or too-large kind gets the empty
// answer instead of an index past the arrays.
bool isKind(InstrumentKind kind) {
  return kind >= 0 && kind < kKindCount;
}

// One record per kind, in kind order.
struct KindFacts {
  int stringId;
  int32_t gmProgram;
  std::optional<int32_t> midiOffset;  // narimono sounds a fixed note per line
  TuningPresetDefaults dialog;        // what the tuning dialog offers and starts with
  int32_t newTrackBase;               // the position-0 entry of a new track (preset as dialog)
  bool convertFrom;
  bool convertTo;
  bool transpose;
};

// Rows must stay in kind order, since factsOf and kKindStringIds index this array by kind. Reading
// one row: the koto plays program 107 with offset 48, its dialog offers 12 presets starting at
// preset 0 and base 5, and a new koto track also gets base 5.
constexpr std::array<KindFacts, kKindCount> kKinds = {{
    {kStrKindShakuhachi, 77, 60, {20, 7, 0}, 0, true, true, true},
    {kStrKindShinobue, 77, 72, {13, 5, 0}, 0, true, true, true},
    {kStrKindShamisen, 106, 48, {5, 0, 3}, 3, true, true, true},
    {kStrKindKoto, 107, 48, {12, 0, 5}, 5, true, true, true},
    {kStrKindKoto17, 107, 36, {2, 0, 5}, 5, true, true, true},
    {kStrKindTaishogoto, 107, 36, {4, 0, 0}, 0, true, true, true},
    {kStrKindSanshin, 106, 48, {5, 0, 3}, 3, true, true, true},
    {kStrKindWadaiko, 116, 48, {3, 1, 0}, 0, true, false, false},
    {kStrKindNarimono, 116, std::nullopt, {0, 0, 0}, 0, false, false, false},
    // The biwa's dialog starts at base 2 but a new biwa track at base 4.
    {kStrKindBiwa, 106, 36, {3, 0, 2}, 4, true, true, true},
    {kStrKindHichiriki, 70, 60, {0, 0, 0}, 0, true, true, true},
    {kStrKindRyuteki, 77, 72, {0, 0, 0}, 0, true, true, true},
    {kStrKindSho, 23, 60, {0, 0, 0}, 0, true, true, true},
    {kStrKindStaff, 0, 48, {0, 0, 0}, 0, true, true, true},
    {kStrKindLyrics, 0, 0, {0, 0, 0}, 0, false, false, false},
    // Program and offset follow the play kind; presets follow the sub-kind.
    {kStrKindLyricsPitch, 0, std::nullopt, {0, 0, 0}, 0, true, false, false},
}};

const KindFacts* factsOf(InstrumentKind kind) {
  return isKind(kind) ? &kKinds[static_cast<std::size_t>(kind)] : nullptr;
}

// The sound of a lyrics-pitch track, by play kind 0..4 (4: the koto an octave below 3).
struct PlaySound {
  int32_t gmProgram;
  int32_t midiOffset;
};
// Indexed by play kind; play kinds 3 and 4 share program 107 and differ only in offset, 60 against
// 48.
constexpr std::array<PlaySound, 5> kPlaySounds = {
    {{77, 60}, {77, 72}, {106, 48}, {107, 60}, {107, 48}}};

// A play kind outside 0..4 gives null, which the callers turn into program 0 or no offset.
const PlaySound* playSoundOf(int32_t playKind) {
  if (playKind < 0 || static_cast<std::size_t>(playKind) >= kPlaySounds.size()) return nullptr;
  return &kPlaySounds[static_cast<std::size_t>(playKind)];
}

template <std::size_t N>
std::array<std::string_view, N> textsOf(const std::array<int, N>& ids, Language language) {
  std::array<std::string_view, N> texts{};
  for (std::size_t i = 0; i < N; ++i)
    texts[i] = appString(ids[i], language);
  return texts;
}

template <std::size_t N>
std::array<std::array<std::string_view, N>, kLanguageCount> textsInEachLanguage(
    const std::array<int, N>& ids) {
  // Filled Japanese first, then English, so languageIndex has to map those languages to 0 and 1 in
  // that order for the lookups below to pick the right row.
  return {textsOf(ids, Language::Japanese), textsOf(ids, Language::English)};
}

constexpr std::array<int, kKindCount> kKindStringIds = [] {
  std::array<int, kKindCount> ids{};
  for (std::size_t i = 0; i < ids.size(); ++i)
    ids[i] = kKinds[i].stringId;
  return ids;
}();

// The texts live in the string table; these lists are views of it, built once per language.
const std::array<std::string_view, kKindCount>& allKindNames() {
  // Built on the first call for every language at once; later calls only choose the row of the
  // language current at that moment.
  static const auto names = textsInEachLanguage(kKindStringIds);
  return names[languageIndex(currentLanguage())];
}

const std::array<std::string_view, 2>& schoolNames() {
  static const auto names = textsInEachLanguage(std::array{kStrSchoolKinko, kStrSchoolTozan});
  return names[languageIndex(currentLanguage())];
}

const std::array<std::string_view, 4>& shamisenStyles() {
  static const auto names = textsInEachLanguage(
      std::array{kStrStyleBunka, kStrStyleKateishiki, kStrStyleKenseikai, kStrStyleAoyagi});
  return names[languageIndex(currentLanguage())];
}

const std::array<std::string_view, kRestrictedListSize>& restrictedKindNames() {
  // allKindNames answers in the current language, so each language is made current by a
  // LanguageScope while its row is copied.
  static const auto names = [] {
    std::array<std::array<std::string_view, kRestrictedListSize>, kLanguageCount> out{};
    for (const Language language : kLanguages) {
      const LanguageScope scope(language);
      for (std::size_t i = 0; i < kRestrictedListSize; ++i)
        out[languageIndex(language)][i] =
            allKindNames()[static_cast<std::size_t>(kRestrictedKinds[i])];
    }
    return out;
  }();
  return names[languageIndex(currentLanguage())];
}

// These dialog texts are written here directly, not fetched from the string table; the rows follow
// the Japanese, English order used by languageIndex.
constexpr std::array<std::array<std::string_view, 3>, kLanguageCount> kLyricsPitchNotations = {{
    {"三味線(家庭式譜)", "箏", "十七絃箏"},
    {"Shamisen (三味線), Kateishiki-fu", "Koto (箏)", "17-string koto (十七絃箏)"},
}};
constexpr std::array<std::array<std::string_view, 4>, kLanguageCount> kLyricsPitchPlays = {{
    {"尺八", "篠笛", "三味線", "箏"},
    {"Shakuhachi (尺八)", "Shinobue (篠笛)", "Shamisen (三味線)", "Koto (箏)"},
}};
constexpr std::array<std::array<std::string_view, 1>, kLanguageCount> kFluteLineCheck = {{
    {"出力する"},
    {"Include"},
}};

constexpr Bilingual kSchoolCaption{"流派を選択してください。", "Choose the school."};
constexpr Bilingual kStyleCaption{"譜面の種類を選択してください。", "Choose the notation style."};
constexpr Bilingual kFluteLineCaption{"笛譜を画像出力するか設定してください。",
                                      "Choose whether the flute line is included in page images."};
constexpr Bilingual kPlayKindCaption{"再生に用いる楽器の種類", "Instrument used for playback"};

// Picks the current language's row; the fixed-size row converts to a span viewing the constant
// table.
template <typename List>
std::span<const std::string_view> current(const std::array<List, kLanguageCount>& lists) {
  return lists[languageIndex(currentLanguage())];
}

}  // namespace

NotationKind notationKind(const Track& track) {
  return shownKind(track);
}

std::string_view kindName(InstrumentKind kind) {
  return isKind(kind) ? allKindNames()[static_cast<std::size_t>(kind)] : std::string_view();
}

std::span<const std::string_view> styleNames(InstrumentKind kind) {
  // Only the shakuhachi and shamisen have styles; every other kind gets an empty span, which
  // kindNameWithStyle treats as having no style.
  if (kind == kKindShakuhachi) return schoolNames();
  if (kind == kKindShamisen) return shamisenStyles();
  return {};
}

std::string kindNameWithStyle(const Track& track) {
  std::string text(kindName(track.kind));
  const auto styles = styleNames(track.kind);
  // A style outside the list, negative ones included, leaves the bare kind name. For example, a
  // shakuhachi track with style 1 in Japanese becomes the kind name followed by the second school
  // name in parentheses.
  if (track.style >= 0 && static_cast<std::size_t>(track.style) < styles.size()) {
    const std::string_view style = styles[static_cast<std::size_t>(track.style)];
    // The English names already carry parentheses of their own.
    if (currentLanguage() == Language::English)
      text.append(", ").append(style);
    else
      text.append("(").append(style).append(")");
  }
  return text;
}

int32_t gmProgram(InstrumentKind kind, int32_t playKind) {
  // A lyrics-pitch track sounds as its play kind: play kind 2 gives program 106, and a play kind
  // outside 0..4 gives 0.
  if (kind == kKindLyricsPitch) {
    const PlaySound* sound = playSoundOf(playKind);
    return sound ? sound->gmProgram : 0;
  }
  const KindFacts* facts = factsOf(kind);
  return facts ? facts->gmProgram : 0;
}

std::optional<int32_t> midiOffset(InstrumentKind kind, int32_t playKind) {
  if (kind == kKindLyricsPitch) {
    const PlaySound* sound = playSoundOf(playKind);
    return sound ? std::optional<int32_t>(sound->midiOffset) : std::nullopt;
  }
  const KindFacts* facts = factsOf(kind);
  // Narimono's row holds no offset, so a valid narimono kind also returns nullopt, as a kind
  // outside the table does.
  return facts ? facts->midiOffset : std::nullopt;
}

TuningPresetDefaults tuningPresetDefaults(NotationKind kind) {
  // A lyrics-pitch track arrives here as its shown kind; it has no dialog of its own.
  const KindFacts* facts = factsOf(kind);
  // A kind outside the table gets count 0, which means no tuning dialog.
  return facts ? facts->dialog : TuningPresetDefaults{};
}

NewTrackDefaults newTrackDefaults(InstrumentKind kind, int32_t subKind, int32_t playKind) {
  NewTrackDefaults out;
  out.track.kind = kind;
  // The sub-kind and play kind are kept only for lyrics pitch; other kinds leave those fields at
  // their defaults.
  if (kind == kKindLyricsPitch) {
    out.track.subKind = subKind;
    out.track.playKind = playKind;
  }
  if (kind == kKindShakuhachi) out.track.style = 1;  // 都山流
  if (kind == kKindNarimono) out.track.style = 7;    // all three flag bits
  out.track.sound = kind == kKindLyrics ? 0 : 1;

  // subKind must already be set here, because a lyrics-pitch track's notation kind follows it.
  // Example: a new biwa track takes preset 0 from its dialog record but base 4 from newTrackBase,
  // not the dialog's base 2.
  const KindFacts* facts = factsOf(notationKind(out.track));
  // Kinds whose dialog count is 0, such as narimono or the sho, keep the default tuning entry.
  if (facts && facts->dialog.count > 0) {
    out.tuning.preset = facts->dialog.preset;
    out.tuning.base = facts->newTrackBase;
  }
  return out;
}

// Wadaiko may be a conversion source but not a target, and it cannot be transposed; narimono and
// plain lyrics allow none of the three.
bool mayConvertFrom(InstrumentKind kind) {
  const KindFacts* facts = factsOf(kind);
  return facts && facts->convertFrom;
}

bool mayConvertTo(InstrumentKind kind) {
  const KindFacts* facts = factsOf(kind);
  return facts && facts->convertTo;
}

bool mayTranspose(InstrumentKind kind) {
  const KindFacts* facts = factsOf(kind);
  return facts && facts->transpose;
}

std::span<const std::string_view> addTrackListNames(AddTrackList list) {
  if (list == AddTrackList::Full) return allKindNames();
  return restrictedKindNames();
}

std::optional<InstrumentKind> kindAtListIndex(AddTrackList list, int32_t index) {
  if (list == AddTrackList::Full) {
    return isKind(index) ? std::optional<InstrumentKind>(index) : std::nullopt;
  }
  if (index < 0 || index >= kRestrictedListSize) return std::nullopt;
  return kRestrictedKinds[static_cast<std::size_t>(index)];
}

std::optional<int32_t> listIndexOfKind(AddTrackList list, InstrumentKind kind) {
  if (list == AddTrackList::Full) {
    return isKind(kind) ? std::optional<int32_t>(kind) : std::nullopt;
  }
  // A linear search over the twelve entries; a kind left off the list, such as wadaiko, gives
  // nullopt.
  const auto* at = std::find(kRestrictedKinds.begin(), kRestrictedKinds.end(), kind);
  if (at == kRestrictedKinds.end()) return std::nullopt;
  return static_cast<int32_t>(at - kRestrictedKinds.begin());
}

std::span<const std::string_view> lyricsPitchNotationNames() {
  return current(kLyricsPitchNotations);
}

std::span<const std::string_view> lyricsPitchPlayNames() {
  return current(kLyricsPitchPlays);
}

TrackSettingsOption trackSettingsOption(InstrumentKind kind) {
  // Only these four kinds add a control; every other kind gets None with an empty prompt and no
  // items.
  switch (kind) {
    case kKindShakuhachi:
      return {TrackSettingsControl::StyleList, kSchoolCaption, schoolNames()};
    case kKindShamisen:
      return {TrackSettingsControl::StyleList, kStyleCaption, shamisenStyles()};
    case kKindNarimono:
      return {TrackSettingsControl::FluteLineCheck, kFluteLineCaption, current(kFluteLineCheck)};
    case kKindLyricsPitch:
      return {TrackSettingsControl::PlayKindList, kPlayKindCaption, current(kLyricsPitchPlays)};
    default:
      return {};
  }
}

}  // namespace kanata
