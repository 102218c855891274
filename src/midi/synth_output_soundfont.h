#pragma once
// Which General MIDI SoundFont the built-in synthesizer and the audio renderer load.

#include <filesystem>
#include <span>
#include <vector>

#include "core/result.h"

namespace kanata {

// The installed General MIDI SoundFonts in the order they are preferred: the fuller FluidR3_GM
// when it is installed, else the small TimGM6mb that the project's dependencies always bring.
std::vector<std::filesystem::path> defaultSoundFontCandidates();

// requested when given (it must exist), else the first candidate that exists. The failure says
// which files were looked for.
Result<std::filesystem::path> chooseSoundFont(const std::filesystem::path& requested,
                                              std::span<const std::filesystem::path> candidates);
Result<std::filesystem::path> chooseSoundFont(const std::filesystem::path& requested);

}  // namespace kanata
