/*
 * Sets up the conversion's track choice as a list dialog with resource number 370 and a bilingual
 * caption and prompt.
 */
#include "app/dialogs/dialog_doc_change.h"

#include "core/bilingual.h"

namespace kanata {

CkanataDialogDocChange::CkanataDialogDocChange(const ListChoiceValues& values, QWidget* parent)
    : ListChoiceDialog(
          370, Bilingual{"譜面の変換", "Convert Notation"},
          Bilingual{"変換するトラックを選択してください。", "Choose the track to convert."}, values,
          parent) {}

}  // namespace kanata
