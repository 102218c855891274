#pragma once
// The 家庭式譜 screen strip as the koto lays out its own: two lines with quarter and half-quarter
// ticks, glyph boxes 24 px wide along the group, groups at one position stacked 16 px higher
// each, the item drawn just before deciding the substitutes, and the koto's rests and
// continuation marks (a line on a lyrics-pitch track).

#include <cstddef>
#include <optional>

#include "core/score.h"
#include "render/families/shamisen_kateishiki.h"
#include "render/kit/glyph_sheet.h"
#include "render/strip/strip_decorations.h"

namespace kanata {

class KateishikiPainter final : public StripNoteGroupPainter {
 public:
  // reachRight: how far right of its end a group's ink may go (the decorations' reach).
  KateishikiPainter(const Score& score, int track, const GlyphSheet& sheet, int reachRight);

  void paintGroup(Canvas& canvas, const StripNoteGroup& group) override;
  // The item before and the stacking come straight from the groups before end.
  bool resumeAt(std::size_t end) override;
  void paintGround(Canvas& canvas, const BeatSpans& spans, int centre,
                   const StripCull& cull) override;
  bool paintTie(Canvas& canvas, const ScoreEvent& tie, int centre) override;

 private:
  const Score& score_;
  int track_;
  bool lyricsPitch_;
  Tick extent_;
  int reachRight_;
  KotoMarkStyle marks_;
  std::optional<KateishikiPrevious> previous_;
  std::optional<Tick> lastPosition_;
  int stacked_ = 0;  // groups already drawn at lastPosition_
};

}  // namespace kanata
