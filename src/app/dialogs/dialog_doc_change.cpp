#include "app/dialogs/dialog_doc_change.h"

namespace kanata {

CkanataDialogDocChange::CkanataDialogDocChange(const ListChoiceValues& values, QWidget* parent)
    : ListChoiceDialog(370, "譜面の変換", "変換するトラックを選択してください。", values, parent) {}

}  // namespace kanata
