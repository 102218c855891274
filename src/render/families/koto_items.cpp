#include "render/families/koto_items.h"

#include <string_view>

#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

constexpr int64_t kBoxTicks = 4;
// A shoga is a syllable or a few; a crafted longer one is cut at a character boundary so its
// ink stays within the reach the strip allows a group.
constexpr std::size_t kShogaBytes = 24;

std::string_view shogaText(std::string_view shoga) {
  if (shoga.size() <= kShogaBytes) return shoga;
  std::size_t cut = kShogaBytes;
  while (cut > 0 && (static_cast<unsigned char>(shoga[cut]) & 0xC0) == 0x80)
    --cut;
  return std::string_view(shoga).substr(0, cut);
}

class GroupDrawing {
 public:
  GroupDrawing(Canvas& canvas, const KotoGroupFrame& frame, const ScoreEvent& group)
      : canvas_(canvas),
        frame_(frame),
        span_{group.pos, group.len, static_cast<int>(group.items.size())},
        marks_{frame.sheet, kKotoMarkCells, frame.box, frame.axis, frame.end},
        squeezed_(kotoItemsSqueezed(span_)) {}

  void item(const KotoItem& item, int64_t along, KotoPrevious& previous) {
    const Point box = shift(frame_.box0, along, 0);
    if (item.string == -1) {
      drawKotoRestAndMarks(canvas_, marks_, span_, {box, true, frame_.lyricsPitch});
    } else if (item.string > 50) {
      own(kotoSignCell(item.string), box);
      drawKotoRestAndMarks(canvas_, marks_, span_, {box, false, frame_.lyricsPitch});
    } else if (const std::optional<KotoGlissando> g = kotoGlissando(frame_.koto, item)) {
      glissando(*g, box);
    } else {
      string(item, box, previous);
    }
    if (!item.shoga.empty()) {
      const Point at = shift(frame_.shoga0, along, 0);
      if (frame_.verticalShoga) {
        canvas_.verticalText(at, shogaText(item.shoga), frame_.shogaFont);
      } else {
        canvas_.text(at, shogaText(item.shoga), frame_.shogaFont);
      }
    }
    previous = {item.string, item.raise};
  }

 private:
  // p moved d px along the time axis and up px "higher" (up the strip, right in a column).
  Point shift(Point p, int64_t d, int up) const {
    if (frame_.axis == TimeAxis::Across) return {clampPx(p.x + d), p.y - up};
    return {p.x + up, clampPx(p.y + d)};
  }
  int64_t alongOf(Point p) const { return frame_.axis == TimeAxis::Across ? p.x : p.y; }

  // A glyph in the item's own box: squeezed with the group.
  void own(const std::optional<Point>& cell, Point box) {
    if (cell) blitKotoCell(canvas_, marks_, *cell, box, squeezed_);
  }
  void full(Point cell, Point at) { blitKotoCell(canvas_, marks_, cell, at); }

  void glissando(const KotoGlissando& g, Point box) {
    own(g.startCell, box);
    const int64_t len = span_.len;
    const int64_t pxPerTick = frame_.box / kBoxTicks;
    // The end string a cell higher where the run ends (not for a crafted length of none).
    if (g.endCell && len > 0) full(*g.endCell, shift(box, pxPerTick * (len - 4), frame_.box));
    for (int64_t j = 1; j <= len / kBoxTicks - 1; ++j) {
      const Point at = shift(box, frame_.box * j, 0);
      if (alongOf(at) >= frame_.end) break;
      full(kKotoWavyCell, at);
    }
    drawKotoRestAndMarks(canvas_, marks_, span_, {box, false, frame_.lyricsPitch});
  }

  void string(const KotoItem& item, Point box, const KotoPrevious& previous) {
    const bool scoop = item.technique == 2 && previous.string == item.string;
    const bool repeat = frame_.repeatMarks && item.technique != 2 &&
                        previous.string == item.string && previous.raise == item.raise;
    if (scoop) {
      own(kKotoScoopCell, box);
    } else if (repeat) {
      own(kKotoRepeatCell, box);
    } else {
      own(kotoStringCell(frame_.koto, item.string, item.raise), box);
    }
    // The stand-in "ス" is itself the スクイ爪's sign; a corner ス over it would say it twice.
    if (!scoop) own(kotoTechniqueCell(item.technique), box);
    drawKotoRestAndMarks(canvas_, marks_, span_, {box, false, frame_.lyricsPitch});
  }

  Canvas& canvas_;
  const KotoGroupFrame& frame_;
  KotoGroupSpan span_;
  KotoMarkStyle marks_;
  bool squeezed_;
};

}  // namespace

void drawKotoGroup(Canvas& canvas, const KotoGroupFrame& frame, const ScoreEvent& group,
                   KotoPrevious& previous) {
  const auto n = static_cast<int64_t>(group.items.size());
  const int64_t effective = n == 1 && group.len > 15 ? 8 : group.len;
  const int64_t pxPerTick = frame.box / kBoxTicks;
  GroupDrawing drawing(canvas, frame, group);
  for (int64_t i = 0; i < n; ++i) {
    const auto* item = std::get_if<KotoItem>(&group.items[static_cast<std::size_t>(i)]);
    if (item == nullptr) continue;
    drawing.item(*item, pxPerTick * i * effective / n, previous);
  }
}

KotoPrevious kotoPreviousAfter(const ScoreEvent& group, KotoPrevious previous) {
  for (const NoteItem& item : group.items) {
    if (const auto* koto = std::get_if<KotoItem>(&item)) previous = {koto->string, koto->raise};
  }
  return previous;
}

}  // namespace kanata
