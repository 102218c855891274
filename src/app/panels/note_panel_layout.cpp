/*
 * Turns a note panel's sections into rectangles for a page of a given width: each section stacks
 * downwards from kFirstY, its caption first and then one row per control, with a gap after each
 * section. A section that names a picture goes to layOutFlute instead, which sets the picture's
 * place and puts the hole lists side by side under it. Grey lines run from each hole mark to the
 * middle of the top of its list. Controls are appended in the same section-then-control order that
 * the rest of the panel indexes them by.
 */
#include "app/panels/note_panel_layout.h"

#include <algorithm>
#include <span>

#include "core/string_table.h"
#include "render/diagram/flute_holes.h"

namespace kanata {
namespace {

constexpr int kFirstY = 50;  // under the header band
constexpr int kCaptionX = 10;
constexpr int kCaptionHeight = 18;
constexpr int kRowHeight = 20;  // a radio button or check box
constexpr int kRadioX = 30;
constexpr int kEditX = 20;
constexpr int kDropDownHeight = 24;
constexpr int kSectionGap = 10;

// The flutes: the picture's top, and the hole lists' left, step, width and vertical extent.
struct FluteGeometry {
  int pictureY;
  int listX;
  int listStep;
  int listWidth;
  int listTop;
  int listBottom;
};
// Shakuhachi list 2, for example, sits at x = 2 + 44 * 2 = 90 and is 40 wide and 100 high (140 to
// 240); its line ends at (110, 139).
constexpr FluteGeometry kShakuhachiGeometry{70, 2, 44, 40, 140, 240};
constexpr FluteGeometry kShinobueGeometry{110, 10, 30, 20, 180, 260};

int layOutFlute(const PanelSection& section, int width, NotePanelLayout& layout) {
  const bool shakuhachi = section.pictureId == kShakuhachiPictureId;
  const FluteGeometry& g = shakuhachi ? kShakuhachiGeometry : kShinobueGeometry;
  // The hole marks pick the picture points that the lines start from, in list order.
  const std::span<const Point> holes =
      shakuhachi ? std::span<const Point>(kShakuhachiHoleMarks) : kShinobueHoleMarks;
  layout.pictureId = section.pictureId;
  layout.pictureAt = {0, g.pictureY};
  int y = kFirstY;
  std::size_t hole = 0;
  for (const PanelControl& c : section.controls) {
    if (c.kind != PanelControlKind::List) {
      // Non-list controls in a flute section are full-width rows stacked from kFirstY, 25 px
      // apart.
      layout.controls.emplace_back(kEditX, y, width - 2 * kEditX, kRowHeight);
      y += kRowHeight + 5;
      continue;
    }
    const int x = g.listX + g.listStep * static_cast<int>(hole);
    layout.controls.emplace_back(x, g.listTop, g.listWidth, g.listBottom - g.listTop);
    // A list beyond the last hole mark is still placed but gets no line.
    if (hole < holes.size()) {
      const Point centre = fluteHoleCentre(holes[hole]);
      layout.holeLines.emplace_back(centre.x, g.pictureY + centre.y, x + g.listWidth / 2,
                                    g.listTop - 1);
    }
    ++hole;
  }
  // The caller takes the larger of this and its own running y, so later sections start under the
  // lists (250 for the shakuhachi, 270 for the shinobue).
  return g.listBottom + kSectionGap;
}

}  // namespace

NotePanelLayout layOutNotePanel(const std::vector<PanelSection>& sections, int width) {
  NotePanelLayout layout;
  int y = kFirstY;
  for (const PanelSection& section : sections) {
    if (section.pictureId != 0) {
      y = std::max(y, layOutFlute(section, width, layout));
      continue;
    }
    if (section.captionId != 0) {
      layout.captions.push_back({QRect(kCaptionX, y, width - 2 * kCaptionX, kCaptionHeight),
                                 std::string(appString(section.captionId))});
      // A caption at y 50 is 18 high, so the first control goes at 70.
      y += kCaptionHeight + 2;
    }
    for (const PanelControl& c : section.controls) {
      switch (c.kind) {
        case PanelControlKind::Radio:
        case PanelControlKind::Check:
          // Radio buttons and check boxes are indented to 30 and end 20 before the right edge, so
          // they are width - 50 wide.
          layout.controls.emplace_back(kRadioX, y, width - kRadioX - kEditX, kRowHeight);
          y += kRowHeight;
          break;
        case PanelControlKind::DropDown:
        case PanelControlKind::Edit:
        case PanelControlKind::List:
          layout.controls.emplace_back(kEditX, y, width - 2 * kEditX, kDropDownHeight);
          y += kDropDownHeight;
          break;
      }
    }
    y += kSectionGap;
  }
  layout.height = y;
  return layout;
}

}  // namespace kanata
