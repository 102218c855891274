#include "midi/audio_render_wav.h"

#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace kanata {

namespace fs = std::filesystem;

namespace {

constexpr int kBytesPerSample = 2;
constexpr std::size_t kHeaderBytes = 44;

void put16(std::vector<char>& out, uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

void put32(std::vector<char>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void putTag(std::vector<char>& out, const char (&tag)[5]) {
  out.insert(out.end(), tag, tag + 4);
}

}  // namespace

WavFileWriter::WavFileWriter(fs::path target, fs::path partial, int32_t sampleRate,
                             int32_t channels)
    : target_(std::move(target)),
      partial_(std::move(partial)),
      sampleRate_(sampleRate),
      channels_(channels) {}

Result<std::unique_ptr<WavFileWriter>> WavFileWriter::create(const fs::path& path,
                                                             int32_t sampleRate, int32_t channels) {
  fs::path partial = path;
  partial += ".part";
  std::unique_ptr<WavFileWriter> writer(new WavFileWriter(path, partial, sampleRate, channels));
  writer->file_.open(partial, std::ios::binary | std::ios::trunc);
  if (!writer->file_) return Failure{0, "cannot write " + path.string()};
  auto header = writer->writeHeader();
  if (!header) return header.failure();
  return writer;
}

WavFileWriter::~WavFileWriter() {
  if (finished_) return;
  file_.close();
  std::error_code ec;
  fs::remove(partial_, ec);
}

Result<Done> WavFileWriter::writeHeader() {
  const auto data = static_cast<uint32_t>(dataBytes_);
  std::vector<char> header;
  header.reserve(kHeaderBytes);
  putTag(header, "RIFF");
  put32(header, data + 36);
  putTag(header, "WAVE");
  putTag(header, "fmt ");
  put32(header, 16);
  put16(header, 1);  // integer PCM
  put16(header, static_cast<uint16_t>(channels_));
  put32(header, static_cast<uint32_t>(sampleRate_));
  put32(header, static_cast<uint32_t>(sampleRate_ * channels_ * kBytesPerSample));
  put16(header, static_cast<uint16_t>(channels_ * kBytesPerSample));
  put16(header, 8 * kBytesPerSample);
  putTag(header, "data");
  put32(header, data);
  file_.seekp(0);
  file_.write(header.data(), static_cast<std::streamsize>(header.size()));
  if (!file_) return Failure{0, "cannot write " + target_.string()};
  return Done{};
}

Result<Done> WavFileWriter::write(std::span<const int16_t> samples) {
  const uint64_t bytes = uint64_t{samples.size()} * kBytesPerSample;
  if (dataBytes_ + bytes > kMaxDataBytes)
    return Failure{0, "too long for a WAV file: " + target_.string()};
  std::vector<char> out;
  out.reserve(bytes);
  for (const int16_t sample : samples)
    put16(out, static_cast<uint16_t>(sample));
  file_.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!file_) return Failure{0, "cannot write " + target_.string()};
  dataBytes_ += bytes;
  return Done{};
}

Result<Done> WavFileWriter::finish() {
  auto header = writeHeader();
  if (!header) return header.failure();
  file_.close();
  if (!file_) return Failure{0, "cannot write " + target_.string()};
  std::error_code ec;
  fs::rename(partial_, target_, ec);
  if (ec) return Failure{0, "cannot write " + target_.string() + ": " + ec.message()};
  finished_ = true;
  return Done{};
}

}  // namespace kanata
