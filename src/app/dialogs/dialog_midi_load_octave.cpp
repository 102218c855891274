/*
 * Fills the octave-range dialog with the importer's window lines, preselects the window that
 * defaultMidiWindow picks for the chosen entry, and shows the list with resource number 368.
 */
#include "app/dialogs/dialog_midi_load_octave.h"

#include "core/bilingual.h"

namespace kanata {

ListChoiceValues midiOctaveDialogValues(const MidiImportScan& scan, int32_t entry) {
  return {.items = midiWindowLines(), .selected = defaultMidiWindow(scan, entry)};
}

CkanataDialogMidiLoadOctave::CkanataDialogMidiLoadOctave(const ListChoiceValues& values,
                                                         QWidget* parent)
    : ListChoiceDialog(
          368, Bilingual{"オクターブの範囲選択", "Octave Range"},
          Bilingual{"読み込む音域を選択してください。", "Choose the range of octaves to read."},
          values, parent) {}

}  // namespace kanata
