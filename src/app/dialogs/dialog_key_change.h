#pragma once
// The transposition dialog (371, "譜面の移調"): which track to move and by how many semitones.

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QWidget;

namespace kanata {

inline constexpr int32_t kTransposeStepCount = 10;  // "-5" … "-1", "+1" … "+5"

// The semitones of step list index i: i − 5 below 5, i − 4 from 5 on (there is no 0); 0 for an
// index outside the list.
int32_t transposeSteps(int32_t stepIndex);

struct KeyChangeValues {
  std::vector<std::string> tracks;  // the track names in order
  int32_t track = 0;
  int32_t stepIndex = 5;  // "+1"
  int32_t steps() const { return transposeSteps(stepIndex); }
  bool operator==(const KeyChangeValues&) const = default;
};

class CkanataDialogKeyChange : public QDialog {
 public:
  explicit CkanataDialogKeyChange(const KeyChangeValues& values, QWidget* parent = nullptr);

  // The chosen track and step after OK; the values given otherwise.
  const KeyChangeValues& values() const { return values_; }
  void accept() override;

 private:
  KeyChangeValues values_;
  QComboBox* tracks_ = nullptr;
  QComboBox* steps_ = nullptr;
};

}  // namespace kanata
