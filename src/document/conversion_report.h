#pragma once
// The notes a conversion left out, as the user reads them: where each is (measure and beat),
// how the source wrote it, and why the target cannot write it. The window lists them after
// message 601 and scrolls the new track to the one chosen; kanata-cli convert prints them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/score.h"
#include "instruments/convert.h"

namespace kanata {

struct LeftOutEntry {
  Tick pos = 0;         // the event's place, the same on the new track
  int32_t measure = 0;  // numbered as the ruler shows them, from 0
  int32_t beat = 1;     // counted from 1 within the measure
  std::string written;  // the source note's written form: its row's label in the grid
  LeftOutReason reason = LeftOutReason::NoPitch;
  bool operator==(const LeftOutEntry&) const = default;
};

// The entries of a conversion of score's sourceTrack, read from the score the conversion ran
// on (before its events were merged), in list order.
std::vector<LeftOutEntry> conversionReport(const Score& score, int32_t sourceTrack,
                                           const std::vector<LeftOutNote>& leftOut);

std::string_view leftOutReasonText(LeftOutReason reason);
// One line of the list: "3小節 2拍目　ツ　音域外".
std::string leftOutLine(const LeftOutEntry& entry);

}  // namespace kanata
