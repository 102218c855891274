/*
 * Sets a lyrics-pitch track's notation and playback instrument through two lists. The notation
 * list starts at sub-kind 2, so its rows and the stored values differ by kFirstSubKind, while the
 * play list's rows equal the play kinds. Choices are stored only on OK.
 */
#include "app/dialogs/dialog_ch_add_ontei.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/dialogs/dialog_common.h"
#include "core/bilingual.h"
#include "instruments/catalogue.h"

namespace kanata {
namespace {

constexpr int32_t kResource = 365;
constexpr int32_t kIdNotation = 1003;
constexpr int32_t kIdPlay = 1004;
constexpr int32_t kFirstSubKind = 2;

}  // namespace

CkanataDialogChAddOntei::CkanataDialogChAddOntei(const LyricsPitchAddValues& values,
                                                 QWidget* parent)
    : QDialog(parent), values_(values) {
  setUpDialog(this, kResource,
              Bilingual{"譜面の追加（歌詞の音程）", "Add Track (Lyrics with Pitch)"});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(makeStatic(Bilingual{"楽器の種類", "Notation of the instrument"}, this));
  notation_ = makeList(kIdNotation, lyricsPitchNotationNames(), this);
  layout->addWidget(notation_);
  layout->addWidget(
      makeStatic(Bilingual{"再生に用いる楽器の種類", "Instrument used for playback"}, this));
  play_ = makeList(kIdPlay, lyricsPitchPlayNames(), this);
  layout->addWidget(play_);
  addOkCancel(this, layout);

  // subKind 2 selects row 0, subKind 4 selects row 2.
  selectListItem(notation_, values_.subKind - kFirstSubKind);
  selectListItem(play_, values_.playKind);
}

void CkanataDialogChAddOntei::accept() {
  // The row goes back up by two: row 1 gives subKind 3.
  values_.subKind = listSelection(notation_, values_.subKind - kFirstSubKind) + kFirstSubKind;
  values_.playKind = listSelection(play_, values_.playKind);
  QDialog::accept();
}

}  // namespace kanata
