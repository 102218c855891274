/*
 * Shows a TuningDialogModel as widgets at fixed positions. The prompt and the preset list are
 * built once, while buildExtraControls() rebuilds the model's extra controls whenever a list
 * change makes the model report Rebuilt. Every list change goes through listChanged() to the
 * model. After each rebuild, placeButtons() moves OK/Cancel below the lowest control and resizes
 * the dialog to fit. Two models are kept, the one given and the one edited, and accept() decides
 * which of them result() returns.
 */
#include "app/dialogs/dialog_tuning.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>
#include <variant>

#include "app/dialogs/dialog_common.h"

namespace kanata {
namespace {

constexpr int kFontPixels = 12;
constexpr int kButtonGap = 20;
constexpr int kButtonHeight = 28;
constexpr int kBottomMargin = 12;
constexpr int kSideMargin = 12;

QRect qtRect(const DialogRect& r) {
  // DialogRect holds right and bottom edges, while QRect takes a size, so {10, 20, 110, 44}
  // becomes x 10, y 20, width 100, height 24.
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

QLabel* makeLabel(const TuningDialogLabel& model, QWidget* parent) {
  auto* label = new QLabel(qtText(model.text), parent);
  label->setAlignment(model.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
  label->setGeometry(qtRect(model.rect));
  return label;
}

QComboBox* makeTuningList(const TuningDialogList& model, QWidget* parent) {
  QComboBox* list = makeList(model.id, model.items, parent);
  list->setGeometry(qtRect(model.rect));
  selectListItem(list, model.selected);
  return list;
}

}  // namespace

CkanataDialogTuning::CkanataDialogTuning(TuningDialogModel model, QWidget* parent)
    : QDialog(parent), given_(model), edited_(std::move(model)) {
  setWindowTitle(qtText(TuningDialogModel::caption()));
  setFont(uiGothicFont(kFontPixels));

  auto* prompt = new QLabel(qtText(TuningDialogModel::prompt()), this);
  prompt->setAlignment(Qt::AlignCenter);
  prompt->setGeometry(qtRect(TuningDialogModel::promptRect()));

  presets_ = makeTuningList(edited_.presetList(), this);
  connect(presets_, &QComboBox::currentIndexChanged, this,
          [this](int index) { listChanged(kTuningPresetListId, index); });

  buttons_ = makeOkCancel(this);

  buildExtraControls();
}

void CkanataDialogTuning::accept() {
  // Set before closing, so result() hands back the edited model only after OK.
  accepted_ = true;
  QDialog::accept();
}

void CkanataDialogTuning::buildExtraControls() {
  // Only the preset list makes the model rebuild, and it stays, so no control is deleted while
  // it is reporting a change.
  for (QWidget* widget : extra_)
    delete widget;
  extra_.clear();
  {
    // Blocking keeps the program's own reselection from reaching listChanged and starting another
    // rebuild from inside this one.
    const QSignalBlocker quiet(presets_);
    selectListItem(presets_, edited_.presetList().selected);
  }
  for (const TuningDialogControl& control : edited_.extraControls()) {
    if (const auto* label = std::get_if<TuningDialogLabel>(&control)) {
      QLabel* widget = makeLabel(*label, this);
      // A child created after the dialog is shown stays hidden until it is shown, so each new
      // control is shown explicitly.
      widget->show();
      extra_.push_back(widget);
    } else if (const auto* list = std::get_if<TuningDialogList>(&control)) {
      // makeTuningList sets the selection before the connection below exists, so filling the list
      // does not count as a user change.
      QComboBox* widget = makeTuningList(*list, this);
      const int32_t id = list->id;
      connect(widget, &QComboBox::currentIndexChanged, this,
              [this, id](int index) { listChanged(id, index); });
      widget->show();
      extra_.push_back(widget);
    }
  }
  placeButtons();
}

void CkanataDialogTuning::listChanged(int32_t id, int index) {
  // The model decides whether the extra controls change; any other result keeps the widgets as
  // they are.
  if (edited_.select(id, index) == TuningListChange::Rebuilt) buildExtraControls();
}

void CkanataDialogTuning::placeButtons() {
  // The dialog grows with its extra controls: the buttons go below the lowest one.
  int bottom = presets_->geometry().bottom();
  for (const QWidget* widget : extra_)
    bottom = std::max(bottom, widget->geometry().bottom());
  const int width = buttons_->sizeHint().width();
  // Example: a lowest bottom of 200 puts the buttons at top 220 and makes the dialog 220 + 28 + 12
  // = 260 high, with the buttons right-aligned 12 px from the edge.
  const int top = bottom + kButtonGap;
  buttons_->setGeometry(kTuningDialogWidth - kSideMargin - width, top, width, kButtonHeight);
  setFixedSize(kTuningDialogWidth, top + kButtonHeight + kBottomMargin);
}

}  // namespace kanata
