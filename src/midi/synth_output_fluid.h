#pragma once
// FluidSynth's handles, each freed by its own function, and what the live synthesizer and the
// offline renderer share. Only the sources of this folder include it.

#include <fluidsynth.h>

#include <filesystem>
#include <memory>

#include "core/result.h"
#include "midi/playback_schedule.h"

namespace kanata {

struct FluidSettingsDeleter {
  void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct FluidSynthDeleter {
  void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};
struct FluidAudioDriverDeleter {
  void operator()(fluid_audio_driver_t* driver) const { delete_fluid_audio_driver(driver); }
};
using FluidSettingsHandle = std::unique_ptr<fluid_settings_t, FluidSettingsDeleter>;
using FluidSynthHandle = std::unique_ptr<fluid_synth_t, FluidSynthDeleter>;
using FluidAudioDriverHandle = std::unique_ptr<fluid_audio_driver_t, FluidAudioDriverDeleter>;

// A synthesizer with a SoundFont loaded. Members are freed in reverse order, so the audio
// driver (when there is one) goes before the synthesizer it pulls from, and that before its
// settings.
struct FluidEngine {
  FluidSettingsHandle settings;
  FluidSynthHandle synth;
  FluidAudioDriverHandle audio;
};

inline constexpr double kSynthSampleRate = 44100.0;

// A synthesizer at sampleRate with soundFont loaded, no audio driver yet. Fails with a message
// naming the file when FluidSynth cannot read it.
Result<FluidEngine> makeFluidEngine(const std::filesystem::path& soundFont, double sampleRate);

// Plays one channel message on the synthesizer.
void sendToFluid(fluid_synth_t& synth, const MidiShortMessage& message);

}  // namespace kanata
