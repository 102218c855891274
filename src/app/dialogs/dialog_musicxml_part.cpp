#include "app/dialogs/dialog_musicxml_part.h"

namespace kanata {

ListChoiceValues musicXmlPartDialogValues(const std::vector<MusicXmlPartChoice>& choices) {
  ListChoiceValues values;
  for (const MusicXmlPartChoice& choice : choices)
    values.items.push_back(choice.line);
  return values;
}

CkanataDialogMusicXmlPart::CkanataDialogMusicXmlPart(const ListChoiceValues& values,
                                                     QWidget* parent)
    : ListChoiceDialog(380, "パートの選択", "読み込むパートを選択してください。", values, parent) {}

}  // namespace kanata
