#pragma once
// The layout check run over a track as it is shown: its screen strip, or each of its pages,
// drawn onto a recording canvas and checked, with each collision told in words.

#include <string>
#include <vector>

#include "core/score.h"
#include "document/app_settings.h"
#include "render/families/renderer_set.h"
#include "render/kit/layout_check.h"

namespace kanata {

struct LayoutFinding {
  int track = 0;
  int page = 0;  // from 1; 0 on the strip
  Collision collision;
  std::string first;   // the marks in words: what they are, their event's Tick, the call
  std::string second;  // empty for a mark cut at the edge
};

// The collisions on track's strip as the notation pane draws it (renderers made with the
// Western staff). Needs a QGuiApplication for the fonts.
std::vector<LayoutFinding> surveyStrip(const RendererSet& renderers, const Score& score, int track,
                                       const AppSettings& settings);

// The collisions on each page of track; none for a track that is not printed.
std::vector<LayoutFinding> surveyPages(const RendererSet& renderers, const Score& score, int track,
                                       const AppSettings& settings);

// One line: "strip of track 0, (120,80)-(124,95): note at Tick 480 [blit ...] runs into ...".
std::string describe(const LayoutFinding& finding);

}  // namespace kanata
