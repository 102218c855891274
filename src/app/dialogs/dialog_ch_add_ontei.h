#pragma once
// The lyrics-pitch dialog (365, "譜面の追加（歌詞の音程）"), opened when the new track is a
// lyrics-pitch track: the notation it is shown in and the instrument it sounds with.

#include <QDialog>
#include <cstdint>

class QComboBox;
class QWidget;

namespace kanata {

struct LyricsPitchAddValues {
  int32_t subKind = 2;   // TrackSubKind 2..4: list index + 2
  int32_t playKind = 0;  // TrackPlayKind 0..3: list index
  bool operator==(const LyricsPitchAddValues&) const = default;
};

class CkanataDialogChAddOntei : public QDialog {
 public:
  explicit CkanataDialogChAddOntei(const LyricsPitchAddValues& values = {},
                                   QWidget* parent = nullptr);

  // The choices after OK; the values given otherwise.
  const LyricsPitchAddValues& values() const { return values_; }
  void accept() override;

 private:
  LyricsPitchAddValues values_;
  QComboBox* notation_ = nullptr;
  QComboBox* play_ = nullptr;
};

}  // namespace kanata
