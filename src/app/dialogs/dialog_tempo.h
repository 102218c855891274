#pragma once
// The tempo dialog (337, "テンポの設定"): a tab for each tempo form, the normal page and the
// folk-song page; the tab in front when OK is pressed decides the form.

#include <QDialog>
#include <cstdint>

#include "core/score.h"

class QTabWidget;
class QWidget;

namespace kanata {

class CkanataDialogTempoNormal;
class CkanataDialogTempoFolksong;

struct TempoDialogValues {
  TempoForm form = TempoForm::Normal;
  int32_t tempo = 120;    // the normal page
  int32_t tempo1 = 120;   // the folk-song page: the tempo at the start of each measure …
  int32_t tempo2 = 120;   // … and from changeOffset Ticks into it
  int32_t numerator = 4;  // the signature the change offset is measured in (not edited)
  int32_t denominator = 4;
  int32_t changeOffset = 8;

  // Both pages show the entry's tempo1.
  static TempoDialogValues fromEntry(const TempoEntry& entry);
  // The entry the tempo commands take: tempo1 from the page of the chosen form (pos 0).
  TempoEntry toEntry() const;
  bool operator==(const TempoDialogValues&) const = default;
};

class CkanataDialogTempo : public QDialog {
 public:
  explicit CkanataDialogTempo(const TempoDialogValues& values = {}, QWidget* parent = nullptr);

  // The chosen values after OK (both pages read, the form from the tab in front); the values
  // given otherwise.
  const TempoDialogValues& values() const { return values_; }
  void accept() override;

 private:
  TempoDialogValues values_;
  QTabWidget* tabs_ = nullptr;
  CkanataDialogTempoNormal* normal_ = nullptr;
  CkanataDialogTempoFolksong* folksong_ = nullptr;
};

}  // namespace kanata
