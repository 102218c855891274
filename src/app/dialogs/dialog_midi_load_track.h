#pragma once
// The first MIDI-import dialog (367, "トラックの選択"): which entry of the file to read.

#include "app/dialogs/dialog_list_choice.h"
#include "midi/smf_import_scan.h"

namespace kanata {

// The importer's lines for the file, the first selected.
ListChoiceValues midiTrackDialogValues(const MidiImportScan& scan);

class CkanataDialogMidiLoadTrack : public ListChoiceDialog {
 public:
  // The selected line k stands for the k-th entry that has notes (midiTrackChoice).
  explicit CkanataDialogMidiLoadTrack(const ListChoiceValues& values, QWidget* parent = nullptr);
};

}  // namespace kanata
