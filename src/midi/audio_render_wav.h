#pragma once
// A 16-bit PCM WAV file, written beside its target and renamed into place once complete, so a
// render that fails leaves no partial file behind and an older file as it was.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>

#include "core/result.h"

namespace kanata {

class WavFileWriter {
 public:
  // The header's 32-bit sizes limit what one file holds.
  static constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - 36;

  static Result<std::unique_ptr<WavFileWriter>> create(const std::filesystem::path& path,
                                                       int32_t sampleRate, int32_t channels);
  // Removes the partial file unless finish() succeeded.
  ~WavFileWriter();
  WavFileWriter(const WavFileWriter&) = delete;
  WavFileWriter& operator=(const WavFileWriter&) = delete;

  // Appends interleaved samples.
  Result<Done> write(std::span<const int16_t> samples);
  // Fills in the header's sizes and moves the file into place.
  Result<Done> finish();

 private:
  WavFileWriter(std::filesystem::path target, std::filesystem::path partial, int32_t sampleRate,
                int32_t channels);
  Result<Done> writeHeader();

  std::filesystem::path target_;
  std::filesystem::path partial_;
  int32_t sampleRate_;
  int32_t channels_;
  uint64_t dataBytes_ = 0;
  std::ofstream file_;
  bool finished_ = false;
};

}  // namespace kanata
