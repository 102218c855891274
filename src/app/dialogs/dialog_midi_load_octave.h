#pragma once
// The second MIDI-import dialog (368, "オクターブの範囲選択"): the three-octave window to read.

#include <cstdint>

#include "app/dialogs/dialog_list_choice.h"
#include "midi/smf_import_scan.h"

namespace kanata {

// The eight windows, preselected at the lowest note of `entry`, the slot the track dialog
// chose (midiTrackChoice(scan, line)->entry).
ListChoiceValues midiOctaveDialogValues(const MidiImportScan& scan, int32_t entry);

class CkanataDialogMidiLoadOctave : public ListChoiceDialog {
 public:
  // The selected line r is window r (MIDI notes 12r to 12r + 35).
  explicit CkanataDialogMidiLoadOctave(const ListChoiceValues& values, QWidget* parent = nullptr);
};

}  // namespace kanata
