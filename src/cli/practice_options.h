#pragma once
// The practice options of play and render-audio: --from TICK, --to TICK, --loop N and
// --speed PERCENT, read into the playback schedule's options.

#include <cstddef>
#include <ostream>
#include <span>
#include <string_view>

#include "midi/playback_schedule.h"

namespace kanata::cli {

enum class OptionRead {
  NotPractice,  // args[i] is some other argument
  Read,         // args[i] and its value were read; i is on the value
  Bad,          // a practice option with a missing or wrong value, said on err
};

// Reads args[i] when it is a practice option. minLoops is 0 where --loop 0 (until stopped)
// makes sense, 1 elsewhere.
OptionRead readPracticeOption(std::string_view command, std::span<const std::string_view> args,
                              std::size_t& i, PlaybackOptions& options, int32_t minLoops,
                              std::ostream& err);

// After all options: --to must lie after --from. False (said on err) when it does not.
bool checkPracticeRange(std::string_view command, const PlaybackOptions& options,
                        std::ostream& err);

}  // namespace kanata::cli
