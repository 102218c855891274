#pragma once
// A 16-bit PCM WAV file of a length known up front, so the header goes first and the samples
// stream after it: no seeking back, which lets a pipe or a device take the file too. Written
// through the safe writer, so a render that fails leaves an older file as it was.

#include <cstdint>
#include <filesystem>
#include <span>

#include "core/result.h"
#include "core/safe_file.h"

namespace kanata {

class WavFileWriter {
 public:
  // The header's 32-bit sizes limit what one file holds.
  static constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - 36;

  static Result<WavFileWriter> create(const std::filesystem::path& path, int32_t sampleRate,
                                      int32_t channels, uint64_t totalFrames);

  // Appends interleaved samples.
  Result<Done> write(std::span<const int16_t> samples);
  // Moves the file into place once every promised frame is written.
  Result<Done> finish();

 private:
  WavFileWriter(SafeFileWriter file, std::filesystem::path target, uint64_t promisedBytes);

  SafeFileWriter file_;
  std::filesystem::path target_;
  uint64_t promisedBytes_;
  uint64_t dataBytes_ = 0;
};

}  // namespace kanata
