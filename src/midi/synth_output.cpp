/*
 * Opens the built-in synthesizer as a MidiOutput. openSynthOutput chooses a SoundFont, builds a
 * FluidEngine with it loaded, applies a requested audio driver, starts that driver and hands the
 * engine to a SynthOutput, which forwards each message through sendToFluid. A failing step returns
 * a null output with the problem kind and a text for the user, splitting SoundFont trouble from a
 * missing audio output.
 */
#include "midi/synth_output.h"

#include <utility>

#include "core/bilingual.h"
#include "midi/synth_output_fluid.h"
#include "midi/synth_output_soundfont.h"

namespace kanata {

namespace {
constexpr Bilingual kNoDriver{"「{}」という音声ドライバーはありません",
                              "there is no audio driver named \"{}\""};
constexpr Bilingual kNoAudioDevice{"音声を出力する装置がありません", "no audio device"};
}  // namespace

namespace {

class SynthOutput final : public MidiOutput {
 public:
  explicit SynthOutput(FluidEngine engine) : engine_(std::move(engine)) {}

  // FluidSynth's calls lock the synthesizer themselves, so any thread may send.
  void send(const MidiShortMessage& message) override { sendToFluid(*engine_.synth, message); }
  std::string name() const override { return "synth"; }

 private:
  FluidEngine engine_;
};

}  // namespace

SynthOpening openSynthOutput(const SynthOptions& options) {
  auto soundFont = chooseSoundFont(options.soundFont);
  if (!soundFont) return {nullptr, SynthProblem::SoundFont, soundFont.failure().detail};
  auto engine = makeFluidEngine(soundFont.value(), kSynthSampleRate);
  if (!engine) return {nullptr, SynthProblem::SoundFont, engine.failure().detail};

  // The name goes into the settings before the driver is created, since new_fluid_audio_driver
  // reads them.
  if (!options.audioDriver.empty() &&
      fluid_settings_setstr(engine->settings.get(), "audio.driver", options.audioDriver.c_str()) ==
          FLUID_FAILED) {
    return {nullptr, SynthProblem::NoAudioDevice, fillText(kNoDriver, {options.audioDriver})};
  }
  engine->audio.reset(new_fluid_audio_driver(engine->settings.get(), engine->synth.get()));
  if (!engine->audio) return {nullptr, SynthProblem::NoAudioDevice, std::string(kNoAudioDevice)};
  // The output takes the whole engine, which frees the audio driver before the synthesizer it
  // pulls from.
  return {std::make_unique<SynthOutput>(std::move(engine.value())), SynthProblem::None, {}};
}

}  // namespace kanata
