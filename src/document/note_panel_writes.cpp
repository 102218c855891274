// What each control of the note property panel shows and writes.

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/bilingual.h"
#include "document/note_panel_sections.h"

namespace kanata {
namespace {

constexpr int32_t kGlissandoStep = 20;  // 40 + n 裏連, 60 + n 流爪, 80 + n 引連
constexpr int32_t kGlissandoFirst = 40;
constexpr int32_t kGlissandoLast = 80;

// Finds the same item as the builder's lookup, but carries the constness of the event through to
// the result. fieldSlot can then hand out writable pointers for a mutable event and read-only ones
// for a const event.
template <typename Item, typename Event>
auto* itemAs(Event& event, int32_t subNote) {
  using Result = std::conditional_t<std::is_const_v<Event>, const Item, Item>;
  if (subNote < 0 || static_cast<std::size_t>(subNote) >= event.items.size())
    return static_cast<Result*>(nullptr);
  return std::get_if<Item>(&event.items[static_cast<std::size_t>(subNote)]);
}

// The integer a field lives in, or null when the sub-note has no such field. The fingering of
// either flute; KotoPlay and KotoGlissandoEnd answer with the glissando (their technique half is
// handled by the callers).
template <typename Event>
auto* fieldSlot(PanelField field, Event& event, int32_t subNote) {
  using Int = std::conditional_t<std::is_const_v<Event>, const int32_t, int32_t>;
  // The item type is deduced from the member pointer, and the lambda gives null unless the
  // sub-note holds that alternative.
  const auto member = [&]<typename Item>(auto Item::*m) -> Int* {
    auto* item = itemAs<Item>(event, subNote);
    return item != nullptr ? &(item->*m) : nullptr;
  };
  switch (field) {
    case PanelField::Fingering:
    case PanelField::FingeringHole:
      // Both flutes keep their fingering in the same kind of field. A sub-note holds only one
      // alternative, so trying the shakuhachi first cannot hide a shinobue item.
      if (Int* slot = member(&ShakuhachiItem::fingering)) return slot;
      return member(&ShinobueItem::fingering);
    case PanelField::Grace:
      return member(&ShinobueItem::grace);
    case PanelField::ShamisenString:
      return member(&ShamisenItem::string);
    case PanelField::ShamisenFinger:
      return member(&ShamisenItem::finger);
    case PanelField::ShamisenTechnique:
      return member(&ShamisenItem::technique);
    case PanelField::ShamisenStroke:
      return member(&ShamisenItem::stroke);
    case PanelField::ShamisenShowString:
      return member(&ShamisenItem::showString);
    // Tie fields sit on the event itself, so they answer for any subNote, even an out-of-range
    // one.
    case PanelField::TieFrom:
      return &event.tieFrom;
    case PanelField::TieTo:
      return &event.tieTo;
    case PanelField::TieShape:
      return &event.tieShape;
    case PanelField::KotoPlay:
    case PanelField::KotoGlissandoEnd:
      return member(&KotoItem::glissando);
    case PanelField::TaishogotoFinger:
      return member(&TaishogotoItem::finger);
    case PanelField::TaishogotoTechnique:
      return member(&TaishogotoItem::technique);
    case PanelField::SanshinTechnique:
      return member(&SanshinItem::technique);
    case PanelField::SanshinFinger:
      return member(&SanshinItem::finger);
    case PanelField::SanshinMark:
      return member(&SanshinItem::mark);
    case PanelField::NarimonoLink:
      return member(&NarimonoItem::link);
    case PanelField::BiwaFingers:
      return member(&BiwaItem::fingers);
    case PanelField::BiwaTechnique:
      return member(&BiwaItem::technique);
    case PanelField::BiwaExtent:
      return member(&BiwaItem::extent);
    case PanelField::KanaSign:
      return member(&GagakuWindItem::sign);
    case PanelField::HichirikiFlag:
      return member(&GagakuWindItem::flag);
    // Text fields have no integer slot; textSlot serves them instead.
    case PanelField::CommentText:
    case PanelField::LyricText:
    case PanelField::Shoga:
      break;
  }
  return static_cast<Int*>(nullptr);
}

template <typename Event>
auto* textSlot(PanelField field, Event& event, int32_t subNote) {
  using Text = std::conditional_t<std::is_const_v<Event>, const PackedString, PackedString>;
  // Comment and lyric text live on the event, and shoga lives on a koto item. Any other field, or
  // a non-koto sub-note asking for shoga, gives null.
  switch (field) {
    case PanelField::CommentText:
      return &event.text;
    case PanelField::LyricText:
      return &event.lyric;
    case PanelField::Shoga:
      if (auto* item = itemAs<KotoItem>(event, subNote)) return &item->shoga;
      break;
    default:
      break;
  }
  return static_cast<Text*>(nullptr);
}

// The glissando's kind (40, 60 or 80) and end string, or none when it is not one of them.
std::optional<std::pair<int32_t, int32_t>> glissandoParts(int32_t glissando) {
  // Rounds down to a multiple of 20. Examples: 63 gives (60, 3) and 40 gives (40, 0). The values 0
  // and 39 round to 0 and 20 and give none, and -5 truncates toward zero to 0, so it also gives
  // none.
  const int32_t base = glissando / kGlissandoStep * kGlissandoStep;
  if (base < kGlissandoFirst || base > kGlissandoLast) return std::nullopt;
  return std::pair{base, glissando - base};
}

// A fingering's digits, top hole first; digits that are not a hole state read as open.
template <std::size_t Holes>
std::array<int32_t, Holes> fingeringDigits(int32_t fingering, int32_t states) {
  std::array<int32_t, Holes> digits{};
  // Reads decimal digits from the lowest up, filling holes from the last backward, so the last
  // hole is the units digit. Example with 5 holes and 4 states: 12341 gives 1,2,3,4,1, and 10
  // gives all 1s because 0 reads as open. Digits above the top hole are dropped.
  for (std::size_t i = Holes; i-- > 0;) {
    const int32_t digit = fingering % 10;
    digits[i] = digit >= 1 && digit <= states ? digit : 1;
    fingering /= 10;
  }
  return digits;
}

template <std::size_t Holes>
int32_t fingeringOf(const std::array<int32_t, Holes>& digits) {
  // The inverse of fingeringDigits: [1,2,3,4,1] gives 12341.
  int32_t fingering = 0;
  for (const int32_t d : digits)
    fingering = fingering * 10 + d;
  return fingering;
}

template <std::size_t Holes>
int32_t holeDigit(int32_t fingering, std::size_t hole, int32_t states) {
  // Returns 0 for an unset fingering or for a hole past the end, which panelControlState turns
  // into -1, no selection.
  if (fingering <= 0 || hole >= Holes) return 0;
  return fingeringDigits<Holes>(fingering, states)[hole];
}

template <std::size_t Holes>
int32_t withHoleDigit(int32_t fingering, std::size_t hole, int32_t digit, int32_t states) {
  // Rebuilds the fingering from normalized digits, so changing one hole also turns any unknown
  // digit into 1. Example: 12341 with hole 0 set to 3 gives 32341.
  std::array<int32_t, Holes> digits = fingeringDigits<Holes>(fingering, states);
  if (hole < Holes) digits[hole] = digit;
  return fingeringOf(digits);
}

constexpr std::size_t kShakuhachiHoles = 5;
constexpr std::size_t kShinobueHoles = 7;
// Written when the fingering box is ticked and no chart of the note's own is given: one open digit
// per hole.
constexpr int32_t kShakuhachiAllOpen = 11111;
constexpr int32_t kShinobueAllOpen = 1111111;

// Chooses the hole count; any item that is not a shakuhachi item is handled with shinobue sizes.
bool isShakuhachi(const ScoreEvent& event, int32_t subNote) {
  return itemAs<ShakuhachiItem>(event, subNote) != nullptr;
}

// The value a radio group or drop-down compares with.
std::optional<int32_t> fieldValue(PanelField field, const ScoreEvent& event, int32_t subNote) {
  // For KotoPlay, a set glissando answers 40, 60 or 80 so its radio lights up, and otherwise the
  // item's technique is answered. For KotoGlissandoEnd the answer is the end string, or none
  // without a glissando. Example: glissando 63 gives KotoPlay 60 and end 3.
  const int32_t* slot = fieldSlot(field, event, subNote);
  if (slot == nullptr) return std::nullopt;
  if (field == PanelField::KotoPlay) {
    if (const auto parts = glissandoParts(*slot)) return parts->first;
    // The slot was found, so the sub-note is known to hold a KotoItem and this std::get cannot
    // throw.
    return std::get<KotoItem>(event.items[static_cast<std::size_t>(subNote)]).technique;
  }
  if (field == PanelField::KotoGlissandoEnd) {
    const auto parts = glissandoParts(*slot);
    return parts ? std::optional(parts->second) : std::nullopt;
  }
  return *slot;
}

bool biwaTechniqueRuns(int32_t technique) {
  return (technique >= 3 && technique <= 6) || technique == 12;
}

// Writes value into the field, with the side effects the field carries.
void setField(PanelField field, ScoreEvent& event, int32_t subNote, int32_t value) {
  int32_t* slot = fieldSlot(field, event, subNote);
  if (slot == nullptr) return;
  switch (field) {
    case PanelField::KotoPlay: {
      auto& item = std::get<KotoItem>(event.items[static_cast<std::size_t>(subNote)]);
      const auto parts = glissandoParts(item.glissando);
      // One choice among techniques and glissandi: choosing one clears the other. A new
      // glissando keeps the end string it had, or starts on string 1.
      if (value >= kGlissandoFirst) {
        item.technique = 0;
        item.glissando = value + (parts && parts->second > 0 ? parts->second : 1);
      } else {
        item.technique = value;
        item.glissando = 0;
      }
      return;
    }
    case PanelField::KotoGlissandoEnd:
      // Does nothing without a set glissando. With 63, value 5 gives 65.
      if (const auto parts = glissandoParts(*slot)) *slot = parts->first + value;
      return;
    case PanelField::BiwaTechnique: {
      auto& item = std::get<BiwaItem>(event.items[static_cast<std::size_t>(subNote)]);
      item.technique = value;
      // A technique that shows the extent drop-down gets extent 1 unless it already holds 1..4, so
      // the drop-down opens on a valid entry.
      if (biwaTechniqueRuns(value) && (item.extent < 1 || item.extent > 4)) item.extent = 1;
      return;
    }
    default:
      *slot = value;
  }
}

struct StepName {
  PanelField field;
  Bilingual name;
};

// Each PanelField has exactly one entry, and several fields share a step name.
constexpr std::array kStepNames{
    StepName{PanelField::CommentText, {"コメントの入力", "Enter Comment"}},
    StepName{PanelField::LyricText, {"歌詞の入力", "Enter Lyric"}},
    StepName{PanelField::Fingering, {"運指の設定", "Set Fingering"}},
    StepName{PanelField::FingeringHole, {"運指の設定", "Set Fingering"}},
    StepName{PanelField::Grace, {"装飾音の設定", "Set Grace Note"}},
    StepName{PanelField::ShamisenString, {"糸の設定", "Set String"}},
    StepName{PanelField::ShamisenFinger, {"指記号の設定", "Set Finger Mark"}},
    StepName{PanelField::ShamisenTechnique, {"奏法の設定", "Set Technique"}},
    StepName{PanelField::ShamisenStroke, {"撥の設定", "Set Stroke"}},
    StepName{PanelField::ShamisenShowString, {"糸番号の表記の設定", "Set String Number Marking"}},
    StepName{PanelField::TieFrom, {"タイ記号の設定", "Set Tie"}},
    StepName{PanelField::TieTo, {"タイ記号の設定", "Set Tie"}},
    StepName{PanelField::TieShape, {"タイ記号の設定", "Set Tie"}},
    StepName{PanelField::KotoPlay, {"奏法の設定", "Set Technique"}},
    StepName{PanelField::KotoGlissandoEnd, {"奏法の設定", "Set Technique"}},
    StepName{PanelField::Shoga, {"唱歌の入力", "Enter Shoga"}},
    StepName{PanelField::TaishogotoFinger, {"指記号の設定", "Set Finger Mark"}},
    StepName{PanelField::TaishogotoTechnique, {"奏法の設定", "Set Technique"}},
    StepName{PanelField::SanshinTechnique, {"奏法の設定", "Set Technique"}},
    StepName{PanelField::SanshinFinger, {"指記号の設定", "Set Finger Mark"}},
    StepName{PanelField::SanshinMark, {"絃番号の表記の設定", "Set String Number Marking"}},
    StepName{PanelField::NarimonoLink, {"線の設定", "Set Line"}},
    StepName{PanelField::BiwaFingers, {"指使いの設定", "Set Fingering"}},
    StepName{PanelField::BiwaTechnique, {"奏法の設定", "Set Technique"}},
    StepName{PanelField::BiwaExtent, {"奏法の設定", "Set Technique"}},
    StepName{PanelField::KanaSign, {"仮名の設定", "Set Kana"}},
    StepName{PanelField::HichirikiFlag, {"奏法の設定", "Set Technique"}},
};

}  // namespace

int32_t panelControlState(const PanelControl& control, const ScoreEvent& event, int32_t subNote) {
  const std::optional<int32_t> value = fieldValue(control.field, event, subNote);
  // When the sub-note has no such field, a radio reads unchecked and every other kind reads -1.
  if (!value) return control.kind == PanelControlKind::Radio ? 0 : -1;
  switch (control.kind) {
    case PanelControlKind::Radio:
      return *value == control.value ? 1 : 0;
    case PanelControlKind::Check:
      return *value != 0 ? 1 : 0;
    case PanelControlKind::List: {
      const auto states = static_cast<int32_t>(control.choices.size());
      const auto hole = static_cast<std::size_t>(control.value);
      const int32_t digit = isShakuhachi(event, subNote)
                                ? holeDigit<kShakuhachiHoles>(*value, hole, states)
                                : holeDigit<kShinobueHoles>(*value, hole, states);
      // The list's value is its hole. Digit 1..states maps to index 0..states-1, and an unset
      // fingering gives digit 0, hence -1. Example: shakuhachi 12341 at hole 3 gives digit 4,
      // index 3 (かざす).
      return digit - 1;
    }
    case PanelControlKind::DropDown: {
      // Example: KotoGlissandoEnd with end 3 and first value 1 gives index 2. A value outside the
      // choices reads -1.
      const int32_t index = *value - control.value;
      return index >= 0 && index < static_cast<int32_t>(control.choices.size()) ? index : -1;
    }
    case PanelControlKind::Edit:
      break;
  }
  return 0;
}

bool panelControlEnabled(const PanelControl& control, const ScoreEvent& event, int32_t subNote) {
  // Only the hole lists depend on state. They take input only while the flute's fingering is
  // nonzero, and they are disabled for a sub-note of another kind.
  if (control.field != PanelField::FingeringHole) return true;
  const int32_t* fingering = fieldSlot(control.field, event, subNote);
  return fingering != nullptr && *fingering != 0;
}

std::string panelControlText(const PanelControl& control, const ScoreEvent& event,
                             int32_t subNote) {
  const PackedString* text = textSlot(control.field, event, subNote);
  return text != nullptr ? text->str() : std::string();
}

ScoreEvent panelWrite(const PanelControl& control, int32_t choice, ScoreEvent event,
                      int32_t subNote, int32_t ownFingering) {
  switch (control.kind) {
    case PanelControlKind::Radio:
      setField(control.field, event, subNote, control.value);
      break;
    case PanelControlKind::Check: {
      int32_t on = choice != 0 ? 1 : 0;
      // Ticking the fingering box writes the note's own chart when one is given, and otherwise all
      // holes open for this flute. Unticking writes 0, which disables the hole lists. Other check
      // boxes write 0 or 1.
      if (control.field == PanelField::Fingering && on != 0) {
        on = ownFingering != 0              ? ownFingering
             : isShakuhachi(event, subNote) ? kShakuhachiAllOpen
                                            : kShinobueAllOpen;
      }
      setField(control.field, event, subNote, on);
      break;
    }
    case PanelControlKind::List: {
      const auto states = static_cast<int32_t>(control.choices.size());
      int32_t* fingering = fieldSlot(control.field, event, subNote);
      // A hole is chosen only while a fingering is set; the lists are disabled otherwise.
      if (fingering == nullptr || *fingering == 0 || choice < 0 || choice >= states) break;
      // choice + 1 becomes the hole's digit. Example: choice 2 on hole 0 of 11111 gives 31111.
      const auto hole = static_cast<std::size_t>(control.value);
      *fingering = isShakuhachi(event, subNote)
                       ? withHoleDigit<kShakuhachiHoles>(*fingering, hole, choice + 1, states)
                       : withHoleDigit<kShinobueHoles>(*fingering, hole, choice + 1, states);
      break;
    }
    case PanelControlKind::DropDown:
      // Choice i writes control.value + i, the inverse of the subtraction in panelControlState. An
      // out-of-range choice leaves the event unchanged.
      if (choice >= 0 && choice < static_cast<int32_t>(control.choices.size()))
        setField(control.field, event, subNote, control.value + choice);
      break;
    case PanelControlKind::Edit:
      // Edit boxes change nothing here; their text is written by panelWriteText.
      break;
  }
  return event;
}

ScoreEvent panelWriteText(const PanelControl& control, std::string text, ScoreEvent event,
                          int32_t subNote) {
  // A field with no text slot, such as shoga on a non-koto sub-note, returns the event unchanged.
  if (PackedString* slot = textSlot(control.field, event, subNote)) *slot = text;
  return event;
}

std::string_view panelStepName(PanelField field) {
  // The first entry for the field wins. A field with no entry gives an empty view.
  for (const StepName& s : kStepNames)
    if (s.field == field) return s.name;
  return {};
}

}  // namespace kanata
