#pragma once
// Which MIDI channel a track plays on. Track slot i plays on channel i, except that slots from 9
// on move up by one: channel 9 is the General MIDI percussion channel and would turn every
// instrument into drums. Fifteen slots fill the other fifteen channels exactly.

#include <cstdint>
#include <optional>

namespace kanata {

struct ChannelMap {
  static constexpr int32_t kSlotCount = 15;
  static constexpr int32_t kPercussionChannel = 9;

  // nullopt for a slot outside 0..14: no channel is left for it.
  static constexpr std::optional<uint8_t> channelOf(int32_t slot) {
    if (slot < 0 || slot >= kSlotCount) return std::nullopt;
    return static_cast<uint8_t>(slot < kPercussionChannel ? slot : slot + 1);
  }
};

}  // namespace kanata
