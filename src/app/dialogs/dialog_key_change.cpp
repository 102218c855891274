/*
 * Lets the user pick a track and a transposition step from two drop-down lists, starting from the
 * values given and writing the chosen indices back on OK.
 */
#include "app/dialogs/dialog_key_change.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>
#include <array>
#include <string_view>

#include "app/dialogs/dialog_common.h"
#include "core/bilingual.h"

namespace kanata {
namespace {

constexpr int32_t kResource = 371;
constexpr int32_t kIdTrack = 1003;
constexpr int32_t kIdSteps = 1004;
constexpr std::array<std::string_view, kTransposeStepCount> kStepItems{
    "-5", "-4", "-3", "-2", "-1", "+1", "+2", "+3", "+4", "+5"};
// The index of "+1", the first upward step; the list has no 0 step.
constexpr int32_t kFirstUpIndex = 5;

}  // namespace

int32_t transposeSteps(int32_t stepIndex) {
  if (stepIndex < 0 || stepIndex >= kTransposeStepCount) return 0;
  // Below index 5 the result is index − 5, and from index 5 on it is one more than that. For
  // example, index 2 gives −3, index 5 gives +1 and index 9 gives +5.
  return stepIndex < kFirstUpIndex ? stepIndex - kFirstUpIndex : stepIndex - kFirstUpIndex + 1;
}

CkanataDialogKeyChange::CkanataDialogKeyChange(const KeyChangeValues& values, QWidget* parent)
    : QDialog(parent), values_(values) {
  setUpDialog(this, kResource, Bilingual{"譜面の移調", "Transpose"});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(makeStatic(
      Bilingual{"移調するトラックを選択してください。", "Choose the track to transpose."}, this));
  tracks_ = makeList(kIdTrack, values_.tracks, this);
  layout->addWidget(tracks_);
  layout->addWidget(makeStatic(
      Bilingual{"移調する音階数を設定してください。", "Set how many semitones to move it."}, this));
  steps_ = makeList(kIdSteps, kStepItems, this);
  layout->addWidget(steps_);
  addOkCancel(this, layout);

  // A track or step index the lists lack shows nothing, and accept() then returns it unchanged
  // through listSelection.
  selectListItem(tracks_, values_.track);
  selectListItem(steps_, values_.stepIndex);
}

void CkanataDialogKeyChange::accept() {
  values_.track = listSelection(tracks_, values_.track);
  values_.stepIndex = listSelection(steps_, values_.stepIndex);
  QDialog::accept();
}

}  // namespace kanata
