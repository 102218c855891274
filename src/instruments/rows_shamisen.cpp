// Shamisen rows: the three strings' 25 positions merged by pitch, highest first, so that a
// written form sits next to the other strings' forms of the same sound. The labels follow the
// track's notation style.

#include <span>
#include <string>
#include <string_view>

#include "instruments/pitch_names.h"
#include "instruments/rows_builders.h"
#include "instruments/tuning_tables.h"

namespace kanata::rows {

namespace {

constexpr int32_t kPositions = 25;  // values 0..24 on every string
constexpr std::string_view kStringNames[4] = {"", "一の糸", "二の糸", "三の糸"};

// 家庭式譜: one cycle of names per octave, by string.
constexpr std::string_view kKateiSan[12] = {"1", "2", "3", "4",  "4#", "5",
                                            "6", "7", "8", "8#", "9",  "×"};
constexpr std::string_view kKateiKanji[12] = {"一", "二", "三", "四",  "四#", "五",
                                              "六", "七", "八", "八#", "九",  "十"};
constexpr std::string_view kOctaveDot = "･";

std::string repeated(std::string_view text, int32_t times) {
  std::string out;
  for (int32_t i = 0; i < times; ++i)
    out += text;
  return out;
}

std::string kateiName(int32_t string, int32_t value) {
  const auto degree = static_cast<std::size_t>(value % 12);
  std::string name;
  if (string == 3) {
    name = kKateiSan[degree];
  } else {
    if (string == 1) name = "ｲ";
    name += kKateiKanji[degree];
  }
  return name + repeated(kOctaveDot, value / 12);
}

// d is the pitch above the open 一の糸. The dots keep counting octaves past d = 36, which the
// higher tunings reach on 三の糸 (一下り: d up to 38).
std::string kenseikaiName(int32_t d) {
  // The open 一の糸 is the 7 below the first octave.
  if (d == 0) return std::string(kOctaveDot) + std::string(kenseikaiDigit(0));
  const int32_t degree = (d - 1) % 12 + 1;
  return std::string(kenseikaiDigit(degree)) + std::string(kenseikaiAccidental(degree)) +
         repeated(kOctaveDot, (d - 1) / 12);
}

std::string positionName(int32_t style, int32_t string, int32_t value, int32_t interval) {
  switch (style) {
    case 1:
      return kateiName(string, value);
    case 2:
    case 3:
      return kenseikaiName(value + interval);
    default:
      return std::string(bunkaPositionName(value));
  }
}

}  // namespace

std::vector<Row> shamisenRows(int32_t style, int32_t preset) {
  const std::span<const int32_t> intervals = shamisenIntervals(preset);
  if (intervals.size() != 3) return {};
  // Indexed by string number.
  const int32_t interval[4] = {0, intervals[0], intervals[1], intervals[2]};
  const int32_t top = interval[3];
  std::vector<Row> rows;
  // Level k sounds top + 24 − k above the open 一の糸; 一の糸 runs on past its last position
  // into the rest, comment and tie rows.
  for (int32_t k = 0; k <= top + kPositions + 2; ++k) {
    bool levelStarted = false;
    for (int32_t string = 3; string >= 1; --string) {
      const int32_t p = interval[string] - top + k;
      if (p >= 0 && p < kPositions) {
        Row row;
        row.type = levelStarted ? RowType::BandContinue : RowType::BandStart;
        row.value = kPositions - 1 - p;
        row.stringNo = string;
        row.label = std::string(kStringNames[string]) + " " +
                    positionName(style, string, row.value, interval[string]);
        rows.push_back(std::move(row));
        levelStarted = true;
      } else if (string == 1 && p >= kPositions) {
        Row row = p == kPositions       ? restRow()
                  : p == kPositions + 1 ? symbolRow(kCommentLabel, EventType::Text)
                                        : symbolRow(kTieLabel, EventType::Tie);
        row.stringNo = 1;
        rows.push_back(std::move(row));
      }
    }
  }
  return rows;
}

}  // namespace kanata::rows
