#pragma once
// Reading score files (".knt"): a magic line, tagged header lines and one section per list of
// the score, one record per comma-separated line.

#include <cstdint>
#include <span>
#include <string_view>

#include "core/file_version.h"
#include "core/result.h"
#include "core/score.h"

namespace kanata {

inline constexpr std::string_view kKntMagicLine = "#kanata utamichi";

// Times in a score file must stay this small so that pixel arithmetic (12 × pos + len at most)
// stays inside 32 bits; larger values make the file unreadable.
inline constexpr Tick kMaxFileTick = 80'000'000;

struct LoadedScore {
  Score score;
  int32_t currentTrack = 0;  // "#lastedit", 0 when it names no track
  FileVersion fileVersion;   // the version the file was written by
};

// True when one of the first three lines is exactly the magic line.
bool hasKntMagicLine(std::span<const std::string_view> lines);

// Reads decoded (UTF-8) file text. Every failure carries string 126 and a detail naming the line;
// no partial score is returned.
Result<LoadedScore> readKntText(std::string_view text, const FileVersion& programVersion);

// Reads raw code-page-932 file bytes.
Result<LoadedScore> readKntBytes(std::string_view bytes, const FileVersion& programVersion);

}  // namespace kanata
