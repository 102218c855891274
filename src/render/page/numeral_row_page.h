#pragma once
// The pages of the numeral families (the shinobue, the taishogoto and the shamisen's 文化譜):
// rows 150 px tall (the 文化譜 220) at 8 px a Tick, 128 Ticks at most, stacked down the page; in
// each row the tuning, signature and tempo texts along the top, the measure lines and repeat
// bars across the notes' line, and the notes written as on screen.

#include <optional>

#include "render/families/numeral_marks.h"
#include "render/page/page_content.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

// What one numeral family writes differently on its rows.
struct NumeralRowForm {
  int thickness = 150;           // of a row, px
  int centre = 80;               // the notes' line, px from the row's top
  int lineReach = 30;            // measure lines and repeat bars: centre ± reach
  int lyricY = 10;               // lyric lines from centre + lyricY + 20 (L − r)
  bool tuning = false;           // tuning labels (with PrintTuning)
  bool tuningAlways = false;     // the labels whatever PrintTuning says
  bool tallerWithTempo = false;  // rows 20 px taller when tempo texts are printed
  int half = 15;                 // half a cell: the chord step and the tie's height
  int commentY = -40;            // comments at (x, centre + commentY)
  // Comments no higher than centre + commentY and below the lowest lyric line, inside the row:
  // for a family whose marks fill the row's top (the shinobue's fingering charts).
  bool commentUnderLyrics = false;
  std::optional<int> breathTextY{};  // breath marks as "Ｖ" at (x, centre + y); none: not drawn
  bool lineAcross = false;           // one line along the notes' line, the whole row long
  bool stackChords = true;           // a group at the position of the one before stands half higher
  bool tupletBrackets = true;        // false: the family's group draws its own
  std::optional<TieArc> tie{};       // relative to the notes' line; none: above, by half
  // The family's note group on the line y.
  void (*drawGroup)(Canvas&, const ScoreEvent&, int y, const NumeralBand&,
                    const AppSettings&) = nullptr;
  // The family's lines along the whole row (none: no lines), drawn before the texts.
  void (*drawLines)(Canvas&, int centre, int left, int right) = nullptr;
  // The family's tie from x, w px long (none: the shared arc above the notes).
  void (*drawTie)(Canvas&, const ScoreEvent&, int64_t x, int64_t w, int centre) = nullptr;
};

class NumeralRowPage final : public PageContent {
 public:
  explicit NumeralRowPage(const NumeralRowForm& form) : form_(form) {}

  PageFrame frame(const Score& score, int track, const AppSettings& settings) const override;
  void drawBand(Canvas& canvas, const Score& score, int track, const AppSettings& settings,
                const Rect& window) const override;

 private:
  NumeralRowForm form_;
};

}  // namespace kanata
