/*
 * Draws one track onto a recording canvas, as its screen strip or as each printed page, then runs
 * findCollisions over the recorded calls and their owners and turns each Collision into a
 * LayoutFinding that names both marks in words. surveyStrip and surveyPages do the drawing and
 * choose the area whose edges count, collect does the conversion both share, and describe renders
 * a finding as one line. A single glyph-ink lookup serves a whole survey, so each sheet is loaded
 * at most once per call.
 */
#include "render/kit/layout_survey.h"

#include <limits>

#include "core/timeline.h"
#include "render/families/notation_renderer.h"
#include "render/kit/recording_canvas.h"
#include "render/page/page_content.h"
#include "render/page/page_export.h"
#include "render/page/page_plan.h"
#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

// Unowned leaves the switch and gets the general word "mark".
std::string roleName(MarkRole role) {
  switch (role) {
    case MarkRole::Note:
      return "note";
    case MarkRole::Text:
      return "text";
    case MarkRole::Connector:
      return "tie or bracket";
    case MarkRole::Ground:
      return "line";
    case MarkRole::Unowned:
      break;
  }
  return "mark";
}

std::string markWords(const Score& score, const MarkOwner& owner, const DrawCall& call) {
  std::string words = roleName(owner.role);
  // The index is checked against the event list before it is read, so −1 or an index past the end
  // just leaves out the Tick; owner {Note, 3} with events[3].pos 480 gives "note at Tick 480
  // [...]".
  if (owner.event >= 0 && static_cast<std::size_t>(owner.event) < score.events.size()) {
    words += " at Tick " + std::to_string(score.events[static_cast<std::size_t>(owner.event)].pos);
  }
  return words + " [" + describe(call) + "]";
}

void collect(std::vector<LayoutFinding>& into, const RecordingCanvas& canvas, const Score& score,
             int track, int page, std::optional<Rect> area, const GlyphInkLookup& ink) {
  for (const Collision& c : findCollisions(canvas.calls(), canvas.owners(), ink, area)) {
    LayoutFinding finding{
        track, page, c, markWords(score, c.firstOwner, canvas.calls()[c.first]), {}};
    // A mark cut at the edge has first == second, so only the first description is filled and
    // second stays empty.
    if (!c.cutAtEdge()) finding.second = markWords(score, c.secondOwner, canvas.calls()[c.second]);
    into.push_back(std::move(finding));
  }
}

}  // namespace

std::vector<LayoutFinding> surveyStrip(const RendererSet& renderers, const Score& score, int track,
                                       const AppSettings& settings) {
  std::vector<LayoutFinding> found;
  const NotationRenderer* renderer = renderers.forTrack(score, track);
  if (renderer == nullptr) return found;
  RecordingCanvas canvas;
  const StripSize size{clampPx(stripX(drawExtent(score))), kStripHeight};
  // The renderer draws into the recording canvas, which keeps every call with its owner in drawing
  // order; those indices are what the collisions refer to.
  renderer->drawStrip(canvas, score, track, size, settings);
  // The pane scrolls on past the last note, so only the left, top and bottom edges cut.
  const Rect area{0, 0, std::numeric_limits<int>::max(), size.stripHeight};
  // Page 0 is how findings and describe tell the strip from a page.
  collect(found, canvas, score, track, 0, area, compiledSheetInk());
  return found;
}

std::vector<LayoutFinding> surveyPages(const RendererSet& renderers, const Score& score, int track,
                                       const AppSettings& settings) {
  std::vector<LayoutFinding> found;
  const NotationRenderer* renderer = renderers.forTrack(score, track);
  // A track with no renderer, or whose renderer gives no page content, is not printed and yields
  // an empty list.
  const PageContent* content = renderer == nullptr ? nullptr : renderer->pageContent(score, track);
  if (content == nullptr) return found;
  const PagePlan plan = planPages(content->frame(score, track, settings), score, track, settings);
  const GlyphInkLookup ink = compiledSheetInk();
  for (int page = 0; page < plan.pageCount(); ++page) {
    // A fresh canvas per page keeps each collision's call indices pointing into that page's own
    // recording.
    RecordingCanvas canvas;
    drawPage(canvas, plan, page, *content, score, track, settings);
    const Rect area{0, 0, plan.frame.pageWidth, plan.frame.pageHeight};
    // Pages are numbered from 1 in findings, because 0 means the strip.
    collect(found, canvas, score, track, page + 1, area, ink);
  }
  return found;
}

std::string describe(const LayoutFinding& finding) {
  const Rect& r = finding.collision.overlap;
  std::string line = finding.page == 0 ? "strip" : "page " + std::to_string(finding.page);
  line += " of track " + std::to_string(finding.track) + ", (" + std::to_string(r.left) + "," +
          std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," + std::to_string(r.bottom) +
          "): " + finding.first;
  if (finding.collision.cutAtEdge()) return line + " is cut at the edge";
  return line + " runs into " + finding.second;
}

}  // namespace kanata
