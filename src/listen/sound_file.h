#pragma once
// A recorded performance read from a sound file (WAV, or anything else libsndfile reads), mixed
// down to mono and analysed as it is read, so a long file never sits in memory whole.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "core/result.h"
#include "listen/pitch_frames.h"

namespace kanata::listen {

// Longer recordings are refused rather than analysed for an hour.
inline constexpr int64_t kMaxPerformanceSeconds = 4 * 60 * 60;

// A sound file read a block at a time as mono samples at the file's own rate: for a whole
// analysis, and for the editor, which plays a file in as a microphone would.
class SoundReader {
 public:
  // Failure 620 with the library's reason when the file cannot be read as sound (missing, not
  // a sound file, broken), or is longer than kMaxPerformanceSeconds.
  static Result<std::unique_ptr<SoundReader>> open(const std::filesystem::path& path);
  ~SoundReader();
  SoundReader(const SoundReader&) = delete;
  SoundReader& operator=(const SoundReader&) = delete;

  int32_t rate() const { return rate_; }
  // Up to out.size() samples into out; how many. 0 at the end (or on a read error, which
  // failed() then tells).
  std::size_t read(std::span<float> out);
  bool failed() const;
  // The library's reason after a failed read, with the file's name.
  Failure failure() const;

 private:
  struct File;
  SoundReader(std::unique_ptr<File> file, int32_t rate, int32_t channels, std::string name);

  std::unique_ptr<File> file_;
  int32_t rate_ = 0;
  int32_t channels_ = 1;
  std::string name_;
  std::vector<float> block_;
};

// The whole file analysed; the failures of SoundReader::open, and 620 for a read that fails.
Result<std::vector<PitchFrame>> analyseSoundFile(const std::filesystem::path& path);

}  // namespace kanata::listen
