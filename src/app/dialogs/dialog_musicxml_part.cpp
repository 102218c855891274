/*
 * Turns the importer's part choices into list lines and shows them in a list dialog with resource
 * number 380.
 */
#include "app/dialogs/dialog_musicxml_part.h"

#include "core/bilingual.h"

namespace kanata {

ListChoiceValues musicXmlPartDialogValues(const std::vector<MusicXmlPartChoice>& choices) {
  ListChoiceValues values;
  // selected stays at its default of 0, so the first part is preselected; an empty choice list
  // leaves the drop-down empty and nothing is shown.
  for (const MusicXmlPartChoice& choice : choices)
    values.items.push_back(choice.line);
  return values;
}

CkanataDialogMusicXmlPart::CkanataDialogMusicXmlPart(const ListChoiceValues& values,
                                                     QWidget* parent)
    : ListChoiceDialog(380, Bilingual{"パートの選択", "Choose Part"},
                       Bilingual{"読み込むパートを選択してください。", "Choose the part to read."},
                       values, parent) {}

}  // namespace kanata
