/*
 * Converts file versions between the five-field struct and their dotted text, and keeps the
 * running program's version, parsed once from the generated constants. Parsing gives back the
 * caller's program version for an empty text and nullopt for any shape it cannot read.
 */
#include "core/file_version.h"

#include <array>

#include "core/text_split.h"
#include "kanata/version.h"

namespace kanata {

std::string formatFileVersion(const FileVersion& v) {
  // Stage 1 writes "a", stage 2 writes "b", and every other value writes "r", including the 0 of a
  // default FileVersion. So {2,4,4,0,1} and {2,4,4,3,1} print the same text.
  const char* stage = v.stage == 1 ? "a" : v.stage == 2 ? "b" : "r";
  return std::to_string(v.major) + '.' + std::to_string(v.minor) + '.' + std::to_string(v.build) +
         '.' + stage + '.' + std::to_string(v.revision);
}

std::optional<FileVersion> parseFileVersion(std::string_view text,
                                            const FileVersion& programVersion) {
  if (text.empty()) return programVersion;
  std::array<std::string_view, 5> parts;
  std::size_t count = 0;
  forEachPiece(text, '.', [&](std::string_view part) {
    // After an empty part no more parts are taken, and parts past the fifth are dropped. For
    // example, "2.4..r.1" keeps "2", "4" and "" only.
    if (count < parts.size() && (count == 0 || !parts[count - 1].empty())) parts[count++] = part;
  });
  if (count > 0 && parts[count - 1].empty()) --count;  // an empty part ends the version

  const auto number = [](std::string_view s) { return clampToInt32(parseDecimal(s)); };
  FileVersion v;
  // Two- and three-part versions keep stage 3 and revision 0, because only the five-part case
  // overwrites them.
  v.stage = 3;
  // The cases fall through: five parts set stage and revision, then build, then major and minor.
  // One part or four parts return nullopt; "7." trims to one part, so it fails too.
  switch (count) {
    case 5:
      if (parts[3] == "a") {
        v.stage = 1;
      } else if (parts[3] == "b") {
        v.stage = 2;
      } else if (parts[3] == "r") {
        v.stage = 3;
      } else {
        return std::nullopt;
      }
      v.revision = number(parts[4]);
      [[fallthrough]];
    case 3:
      v.build = number(parts[2]);
      [[fallthrough]];
    case 2:
      v.major = number(parts[0]);
      v.minor = number(parts[1]);
      return v;
    default:
      return std::nullopt;
  }
}

const FileVersion& programFileVersion() {
  // A function-local static is initialised on the first call only. Passing FileVersion{} means
  // that an empty or unreadable constant gives an all-zero version.
  static const FileVersion version = [] {
    auto parsed = parseFileVersion(version::kFileVersion, FileVersion{});
    return parsed.value_or(FileVersion{});
  }();
  return version;
}

}  // namespace kanata
