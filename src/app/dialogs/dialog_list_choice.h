#pragma once
// A dialog that offers one list of the caller's entries and hands back the chosen index: the
// conversion dialog and the two MIDI-import dialogs are of this shape.

#include <QDialog>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QWidget;

namespace kanata {

struct ListChoiceValues {
  std::vector<std::string> items;
  int32_t selected = 0;  // an index the list does not have shows no entry and comes back as is
  bool operator==(const ListChoiceValues&) const = default;
};

class ListChoiceDialog : public QDialog {
 public:
  // The chosen index after OK; the values given otherwise.
  const ListChoiceValues& values() const { return values_; }
  void accept() override;

 protected:
  ListChoiceDialog(int32_t resource, std::string_view caption, std::string_view prompt,
                   const ListChoiceValues& values, QWidget* parent);

 private:
  ListChoiceValues values_;
  QComboBox* list_ = nullptr;
};

}  // namespace kanata
