/*
 * Turns the FileVersion text into a five-number stamp. workspaceNeedsReset then compares the
 * stored stamp, the running stamp and the reset flag to decide whether the saved workspace is
 * dropped.
 */
#include "app/shell/version_stamp.h"

#include <charconv>

#include "kanata/version.h"

namespace kanata {

namespace {

// The leading digits as a number, 0 when there are none (as the C library reads "12x" or "x").
int32_t leadingDecimal(std::string_view text) {
  int32_t value = 0;
  // from_chars leaves value at 0 when the text starts with no digit; "12x" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

int32_t stageNumber(std::string_view text) {
  if (text == "a") return 1;
  if (text == "b") return 2;
  if (text == "r") return 3;
  return 0;
}

}  // namespace

VersionStamp parseVersionStamp(std::string_view text) {
  VersionStamp stamp{};
  for (std::size_t part = 0; part < stamp.size(); ++part) {
    const std::size_t dot = text.find('.');
    const std::string_view piece = text.substr(0, dot);
    if (piece.empty()) break;
    // Index 3 holds the release stage rather than a number.
    stamp[part] = part == 3 ? stageNumber(piece) : leadingDecimal(piece);
    if (dot == std::string_view::npos) break;
    // For example, "2.4" stops after two parts and gives {2, 4, 0, 0, 0}.
    text.remove_prefix(dot + 1);
  }
  return stamp;
}

VersionStamp runningVersionStamp() {
  return parseVersionStamp(version::kFileVersion);
}

bool workspaceNeedsReset(const VersionStamp& stored, const VersionStamp& running, int32_t reset) {
  // Any entry that differs counts, whichever way, and so does a reset flag of exactly 1.
  return stored[0] == kNoStoredVersion || stored != running || reset == 1;
}

}  // namespace kanata
