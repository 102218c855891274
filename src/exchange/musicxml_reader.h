#pragma once
// Reading a MusicXML score (score-partwise, versions 3.1 and 4.0, uncompressed or in the .mxl
// container) into the importer's model at sounding pitch. The reader keeps every note of every
// voice with its voice; the import plan chooses what to keep.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "core/result.h"
#include "exchange/musicxml_model.h"

namespace kanata {

// Notes in all parts together and parts per score past which a file is refused rather than read.
inline constexpr std::size_t kMaxMusicXmlNotes = std::size_t{2} << 20;
inline constexpr std::size_t kMaxMusicXmlParts = 1000;
// Voices a part may have (real parts use up to four a staff).
inline constexpr std::size_t kMaxMusicXmlVoices = 64;

// Fails with string 600 and the reason in the detail: not XML, not score-partwise, a broken or
// unsafe container, a bound passed, or a time past the last Tick a score can hold.
Result<MusicXmlScore> readMusicXml(std::span<const uint8_t> bytes);

// The file's bytes; fails with string 600 when it cannot be read or is larger than the bound.
Result<std::vector<uint8_t>> loadMusicXmlFile(const std::filesystem::path& path);

}  // namespace kanata
