#pragma once
// The time-signature dialog (5, "拍子の設定"): numerator and denominator as list indices.

#include <QDialog>
#include <cstdint>

class QComboBox;
class QWidget;

namespace kanata {

inline constexpr int32_t kBeatNumeratorCount = 32;   // "1" … "32"
inline constexpr int32_t kBeatDenominatorCount = 6;  // "1", "2", "4", "8", "16", "32"

struct BeatDialogValues {
  int32_t numeratorIndex = 3;    // numerator − 1
  int32_t denominatorIndex = 2;  // denominator = 2 to the power of the index

  // 0 for an index the lists do not have (a signature from a file the dialog cannot offer).
  int32_t numerator() const;
  int32_t denominator() const;
  // The indices of a signature; -1 for a part the lists cannot show.
  static BeatDialogValues fromSignature(int32_t numerator, int32_t denominator);
  bool operator==(const BeatDialogValues&) const = default;
};

class CkanataDialogBeat : public QDialog {
 public:
  explicit CkanataDialogBeat(const BeatDialogValues& values = {}, QWidget* parent = nullptr);

  // The chosen values after OK; the values given otherwise.
  const BeatDialogValues& values() const { return values_; }
  void accept() override;

 private:
  BeatDialogValues values_;
  QComboBox* numerator_ = nullptr;
  QComboBox* denominator_ = nullptr;
};

}  // namespace kanata
