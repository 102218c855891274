#pragma once
// Standard MIDI File export: what playback sounds, written as data. A format-1 file of 96 ticks
// a quarter note: a conductor track with the time signatures and every tempo point, then one
// track chunk per score track on the track's channel, repeats unrolled, notes at full length.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/result.h"
#include "core/score.h"

namespace kanata {

inline constexpr int32_t kSmfTicksPerQuarter = 96;
inline constexpr int32_t kSmfTicksPerTick = 12;
// A delta time has at most four bytes of seven bits. With every time in the file below this,
// every delta fits: about 22 million Ticks, over two weeks of music at tempo 120.
inline constexpr int64_t kMaxSmfTime = 0x0FFFFFFF;
// Events in all tracks, about 32 MB of file; a crafted score (a repeat played two billion
// times) is refused here rather than filling memory.
inline constexpr std::size_t kMaxSmfEvents = std::size_t{1} << 22;

// The file's bytes. pitchBend is the MidiPitchBend setting: off, shamisen slides are struck
// as notes of their own and koto presses and releases are left out. Fails, with the reason in
// the detail, when the piece is too long or too large for a file.
Result<std::string> writeSmfBytes(const Score& score, bool pitchBend);

// Writes the file whole or not at all (an existing file stays as it was on failure); a file that
// cannot be created or written is a failure that names it and says why.
Result<Done> saveSmfFile(const std::filesystem::path& path, const Score& score, bool pitchBend);

}  // namespace kanata
