#pragma once
// A recorded performance read from a sound file (WAV, or anything else libsndfile reads), mixed
// down to mono and analysed as it is read, so a long file never sits in memory whole.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/result.h"
#include "listen/pitch_frames.h"

namespace kanata::listen {

// Longer recordings are refused rather than analysed for an hour.
inline constexpr int64_t kMaxPerformanceSeconds = 4 * 60 * 60;

// Failure 620 with the library's reason when the file cannot be read as sound (missing, not a
// sound file, broken), or is longer than kMaxPerformanceSeconds.
Result<std::vector<PitchFrame>> analyseSoundFile(const std::filesystem::path& path);

}  // namespace kanata::listen
