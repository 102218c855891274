// Sanshin (工工四) rows: the three strings merged by sounding pitch under the track's tuning,
// each position with every written form the notation has for it.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "instruments/pitch.h"
#include "instruments/rows_builders.h"

namespace kanata::rows {

namespace {

using Forms = std::array<std::string_view, 3>;  // altIndex 0, 1, 2; empty = none

// One fret position on one string. forms holds up to three written forms, and every one that is
// not empty becomes its own row with that altIndex.
struct Position {
  int32_t value;  // semitones above the open string
  Forms forms;
};

// Each string from its highest position down to the open string.
constexpr Position kMijin[] = {
    {24, {"点イ工"}},
    {23, {"点イ尺#", "点イ尺"}},
    {22, {"点イ尺", "点イ尺♭"}},
    {21, {"イ九"}},
    {20, {"イ八#"}},
    {19, {"イ八"}},
    {18, {"イ七#", "イ七"}},
    {17, {"イ七"}},
    {16, {"イ六"}},
    {15, {"イ五#"}},
    {14, {"イ五"}},
    {13, {"イ工#"}},
    {12, {"イ工"}},
    {11, {"イ尺#", "イ尺"}},
    {10, {"イ尺", "イ尺♭"}},
    {9, {"九", "下八"}},
    {8, {"八#"}},
    {7, {"八"}},
    {6, {"七#", "七"}},
    {5, {"七"}},
    {4, {"六"}},
    {3, {"五#"}},
    {2, {"五"}},
    {1, {"工#"}},
    {0, {"工"}},
};

// 20 positions, 19 down to 0, like kUjin. kMijin has 25, from 24 down to 0.
constexpr Position kNakajin[] = {
    {19, {"イ工"}},
    {18, {"イ尺#", "イ尺"}},
    {17, {"イ尺", "イ中#"}},
    {16, {"イ中"}},
    {15, {"イ上#", "ロ八#"}},
    {14, {"イ上", "ロ八"}},
    {13, {"イ四#", "ロ七#"}},
    {12, {"イ四", "ロ七"}},
    {11, {"イ老", "ロ六"}},
    {10, {"ロ五#"}},
    {9, {"ロ五"}},
    {8, {"下尺#"}},
    {7, {"下尺"}},
    {6, {"尺#", "尺"}},
    {5, {"尺", "尺♭", "中#"}},
    {4, {"中"}},
    {3, {"上#"}},
    {2, {"上"}},
    {1, {"四#"}},
    {0, {"四"}},
};

constexpr Position kUjin[] = {
    {19, {"イ上"}},
    {18, {"イ四#", "イ下老#", "イ下老"}},
    {17, {"イ四", "イ下老", "イ老"}},
    {16, {"イ老", "ロ六"}},
    {15, {"イ乙#", "ロ五#"}},
    {14, {"イ乙", "ロ五"}},
    {13, {"イ合#"}},
    {12, {"イ合"}},
    {11, {"ロ尺#", "ロ尺"}},
    {10, {"ロ尺", "ロ尺♭", "ロ中#"}},
    {9, {"ロ中"}},
    {8, {"ロ上#"}},
    {7, {"ロ上"}},
    {6, {"下老#", "下老"}},
    {5, {"下老", "老"}},
    {4, {"老"}},
    {3, {"乙#"}},
    {2, {"乙"}},
    {1, {"合#"}},
    {0, {"合"}},
};

struct SanshinString {
  int32_t stringNo;
  std::string_view name;
  std::span<const Position> positions;
};

// In the order that wins a tie in pitch.
constexpr SanshinString kStrings[] = {
    {3, "女絃", kMijin},
    {2, "中絃", kNakajin},
    {1, "男絃", kUjin},
};

}  // namespace

// A three-way merge. Each round compares the current position of every string and takes the one
// that sounds highest. The strict > keeps the earlier string in kStrings on a tie, so 女絃 comes
// before 中絃 and 中絃 before 男絃. The merge stops when every string is used up.
std::vector<Row> sanshinRows(int32_t preset) {
  // The order depends on the intervals only, so the base is left at 0.
  TuningEntry tuning;
  tuning.preset = preset;
  // One read index per string into its positions, all starting at 0.
  std::array<std::size_t, std::size(kStrings)> cursor{};
  std::optional<int32_t> previousPitch;
  std::vector<Row> rows;
  for (;;) {
    std::optional<std::size_t> best;
    int32_t bestPitch = 0;
    for (std::size_t i = 0; i < std::size(kStrings); ++i) {
      if (cursor[i] >= kStrings[i].positions.size()) continue;
      const std::optional<int32_t> pitch = notePitch(
          tuning, kKindSanshin, kStrings[i].positions[cursor[i]].value, kStrings[i].stringNo, 0);
      // A position with no pitch is skipped without advancing its cursor, so that string's
      // remaining positions are never reached.
      if (!pitch) continue;
      if (!best || *pitch > bestPitch) {
        best = i;
        bestPitch = *pitch;
      }
    }
    if (!best) break;
    const SanshinString& string = kStrings[*best];
    const Position& position = string.positions[cursor[*best]++];
    for (int32_t alt = 0; alt < static_cast<int32_t>(position.forms.size()); ++alt) {
      if (position.forms[alt].empty()) continue;
      Row row;
      // Only a position's first form starts a band, and only when its pitch differs from the
      // previous pick's. Further forms, and the same pitch on a later string, continue the band.
      // The first pick starts one, because previousPitch is still empty.
      row.type = alt > 0 || previousPitch == bestPitch ? RowType::BandContinue : RowType::BandStart;
      row.value = position.value;
      row.label = std::string(string.name) + " " + std::string(position.forms[alt]);
      row.altIndex = alt;
      row.stringNo = string.stringNo;
      rows.push_back(std::move(row));
    }
    previousPitch = bestPitch;
  }
  // The rest, comment and tie rows are copied out of the list and given string 1, the string that
  // moveSanshin gives transposed rests.
  for (Row row : {restRow(), symbolRow(kCommentLabel, EventType::Text),
                  symbolRow(kTieLabel, EventType::Tie)}) {
    row.stringNo = 1;
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace kanata::rows
