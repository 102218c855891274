#pragma once
// The first MusicXML-import dialog ("パートの選択"): which part of the score to read, in the
// manner of the MIDI import's track dialog.

#include "app/dialogs/dialog_list_choice.h"
#include "exchange/musicxml_parts.h"

namespace kanata {

// The importer's lines for the score's parts, the first selected.
ListChoiceValues musicXmlPartDialogValues(const std::vector<MusicXmlPartChoice>& choices);

class CkanataDialogMusicXmlPart : public ListChoiceDialog {
 public:
  explicit CkanataDialogMusicXmlPart(const ListChoiceValues& values, QWidget* parent = nullptr);
};

}  // namespace kanata
