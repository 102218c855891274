/*
 * The time-signature dialog keeps its state as two list indices in BeatDialogValues: the numerator
 * list holds "1" to "32" and the denominator list the powers of two from 1 to 32. fromSignature
 * turns a signature into indices, the constructor selects them, and accept writes the chosen rows
 * back before closing, so values() changes only after OK.
 */
#include "app/dialogs/dialog_beat.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogs/dialog_common.h"
#include "core/bilingual.h"

namespace kanata {
namespace {

constexpr int32_t kResource = 5;
constexpr int32_t kIdNumerator = 1003;
constexpr int32_t kIdDenominator = 1004;
constexpr std::array<std::string_view, kBeatDenominatorCount> kDenominatorItems{"1", "2",  "4",
                                                                                "8", "16", "32"};

std::vector<std::string> numeratorItems() {
  std::vector<std::string> items;
  for (int32_t n = 1; n <= kBeatNumeratorCount; ++n)
    items.push_back(std::to_string(n));
  return items;
}

}  // namespace

int32_t BeatDialogValues::numerator() const {
  // Index 3 gives 4; any index outside 0..31 gives 0.
  return numeratorIndex >= 0 && numeratorIndex < kBeatNumeratorCount ? numeratorIndex + 1 : 0;
}

int32_t BeatDialogValues::denominator() const {
  // Index 2 gives 1 << 2 = 4, index 5 gives 32; outside 0..5 the result is 0.
  return denominatorIndex >= 0 && denominatorIndex < kBeatDenominatorCount
             ? int32_t{1} << denominatorIndex
             : 0;
}

BeatDialogValues BeatDialogValues::fromSignature(int32_t numerator, int32_t denominator) {
  BeatDialogValues values{.numeratorIndex = -1, .denominatorIndex = -1};
  if (numerator >= 1 && numerator <= kBeatNumeratorCount) values.numeratorIndex = numerator - 1;
  // Every power from 1 to 32 is tried: 6/8 gives indices 5 and 3, while a denominator of 12
  // matches none and its index stays -1.
  for (int32_t i = 0; i < kBeatDenominatorCount; ++i) {
    if (denominator == int32_t{1} << i) values.denominatorIndex = i;
  }
  return values;
}

CkanataDialogBeat::CkanataDialogBeat(const BeatDialogValues& values, QWidget* parent)
    : QDialog(parent), values_(values) {
  setUpDialog(this, kResource, Bilingual{"拍子の設定", "Time Signature"});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      makeStatic(Bilingual{"拍子を設定してください。", "Set the time signature."}, this));
  numerator_ = makeList(kIdNumerator, numeratorItems(), this);
  layout->addWidget(numerator_);
  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  layout->addWidget(rule);
  denominator_ = makeList(kIdDenominator, kDenominatorItems, this);
  layout->addWidget(denominator_);
  addOkCancel(this, layout);

  selectListItem(numerator_, values_.numeratorIndex);
  selectListItem(denominator_, values_.denominatorIndex);
}

void CkanataDialogBeat::accept() {
  values_.numeratorIndex = listSelection(numerator_, values_.numeratorIndex);
  values_.denominatorIndex = listSelection(denominator_, values_.denominatorIndex);
  // The indices are stored before QDialog::accept closes the dialog, so they are ready when exec
  // returns.
  QDialog::accept();
}

}  // namespace kanata
