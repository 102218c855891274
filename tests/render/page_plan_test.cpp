/*
 * Tests the page planner that turns a score into pages. pageStripEnd fixes where the notation
 * strip ends, cutBands splits that strip into measure-aligned bands, and planPages places the
 * bands on pages together with header texts, song-text lines and footers. Further tests cover
 * bandWindow and bandOffset, which map a band's strip coordinates onto the page, and pageFilePath,
 * which numbers export files. Each test builds a score from pieceEndingAt with bareSettings, turns
 * on only the texts it checks, and compares pixel positions against kColumns or kRows.
 */
#include "render/page/page_plan.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "render/families/shakuhachi_page.h"

namespace kanata {
namespace {

using Direction = PageText::Direction;

constexpr PageFrame kColumns = kShakuhachiPageFrame;
// A frame of rows, for the horizontal layout: the shakuhachi's page with rows of 128 Ticks.
constexpr PageFrame kRows = [] {
  PageFrame frame = kShakuhachiPageFrame;
  frame.layout = PageLayout::HorizontalRows;
  frame.bandThickness = 150;
  frame.longestBand = 128;
  return frame;
}();

// Title, author and song text are all off, so no header moves the bands; tests that check texts
// switch single flags back on.
AppSettings bareSettings() {
  AppSettings settings;
  settings.printTitle = false;
  settings.printAuthor = false;
  settings.printSong = false;
  return settings;
}

// One track whose last event starts at lastPos.
Score pieceEndingAt(Tick lastPos, std::vector<BeatEntry> beats = {{0, 4, 4}}) {
  Score score;
  // Title and author are always filled in, so header tests only toggle settings; the footer takes
  // its name from trackNames instead.
  score.info.title = "六段";
  score.info.author = "八橋";
  score.tracks = {Track{}};
  score.trackNames = {"尺八"};
  score.beats = std::move(beats);
  ScoreEvent last;
  last.pos = lastPos;
  last.len = 8;
  score.events = {last};
  return score;
}

// Gives one x per band in plan order, which for columns runs from the right edge to the left.
std::vector<int> bandLefts(const PlannedPage& page) {
  std::vector<int> lefts;
  for (const PlacedBand& band : page.bands)
    lefts.push_back(band.destination.left);
  return lefts;
}

std::vector<int> bandTops(const PlannedPage& page) {
  std::vector<int> tops;
  for (const PlacedBand& band : page.bands)
    tops.push_back(band.destination.top);
  return tops;
}

// Traced cases: the end is the next multiple of 128 strictly above the last event, so 127 gives
// 128, 128 gives 256 and 300 gives 384; negative positions still give 128.
TEST(PagePlan, StripEndsAfterTheLastEventRoundedTo128) {
  const std::pair<Tick, Tick> cases[] = {{0, 128}, {127, 128}, {128, 256}, {300, 384}, {-40, 128}};
  for (const auto& [songEnd, stripEnd] : cases) {
    EXPECT_EQ(pageStripEnd(songEnd, 8), stripEnd) << "SongEnd " << songEnd;
  }
  // Far-out positions stop where band coordinates still fit an int.
  const Tick far = pageStripEnd(std::numeric_limits<Tick>::max(), 8);
  EXPECT_EQ(far % 128, 0);
  // Multiplies by 8, the same scale at which the layout tests below draw Ticks as pixels.
  EXPECT_LE(int64_t{far} * 8 + 1 + 32 * 8, std::numeric_limits<int>::max());
}

TEST(PagePlan, BandsTakeWholeMeasuresUpToTheLongestBand) {
  struct Case {
    const char* name;
    std::vector<BeatEntry> beats;
    Tick stripEnd;
    Tick longest;
    std::vector<TickRange> bands;
  };
  // A quarter beat is 8 Ticks, so 4/4 is 32, 3/4 is 24, 5/4 is 40 and 32/4 is 256. A BeatEntry
  // starts at the measure number in its first field. In the signature-change case, measures 0 and
  // 1 end at 64, and five 3/4 measures reach 184; a sixth would reach 208 > 192, so the band stops
  // at 184.
  const Case cases[] = {
      {"4/4: six measures a column",
       {{0, 4, 4}},
       1024,
       192,
       {{0, 192}, {192, 384}, {384, 576}, {576, 768}, {768, 960}, {960, 1024}}},
      {"3/4: eight measures a column", {{0, 3, 4}}, 384, 192, {{0, 192}, {192, 384}}},
      {"5/4: four measures a column", {{0, 5, 4}}, 384, 192, {{0, 160}, {160, 320}, {320, 384}}},
      {"short piece: one band", {{0, 4, 4}}, 128, 192, {{0, 128}}},
      {"no signature is 4/4", {}, 256, 128, {{0, 128}, {128, 256}}},
      {"signature change inside a column",
       {{0, 4, 4}, {2, 3, 4}},
       384,
       192,
       {{0, 184}, {184, 376}, {376, 384}}},
      // A 32/4 measure is 256 Ticks: cut at 192, then back on the measure boundary.
      {"measure longer than a band",
       {{0, 32, 4}},
       512,
       192,
       {{0, 192}, {192, 256}, {256, 448}, {448, 512}}},
      // The last measure starts before StripEnd but runs past it: the band stops at StripEnd.
      {"last measure cut at the strip's end", {{0, 3, 4}}, 128, 192, {{0, 128}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cutBands(c.beats, c.stripEnd, c.longest), c.bands) << c.name;
  }
}

TEST(PagePlan, ColumnsRunRightToLeftAndTheSeventhStartsPageTwo) {
  // StripEnd 1536: eight 4/4 columns of 192 Ticks.
  const PagePlan plan = planPages(kColumns, pieceEndingAt(1500), 0, bareSettings());
  ASSERT_EQ(plan.pageCount(), 2);
  // Columns step 189 px. After the sixth at 55, the next would fall at -134, off the page, so
  // columns 7 and 8 open page 2 at 1000 again.
  EXPECT_EQ(bandLefts(plan.pages[0]), (std::vector<int>{1000, 811, 622, 433, 244, 55}));
  EXPECT_EQ(bandLefts(plan.pages[1]), (std::vector<int>{1000, 811}));
  // A 192-Tick column is 200 px wide and 192*8+1 px tall, starting 50 px from the top.
  EXPECT_EQ(plan.pages[0].bands[0], (PlacedBand{{0, 192}, {1000, 50, 1200, 50 + 192 * 8 + 1}}));
  EXPECT_EQ(plan.pages[1].bands[1].ticks, (TickRange{1344, 1536}));
  EXPECT_TRUE(plan.headerTexts.empty());
}

TEST(PagePlan, HeaderMovesTheFirstColumnOfPageOne) {
  struct Case {
    const char* name;
    bool title, author;
    std::string songTitle;
    std::vector<PageText> header;
    std::vector<int> pageOne;
  };
  const std::vector<int> full{1000, 811, 622, 433, 244, 55};
  // Any header text moves page one's columns 200 px left, and then only five fit (800 down to 44).
  // Page 2 is never shifted.
  const std::vector<int> afterHeader{800, 611, 422, 233, 44};
  const PageText title{Direction::Vertical, {1132, 100}, "六段", {FontFace::Gothic, 64}};
  // An empty title is printed as 無題 in the same place and font.
  const PageText untitled{Direction::Vertical, {1132, 100}, "無題", {FontFace::Gothic, 64}};
  const PageText author{Direction::Vertical, {1120, 1096}, "八橋", {FontFace::Gothic, 40}};
  const Case cases[] = {
      {"none", false, false, "六段", {}, full},
      {"title", true, false, "六段", {title}, afterHeader},
      {"title and author", true, true, "六段", {title, author}, afterHeader},
      {"author only", false, true, "六段", {author}, afterHeader},
      {"empty title", true, false, "", {untitled}, afterHeader},
  };
  for (const Case& c : cases) {
    Score score = pieceEndingAt(1500);
    score.info.title = c.songTitle;
    AppSettings settings = bareSettings();
    settings.printTitle = c.title;
    settings.printAuthor = c.author;
    const PagePlan plan = planPages(kColumns, score, 0, settings);
    EXPECT_EQ(plan.headerTexts, c.header) << c.name;
    EXPECT_EQ(bandLefts(plan.pages[0]), c.pageOne) << c.name;
    ASSERT_EQ(plan.pageCount(), 2) << c.name;
    EXPECT_EQ(plan.pages[1].bands.front().destination.left, 1000) << c.name;
  }
}

TEST(PagePlan, SongTextFollowsTheLastColumn) {
  struct Case {
    const char* name;
    Tick lastPos;
    std::string lyrics;
    // x of each line, per page; an empty page list entry is a page without lines.
    std::vector<std::vector<int>> linesPerPage;
  };
  // lastPos 100 leaves one column at 1000, so lines start at the next column slot, 811, and step
  // 30 px left. lastPos 1100 gives 1152 Ticks, six columns, which fill page 1, so the lines start
  // at 1189 on a page without columns.
  const Case cases[] = {
      {"room on the same page", 100, "一\r\n二\r\n三", {{811, 781, 751}}},
      {"page full of columns: new page", 1100, "一\r\n二", {{}, {1189, 1159}}},
      // Last column at 244: the first line goes to 55, then 25 leaves no room.
      {"lines run over to a new page", 800, "一\r\n二\r\n三", {{55}, {1189, 1159}}},
  };
  for (const Case& c : cases) {
    Score score = pieceEndingAt(c.lastPos);
    score.info.lyrics = c.lyrics;
    AppSettings settings = bareSettings();
    settings.printSong = true;
    const PagePlan plan = planPages(kColumns, score, 0, settings);
    ASSERT_EQ(plan.pageCount(), static_cast<int>(c.linesPerPage.size())) << c.name;
    for (std::size_t p = 0; p < c.linesPerPage.size(); ++p) {
      std::vector<int> xs;
      for (const PageText& line : plan.pages[p].songLines) {
        EXPECT_EQ(line.direction, Direction::Vertical) << c.name;
        EXPECT_EQ(line.origin.y, 50) << c.name;
        EXPECT_EQ(line.font, (Font{FontFace::Gothic, 25})) << c.name;
        xs.push_back(line.origin.x);
      }
      EXPECT_EQ(xs, c.linesPerPage[p]) << c.name << ", page " << p + 1;
    }
  }
  // Off, or nothing to write: no lines.
  Score score = pieceEndingAt(100);
  // Lyrics exist, but printSong is still off in bareSettings.
  score.info.lyrics = "一";
  EXPECT_TRUE(planPages(kColumns, score, 0, bareSettings()).pages[0].songLines.empty());
}

TEST(PagePlan, SongTextLinesKeepBlankLines) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"一\r\n\r\n三\r", {"一", "", "三"}},
      {"一\n", {"一", ""}},
      {"一\r\r", {"一"}},
      {"\r\n", {"", ""}},
  };
  // Each \n ends a line, so a trailing \n adds an empty last line. \r characters are dropped and
  // never break a line on their own, which is why "一\r\r" stays a single line.
  for (const auto& [text, lines] : cases)
    EXPECT_EQ(songTextLines(text), lines) << text;
}

TEST(PagePlan, RowsStackTopToBottomBelowTheHeader) {
  // StripEnd 1536: twelve rows of 128 Ticks, 150 px tall.
  struct Case {
    const char* name;
    bool title, author;
    std::vector<PageText> header;
    std::vector<int> pageOneTops;
  };
  // "六段" is 4 bytes in code page 932, "八橋" too.
  const PageText title{Direction::Horizontal, {540, 50}, "六段", {FontFace::ArialBold, 60}};
  const PageText authorBelow{Direction::Horizontal, {1030, 110}, "八橋", {FontFace::ArialBold, 40}};
  const PageText authorAlone{Direction::Horizontal, {1030, 50}, "八橋", {FontFace::ArialBold, 40}};
  // Rows step 150 px and a row starting at 1550 would not fit, so without a header ten rows fit
  // from 50. A title starts them at 150 (nine fit). The author alone starts them at 90, and an
  // author below a title adds nothing further.
  const Case cases[] = {
      {"none", false, false, {}, {50, 200, 350, 500, 650, 800, 950, 1100, 1250, 1400}},
      {"title", true, false, {title}, {150, 300, 450, 600, 750, 900, 1050, 1200, 1350}},
      {"title and author",
       true,
       true,
       {title, authorBelow},
       {150, 300, 450, 600, 750, 900, 1050, 1200, 1350}},
      {"author only",
       false,
       true,
       {authorAlone},
       {90, 240, 390, 540, 690, 840, 990, 1140, 1290, 1440}},
  };
  for (const Case& c : cases) {
    AppSettings settings = bareSettings();
    settings.printTitle = c.title;
    settings.printAuthor = c.author;
    const PagePlan plan = planPages(kRows, pieceEndingAt(1500), 0, settings);
    EXPECT_EQ(plan.headerTexts, c.header) << c.name;
    ASSERT_EQ(plan.pageCount(), 2) << c.name;
    EXPECT_EQ(bandTops(plan.pages[0]), c.pageOneTops) << c.name;
    EXPECT_EQ(plan.pages[1].bands.front().destination.top, 50) << c.name;
    // Rows start at x 90 and are 128*8+1 px long and 150 px tall.
    EXPECT_EQ(plan.pages[0].bands[0].destination,
              (Rect{90, c.pageOneTops[0], 90 + 128 * 8 + 1, c.pageOneTops[0] + 150}))
        << c.name;
  }
}

TEST(PagePlan, RowSongTextGoesBelowTheLastRow) {
  Score score = pieceEndingAt(100);  // one row at y = 50
  score.info.lyrics = "一\r\n二";
  AppSettings settings = bareSettings();
  settings.printSong = true;
  const PagePlan plan = planPages(kRows, score, 0, settings);
  ASSERT_EQ(plan.pageCount(), 1);
  const Font font{FontFace::ArialBold, 30};
  // The first line sits 60 px below the row's bottom at 200; each further line is 30 px lower.
  EXPECT_EQ(plan.pages[0].songLines,
            (std::vector<PageText>{{Direction::Horizontal, {90, 260}, "一", font},
                                   {Direction::Horizontal, {90, 290}, "二", font}}));

  // Ten rows fill page 1 down to 1550: the first line just fits at 1610, the second goes on.
  score = pieceEndingAt(1200);
  score.info.lyrics = "一\r\n二";
  const PagePlan full = planPages(kRows, score, 0, settings);
  ASSERT_EQ(full.pageCount(), 2);
  EXPECT_EQ(full.pages[0].bands.size(), 10u);
  ASSERT_EQ(full.pages[0].songLines.size(), 1u);
  EXPECT_EQ(full.pages[0].songLines[0].origin, (Point{90, 1610}));
  ASSERT_EQ(full.pages[1].songLines.size(), 1u);
  // Page 2 has no rows left for the second line, which lands at y 110.
  EXPECT_EQ(full.pages[1].songLines[0].origin, (Point{90, 110}));
}

TEST(PagePlan, FooterNamesTheTrackAndNumbersOnlySeveralPages) {
  const Font font{FontFace::ArialBold, 30};
  // A one-page plan gets only the track name, at the bottom left.
  PagePlan one = planPages(kColumns, pieceEndingAt(100), 0, bareSettings());
  EXPECT_EQ(footerTexts(one, 0),
            (std::vector<PageText>{{Direction::Horizontal, {30, 1646}, "尺八", font}}));

  // An empty track name prints as 無題. Page index 1 adds the number "2" at x 1130 because the plan
  // has two pages.
  Score unnamed = pieceEndingAt(1500);
  unnamed.trackNames = {""};
  PagePlan two = planPages(kColumns, unnamed, 0, bareSettings());
  EXPECT_EQ(footerTexts(two, 1),
            (std::vector<PageText>{{Direction::Horizontal, {30, 1646}, "無題", font},
                                   {Direction::Horizontal, {1130, 1646}, "2", font}}));
}

TEST(PagePlan, BandCoordinatesMapOntoThePage) {
  // The window is the band's stretch of the continuous strip: Ticks 192..384 become y 1536..3073
  // (Tick*8, plus 1 at the end), 200 px across. The offset is the destination's corner minus the
  // window's, so the strip's y 1536 lands at page y 50.
  const PlacedBand column{{192, 384}, {811, 50, 1011, 50 + 192 * 8 + 1}};
  EXPECT_EQ(bandWindow(kColumns, column), (Rect{0, 1536, 200, 3073}));
  EXPECT_EQ(bandOffset(kColumns, column), (Point{811, 50 - 1536}));
  // For rows the same mapping runs along x: Ticks 128..256 become 1024..2049, and the offset moves
  // x 1024 to 90.
  const PlacedBand row{{128, 256}, {90, 200, 90 + 1025, 350}};
  EXPECT_EQ(bandWindow(kRows, row), (Rect{1024, 0, 2049, 150}));
  EXPECT_EQ(bandOffset(kRows, row), (Point{90 - 1024, 200}));
}

TEST(PagePlan, PageFilesAreNumberedOnlyWhenThereAreSeveral) {
  struct Case {
    const char* chosen;
    int page, count;
    const char* file;
  };
  // A single page keeps the chosen name. Otherwise _N goes before the last extension only, keeping
  // its case, or at the end when there is no extension.
  const Case cases[] = {
      {"/out/score.png", 1, 1, "/out/score.png"},
      {"/out/score.png", 1, 2, "/out/score_1.png"},
      {"/out/score.png", 2, 2, "/out/score_2.png"},
      {"/out/score.v2.JPG", 10, 12, "/out/score.v2_10.JPG"},
      {"/out/score", 3, 4, "/out/score_3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pageFilePath(c.chosen, c.page, c.count), std::filesystem::path(c.file)) << c.chosen;
  }
}

}  // namespace
}  // namespace kanata
