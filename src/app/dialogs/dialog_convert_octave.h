#pragma once
// The conversion's octave dialog: where the converted notes go in pitch, each choice with what it
// would leave out, the one that places the most preselected.

#include <vector>

#include "app/dialogs/dialog_list_choice.h"
#include "instruments/convert_octave.h"

namespace kanata {

// One line per outcome, the best one selected.
ListChoiceValues convertOctaveDialogValues(const std::vector<OctaveOutcome>& outcomes);

class CkanataDialogConvertOctave : public ListChoiceDialog {
 public:
  // The selected line k is outcomes[k].choice.
  explicit CkanataDialogConvertOctave(const ListChoiceValues& values, QWidget* parent = nullptr);
};

}  // namespace kanata
