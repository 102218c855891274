/*
 * Checks the sample rate, and that the whole rendering fits in one WAV file, before opening
 * anything. It then builds a FluidSynth engine on the chosen SoundFont and a WAV writer promised
 * the exact frame count. Walking the schedule's MIDI actions in order, it renders audio up to each
 * action's frame and only then sends the message, so each message sounds from its own time.
 * Finally it renders the tail to the end, and the writer's finish commits the file.
 */
#include "midi/audio_render.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/bilingual.h"
#include "midi/audio_render_wav.h"
#include "midi/synth_output_fluid.h"
#include "midi/synth_output_soundfont.h"

namespace kanata {

namespace {
constexpr Bilingual kBadRate{"標本化周波数は 8000 から 192000 です（{} ではありません）",
                             "the sample rate must be 8000 to 192000, not {}"};
constexpr Bilingual kTooLongForWav{"譜面の長さが {} 分あり、WAVファイルには長すぎます",
                                   "the score lasts {} minutes, too long for a WAV file"};
}  // namespace

namespace {

constexpr int32_t kChannels = 2;
constexpr int64_t kBlockFrames = 4096;

// Negative times count as 0; at 44100 Hz, 1500 ms is frame 66150.
int64_t frameAt(int64_t ms, int32_t sampleRate) {
  return std::max<int64_t>(ms, 0) * sampleRate / 1000;
}

}  // namespace

int64_t renderedLengthMs(const PlaybackSchedule& schedule) {
  int64_t length = std::max<int64_t>(schedule.endMs, 0);
  for (const ScheduleAction& action : schedule.actions) {
    if (action.kind == ScheduleActionKind::Midi) length = std::max(length, action.timeMs);
  }
  return length;
}

Result<Done> renderAudio(const PlaybackSchedule& schedule, const std::filesystem::path& wavPath,
                         const AudioRenderOptions& options) {
  if (options.sampleRate < 8000 || options.sampleRate > 192000)
    return Failure{0, fillText(kBadRate, {std::to_string(options.sampleRate)})};
  const int64_t totalFrames = frameAt(renderedLengthMs(schedule), options.sampleRate);
  const uint64_t bytesPerFrame = kChannels * sizeof(int16_t);
  // Each stereo frame takes four bytes, so at 44100 Hz the limit falls at about 6 h 45 min.
  if (static_cast<uint64_t>(totalFrames) > WavFileWriter::kMaxDataBytes / bytesPerFrame) {
    return Failure{0,
                   fillText(kTooLongForWav, {std::to_string(renderedLengthMs(schedule) / 60000)})};
  }

  auto soundFont = chooseSoundFont(options.soundFont);
  if (!soundFont) return soundFont.failure();
  auto engine = makeFluidEngine(soundFont.value(), options.sampleRate);
  if (!engine) return engine.failure();
  auto writer = WavFileWriter::create(wavPath, options.sampleRate, kChannels,
                                      static_cast<uint64_t>(totalFrames));
  if (!writer) return writer.failure();

  fluid_synth_t& synth = *engine->synth;
  std::vector<int16_t> block(kBlockFrames * kChannels);
  int64_t rendered = 0;
  // Renders from where the last call stopped up to frame, at most 4096 frames per pass, and stops
  // at the first failed write. A frame already passed renders nothing, so an action that comes out
  // of time order is sent at once.
  const auto renderUntil = [&](int64_t frame) -> Result<Done> {
    while (rendered < frame) {
      const auto frames = static_cast<int>(std::min(kBlockFrames, frame - rendered));
      // Left and right interleaved in one buffer: offsets 0 and 1, both stepping by 2.
      fluid_synth_write_s16(&synth, frames, block.data(), 0, kChannels, block.data(), 1, kChannels);
      auto written =
          writer->write(std::span(block.data(), static_cast<std::size_t>(frames) * kChannels));
      if (!written) return written;
      rendered += frames;
    }
    return Done{};
  };

  for (const ScheduleAction& action : schedule.actions) {
    if (action.kind != ScheduleActionKind::Midi) continue;
    auto done = renderUntil(std::min(frameAt(action.timeMs, options.sampleRate), totalFrames));
    if (!done) return done;
    sendToFluid(synth, action.midi);
  }
  auto done = renderUntil(totalFrames);
  if (!done) return done;
  return writer->finish();
}

}  // namespace kanata
