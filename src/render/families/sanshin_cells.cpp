/*
 * Plans how one sanshin item is written and which chord run its group stands in. planSanshinItem
 * turns the item's note, string, variant and technique into a sheet cell, a form and its extra
 * marks; the run decides between the large and narrow forms and sets the narrow width. SanshinRuns
 * is fed a track's groups in list order through next, keeping the last position and run handed
 * out. resumeAt rebuilds that state for a walk starting part way through the list.
 */
#include "render/families/sanshin_cells.h"

#include <algorithm>
#include <array>
#include <variant>

#include "core/timeline.h"
#include "render/kit/glyph_sheet_ids.h"

namespace kanata {
namespace {

constexpr int kRestColumn = 0;
constexpr int kFirstTechniqueColumn = 4;  // technique t (1 to 4) has its corner at t + 4
constexpr int kOpen = 5;                  // 開音
constexpr int kPressed = 6;               // 押下
constexpr int kPlucked = 7;               // 小弾
constexpr int kMaxRun = 3;

constexpr std::array<const char*, 5> kFingers{"", "１", "２", "３", "４"};
constexpr std::array<const char*, 4> kStrings{"", "Ⅰ", "Ⅱ", "Ⅲ"};

std::optional<int> markColumn(int technique) {
  if (technique < 1 || technique > 4) return std::nullopt;
  return technique + kFirstTechniqueColumn;
}

}  // namespace

const char* sanshinFingerText(int finger) {
  return finger >= 1 && finger <= 4 ? kFingers[static_cast<std::size_t>(finger)] : "";
}

const char* sanshinStringText(int string) {
  return string >= 1 && string <= 3 ? kStrings[static_cast<std::size_t>(string)] : "";
}

SanshinItemPlan planSanshinItem(const NoteItem& item, Tick pos, const SanshinRun& run) {
  SanshinItemPlan plan;
  const auto* sanshin = std::get_if<SanshinItem>(&item);
  if (sanshin == nullptr) return plan;
  plan.markColumn = markColumn(sanshin->technique);
  plan.open = sanshin->technique == kOpen;
  plan.finger = sanshin->finger >= 1 && sanshin->finger <= 4 ? sanshin->finger : 0;
  const bool inRun = run.follow > 0;
  // Alone or with one follower q is 4; with two followers it is 5.
  plan.widthDivisor = inRun ? run.follow + 3 : 4;
  if (sanshin->note == -1) {
    plan.form = SanshinForm::Rest;
    plan.column = kRestColumn;
    plan.row = kSanshinMarkRow;
    return plan;
  }
  // Wide arithmetic: a crafted variant or string must not overflow into a valid row.
  const int64_t row = int64_t{sanshin->variant} - 3 * int64_t{sanshin->string} + 9;
  // Values outside the sheet leave the form None, while the technique corner, 開音 and finger
  // already set stay in the plan.
  if (sanshin->note < 0 || sanshin->note >= kSanshinSheet.columns || row < 0 ||
      row >= kSanshinMarkRow) {
    return plan;
  }
  plan.column = sanshin->note;
  plan.row = static_cast<int>(row);
  const bool onGrid = pos % kTicksPerQuarter == 0;
  const bool small = sanshin->technique == kPressed || sanshin->technique == kPlucked;
  plan.form = onGrid && !inRun && !small ? SanshinForm::Upper : SanshinForm::Lower;
  plan.pressed = sanshin->technique == kPressed;
  if (sanshin->mark == 1 && sanshin->string >= 1 && sanshin->string <= 3) {
    plan.stringMark = sanshin->string;
  }
  return plan;
}

bool SanshinRuns::isOwnGroup(std::size_t index) const {
  const ScoreEvent& e = score_.events[index];
  return e.track == track_ && isNoteGroup(e.type);
}

int SanshinRuns::followers(std::size_t index) const {
  const Tick pos = score_.events[index].pos;
  int found = 0;
  // Stops at the first event at another position; other tracks' events there are passed over.
  for (std::size_t i = index + 1; i < score_.events.size() && found < kMaxRun - 1; ++i) {
    if (score_.events[i].pos != pos) break;
    if (isOwnGroup(i)) ++found;
  }
  return found;
}

SanshinRun SanshinRuns::next(std::size_t index) {
  const Tick pos = score_.events[index].pos;
  // Four own groups at one position get {2,0}, {2,1} and {2,2}; the fourth finds the run full and
  // starts afresh at {0,0}.
  if (pos_ == pos && last_.index < last_.follow) {
    last_.index += 1;
  } else {
    last_ = {followers(index), 0};
  }
  pos_ = pos;
  return last_;
}

void SanshinRuns::resumeAt(std::size_t end) {
  pos_.reset();
  last_ = {};
  // Events are in position order: only a run at the position of the first event walked can
  // reach past end.
  if (end == 0 || end >= score_.events.size()) return;
  const Tick pos = score_.events[end].pos;
  std::optional<std::size_t> last;
  int before = 0;
  for (std::size_t i = end; i > 0 && score_.events[i - 1].pos == pos; --i) {
    if (!isOwnGroup(i - 1)) continue;
    if (last)
      ++before;
    else
      last = i - 1;
  }
  if (!last) return;
  // Runs are cut into threes from their first group.
  const int index = before % kMaxRun;
  pos_ = pos;
  last_ = {std::min(kMaxRun - 1, index + followers(*last)), index};
}

}  // namespace kanata
