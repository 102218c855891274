/*
 * Turns the importer's track choices into list lines and shows them in a list dialog with resource
 * number 367.
 */
#include "app/dialogs/dialog_midi_load_track.h"

#include "core/bilingual.h"

namespace kanata {

ListChoiceValues midiTrackDialogValues(const MidiImportScan& scan) {
  ListChoiceValues values;
  // selected stays at its default of 0, so the first line is preselected; with no choices the list
  // is empty and nothing is shown.
  for (const MidiTrackChoice& choice : midiTrackChoices(scan))
    values.items.push_back(choice.line);
  return values;
}

CkanataDialogMidiLoadTrack::CkanataDialogMidiLoadTrack(const ListChoiceValues& values,
                                                       QWidget* parent)
    : ListChoiceDialog(
          367, Bilingual{"トラックの選択", "Choose Track"},
          Bilingual{"読み込むトラックを選択してください。", "Choose the track to read."}, values,
          parent) {}

}  // namespace kanata
