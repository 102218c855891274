#pragma once
// The compressed MusicXML container (.mxl): a zip archive whose META-INF/container.xml names the
// score file. Reading is bounded: every entry read must claim and inflate to at most
// kMaxXmlBytes, compress no more than kMaxMxlRatio to one, and the archive's names may not
// leave it (".." or an absolute path).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/result.h"

namespace kanata {

inline constexpr uint64_t kMaxMxlRatio = 200;
inline constexpr std::string_view kMxlMimeType = "application/vnd.recordare.musicxml";

// Whether bytes begin as a zip archive does.
bool looksLikeZip(std::span<const uint8_t> bytes);

// The text of the score file the container names. Fails with string 600.
Result<std::string> readMxlScore(std::span<const uint8_t> bytes);

// A container holding the score as scoreName: "mimetype" first and stored, then
// META-INF/container.xml and the score, compressed.
Result<std::string> writeMxlContainer(std::string_view scoreXml, std::string_view scoreName);

}  // namespace kanata
