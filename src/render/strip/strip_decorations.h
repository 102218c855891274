#pragma once
// What every screen strip carries whatever the instrument: beat and measure lines, tuning boxes,
// repeat signs, the lyric lines of the lyrics tracks, comments, breath marks, ties and tuplet
// brackets, drawn in one fixed order; and the one walk through the event list that hands each
// note group of the track to its family in between. A family gives its numbers and its note
// group painter; everything else here is shared.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/score.h"
#include "core/timeline.h"
#include "render/families/notation_renderer.h"
#include "render/kit/beat_spans.h"
#include "render/kit/canvas.h"

namespace kanata {

inline constexpr int kStripPxPerTick = kScreenPixelsPerTick;

// x of a Tick on screen, computed wide: far-off Ticks of a crafted file must not overflow.
constexpr int64_t stripX(int64_t tick) {
  return tick * kStripPxPerTick;
}
// A wide coordinate brought back into drawing range; real strips never come near the limit.
int clampPx(int64_t px);

// The horizontal reach of a window, for skipping work whose ink cannot touch it. It only has to
// be generous: the exact choice of calls is WindowedCanvas's.
class StripCull {
 public:
  explicit StripCull(const std::optional<Rect>& window);

  bool everything() const { return everything_; }
  // Whether ink lying within left..right (inclusive) may touch the window.
  bool mayTouch(int64_t left, int64_t right) const {
    return everything_ || (left < right_ && right >= left_);
  }
  // The window's left and right x, when not everything.
  int64_t left() const { return left_; }
  int64_t right() const { return right_; }
  // The Ticks whose x may touch the window, with room for pen widths.
  Tick firstTick() const;
  Tick lastTick() const;

 private:
  bool everything_ = true;
  int64_t left_ = 0;
  int64_t right_ = 0;
};

// Where a family's tuplet bracket sits: its top line relative to the group's centre line
// (c + k), and the number's origin relative to (bracket middle, top line).
struct TupletBracketPlacement {
  int top = -24;
  Point number{-2, -5};
};

// A tie's Bézier across the glyphs: its ends and its inner points relative to c.
struct TieArc {
  int ends = 0;
  int inner = 0;
};

// A stretch across the strip relative to c, top to bottom.
struct StripSpan {
  int top = -20;
  int bottom = 20;
};

// Where a family's repeat signs stand: the lines and 3-px bars span each staff, the dots (2 × 2)
// have their tops at the given heights inside both lines, the count is written at c + countY
// (none: c − screenGlyph / 2 − 25). All heights relative to c.
struct RepeatSignForm {
  std::array<StripSpan, 2> staves{{{-20, 20}}};
  int staffCount = 1;
  std::array<int, 4> dotTops{-5, 3};
  int dotCount = 2;
  std::optional<int> countY = std::nullopt;
};

// The numbers a family gives the shared decorations. The defaults are the common ones.
struct StripDecorationStyle {
  int screenGlyph = 30;
  bool measureLines = false;
  int measureHalf = 20;  // measure lines from c − measureHalf to c + measureHalf
  bool tuningBoxes = true;
  int tuningBoxWidth = 100;
  bool repeatSigns = true;
  bool breathMarks = true;
  // Set: a breath mark is the text "Ｖ" (small font) at (x, c + breathTextY), not a stroke.
  std::optional<int> breathTextY = std::nullopt;
  bool ties = true;
  // Set: the tie's arc at these heights; none: above the glyphs (c − screenGlyph / 2 − 5 and − 15).
  std::optional<TieArc> tieArc = std::nullopt;
  RepeatSignForm repeatForm{};
  bool tupletBrackets = true;
  int commentY = -50;  // comments at (x, c + commentY)
  int lyricY = 10;     // the nearest-to-bottom lyric line at c + lyricY + 20 × (L − r)
  TupletBracketPlacement tuplet{};
  // How far a note group's ink may reach left of its position and right of its end, in px; only
  // used to skip groups that cannot touch a window, so it errs on the wide side.
  int groupReachLeft = 64;
  int groupReachRight = 128;
};

// Which tracks are lyrics tracks, and how many lyrics tracks come before each track.
class LyricCensus {
 public:
  explicit LyricCensus(const Score& score);
  bool isLyricsTrack(int32_t track) const;
  // r: the lyrics tracks before track.
  int before(int32_t track) const;
  // L: all lyrics tracks.
  int total() const { return total_; }

 private:
  std::vector<int> before_;  // −1 for a track that is not a lyrics track
  int total_ = 0;
};

// The px run, inclusive, that the ink of one event may cover on a track's strip. It errs on the
// wide side, like StripDecorationStyle's reaches.
struct InkSpan {
  int64_t left = 0;
  int64_t right = 0;
};

// Where the calls drawDecoratedStrip makes for e on track's strip may reach (the family's own
// marks of a note group within the style's reaches); none when the strip draws nothing of e.
std::optional<InkSpan> eventInk(const ScoreEvent& e, int track, const LyricCensus& census,
                                const StripDecorationStyle& style);

// One note group of the strip's track as the walk hands it to the family.
struct StripNoteGroup {
  const ScoreEvent& event;
  std::size_t index = 0;  // in score.events
  int centre = 0;         // c
  int stack = 0;          // k: 0, or −screenGlyph / 2 when the previous group has its position
  bool visible = true;    // false: no ink of the group can touch the window
};

class StripNoteGroupPainter {
 public:
  virtual ~StripNoteGroupPainter() = default;
  // Called for the note groups of the track in list order, also for groups outside the window
  // (visible false), where a family only carries its running state on.
  virtual void paintGroup(Canvas& canvas, const StripNoteGroup& group) = 0;
  // With a window, the walk starts at the first event that can show, end, instead of the first
  // event; this is called once before any group is handed over. A family that can bring its
  // running state at once to where every group before end would have left it does so and
  // returns true. By default the walk hands it each group before end with visible false, so a
  // family whose paintGroup carries its state draws windows right without more.
  virtual bool resumeAt(std::size_t /*end*/) { return false; }
  // The family's own fixed lines (a staff, a line across), drawn once after the beat and
  // measure lines and before the tuning boxes.
  virtual void paintGround(Canvas& /*canvas*/, const BeatSpans& /*spans*/, int /*centre*/,
                           const StripCull& /*cull*/) {}
  // The family's own lines across the strip at places along it (a grid's walls, its own repeat
  // signs), drawn once after the ground as ruled lines: a glyph drawn later over one of them
  // stands on a white knock-out of its ink.
  virtual void paintRuled(Canvas& /*canvas*/, const BeatSpans& /*spans*/, int /*centre*/,
                          const StripCull& /*cull*/) {}
  // A tie of the track drawn the family's way; false leaves it to the shared arc.
  virtual bool paintTie(Canvas& /*canvas*/, const ScoreEvent& /*tie*/, int /*centre*/) {
    return false;
  }
};

// The steps of the strip, each on its own for a family that composes them differently. c is the
// strip centre (stripHeight / 2).
void drawBeatLines(Canvas& canvas, const BeatSpans& spans, int stripHeight, const StripCull& cull);
void drawMeasureLines(Canvas& canvas, const BeatSpans& spans, int centre, const StripCull& cull,
                      int half = 20);
// Boxes at least width px wide (the sanshin and the biwa draw them 200 px wide), wider where
// the label needs it.
void drawTuningBoxes(Canvas& canvas, const Score& score, int track, const StripCull& cull,
                     int width = 100);
void drawRepeatSigns(Canvas& canvas, const Score& score, int centre, int screenGlyph,
                     const StripCull& cull, const RepeatSignForm& form = {});
// The bracket over a group of more than one item, spread over its length; lineY is c + k.
void drawTupletBracket(Canvas& canvas, const ScoreEvent& group, int lineY,
                       const TupletBracketPlacement& placement);

// The whole strip of track: beat lines, measure lines (when the style says), the painter's
// ground and ruled lines, tuning boxes, repeat signs, then the events in list order with each note
// group given to painter (none: decorations only). With a window, exactly the calls of the whole
// strip whose ink touches it are made. A track index outside the score draws nothing.
void drawDecoratedStrip(Canvas& canvas, const Score& score, int track, StripSize size,
                        const std::optional<StripWindow>& window, const StripDecorationStyle& style,
                        StripNoteGroupPainter* painter);

}  // namespace kanata
