#pragma once
// Score files written by earlier versions: their track lines, kind numbers and score lines are
// rewritten into the current layout while the file is read. Used by the reader only.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_version.h"
#include "core/score.h"

namespace kanata::legacy {

// A line the reader cannot take; the reader turns it into the unreadable-file message.
struct Unreadable {
  std::string detail;
  std::size_t line = 0;  // the file line, when known
};
[[noreturn]] void fail(std::string what);

// The range checks every layout's values pass, the current one's and the older ones' alike, so
// that a file that reads also saves and reads back.
int32_t checkedInt32(int64_t value);
Tick checkedTime(int64_t value);

inline constexpr FileVersion kV1_20{1, 20, 0, 0, 0};
inline constexpr FileVersion kV1_30{1, 30, 0, 0, 0};
inline constexpr FileVersion kV1_42{1, 42, 0, 0, 0};
inline constexpr FileVersion kV1_80{1, 80, 0, 0, 0};
inline constexpr FileVersion kV1_81{1, 81, 0, 0, 0};
inline constexpr FileVersion kV1_82{1, 82, 0, 0, 0};
inline constexpr FileVersion kV1_90{1, 90, 0, 0, 0};
inline constexpr FileVersion kV1_91{1, 91, 0, 0, 0};
inline constexpr FileVersion kV2_0{2, 0, 0, 0, 0};
inline constexpr FileVersion kV2_0_0_a_2{2, 0, 0, 1, 2};
inline constexpr FileVersion kV2_0_0_a_4{2, 0, 0, 1, 4};
inline constexpr FileVersion kV2_0_0_a_7{2, 0, 0, 1, 7};
inline constexpr FileVersion kV2_0_0_a_8{2, 0, 0, 1, 8};
inline constexpr FileVersion kV2_0_0_b_2{2, 0, 0, 2, 2};
inline constexpr FileVersion kV2_0_2_r_1{2, 0, 2, 3, 1};
inline constexpr FileVersion kV2_1{2, 1, 0, 0, 0};
inline constexpr FileVersion kV2_2{2, 2, 0, 0, 0};
inline constexpr FileVersion kV2_2_2_r_1{2, 2, 2, 3, 1};
inline constexpr FileVersion kV2_3{2, 3, 0, 0, 0};
inline constexpr FileVersion kV2_3_0_r_1{2, 3, 0, 3, 1};
inline constexpr FileVersion kV2_4_0_r_1{2, 4, 0, 3, 1};

// The fields of one line as owned texts, so that rewrites can change, add and drop them.
class LineFields {
 public:
  explicit LineFields(std::span<const std::string_view> fields);

  std::size_t size() const { return texts_.size(); }
  // A field the line does not have makes the file unreadable.
  int64_t number(std::size_t index) const;
  const std::string& text(std::size_t index) const;
  void setNumber(std::size_t index, int64_t value);
  void setText(std::size_t index, std::string value);

  // The values after the four leading fields, cut into |count| items of equal width (0 when
  // the line holds no such values).
  std::size_t itemCount() const;
  std::size_t itemWidth() const;
  // Replaces every item by what rewrite makes of it; rewrite gets the item's fields and returns
  // the new ones.
  void rewriteItems(
      const std::function<std::vector<std::string>(std::vector<std::string>)>& rewrite);

  // Views into the owned texts, valid until the next change.
  std::vector<std::string_view> views() const;

 private:
  std::vector<std::string> texts_;
};

// Item helpers shared by the rewrites of both eras.
using LegacyItem = std::vector<std::string>;
int64_t itemValue(const LegacyItem& item, std::size_t index);
// Sanshin note numbers of files before 2.0.0.b.2 skipped positions that have names today.
LegacyItem renumberSanshinItem(LegacyItem item);
// Sanshin items before 2.3.0.r.1 held note, string and technique only.
LegacyItem widenSanshinItem(const LegacyItem& item);
// Taishogoto notes before 2.4.0.r.1 were counted from a lower first row.
LegacyItem raiseTaishogotoItem(LegacyItem item);

// A track line of a 1.x file: the track and, for files before 1.91, its tuning at Tick 0.
struct LegacyTrack {
  Track track;
  bool hasTuning = false;
  TuningEntry tuning;  // track field left for the caller
};
LegacyTrack readTrackLine1x(std::span<const std::string_view> fields, const FileVersion& version);

// Kind renumbering of 2.0 and 2.1 files, and the narimono style of files before 2.0.0.a.8.
void upgradeTrack(Track& track, const FileVersion& version);

// Rewrites a score line of a 2.x file into the current layout. False when nothing applied.
bool rewriteScoreLine2x(LineFields& line, const Track& track, const FileVersion& version);

// The score section of a 1.x file: repeat marks become repeat entries, every other line is
// rewritten and handed to readEvent in the current layout.
// firstLine is the file line number of lines[0], for messages.
void readScoreSection1x(std::vector<std::string> lines, std::size_t firstLine,
                        const FileVersion& version, Score& score,
                        const std::function<void(std::span<const std::string_view>)>& readEvent);

}  // namespace kanata::legacy
