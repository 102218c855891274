#pragma once
// Where the note property panel puts its header, section captions, controls, the flute picture
// and the grey lines from the picture's holes to the hole lists, for a page of a given width.

#include <QLine>
#include <QRect>
#include <string>
#include <vector>

#include "document/note_panel_sections.h"

namespace kanata {

inline constexpr int kPanelHeaderHeight = 35;

struct NotePanelCaption {
  QRect rect;
  std::string text;
};

struct NotePanelLayout {
  std::vector<NotePanelCaption> captions;
  std::vector<QRect> controls;  // one per control, in panelControlIds order
  int pictureId = 0;            // 0 none
  QPoint pictureAt;
  std::vector<QLine> holeLines;
  int height = 0;  // the page's height: everything lies above it
};

NotePanelLayout layOutNotePanel(const std::vector<PanelSection>& sections, int width);

}  // namespace kanata
