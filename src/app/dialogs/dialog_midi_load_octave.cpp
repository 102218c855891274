#include "app/dialogs/dialog_midi_load_octave.h"

namespace kanata {

ListChoiceValues midiOctaveDialogValues(const MidiImportScan& scan, int32_t entry) {
  return {.items = midiWindowLines(), .selected = defaultMidiWindow(scan, entry)};
}

CkanataDialogMidiLoadOctave::CkanataDialogMidiLoadOctave(const ListChoiceValues& values,
                                                         QWidget* parent)
    : ListChoiceDialog(368, "オクターブの範囲選択", "読み込む音域を選択してください。", values,
                       parent) {}

}  // namespace kanata
