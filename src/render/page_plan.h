#pragma once
// Everything about a page export that needs no drawing: how far the track runs, where it is cut
// into bands, where each band goes on which page, the header, the song text, the footer and the
// names of the page files. The plan is a value, so the layout can be checked without pixels.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/score.h"
#include "core/tick_range.h"
#include "document/app_settings.h"
#include "render/canvas.h"
#include "render/page_content.h"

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

struct PagePlan {
  PageFrame frame;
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
// whole measures while it stays within longestBand Ticks; a measure longer than that is cut into
// pieces of longestBand Ticks. The last band ends at stripEnd.
std::vector<TickRange> cutBands(std::span<const BeatEntry> beats, Tick stripEnd, Tick longestBand);

// Lines of the song text: split at "\n", trailing "\r" removed, empty lines kept.
std::vector<std::string> songTextLines(std::string_view lyrics);

PageHeader pageHeader(const AppSettings& settings);

PagePlan planPages(const PageFrame& frame, const Score& score, int track,
                   const AppSettings& settings);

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
