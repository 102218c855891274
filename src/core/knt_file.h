#pragma once
// Score files on disk, and the built-in template a new score starts from.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/knt_reader.h"
#include "core/result.h"

namespace kanata {

// Larger files are refused before they are read into memory; a score of 300,000 events is
// about 10 MB.
inline constexpr std::uintmax_t kMaxKntFileBytes = 256u << 20;

// The template as stored: CR LF lines, an empty "#ver," (read as the running program's).
std::string_view kntTemplateText();
// The template read; it always reads.
LoadedScore readKntTemplate(const FileVersion& programVersion);

// Reads a score file. Fails with string 609 for a folder (the detail is its path, which the
// message names), with string 126 for anything else that does not read.
Result<LoadedScore> loadKntFile(const std::filesystem::path& path,
                                const FileVersion& programVersion);

// Saved through writeFileSafely: a failed save leaves the old file as it was.
Result<Done> saveKntFile(const std::filesystem::path& path, const Score& score,
                         int32_t currentTrack, const FileVersion& programVersion);

}  // namespace kanata
