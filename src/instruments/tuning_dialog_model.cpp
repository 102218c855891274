#include "instruments/tuning_dialog_model.h"

#include <cstddef>
#include <span>
#include <utility>

#include "core/bilingual.h"
#include "instruments/pitch_names.h"
#include "instruments/tuning_tables.h"

namespace kanata {
namespace {

constexpr int32_t kListLeft = (kTuningDialogWidth - kTuningPresetListWidth) / 2;  // 96

// The base list and its caption.
constexpr DialogRect kBaseCaptionRect{0, 100, kTuningDialogWidth, 130};
constexpr int32_t kBaseListTop = 140;
constexpr Bilingual kFirstStringCaption{"基準音（一の糸の開放絃の音程）",
                                        "Base pitch (the open 1st string)"};
constexpr Bilingual kBiwaCaption{"基準音（三弦の開放絃の音程）",
                                 "Base pitch (the open 3rd string)"};
constexpr int32_t kBiwaBaseCount = 8;

// The string lists of a free tuning, four strings to a row.
constexpr Bilingual kStringsCaption{"各糸の音程", "Pitch of each string"};
constexpr DialogRect kStringsCaptionRect{0, 90, kTuningDialogWidth, 120};
constexpr int32_t kStringsPerRow = 4;
constexpr int32_t kStringRowTop = 130;
constexpr int32_t kStringRowStep = 30;
constexpr int32_t kStringColumnStep = 80;
constexpr int32_t kStringLabelLeft = 20;
constexpr int32_t kStringLabelSize = 30;
constexpr int32_t kStringListLeft = 50;
constexpr int32_t kStringListWidth = 50;

// Items of a string list: A 0 (item 0) up to G# 4 (item 47). A base sits one octave up, at
// item base + 12, so the lowest octave is reachable by the strings below string 1.
constexpr int32_t kStringPitchCount = 48;
constexpr int32_t kStringPitchFirstNote = 9;  // A
constexpr int32_t kBaseItemOffset = 12;

// The item showing `value`, or -1 when the list has no such item. Wide arithmetic: the value
// may come from a file and be anything.
int32_t itemOf(int64_t value, std::size_t itemCount) {
  if (value < 0 || value >= static_cast<int64_t>(itemCount)) return -1;
  return static_cast<int32_t>(value);
}

bool editsBase(NotationKind kind) {
  return kind == kKindShamisen || kind == kKindKoto || kind == kKindKoto17 ||
         kind == kKindSanshin || kind == kKindBiwa;
}

}  // namespace

TuningDialogModel::TuningDialogModel(InstrumentKind kind, int32_t subKind)
    : kind_(notationKind(Track{.kind = kind, .subKind = subKind})) {
  const TuningPresetDefaults defaults = tuningPresetDefaults(kind_);
  presetCount_ = defaults.count;
  preset_ = defaults.preset;
  previousPreset_ = preset_;
  base_ = defaults.base;

  presetList_.id = kTuningPresetListId;
  presetList_.rect = {kListLeft, 60, kListLeft + kTuningPresetListWidth, 60 + kTuningListHeight};
  // The shakuhachi and shinobue presets name their key: the user picks by pitch.
  for (std::string_view name : presetNames(kind_, /*withKey=*/true))
    presetList_.items.emplace_back(name);
  rebuildExtraControls();
}

void TuningDialogModel::setEntry(const TuningEntry& entry) {
  preset_ = entry.preset;
  previousPreset_ = preset_;
  base_ = entry.base;
  custom_ = entry.custom;
  rebuildExtraControls();
}

TuningListChange TuningDialogModel::select(int32_t controlId, int32_t index) {
  if (controlId == kTuningPresetListId) {
    if (itemOf(index, presetList_.items.size()) < 0) return TuningListChange::Ignored;
    presetList_.selected = index;
    preset_ = index;
    // Only the koto kinds change their controls with the preset. Compare layouts rather than
    // numbers: a preset read from a file may lie outside the list.
    const bool rebuild = isFreeTuning(kind_, preset_) != isFreeTuning(kind_, previousPreset_);
    previousPreset_ = preset_;
    if (!rebuild) return TuningListChange::Updated;
    rebuildExtraControls();
    return TuningListChange::Rebuilt;
  }

  TuningDialogList* list = findExtraList(controlId);
  if (list == nullptr || itemOf(index, list->items.size()) < 0) return TuningListChange::Ignored;
  list->selected = index;
  if (controlId == kTuningBaseListId) {
    base_ = index;
  } else {
    takeStringSelections();
  }
  return TuningListChange::Updated;
}

void TuningDialogModel::apply(TuningEntry& entry) const {
  entry.preset = preset_;
  if (editsBase(kind_)) entry.base = base_;
  if (kind_ == kKindKoto || kind_ == kKindKoto17) entry.custom = custom_;
}

void TuningDialogModel::rebuildExtraControls() {
  presetList_.selected = itemOf(preset_, presetList_.items.size());
  extraControls_.clear();
  if (presetCount_ == 0) return;
  switch (kind_) {
    case kKindShamisen:
    case kKindSanshin:
    case kKindKoto:
    case kKindKoto17:
      if (isFreeTuning(kind_, preset_)) {
        buildStringLists();
      } else {
        buildBaseList(kFirstStringCaption, kBaseCount);
      }
      break;
    case kKindBiwa:
      buildBaseList(kBiwaCaption, kBiwaBaseCount);
      break;
    default:
      break;
  }
}

void TuningDialogModel::buildBaseList(std::string_view caption, int32_t itemCount) {
  extraControls_.emplace_back(
      TuningDialogLabel{std::string(caption), kBaseCaptionRect, /*centred=*/true});
  TuningDialogList list;
  list.id = kTuningBaseListId;
  list.rect = {kListLeft, kBaseListTop, kListLeft + kTuningPresetListWidth,
               kBaseListTop + kTuningListHeight};
  for (int32_t base = 0; base < itemCount; ++base)
    list.items.push_back(basePitchName(base, kind_));
  list.selected = itemOf(base_, list.items.size());
  extraControls_.emplace_back(std::move(list));
}

void TuningDialogModel::buildStringLists() {
  // One interval per string after the first; anything else cannot be shown string by string,
  // so the free tuning starts again from the kind's usual tuning.
  const std::span<const int32_t> prefill = freeTuningPrefill(kind_);
  const std::size_t strings = prefill.size() + 1;
  if (custom_.size() != prefill.size()) custom_.assign(prefill.begin(), prefill.end());

  std::vector<std::string> pitchItems;
  pitchItems.reserve(kStringPitchCount);
  for (int32_t k = 0; k < kStringPitchCount; ++k) {
    const int32_t p = kStringPitchFirstNote + k;
    pitchItems.push_back(std::string(noteName(p)) + " " + std::to_string(p / 12));
  }

  extraControls_.emplace_back(
      TuningDialogLabel{std::string(kStringsCaption), kStringsCaptionRect, /*centred=*/true});
  for (std::size_t i = 0; i < strings; ++i) {
    const auto column = static_cast<int32_t>(i) % kStringsPerRow;
    const auto row = static_cast<int32_t>(i) / kStringsPerRow;
    const int32_t top = kStringRowTop + row * kStringRowStep;
    const int32_t labelLeft = kStringLabelLeft + column * kStringColumnStep;
    const int32_t listLeft = kStringListLeft + column * kStringColumnStep;
    extraControls_.emplace_back(
        TuningDialogLabel{std::string(kotoStringName(kind_, static_cast<int32_t>(i) + 1)),
                          {labelLeft, top, labelLeft + kStringLabelSize, top + kStringLabelSize},
                          /*centred=*/true});

    TuningDialogList list;
    list.id = kTuningFirstStringListId + static_cast<int32_t>(i);
    list.rect = {listLeft, top, listLeft + kStringListWidth, top + kTuningListHeight};
    list.items = pitchItems;
    const int64_t interval = i == 0 ? 0 : custom_[i - 1];
    list.selected = itemOf(int64_t{base_} + kBaseItemOffset + interval, list.items.size());
    extraControls_.emplace_back(std::move(list));
  }
}

TuningDialogList* TuningDialogModel::findExtraList(int32_t controlId) {
  for (TuningDialogControl& control : extraControls_) {
    auto* list = std::get_if<TuningDialogList>(&control);
    if (list != nullptr && list->id == controlId) return list;
  }
  return nullptr;
}

void TuningDialogModel::takeStringSelections() {
  // String 1 gives the base, the others their interval above it. String 1 may sit in any of
  // the four octaves, so the base can fall outside 0..11: it is what the user picked and is
  // handed back as it is.
  // A list without a selection holds a value from a file the items cannot show: it keeps it.
  // Without string 1 there is no reference to measure the others against, so nothing changes
  // until the user picks one.
  const TuningDialogList* first = findExtraList(kTuningFirstStringListId);
  if (first == nullptr || first->selected < 0) return;
  base_ = first->selected - kBaseItemOffset;
  for (std::size_t i = 0; i < custom_.size(); ++i) {
    const TuningDialogList* list =
        findExtraList(kTuningFirstStringListId + 1 + static_cast<int32_t>(i));
    if (list != nullptr && list->selected >= 0)
      custom_[i] = list->selected - base_ - kBaseItemOffset;
  }
}

}  // namespace kanata
