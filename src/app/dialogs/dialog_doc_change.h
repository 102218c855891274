#pragma once
// The conversion dialog (370, "譜面の変換"): which track to write out for another instrument.

#include "app/dialogs/dialog_list_choice.h"

namespace kanata {

class CkanataDialogDocChange : public ListChoiceDialog {
 public:
  // items: the track names in order; selected: the track shown first.
  explicit CkanataDialogDocChange(const ListChoiceValues& values, QWidget* parent = nullptr);
};

}  // namespace kanata
