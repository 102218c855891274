#pragma once
// What a sanshin note item is written as, whatever the surface: the position character large
// (upper part of the sheet) on the quarter grid and small (lower part) between quarters, in
// chord runs and for 押下 and 小弾, with its technique corner, 開音, 押下, finger and string
// number; and the chord runs, groups of one track starting at one position written side by
// side.

#include <cstddef>
#include <optional>

#include "core/score.h"

namespace kanata {

enum class SanshinForm {
  None,   // nothing to write (a value outside the sheet, or an item of another layout)
  Rest,   // "○"
  Upper,  // the 30-px position character
  Lower,  // the narrow position character
};

// A chord run: this group's place in it (k) and how many groups follow its first (U, 0 when the
// group stands alone).
struct SanshinRun {
  int follow = 0;  // U: 0, 1 or 2
  int index = 0;   // k: 0, 1 or 2
  bool operator==(const SanshinRun&) const = default;
};

struct SanshinItemPlan {
  SanshinForm form = SanshinForm::None;
  int column = 0;                 // the note; for a rest the rest mark's column in the mark row
  int row = 0;                    // variant − 3 × string + 9; the mark row for a rest
  std::optional<int> markColumn;  // techniques 1 to 4: their corner in the mark row
  int widthDivisor = 4;           // q: a lower cell is 100 / q px wide on screen
  bool open = false;              // 開音: "Ｖ" after the character
  bool pressed = false;           // 押下: two lines under the character
  int finger = 0;                 // 1 to 4 written as "１" to "４"; 0 none
  int stringMark = 0;             // 1 to 3 written as "Ⅰ" to "Ⅲ"; 0 none
};

// The plan of one item of a group at pos within run.
SanshinItemPlan planSanshinItem(const NoteItem& item, Tick pos, const SanshinRun& run);

// The finger and string-number texts.
const char* sanshinFingerText(int finger);
const char* sanshinStringText(int string);

// Hands out the chord runs of a track's note groups in list order. The groups of one track at
// one position make runs of up to three, the first counting the others.
class SanshinRuns {
 public:
  SanshinRuns(const Score& score, int track) : score_(score), track_(track) {}

  // The run of the note group at index; groups must be given in list order, or after resumeAt.
  SanshinRun next(std::size_t index);
  // Brings the state to where the groups before end would have left it.
  void resumeAt(std::size_t end);

 private:
  bool isOwnGroup(std::size_t index) const;
  // How many of this track's note groups after index start at its position, at most two.
  int followers(std::size_t index) const;

  const Score& score_;
  int track_;
  std::optional<Tick> pos_;
  SanshinRun last_;
};

}  // namespace kanata
