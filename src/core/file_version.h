#pragma once
// The five-part version stamped into every score file ("2.4.4.r.1"): major, minor, build,
// stage (1 "a", 2 "b", 3 "r") and revision, compared field by field.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kanata {

struct FileVersion {
  int32_t major = 0;
  int32_t minor = 0;
  int32_t build = 0;
  int32_t stage = 0;
  int32_t revision = 0;

  auto operator<=>(const FileVersion&) const = default;
};

// Written as "%d.%d.%d.%s.%d"; a stage other than 1 or 2 is written "r".
std::string formatFileVersion(const FileVersion& version);

// Reads the value of a "#ver" line. Two parts are major.minor, three major.minor.build (both
// as release 3, revision 0), five all fields; parts after the fifth are ignored and an empty
// part ends the version early. An empty text means the running program's version. Four parts,
// no part at all or a stage that is not "a", "b" or "r" cannot be read.
std::optional<FileVersion> parseFileVersion(std::string_view text,
                                            const FileVersion& programVersion);

// The running program's own version, from the generated version constants.
const FileVersion& programFileVersion();

}  // namespace kanata
