#pragma once
// The track-add dialog (363, "譜面の追加"): the new track's name and its instrument, from the
// full list (the add-track command) or the restricted list of conversion targets.

#include <cstdint>
#include <string>

#include "app/dialogs/dialog_text_entry.h"
#include "core/score.h"
#include "instruments/catalogue.h"

class QComboBox;
class QLineEdit;
class QWidget;

namespace kanata {

struct TrackAddValues {
  std::string name;  // may stay empty
  AddTrackList list = AddTrackList::Full;
  InstrumentKind kind =
      kKindShakuhachi;  // shown first when the list has it (else its first entry); chosen
  bool operator==(const TrackAddValues&) const = default;
};

class CkanataDialogChAdd : public TextEntryDialog {
 public:
  explicit CkanataDialogChAdd(const TrackAddValues& values = {}, QWidget* parent = nullptr);

  // The name and kind chosen after OK; the values given otherwise.
  const TrackAddValues& values() const { return values_; }
  void accept() override;

 private:
  TrackAddValues values_;
  QLineEdit* name_ = nullptr;
  QComboBox* instruments_ = nullptr;
};

}  // namespace kanata
