#include "listen/sound_file.h"

#include <sndfile.h>

#include <memory>
#include <string>

#include "core/string_table.h"

namespace kanata::listen {

namespace {

struct SndClose {
  void operator()(SNDFILE* f) const { sf_close(f); }
};

constexpr sf_count_t kBlockFrames = 8192;

}  // namespace

Result<std::vector<PitchFrame>> analyseSoundFile(const std::filesystem::path& path) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndClose> file(sf_open(path.c_str(), SFM_READ, &info));
  const std::string name = path.string();
  if (!file) return Failure{kStrListenUnreadableSound, name + ": " + sf_strerror(nullptr)};
  if (info.channels < 1 || info.channels > 64)
    return Failure{kStrListenUnreadableSound, name + ": " + std::to_string(info.channels)};
  if (info.samplerate > 0 && info.frames / info.samplerate > kMaxPerformanceSeconds)
    return Failure{kStrListenUnreadableSound,
                   name + ": longer than " + std::to_string(kMaxPerformanceSeconds / 60) + " min"};
  auto analyser = FrameAnalyser::create(info.samplerate);
  if (!analyser) return analyser.failure();

  std::vector<PitchFrame> frames;
  const auto channels = static_cast<std::size_t>(info.channels);
  std::vector<float> block(static_cast<std::size_t>(kBlockFrames) * channels);
  std::vector<float> mono(static_cast<std::size_t>(kBlockFrames));
  for (;;) {
    const sf_count_t got = sf_readf_float(file.get(), block.data(), kBlockFrames);
    if (got <= 0) break;
    for (sf_count_t f = 0; f < got; ++f) {
      float sum = 0;
      for (std::size_t c = 0; c < channels; ++c)
        sum += block[static_cast<std::size_t>(f) * channels + c];
      mono[static_cast<std::size_t>(f)] = sum / static_cast<float>(channels);
    }
    analyser.value()->push(std::span<const float>(mono.data(), static_cast<std::size_t>(got)),
                           frames);
  }
  if (sf_error(file.get()) != SF_ERR_NO_ERROR)
    return Failure{kStrListenUnreadableSound, name + ": " + sf_strerror(file.get())};
  analyser.value()->finish(frames);
  return frames;
}

}  // namespace kanata::listen
