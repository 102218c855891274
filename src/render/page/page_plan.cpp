/*
 * Turns a score and a form's page frame into a PagePlan without drawing anything. planPages first
 * fits the form to the chosen sheet (fitToSheet), fixes the strip end, header texts and footer
 * name, and turns the layout's page and band breaks from measure numbers into Ticks. It then cuts
 * the strip into bands (cutBands) and places them on pages, as right-to-left columns or
 * top-to-bottom rows, with the song lines after the last band. The remaining functions answer
 * questions about a finished plan: footer texts, a band's window and offset, and page file names.
 */
#include "render/page/page_plan.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/string_table.h"
#include "core/text_codec.h"
#include "core/timeline.h"
#include "render/kit/beat_spans.h"

namespace kanata {

namespace {

namespace fs = std::filesystem;

// pageStripEnd rounds the song end down to a multiple of this and adds one more, so a song ending
// at Tick 300 gets a strip end of 384.
constexpr Tick kStripUnit = 128;
// The measure list runs a little past the strip, so the last band still ends on a boundary.
constexpr Tick kMeasureOverrun = 32;

// Song text beside the columns of the vertical layout.
constexpr int kColumnSongTop = 50;
// Each further song line sits this many px left of the previous one.
constexpr int kColumnSongStep = 30;
constexpr int kColumnSongRoom = 60;   // no further line on a page once x is closer to its edge
constexpr int kColumnSongInset = 11;  // a new page of song text starts this far from the right
constexpr Font kColumnSongFont{FontFace::Gothic, 25};

// The horizontal layout: rows at a fixed left edge, header texts roughly centred and
// right-aligned by the title's byte length (a double-byte character is about two Latin ones).
constexpr int kRowLeft = 90;
constexpr int kRowTop = 50;
// The first row starts at 150 under a title, at 90 under an author alone, and at 50 with no
// header.
constexpr int kRowTopAfterTitle = 150;
constexpr int kRowTopAfterAuthor = 90;
constexpr int kRowBottomMargin = 50;
constexpr Font kRowTitleFont{FontFace::ArialBold, 60};
constexpr int kRowTitleTop = 50;
// The title's x is pageWidth / 2 minus 15 per byte, so a 10-byte title on a 1000 px page starts at
// 350.
constexpr int kRowTitleHalfByte = 15;
constexpr Font kRowAuthorFont{FontFace::ArialBold, 40};
constexpr int kRowAuthorTop = 110;
// The author's x is pageWidth minus 20 per byte minus 90, so 6 bytes on a 1000 px page give 790.
constexpr int kRowAuthorByte = 20;
constexpr int kRowAuthorRightMargin = 90;
constexpr Font kRowSongFont{FontFace::ArialBold, 30};
constexpr int kRowSongGap = 60;
constexpr int kRowSongStep = 30;

// Footer: the name at the bottom left, the page number at the bottom right.
constexpr Font kFooterFont{FontFace::ArialBold, 30};
constexpr int kFooterLeft = 30;
constexpr int kFooterNumberInset = 70;
constexpr int kFooterBottomInset = 50;

// What the text takes in the file encoding; a character it cannot hold counts by its UTF-8 bytes.
int cp932Length(std::string_view utf8) {
  std::string bytes;
  // When encodeCp932 returns true, the UTF-8 byte count is used instead of the encoded length.
  if (encodeCp932(utf8, bytes)) return static_cast<int>(utf8.size());
  return static_cast<int>(bytes.size());
}

// Vertical pages take the title and author positions and heights from the frame; horizontal pages
// compute them from the page width and the text's byte length. An empty author adds nothing, while
// the title is added whenever it is asked for.
std::vector<PageText> makeHeaderTexts(const PageFrame& frame, PageHeader header,
                                      const std::string& title, const std::string& author) {
  std::vector<PageText> texts;
  if (frame.layout == PageLayout::VerticalColumns) {
    if (header.title) {
      texts.push_back({PageText::Direction::Vertical,
                       frame.titleAt,
                       title,
                       {FontFace::Gothic, frame.titleHeight}});
    }
    if (header.author && !author.empty()) {
      texts.push_back({PageText::Direction::Vertical,
                       frame.authorAt,
                       author,
                       {FontFace::Gothic, frame.authorHeight}});
    }
    return texts;
  }
  if (header.title) {
    const Point at{frame.pageWidth / 2 - kRowTitleHalfByte * cp932Length(title), kRowTitleTop};
    texts.push_back({PageText::Direction::Horizontal, at, title, kRowTitleFont});
  }
  if (header.author && !author.empty()) {
    const Point at{frame.pageWidth - kRowAuthorByte * cp932Length(author) - kRowAuthorRightMargin,
                   header.title ? kRowAuthorTop : kRowTitleTop};
    texts.push_back({PageText::Direction::Horizontal, at, author, kRowAuthorFont});
  }
  return texts;
}

// For example, 128 Ticks at 2 px a Tick give 257 px; a pxPerTick below 1 counts as 1.
int bandLength(const PageFrame& frame, const TickRange& ticks) {
  return (ticks.end - ticks.start) * std::max(frame.pxPerTick, 1) + 1;
}

// pageBreaks must be ascending for binary_search; measureStarts returns them that way because it
// sorts the measure numbers and walks the spans in order.
bool startsPage(std::span<const Tick> pageBreaks, Tick tick) {
  return std::ranges::binary_search(pageBreaks, tick);
}

// Columns right to left; then the song text in vertical lines where the next column would go.

void placeColumns(PagePlan& plan, std::span<const TickRange> bands,
                  std::span<const Tick> pageBreaks, std::span<const std::string> songLines) {
  const PageFrame& frame = plan.frame;
  // next is the left x of the next column; page 1 starts further left when it carries a header.
  int next = plan.header.any() ? frame.firstBandAfterHeader : frame.firstBand;
  for (const TickRange& ticks : bands) {
    // A page is full when the next column would lie past the left edge or when a page break starts
    // at this band.
    const bool full = next < 0 || startsPage(pageBreaks, ticks.start);
    // A new page is never opened while the current one has no band, so a break at the first band
    // leaves no blank page.
    if (full && !plan.pages.back().bands.empty()) {
      plan.pages.emplace_back();
      next = frame.laterFirstBand;
    }
    plan.pages.back().bands.push_back({ticks,
                                       {next, frame.bandTop, next + frame.bandThickness,
                                        frame.bandTop + bandLength(frame, ticks)}});
    // Columns step leftward by bandStep, so next can go negative, and that marks the page as full.
    next -= frame.bandStep;
  }
  if (songLines.empty()) return;
  const int restart = frame.pageWidth - kColumnSongInset;
  // Song text takes the slot where the next column would have gone, on a fresh page if that slot
  // lies past the left edge.
  int x = next;
  if (x < 0) {
    plan.pages.emplace_back();
    x = restart;
  }
  for (std::size_t i = 0; i < songLines.size(); ++i) {
    plan.pages.back().songLines.push_back(
        {PageText::Direction::Vertical, {x, kColumnSongTop}, songLines[i], kColumnSongFont});
    x -= kColumnSongStep;
    // A new page opens only when another line follows. For example, x = 50 gives 50 - 60 < 0, so
    // the next line starts a page.
    if (x - kColumnSongRoom < 0 && i + 1 < songLines.size()) {
      plan.pages.emplace_back();
      x = restart;
    }
  }
}

// Rows top to bottom; then the song text in lines below the last row.
void placeRows(PagePlan& plan, std::span<const TickRange> bands, std::span<const Tick> pageBreaks,
               std::span<const std::string> songLines) {
  const PageFrame& frame = plan.frame;
  const int bottom = frame.pageHeight - kRowBottomMargin;
  int y = plan.header.title ? kRowTopAfterTitle : plan.header.author ? kRowTopAfterAuthor : kRowTop;
  for (const TickRange& ticks : bands) {
    const bool full = y + frame.bandThickness > bottom || startsPage(pageBreaks, ticks.start);
    if (full && !plan.pages.back().bands.empty()) {
      plan.pages.emplace_back();
      // Later pages start at kRowTop because the header is only on page 1.
      y = kRowTop;
    }
    plan.pages.back().bands.push_back(
        {ticks, {kRowLeft, y, kRowLeft + bandLength(frame, ticks), y + frame.bandThickness}});
    y += frame.bandThickness;
  }
  y += kRowSongGap;
  for (const std::string& line : songLines) {
    const PlannedPage& page = plan.pages.back();
    const bool pageUsed = !page.bands.empty() || !page.songLines.empty();
    // A line that does not fit still goes on the current page if that page is empty, so no line is
    // ever lost and no page is left empty.
    if (y + kRowSongFont.height > bottom && pageUsed) {
      plan.pages.emplace_back();
      // Song text that continues on a new page keeps the same gap below the top.
      y = kRowTop + kRowSongGap;
    }
    plan.pages.back().songLines.push_back(
        {PageText::Direction::Horizontal, {kRowLeft, y}, line, kRowSongFont});
    y += kRowSongStep;
  }
}

// The n-th measure start after start and before end (end when there are fewer), looking from
// span first on; counted span by span, however short the measures.
Tick nthMeasureStart(std::span<const BeatSpan> spans, std::size_t first, Tick start, Tick end,
                     int n) {
  // left counts the measure starts still to pass.
  int64_t left = n;
  for (std::size_t i = first; i < spans.size() && spans[i].start < end; ++i) {
    const BeatSpan& span = spans[i];
    // Starting at start + 1 means a measure that begins exactly at start is not counted.
    const int64_t from = std::max<int64_t>(int64_t{start} + 1, span.start);
    const int64_t to = std::min<int64_t>(end, span.end);  // measure starts below both
    if (from >= to) continue;
    // k is the index of the first measure in this span that starts at or after from, rounded up.
    // For a span from 0 with 96-Tick measures and start 0, k is 1 and firstStart is 96.
    const int64_t k = (from - span.start + span.measureLength - 1) / span.measureLength;
    const int64_t firstStart = span.start + k * span.measureLength;
    if (firstStart >= to) continue;
    // The number of measure starts in [firstStart, to); with to = 400 that is 4 (96, 192, 288,
    // 384).
    const int64_t inSpan = (to - 1 - firstStart) / span.measureLength + 1;
    if (left <= inSpan) return static_cast<Tick>(firstStart + (left - 1) * span.measureLength);
    left -= inSpan;
  }
  return end;
}

// Where each measure of a list starts, walked once; measures past end are left out.
std::vector<Tick> measureStarts(const BeatSpans& measures, std::vector<int32_t> numbers) {
  // Sorting lets a single pass over the spans answer every number; duplicate numbers give
  // duplicate starts.
  std::ranges::sort(numbers);
  std::vector<Tick> starts;
  std::size_t next = 0;
  int64_t passed = 0;  // measures in the spans before the current one
  for (const BeatSpan& span : measures.spans()) {
    if (span.end <= span.start) continue;
    // For example, a span of 0..400 with 96-Tick measures holds 5 measure starts: 0, 96, 192, 288
    // and 384.
    const int64_t inSpan = (int64_t{span.end} - 1 - span.start) / span.measureLength + 1;
    for (; next < numbers.size() && numbers[next] < passed + inSpan; ++next) {
      if (numbers[next] < passed) continue;  // negative numbers name no measure
      starts.push_back(
          static_cast<Tick>(span.start + (numbers[next] - passed) * span.measureLength));
    }
    passed += inSpan;
  }
  return starts;
}

}  // namespace

Tick pageStripEnd(Tick songEndTick, int pxPerTick) {
  // Negative song ends count as 0, which gives a strip end of 128.
  const int64_t end =
      int64_t{std::max<Tick>(songEndTick, 0)} / kStripUnit * kStripUnit + kStripUnit;
  // Band coordinates are Ticks × pxPerTick + 1 and the measure list runs a little further.
  const int64_t fits =
      (int64_t{std::numeric_limits<int>::max()} - 1) / std::max(pxPerTick, 1) - kMeasureOverrun;
  return static_cast<Tick>(std::min(end, fits / kStripUnit * kStripUnit));
}

std::vector<TickRange> cutBands(std::span<const BeatEntry> beats, Tick stripEnd, Tick longestBand,
                                int measuresPerBand, std::span<const Tick> breaks) {
  std::vector<TickRange> bands;
  if (stripEnd <= 0) return bands;
  const Tick longest = std::max<Tick>(longestBand, 1);
  const BeatSpans measures(beats, stripEnd + kMeasureOverrun);
  const std::span<const BeatSpan> spans = measures.spans();
  std::size_t first = 0;  // the first span that may hold a measure start after the band's start
  std::size_t nextBreak = 0;
  Tick start = 0;
  while (start < stripEnd) {
    // Computed in int64 so that start + longest cannot overflow.
    const int64_t limit = int64_t{start} + longest;
    Tick end = stripEnd;
    if (limit < stripEnd) {
      // The last measure start within reach; a measure too long for one band is cut.
      end = static_cast<Tick>(limit);
      // first only moves forward, because start only grows from band to band.
      while (first < spans.size() && spans[first].end <= start)
        ++first;
      for (std::size_t i = first; i < spans.size() && spans[i].start <= limit; ++i) {
        const BeatSpan& span = spans[i];
        const int64_t last = std::min<int64_t>(limit, int64_t{span.end} - 1);
        if (last < span.start) continue;
        const int64_t measure =
            span.start + (last - span.start) / span.measureLength * span.measureLength;
        // Later spans overwrite earlier ones, so end becomes the last measure start past start.
        // With start 0, a longest band of 300 and 96-Tick measures from 0, last is 300, measure is
        // 288 and the band ends at 288.
        if (measure > start) end = static_cast<Tick>(measure);
      }
    }
    if (measuresPerBand > 0)
      end = std::min(end, nthMeasureStart(spans, first, start, end, measuresPerBand));
    while (nextBreak < breaks.size() && breaks[nextBreak] <= start)
      ++nextBreak;
    // A break equal to end changes nothing. Every candidate end lies past start, so each band is
    // non-empty and the loop always advances.
    if (nextBreak < breaks.size() && breaks[nextBreak] < end) end = breaks[nextBreak];
    bands.push_back({start, end});
    start = end;
  }
  return bands;
}

std::vector<std::string> songTextLines(std::string_view lyrics) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // An empty text gives one empty line, and "a\n" gives "a" followed by "".
  while (true) {
    const std::size_t cut = lyrics.find('\n', from);
    std::string_view line = lyrics.substr(from, cut == std::string_view::npos ? cut : cut - from);
    while (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    lines.emplace_back(line);
    if (cut == std::string_view::npos) break;
    from = cut + 1;
  }
  return lines;
}

PageHeader pageHeader(const AppSettings& settings) {
  // The title and author are printed only as the print settings say.
  return {.title = settings.printTitle, .author = settings.printAuthor};
}

std::optional<Tick> measureStartTick(std::span<const BeatEntry> beats, Tick end, int32_t measure) {
  // Counts measures the same way as the band breaks, so measure numbers match what the bands use.
  const std::vector<Tick> starts = measureStarts(BeatSpans(beats, end), {measure});
  if (starts.empty()) return std::nullopt;
  return starts.front();
}

int sheetPixels(int sheetPx, int dpi) {
  // Rounds to the nearest px: 1000 sheet px at 290 dpi give (290000 + 72) / 145 = 2000.
  return static_cast<int>((int64_t{sheetPx} * dpi + kReferenceDpi / 2) / kReferenceDpi);
}

PagePlan fitToSheet(const PageFrame& form, const PrintLayout& layout) {
  PagePlan plan;
  plan.frame = form;
  const bool formLandscape = form.pageWidth > form.pageHeight;
  // The Form orientation keeps the landscape or portrait shape of the form's own page.
  const bool landscape = layout.orientation == PageOrientation::Form
                             ? formLandscape
                             : layout.orientation == PageOrientation::Landscape;
  // The form's page is A4; other papers are in proportion to it, side by side.
  const int shortSide = std::min(form.pageWidth, form.pageHeight);
  const int longSide = std::max(form.pageWidth, form.pageHeight);
  const PaperSize paper = paperSize(layout.paper);
  const PaperSize a4 = paperSize(Paper::A4);
  const auto proportion = [](int side, int mm10, int a4mm10) {
    // Rounds side × mm10 / a4mm10 to the nearest px.
    return static_cast<int>((int64_t{side} * mm10 * 2 + a4mm10) / (2 * int64_t{a4mm10}));
  };
  const int across = proportion(shortSide, paper.widthMm10, a4.widthMm10);
  const int down = proportion(longSide, paper.heightMm10, a4.heightMm10);
  PageSheet& sheet = plan.sheet;
  sheet.paper = layout.paper;
  sheet.width = landscape ? down : across;
  sheet.height = landscape ? across : down;
  // The margin in millimetres is scaled like the short side against the A4 width.
  sheet.margin = proportion(shortSide, layout.marginMm * 10, a4.widthMm10);
  sheet.scalePercent = std::clamp(layout.scalePercent, kMinScalePercent, kMaxScalePercent);
  const auto unscaled = [&](int sheetPx) {
    const int64_t inside = std::max<int64_t>(int64_t{sheetPx} - 2 * sheet.margin, 1);
    // The page size in its own units inside the margin, at the scale, rounded. A 1200 px sheet
    // with a 50 px margin at 80% gives 1100 × 100 / 80 = 1375.
    return static_cast<int>((inside * 200 + sheet.scalePercent) / (2 * sheet.scalePercent));
  };
  PageFrame& frame = plan.frame;
  frame.pageWidth = unscaled(sheet.width);
  frame.pageHeight = unscaled(sheet.height);
  // Growth is negative when the sheet is smaller than the form's A4 page.
  const int grewAcross = frame.pageWidth - form.pageWidth;
  const int grewDown = frame.pageHeight - form.pageHeight;
  const int ppt = std::max(form.pxPerTick, 1);
  // Rounds toward minus infinity, so a shrink of 3 px at 2 px a Tick takes 2 Ticks off longestBand
  // and a band never outgrows the smaller page.
  const auto floorDiv = [](int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
  if (form.layout == PageLayout::VerticalColumns) {
    // Columns keep their distance from the right edge and from the top.
    frame.firstBand += grewAcross;
    frame.firstBandAfterHeader += grewAcross;
    frame.laterFirstBand += grewAcross;
    frame.titleAt.x += grewAcross;
    frame.authorAt.x += grewAcross;
    plan.rightShift = grewAcross;
    // Columns run down the page, so only the added height lengthens a band.
    frame.longestBand = form.longestBand + floorDiv(grewDown, ppt);
  } else {
    frame.longestBand = form.longestBand + floorDiv(grewAcross, ppt);
  }
  // Keeps at least one Tick per band, which cutBands also needs.
  frame.longestBand = std::max<Tick>(frame.longestBand, 1);
  return plan;
}

PagePlan planPages(const PageFrame& frame, const Score& score, int track,
                   const AppSettings& settings) {
  return planPages(frame, score, track, settings, PrintLayout{});
}

PagePlan planPages(const PageFrame& form, const Score& score, int track,
                   const AppSettings& settings, const PrintLayout& layout) {
  PagePlan plan = fitToSheet(form, layout);
  const PageFrame& frame = plan.frame;
  plan.stripEnd = pageStripEnd(songEnd(score), frame.pxPerTick);
  plan.header = pageHeader(settings);
  const std::string untitled(appString(kStrUntitled));
  // An empty title is printed as the untitled text.
  const std::string& title = score.info.title.empty() ? untitled : score.info.title;
  plan.headerTexts = makeHeaderTexts(frame, plan.header, title, score.info.author);
  // A track index out of range, or an empty track name, falls back to the untitled text.
  const bool named = track >= 0 && static_cast<std::size_t>(track) < score.trackNames.size() &&
                     !score.trackNames[static_cast<std::size_t>(track)].empty();
  plan.footerName = named ? score.trackNames[static_cast<std::size_t>(track)] : untitled;

  // Breaks past the end have nothing to break.
  const BeatSpans measures(score.beats, plan.stripEnd);
  const std::vector<Tick> pageBreaks = measureStarts(measures, layout.pageBreaks);
  std::vector<Tick> breaks = measureStarts(measures, layout.bandBreaks);
  // Each page break also ends a band; the merged list is sorted because cutBands expects ascending
  // breaks.
  breaks.insert(breaks.end(), pageBreaks.begin(), pageBreaks.end());
  std::ranges::sort(breaks);
  const std::vector<TickRange> bands =
      cutBands(score.beats, plan.stripEnd, frame.longestBand, layout.measuresPerBand, breaks);
  std::vector<std::string> lines;
  if (settings.printSong && !score.info.lyrics.empty()) lines = songTextLines(score.info.lyrics);
  // The first page exists before placing starts, so pages.back() is always valid and the plan is
  // never empty.
  plan.pages.emplace_back();
  if (frame.layout == PageLayout::VerticalColumns) {
    placeColumns(plan, bands, pageBreaks, lines);
  } else {
    placeRows(plan, bands, pageBreaks, lines);
  }
  return plan;
}

std::vector<PageText> footerTexts(const PagePlan& plan, int pageIndex) {
  const int y = plan.frame.pageHeight - kFooterBottomInset;
  std::vector<PageText> texts{
      {PageText::Direction::Horizontal, {kFooterLeft, y}, plan.footerName, kFooterFont}};
  // The page number is shown only when there is more than one page.
  if (plan.pageCount() > 1) {
    texts.push_back({PageText::Direction::Horizontal,
                     {plan.frame.pageWidth - kFooterNumberInset, y},
                     std::to_string(pageIndex + 1),
                     kFooterFont});
  }
  return texts;
}

Rect bandWindow(const PageFrame& frame, const PlacedBand& band) {
  const int ppt = std::max(frame.pxPerTick, 1);
  const int from = band.ticks.start * ppt;
  // A band over Ticks 128..256 at 2 px a Tick covers 256..513 along its length, the extra px
  // taking the closing boundary line.
  const int to = band.ticks.end * ppt + 1;
  if (frame.layout == PageLayout::VerticalColumns) return {0, from, frame.bandThickness, to};
  return {from, 0, to, frame.bandThickness};
}

Point bandOffset(const PageFrame& frame, const PlacedBand& band) {
  const int from = band.ticks.start * std::max(frame.pxPerTick, 1);
  if (frame.layout == PageLayout::VerticalColumns) {
    // Moving by the destination minus from puts band coordinate from at the band's place on the
    // page.
    return {band.destination.left, band.destination.top - from};
  }
  return {band.destination.left - from, band.destination.top};
}

fs::path pageFilePath(const fs::path& chosen, int pageNumber, int pageCount) {
  // For example, page 2 of 3 for "out/song.png" becomes "out/song_2.png"; a single page keeps the
  // chosen name.
  if (pageCount <= 1) return chosen;
  fs::path name = chosen.stem();
  name += "_" + std::to_string(pageNumber);
  name += chosen.extension();
  return chosen.parent_path() / name;
}

}  // namespace kanata
