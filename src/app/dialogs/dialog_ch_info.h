#pragma once
// The track-settings dialog (341, "譜面の設定"): the track's name and, for some kinds, one more
// setting (the shakuhachi school, the shamisen notation style, the narimono flute line, the
// instrument a lyrics-pitch track sounds with).

#include <string>

#include "app/dialogs/dialog_text_entry.h"
#include "core/score.h"
#include "document/kanata_doc.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace kanata {

// What the dialog shows for a track: its name and the settings its kind uses.
TrackSettings trackSettingsOf(const Track& track, std::string name);

class CkanataDialogChInfo : public TextEntryDialog {
 public:
  // `kind` only decides which setting is shown; it is not edited.
  CkanataDialogChInfo(InstrumentKind kind, const TrackSettings& values, QWidget* parent = nullptr);

  // After OK the name and the shown setting as chosen (the others as given); the values given
  // otherwise.
  const TrackSettings& values() const { return values_; }
  void accept() override;

 private:
  TrackSettings values_;
  QLineEdit* name_ = nullptr;
  QComboBox* list_ = nullptr;       // the style or play-kind list, when the kind has one
  QCheckBox* fluteLine_ = nullptr;  // narimono only
  bool listIsPlayKind_ = false;
};

}  // namespace kanata
