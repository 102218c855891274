#pragma once
// Everything about a page export that needs no drawing: how far the track runs, where it is cut
// into bands, where each band goes on which page, the header, the song text, the footer and the
// names of the page files. The plan is a value, so the layout can be checked without pixels.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/print_layout.h"
#include "core/score.h"
#include "core/tick_range.h"
#include "document/app_settings.h"
#include "render/kit/canvas.h"
#include "render/page/page_content.h"

namespace kanata {

struct PlacedBand {
  TickRange ticks;
  // On the page: the band's thickness across, span × pxPerTick + 1 along (the extra pixel keeps
  // the line drawn at the band's closing measure boundary).
  Rect destination;
  bool operator==(const PlacedBand&) const = default;
};

struct PlannedPage {
  std::vector<PlacedBand> bands;    // in the order they are placed
  std::vector<PageText> songLines;  // the song's lyrics text, after the last band
};

// Which header texts page 1 carries.
struct PageHeader {
  bool title = false;
  bool author = false;
  bool any() const { return title || author; }
  bool operator==(const PageHeader&) const = default;
};

// Page units are the form's own px; a form's page is one A4 sheet at this resolution.
inline constexpr int kReferenceDpi = 145;

// The paper a plan is drawn on: its size in px at kReferenceDpi (the form's own page for A4 in
// the form's orientation), the margin around the page on it, and the scale the page's units
// are drawn at. The page (frame.pageWidth × pageHeight) fills the sheet inside the margin.
struct PageSheet {
  Paper paper = Paper::A4;
  int width = 0;
  int height = 0;
  int margin = 0;
  int scalePercent = 100;
  bool operator==(const PageSheet&) const = default;
  // Whether the page is drawn on the sheet as it is, unmoved and unscaled.
  bool isPlain() const { return margin == 0 && scalePercent == 100; }
};

struct PagePlan {
  PageFrame frame;  // the form's frame fitted to the sheet
  PageSheet sheet;
  // How far the form's page grew sideways: texts the form places from its right edge move by it.
  int rightShift = 0;
  Tick stripEnd = 0;
  PageHeader header;
  std::vector<PageText> headerTexts;  // page 1 only
  std::string footerName;             // the track's name, or the untitled text
  std::vector<PlannedPage> pages;     // never empty
  int pageCount() const { return static_cast<int>(pages.size()); }
};

// SongEnd rounded down to a multiple of 128 Ticks, plus 128: the end of the last band. Kept low
// enough that every band coordinate at pxPerTick fits an int.
Tick pageStripEnd(Tick songEndTick, int pxPerTick);

// The bands of a track: each starts where the previous one ended (the first at Tick 0) and takes
// whole measures while it stays within longestBand Ticks, and no more than measuresPerBand of
// them (0: no limit); a measure longer than that is cut into pieces of longestBand Ticks. A band
// also ends at each of breaks (ascending Ticks). The last band ends at stripEnd.
std::vector<TickRange> cutBands(std::span<const BeatEntry> beats, Tick stripEnd, Tick longestBand,
                                int measuresPerBand = 0, std::span<const Tick> breaks = {});

// Where measure number measure (from 0, as the ruler numbers them) starts, as the bands count
// measures; none past end.
std::optional<Tick> measureStartTick(std::span<const BeatEntry> beats, Tick end, int32_t measure);

// The form's frame fitted to the paper, orientation, margin and scale of layout.
PagePlan fitToSheet(const PageFrame& form, const PrintLayout& layout);

// A page's size in device px at dpi (kReferenceDpi: the sheet's own px).
int sheetPixels(int sheetPx, int dpi);

// Lines of the song text: split at "\n", trailing "\r" removed, empty lines kept.
std::vector<std::string> songTextLines(std::string_view lyrics);

PageHeader pageHeader(const AppSettings& settings);

// Laid out in the default layout (the form's own page), or as layout says.
PagePlan planPages(const PageFrame& frame, const Score& score, int track,
                   const AppSettings& settings);
PagePlan planPages(const PageFrame& frame, const Score& score, int track,
                   const AppSettings& settings, const PrintLayout& layout);

// The footer of page pageIndex (from 0): the name, and the page number unless it is the only
// page.
std::vector<PageText> footerTexts(const PagePlan& plan, int pageIndex);

// A band's content area in band coordinates (what drawBand is asked to draw), and how far band
// coordinates move to land on the page.
Rect bandWindow(const PageFrame& frame, const PlacedBand& band);
Point bandOffset(const PageFrame& frame, const PlacedBand& band);

// The file of page pageNumber (from 1): a single page is written to the chosen path itself,
// otherwise to name + "_" + number + extension in the chosen folder.
std::filesystem::path pageFilePath(const std::filesystem::path& chosen, int pageNumber,
                                   int pageCount);

}  // namespace kanata
