#pragma once
// Message 601 with the list of the notes the conversion left out. Choosing an entry scrolls the
// new track to it while the dialog stays open, so the user can look at each place in turn. Below
// the list, what each octave choice would have left out, to convert again with a better one.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "document/conversion_report.h"

class QListWidget;

namespace kanata {

class ConversionReportDialog : public QDialog {
 public:
  using ShowPlace = std::function<void(Tick pos)>;
  ConversionReportDialog(std::vector<LeftOutEntry> entries, ShowPlace showPlace,
                         const std::vector<std::string>& choiceLines = {},
                         QWidget* parent = nullptr);

  QListWidget* list() const { return list_; }

 private:
  std::vector<LeftOutEntry> entries_;
  ShowPlace showPlace_;
  QListWidget* list_ = nullptr;
};

}  // namespace kanata
