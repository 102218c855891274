/*
 * Writes the 44-byte header with its final sizes when the file is created, then takes interleaved
 * 16-bit samples, written little-endian and counted against the promised byte total. finish
 * commits the file only when that count matches exactly, so a render that comes up short or runs
 * long is refused instead of leaving a header that disagrees with its data.
 */
#include "midi/audio_render_wav.h"

#include <string>
#include <utility>
#include <vector>

#include "core/bilingual.h"

namespace kanata {

namespace {
constexpr Bilingual kTooLongForWav{"WAVファイルには長すぎます: {}", "too long for a WAV file: {}"};
constexpr Bilingual kMoreSamples{"ヘッダーに書いたより多くの標本があります: {}",
                                 "more samples than the header promises: {}"};
constexpr Bilingual kFewerSamples{"ヘッダーに書いたより少ない標本しかありません: {}",
                                  "fewer samples than the header promises: {}"};
}  // namespace

namespace fs = std::filesystem;

namespace {

constexpr int kBytesPerSample = 2;
constexpr std::size_t kHeaderBytes = 44;

// Low byte first, as WAV stores every number, whatever the host's byte order.
void put16(std::string& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

void put32(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::string header(int32_t sampleRate, int32_t channels, uint32_t dataBytes) {
  std::string out;
  out.reserve(kHeaderBytes);
  out += "RIFF";
  // The RIFF size counts everything after its own eight bytes: the 36 header bytes that follow,
  // plus the data. kMaxDataBytes keeps this sum within 32 bits.
  put32(out, dataBytes + 36);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // integer PCM
  put16(out, static_cast<uint16_t>(channels));
  put32(out, static_cast<uint32_t>(sampleRate));
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
  put32(out, static_cast<uint32_t>(sampleRate * channels * kBytesPerSample));
  put16(out, static_cast<uint16_t>(channels * kBytesPerSample));
  put16(out, 8 * kBytesPerSample);
  out += "data";
  put32(out, dataBytes);
  return out;
}

}  // namespace

WavFileWriter::WavFileWriter(SafeFileWriter file, fs::path target, uint64_t promisedBytes)
    : file_(std::move(file)), target_(std::move(target)), promisedBytes_(promisedBytes) {}

Result<WavFileWriter> WavFileWriter::create(const fs::path& path, int32_t sampleRate,
                                            int32_t channels, uint64_t totalFrames) {
  const uint64_t frameBytes = uint64_t{static_cast<uint32_t>(channels)} * kBytesPerSample;
  // Checked before multiplying, so totalFrames × frameBytes cannot overflow; zero channels are
  // refused here as well.
  if (frameBytes == 0 || totalFrames > kMaxDataBytes / frameBytes)
    return Failure{0, fillText(kTooLongForWav, {path.string()})};
  const uint64_t dataBytes = totalFrames * frameBytes;
  auto file = SafeFileWriter::open(path);
  if (!file) return file.failure();
  WavFileWriter writer(std::move(file).value(), path, dataBytes);
  auto written = writer.file_.write(header(sampleRate, channels, static_cast<uint32_t>(dataBytes)));
  if (!written) return written.failure();
  return writer;
}

Result<Done> WavFileWriter::write(std::span<const int16_t> samples) {
  const uint64_t bytes = uint64_t{samples.size()} * kBytesPerSample;
  if (dataBytes_ + bytes > promisedBytes_)
    return Failure{0, fillText(kMoreSamples, {target_.string()})};
  std::string out;
  out.reserve(bytes);
  for (const int16_t sample : samples)
    put16(out, static_cast<uint16_t>(sample));
  auto written = file_.write(out);
  if (!written) return written;
  dataBytes_ += bytes;
  return Done{};
}

Result<Done> WavFileWriter::finish() {
  if (dataBytes_ != promisedBytes_) return Failure{0, fillText(kFewerSamples, {target_.string()})};
  return file_.commit();
}

}  // namespace kanata
