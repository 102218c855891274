/*
 * Picks the SoundFont file to load: a requested path is used only when it names a regular file,
 * otherwise the first existing default candidate wins. When none exists, the failure lists every
 * path tried.
 */
#include "midi/synth_output_soundfont.h"

#include <system_error>

#include "core/bilingual.h"

namespace kanata {

namespace {
constexpr Bilingual kSoundFontNotFound{"SoundFont が見つかりません: {}", "SoundFont not found: {}"};
constexpr Bilingual kNoSoundFont{
    "General MIDI の SoundFont がインストールされていません（探した場所: {}）",
    "no General MIDI SoundFont is installed (looked for {})"};
}  // namespace

namespace fs = std::filesystem;

std::vector<fs::path> defaultSoundFontCandidates() {
  return {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
}

Result<fs::path> chooseSoundFont(const fs::path& requested, std::span<const fs::path> candidates) {
  std::error_code ec;
  if (!requested.empty()) {
    // With an error code, a path that cannot be examined counts as not being a file rather than
    // throwing.
    if (fs::is_regular_file(requested, ec)) return requested;
    return Failure{0, fillText(kSoundFontNotFound, {requested.string()})};
  }
  std::string looked;
  for (const fs::path& candidate : candidates) {
    if (fs::is_regular_file(candidate, ec)) return candidate;
    // With both defaults missing, looked ends as the two paths joined by a comma and a space.
    looked += (looked.empty() ? "" : ", ") + candidate.string();
  }
  return Failure{0, fillText(kNoSoundFont, {looked})};
}

Result<fs::path> chooseSoundFont(const fs::path& requested) {
  return chooseSoundFont(requested, defaultSoundFontCandidates());
}

}  // namespace kanata
