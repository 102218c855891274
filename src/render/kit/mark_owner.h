#pragma once
// Who a drawing call belongs to, so a check of the drawing can tell marks that must keep clear
// of each other from marks drawn together on purpose (a kana and its register mark).

#include <cstdint>

namespace kanata {

enum class MarkRole : uint8_t {
  Unowned,    // nothing said: each glyph and text is a mark of its own, lines are not checked
  Ground,     // grid, staff, measure and repeat lines and the boxes behind labels: meant to be
              // crossed
  Note,       // a note group's own marks
  Text,       // comments, syllables, labels
  Connector,  // ties, tuplet brackets, breath marks: they lie near notes but must not cross
              // another group's marks
};

struct MarkOwner {
  MarkRole role = MarkRole::Unowned;
  int64_t event = -1;  // the event's index in the score's list, −1 for none
  bool operator==(const MarkOwner&) const = default;
};

}  // namespace kanata
