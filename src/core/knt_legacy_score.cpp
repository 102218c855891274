// Score lines of older files, rewritten step by step into the current layout before they are read.

#include <cstdlib>
#include <optional>
#include <utility>

#include "core/knt_legacy.h"
#include "core/text_split.h"

namespace kanata::legacy {

namespace {

using Item = LegacyItem;

// Field 3 is also the item count that LineFields reads. A nonzero value marks a note line, and a
// line with three or fewer fields is never one.
bool isNoteLine2x(const LineFields& line) {
  return line.size() > 3 && line.number(3) != 0;
}

}  // namespace

bool rewriteScoreLine2x(LineFields& line, const Track& track, const FileVersion& version) {
  // Each step below tests its own version, so an older file passes through every later step in
  // turn. For example, a 2.0.0.a.2 sanshin line is renumbered and then widened.
  if (!(version < kV2_4_0_r_1)) return false;
  bool changed = false;
  if (track.kind == kKindLyrics) {
    if (version < kV2_0_2_r_1) {
      // Lyric lines used to carry the syllable in field 6.
      const std::string lyric = line.text(6);
      // text(6) throws Unreadable when the line has fewer than seven fields. The new line keeps
      // fields 0 and 1 and puts the syllable third.
      line = LineFields(std::vector<std::string_view>{line.text(0), line.text(1), lyric});
      return true;
    }
    return false;
  }
  const bool noteLine = isNoteLine2x(line);
  if (noteLine && track.kind == kKindNarimono) {
    if (version < kV2_0_0_a_2) {
      line.setNumber(1, line.number(1) + 8);
      line.rewriteItems([](Item item) {
        const int64_t drum = itemValue(item, 0);
        const int64_t stroke = itemValue(item, 1);
        // For drums 5 and 6, strokes above 4 move up by one, so 5 becomes 6.
        if ((drum == 5 || drum == 6) && stroke > 4) item[1] = std::to_string(stroke + 1);
        return item;
      });
      changed = true;
    }
    if (version < kV2_0_0_a_4) {
      line.rewriteItems([](Item item) {
        const int64_t drum = itemValue(item, 0);
        const int64_t s = itemValue(item, 1);
        if (drum == 3 || drum == 4) {
          // For drums 3 and 4, stroke 6 becomes 8 and stroke 10 becomes 14, while 1 and anything
          // above 10 stay.
          const int64_t shift = s >= 2 && s <= 4   ? 1
                                : s >= 5 && s <= 7 ? 2
                                : s >= 8 && s <= 9 ? 3
                                : s == 10          ? 4
                                                   : 0;
          item[1] = std::to_string(s + shift);
        }
        return item;
      });
      changed = true;
    }
    if (version < kV2_0_0_a_7) {
      line.rewriteItems([](Item item) {
        const int64_t drum = itemValue(item, 0);
        const int64_t stroke = itemValue(item, 1);
        if ((drum == 7 || drum == 8) && stroke >= 8 && stroke <= 10) {
          // Stroke 8 becomes drum 3 stroke 16, stroke 9 becomes drum 4 stroke 16, and stroke 10
          // becomes drum 4 stroke 17.
          item[0] = stroke == 8 ? "3" : "4";
          item[1] = stroke == 10 ? "17" : "16";
        }
        return item;
      });
      changed = true;
    }
  }
  if (noteLine && track.kind == kKindSanshin) {
    if (version < kV2_0_0_b_2) {
      // Renumbering must run before widening, because it reads the string at index 1 of the
      // three-value layout.
      line.rewriteItems(renumberSanshinItem);
      changed = true;
    }
    if (version < kV2_3_0_r_1) {
      line.rewriteItems(widenSanshinItem);
      changed = true;
    }
  }
  if (noteLine && track.kind == kKindTaishogoto && version < kV2_4_0_r_1) {
    line.rewriteItems(raiseTaishogotoItem);
    changed = true;
  }
  // A false result tells the caller that the line's fields were left unchanged.
  return changed;
}

}  // namespace kanata::legacy
