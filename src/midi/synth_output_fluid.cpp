#include "midi/synth_output_fluid.h"

#include "core/bilingual.h"
#include "midi/midi_output_quiet.h"

namespace kanata {

namespace {
constexpr Bilingual kNotSoundFont{"SoundFont のファイルではありません: {}",
                                  "not a SoundFont file: {}"};
constexpr Bilingual kNoSynth{"シンセサイザーを準備できませんでした",
                             "the synthesizer could not be set up"};
constexpr Bilingual kUnreadableSoundFont{"SoundFont を読み込めません: {}",
                                         "cannot read the SoundFont {}"};
}  // namespace

Result<FluidEngine> makeFluidEngine(const std::filesystem::path& soundFont, double sampleRate) {
  quietSoundLibraryDiagnostics();
  // Checked first: handed anything else, the DLS loader behind FluidSynth prints its own alarms.
  if (!fluid_is_soundfont(soundFont.string().c_str()))
    return Failure{0, fillText(kNotSoundFont, {soundFont.string()})};
  FluidEngine engine;
  engine.settings.reset(new_fluid_settings());
  if (!engine.settings) return Failure{0, std::string(kNoSynth)};
  fluid_settings_setnum(engine.settings.get(), "synth.sample-rate", sampleRate);
  // FluidSynth's default of 0.2 leaves a single melody about 23 dB below full scale; twice that
  // still leaves room for a full ensemble.
  fluid_settings_setnum(engine.settings.get(), "synth.gain", 0.4);
  engine.synth.reset(new_fluid_synth(engine.settings.get()));
  if (!engine.synth) return Failure{0, std::string(kNoSynth)};
  if (fluid_synth_sfload(engine.synth.get(), soundFont.string().c_str(), 1) == FLUID_FAILED)
    return Failure{0, fillText(kUnreadableSoundFont, {soundFont.string()})};
  return engine;
}

void sendToFluid(fluid_synth_t& synth, const MidiShortMessage& message) {
  const int channel = message.status & 0x0F;
  const int data1 = message.data1 & 0x7F;
  const int data2 = message.data2 & 0x7F;
  // FluidSynth answers FLUID_FAILED for harmless cases such as a note-off of a silent key.
  switch (message.status & 0xF0) {
    case 0x80:
      fluid_synth_noteoff(&synth, channel, data1);
      break;
    case 0x90:
      if (data2 == 0) {
        fluid_synth_noteoff(&synth, channel, data1);
      } else {
        fluid_synth_noteon(&synth, channel, data1, data2);
      }
      break;
    case 0xA0:
      fluid_synth_key_pressure(&synth, channel, data1, data2);
      break;
    case 0xB0:
      fluid_synth_cc(&synth, channel, data1, data2);
      break;
    case 0xC0:
      fluid_synth_program_change(&synth, channel, data1);
      break;
    case 0xD0:
      fluid_synth_channel_pressure(&synth, channel, data1);
      break;
    case 0xE0:
      fluid_synth_pitch_bend(&synth, channel, data1 | (data2 << 7));
      break;
    default:
      break;
  }
}

}  // namespace kanata
