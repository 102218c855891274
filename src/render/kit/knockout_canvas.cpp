/*
 * Wraps another Canvas and passes every call on. While a Ruling is alive, it also records each
 * line and filled rectangle as a rule in untranslated coordinates. Before a later text, glyph or
 * scaled-glyph call, it checks for a rule near the ink along the time axis and paints white over
 * each rule's overlap with the ink box plus kMargin. Rules are sorted by start lazily: addRule
 * only marks the list unsorted, ruleNear sorts it, and knockOut's search relies on that sort, so
 * each knockOut follows a ruleNear.
 */
#include "render/kit/knockout_canvas.h"

#include <algorithm>
#include <cstdint>

#include "render/kit/glyph_sheet.h"
#include "render/kit/text_metrics.h"

namespace kanata {

void KnockoutCanvas::line(Point from, Point to, const Pen& pen) {
  if (ruling_) {
    // The pixels a pen of this width covers, both ends included.
    const int before = (pen.width - 1) / 2;
    const int after = pen.width / 2 + 1;
    addRule({std::min(from.x, to.x) - before, std::min(from.y, to.y) - before,
             std::max(from.x, to.x) + after, std::max(from.y, to.y) + after});
  }
  target_.line(from, to, pen);
}

void KnockoutCanvas::fillRect(const Rect& box, const Brush& brush) {
  if (ruling_) addRule(box);
  target_.fillRect(box, brush);
}

void KnockoutCanvas::text(Point origin, std::string_view utf8, const Font& font,
                          const Color& color) {
  if (!rules_.empty() && !utf8.empty()) {
    // A character is never wider than its height: measure only text that may meet a rule.
    const int64_t reach = static_cast<int64_t>(utf8.size()) * font.height;
    const int from = along_ == Along::X ? origin.x + offset_.x : origin.y + offset_.y;
    // Capped at 2^30 so the end of a long string cannot overflow int.
    const auto to = static_cast<int>(std::min<int64_t>(from + reach, int64_t{1} << 30));
    if (ruleNear(from, to)) {
      // The white goes down first so the text is drawn over it.
      knockOut(textInk(origin, utf8, font));
    }
  }
  target_.text(origin, utf8, font, color);
}

void KnockoutCanvas::blitGlyph(const GlyphSheet& sheet, const GlyphCell& cell, Point dest) {
  if (!rules_.empty()) {
    const int from = (along_ == Along::X ? dest.x + offset_.x : dest.y + offset_.y);
    const int size = along_ == Along::X ? cell.width : cell.height;
    if (ruleNear(from, from + size)) {
      const Rect ink = sheet.inkBox(cell);
      // A blank cell has no ink and needs no white.
      if (!ink.empty()) {
        knockOut({dest.x + ink.left, dest.y + ink.top, dest.x + ink.right, dest.y + ink.bottom});
      }
    }
  }
  target_.blitGlyph(sheet, cell, dest);
}

void KnockoutCanvas::blitGlyphScaled(const GlyphSheet& sheet, const GlyphCell& cell,
                                     const Rect& dest) {
  if (!rules_.empty() && cell.width > 0 && cell.height > 0) {
    const int from = along_ == Along::X ? dest.left + offset_.x : dest.top + offset_.y;
    const int to = along_ == Along::X ? dest.right + offset_.x : dest.bottom + offset_.y;
    if (ruleNear(from, to)) {
      const Rect ink = sheet.inkBox(cell);
      if (!ink.empty()) {
        // The ink box scaled as the blit scales the cell, rounded outwards.
        const auto scale = [](int v, int wanted, int had) {
          // scale rounds down for the ink's left and top; scaleUp rounds up for its right and
          // bottom. Example: a 30-px cell blitted 45 wide with ink from 3 to 7 gives 4 and 11.
          return static_cast<int>(int64_t{v} * wanted / had);
        };
        const auto scaleUp = [](int v, int wanted, int had) {
          return static_cast<int>((int64_t{v} * wanted + had - 1) / had);
        };
        knockOut({dest.left + scale(ink.left, dest.width(), cell.width),
                  dest.top + scale(ink.top, dest.height(), cell.height),
                  dest.left + scaleUp(ink.right, dest.width(), cell.width),
                  dest.top + scaleUp(ink.bottom, dest.height(), cell.height)});
      }
    }
  }
  target_.blitGlyphScaled(sheet, cell, dest);
}

void KnockoutCanvas::translate(int dx, int dy) {
  // The offset follows every translate so rules and later ink can be compared in one frame.
  offset_.x += dx;
  offset_.y += dy;
  target_.translate(dx, dy);
}

void KnockoutCanvas::addRule(const Rect& box) {
  if (box.empty()) return;
  const Rect absolute{box.left + offset_.x, box.top + offset_.y, box.right + offset_.x,
                      box.bottom + offset_.y};
  // A rule that starts before the previous one marks the list for sorting at the next lookup.
  if (!rules_.empty() && start(absolute) < start(rules_.back())) sorted_ = false;
  rules_.push_back(absolute);
  // longest_ bounds how far before a point a rule that still reaches it can start.
  longest_ = std::max(longest_, end(absolute) - start(absolute));
}

bool KnockoutCanvas::ruleNear(int from, int to) {
  if (rules_.empty()) return false;
  if (!sorted_) {
    // A stable sort keeps drawing order among rules with the same start.
    std::stable_sort(rules_.begin(), rules_.end(),
                     [this](const Rect& a, const Rect& b) { return start(a) < start(b); });
    sorted_ = true;
  }
  // A rule starting before this ends before from - kMargin, since no rule is longer than longest_,
  // so the search skips it.
  const int64_t lowest = int64_t{from} - longest_ - kMargin;
  const auto first =
      std::lower_bound(rules_.begin(), rules_.end(), lowest,
                       [this](const Rect& r, int64_t value) { return start(r) < value; });
  // Only the first candidate is tested, and it may still end short of from, so a yes can be
  // spurious; knockOut checks the real intersection.
  return first != rules_.end() && start(*first) <= int64_t{to} + kMargin;
}

void KnockoutCanvas::knockOut(const Rect& ink) {
  if (ink.empty()) return;
  const Rect around{ink.left + offset_.x - kMargin, ink.top + offset_.y - kMargin,
                    ink.right + offset_.x + kMargin, ink.bottom + offset_.y + kMargin};
  // The same skip as in ruleNear, applied to the ink box widened by the margin.
  const int64_t lowest = int64_t{start(around)} - longest_;
  auto it = std::lower_bound(rules_.begin(), rules_.end(), lowest,
                             [this](const Rect& r, int64_t value) { return start(r) < value; });
  for (; it != rules_.end() && start(*it) < end(around); ++it) {
    if (!it->intersects(around)) continue;
    // The overlap is taken in absolute coordinates and shifted back by the offset, because the
    // target's fillRect works in the current ones.
    const Rect cut{std::max(it->left, around.left) - offset_.x,
                   std::max(it->top, around.top) - offset_.y,
                   std::min(it->right, around.right) - offset_.x,
                   std::min(it->bottom, around.bottom) - offset_.y};
    target_.fillRect(cut, kWhiteBrush);
  }
}

}  // namespace kanata
