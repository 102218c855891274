#pragma once
// The tuning dialog without widgets: which controls it shows, what they hold, and what each
// list change does to the tuning being edited. The window only lays out these controls and
// forwards the user's list changes to select().
//
// A value the lists cannot show (a preset, base or interval from a file outside the items) is
// shown as no selection (-1) and kept as it is until the user picks something in that list, so
// opening and confirming the dialog never changes a value the user did not touch.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/bilingual.h"
#include "core/score.h"
#include "instruments/catalogue.h"

namespace kanata {

struct DialogRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const DialogRect&) const = default;
};

struct TuningDialogLabel {
  std::string text;
  DialogRect rect;
  bool centred = false;
  bool operator==(const TuningDialogLabel&) const = default;
};

struct TuningDialogList {
  int32_t id = 0;   // the control identifier list changes are reported with
  DialogRect rect;  // the closed drop-down box
  std::vector<std::string> items;
  int32_t selected = -1;  // -1: no item selected
  bool operator==(const TuningDialogList&) const = default;
};

using TuningDialogControl = std::variant<TuningDialogLabel, TuningDialogList>;

inline constexpr int32_t kTuningPresetListId = 1003;
inline constexpr int32_t kTuningBaseListId = 1004;
inline constexpr int32_t kTuningFirstStringListId = 21001;  // string n has 21000 + n

// The dialog's client area is 360 pixels wide; the preset and base lists sit centred in it.
inline constexpr int32_t kTuningDialogWidth = 360;
inline constexpr int32_t kTuningPresetListWidth = 168;
inline constexpr int32_t kTuningListHeight = 24;

// What a list change did, so the window knows whether to recreate its extra controls.
enum class TuningListChange {
  Ignored,  // unknown control, or an index outside the list's items
  Updated,  // the model took the selection; the controls stay as they are
  Rebuilt,  // the extra controls were replaced: show extraControls() anew
};

class TuningDialogModel {
 public:
  // Starts with the notation kind's default preset and base, as for a track that has no entry
  // yet. Kind 15 follows its sub-kind.
  TuningDialogModel(InstrumentKind kind, int32_t subKind);

  // Edits an existing entry: takes its preset, base and custom intervals.
  void setEntry(const TuningEntry& entry);

  NotationKind kind() const { return kind_; }
  int32_t presetCount() const { return presetCount_; }
  int32_t preset() const { return preset_; }
  int32_t previousPreset() const { return previousPreset_; }
  int32_t base() const { return base_; }
  const std::vector<int32_t>& custom() const { return custom_; }

  static std::string_view caption() { return Bilingual{"調律の設定", "Tuning"}; }
  static std::string_view prompt() {
    return Bilingual{"調律を選択してください。", "Choose the tuning."};
  }
  // Above the extra controls, which start at y 90.
  static DialogRect promptRect() { return {0, 20, kTuningDialogWidth, 50}; }
  const TuningDialogList& presetList() const { return presetList_; }
  // Labels and lists that depend on the kind and, for the koto kinds, on the preset.
  const std::vector<TuningDialogControl>& extraControls() const { return extraControls_; }

  // The user picked item `index` in list `controlId` (1003, 1004 or a string list).
  TuningListChange select(int32_t controlId, int32_t index);

  // OK: writes what the dialog edits into the entry (the preset; the base for kinds 2, 3, 4, 6
  // and 9; the custom intervals for kinds 3 and 4). Cancel simply does not call this.
  void apply(TuningEntry& entry) const;

 private:
  void rebuildExtraControls();
  void buildBaseList(std::string_view caption, int32_t itemCount);
  void buildStringLists();
  TuningDialogList* findExtraList(int32_t controlId);
  void takeStringSelections();

  NotationKind kind_ = 0;
  int32_t presetCount_ = 0;
  int32_t preset_ = 0;
  int32_t previousPreset_ = 0;
  int32_t base_ = 0;
  std::vector<int32_t> custom_;
  TuningDialogList presetList_;
  std::vector<TuningDialogControl> extraControls_;
};

}  // namespace kanata
