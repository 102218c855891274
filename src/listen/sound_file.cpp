/*
 * Opens a sound file through libsndfile, refusing files it cannot read, channel counts outside
 * 1..64 and recordings over the length limit, then reads it a block at a time, averaging each
 * frame's channels into one mono sample. analyseSoundFile drives that loop, pushing each mono
 * block into a FrameAnalyser made for the file's rate. Because a read of 0 means either the end or
 * an error, it checks for a read error only after the loop, and lets the analyser finish only when
 * there was none.
 */
#include "listen/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <string>

#include "core/string_table.h"

namespace kanata::listen {

namespace {

struct SndClose {
  void operator()(SNDFILE* f) const { sf_close(f); }
};

constexpr std::size_t kBlockFrames = 8192;

}  // namespace

// Holds the libsndfile handle so that the header names no library type; the handle closes when the
// reader goes.
struct SoundReader::File {
  std::unique_ptr<SNDFILE, SndClose> handle;
};

Result<std::unique_ptr<SoundReader>> SoundReader::open(const std::filesystem::path& path) {
  SF_INFO info{};
  auto file = std::make_unique<File>();
  file->handle.reset(sf_open(path.c_str(), SFM_READ, &info));
  std::string name = path.string();
  if (!file->handle) return Failure{kStrListenUnreadableSound, name + ": " + sf_strerror(nullptr)};
  if (info.channels < 1 || info.channels > 64)
    return Failure{kStrListenUnreadableSound, name + ": " + std::to_string(info.channels)};
  // The length is counted in whole seconds by integer division: at 44100 Hz, 635040000 frames make
  // 14400 s, exactly 4 h, and pass, while one second more is refused. A rate of 0 skips the check.
  if (info.samplerate > 0 && info.frames / info.samplerate > kMaxPerformanceSeconds)
    return Failure{kStrListenUnreadableSound,
                   name + ": longer than " + std::to_string(kMaxPerformanceSeconds / 60) + " min"};
  return std::unique_ptr<SoundReader>(
      new SoundReader(std::move(file), info.samplerate, info.channels, std::move(name)));
}

SoundReader::SoundReader(std::unique_ptr<File> file, int32_t rate, int32_t channels,
                         std::string name)
    : file_(std::move(file)), rate_(rate), channels_(channels), name_(std::move(name)) {}

SoundReader::~SoundReader() = default;

std::size_t SoundReader::read(std::span<float> out) {
  const auto channels = static_cast<std::size_t>(channels_);
  // Each call reads at most one block of frames, however large out is, and got never exceeds want,
  // so out always has room. A frame's mono sample is the mean of its channels: stereo 0.5 and −0.5
  // gives 0.
  const std::size_t want = std::min(out.size(), kBlockFrames);
  block_.resize(want * channels);
  const sf_count_t got =
      sf_readf_float(file_->handle.get(), block_.data(), static_cast<sf_count_t>(want));
  if (got <= 0) return 0;
  for (std::size_t f = 0; f < static_cast<std::size_t>(got); ++f) {
    float sum = 0;
    for (std::size_t c = 0; c < channels; ++c)
      sum += block_[f * channels + c];
    out[f] = sum / static_cast<float>(channels);
  }
  return static_cast<std::size_t>(got);
}

bool SoundReader::failed() const {
  return sf_error(file_->handle.get()) != SF_ERR_NO_ERROR;
}

Failure SoundReader::failure() const {
  return Failure{kStrListenUnreadableSound, name_ + ": " + sf_strerror(file_->handle.get())};
}

Result<std::vector<PitchFrame>> analyseSoundFile(const std::filesystem::path& path) {
  auto reader = SoundReader::open(path);
  if (!reader) return reader.failure();
  SoundReader& sound = *reader.value();
  auto analyser = FrameAnalyser::create(sound.rate());
  if (!analyser) return analyser.failure();

  std::vector<PitchFrame> frames;
  std::vector<float> mono(kBlockFrames);
  while (const std::size_t got = sound.read(mono))
    analyser.value()->push(std::span<const float>(mono.data(), got), frames);
  if (sound.failed()) return sound.failure();
  analyser.value()->finish(frames);
  return frames;
}

}  // namespace kanata::listen
