#pragma once
// The playback schedule rendered offline through the built-in synthesizer into a WAV file:
// what playing would sound like, as fast as the machine can compute it.

#include <cstdint>
#include <filesystem>

#include "core/result.h"
#include "midi/playback_schedule.h"

namespace kanata {

struct AudioRenderOptions {
  std::filesystem::path soundFont;  // empty: the preferred installed General MIDI SoundFont
  int32_t sampleRate = 44100;
};

// The rendering lasts until the schedule's end or its last message, whichever is later, so the
// notes still sounding at the last Tick are heard to their note-off.
int64_t renderedLengthMs(const PlaybackSchedule& schedule);

// Writes 16-bit stereo PCM. Each message takes effect at its millisecond, to the synthesizer's
// block of 64 samples. Writes nothing when it fails.
Result<Done> renderAudio(const PlaybackSchedule& schedule, const std::filesystem::path& wavPath,
                         const AudioRenderOptions& options = {});

}  // namespace kanata
