/*
 * Shows the tempo dialog with two tabbed pages, one for a steady tempo and one for a folk-song
 * tempo, and converts between the score's TempoEntry and the dialog's values. The folk-song page
 * takes two tempos, a change offset and a time signature. The steady page takes a single tempo,
 * which fromEntry seeds from tempo1.
 */
#include "app/dialogs/dialog_tempo.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/dialogs/dialog_common.h"
#include "app/dialogs/dialog_tempo_pages.h"
#include "core/bilingual.h"

namespace kanata {
namespace {

constexpr int32_t kResource = 337;
constexpr int32_t kIdTabs = 1005;

}  // namespace

TempoDialogValues TempoDialogValues::fromEntry(const TempoEntry& entry) {
  return {.form = entry.form,
          .tempo = entry.tempo1,
          .tempo1 = entry.tempo1,
          .tempo2 = entry.tempo2,
          .numerator = entry.numerator,
          .denominator = entry.denominator,
          .changeOffset = entry.changeOffset};
}

TempoEntry TempoDialogValues::toEntry() const {
  return {.form = form,
          .tempo1 = form == TempoForm::FolkSong ? tempo1 : tempo,
          .tempo2 = tempo2,
          .changeOffset = changeOffset,
          .numerator = numerator,
          .denominator = denominator};
}

CkanataDialogTempo::CkanataDialogTempo(const TempoDialogValues& values, QWidget* parent)
    : QDialog(parent), values_(values) {
  setUpDialog(this, kResource, Bilingual{"テンポの設定", "Tempo"});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      makeStatic(Bilingual{"テンポの種類を選択してください。", "Choose the kind of tempo."}, this));
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(controlName(kIdTabs));
  normal_ = new CkanataDialogTempoNormal(values_.tempo, tabs_);
  folksong_ = new CkanataDialogTempoFolksong(values_.tempo1, values_.tempo2, values_.numerator,
                                             values_.denominator, values_.changeOffset, tabs_);
  tabs_->addTab(normal_, qtText(Bilingual{"通常", "Steady"}));
  tabs_->addTab(folksong_, qtText(Bilingual{"民謡", "Min'yo (民謡)"}));
  // Tab 1 is the folk-song page; accept() maps the tab back to the form the same way.
  tabs_->setCurrentIndex(values_.form == TempoForm::FolkSong ? 1 : 0);
  layout->addWidget(tabs_);
  addOkCancel(this, layout);
}

void CkanataDialogTempo::accept() {
  values_.form = tabs_->currentIndex() == 1 ? TempoForm::FolkSong : TempoForm::Normal;
  values_.tempo = normal_->tempo();
  // Both pages are read whichever tab is in front, and toEntry later picks the tempo by form.
  values_.tempo1 = folksong_->tempo1();
  values_.tempo2 = folksong_->tempo2();
  values_.changeOffset = folksong_->changeOffset();
  QDialog::accept();
}

}  // namespace kanata
