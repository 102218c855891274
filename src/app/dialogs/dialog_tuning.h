#pragma once
// The tuning dialog ("調律の設定"): a window over TuningDialogModel. It lays out the model's
// controls at the model's rectangles, hands every list change to the model and rebuilds the
// extra controls when the model says so.

#include <QDialog>
#include <cstdint>
#include <vector>

#include "instruments/tuning_dialog_model.h"

class QComboBox;
class QDialogButtonBox;
class QWidget;

namespace kanata {

class CkanataDialogTuning : public QDialog {
 public:
  // `model` is set up for the kind and, when an existing entry is edited, filled with it.
  explicit CkanataDialogTuning(TuningDialogModel model, QWidget* parent = nullptr);

  // The model as the user left it after OK; as given otherwise. The caller writes it into the
  // entry with TuningDialogModel::apply.
  const TuningDialogModel& result() const { return accepted_ ? edited_ : given_; }
  void accept() override;

 private:
  void buildExtraControls();
  void listChanged(int32_t id, int index);
  void placeButtons();

  TuningDialogModel given_;
  TuningDialogModel edited_;
  bool accepted_ = false;
  QComboBox* presets_ = nullptr;
  std::vector<QWidget*> extra_;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace kanata
