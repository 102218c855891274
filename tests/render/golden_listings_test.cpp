// Every example's every track, drawn as the notation pane's strip and as the printed pages,
// compared call for call with the listings under tests/golden/. A change meant to alter a
// drawing rewrites them with scripts/update-goldens, and the review reads the listings' diff.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "core/knt_file.h"
#include "core/timeline.h"
#include "document/app_settings.h"
#include "listing_diff.h"
#include "render/families/notation_renderer.h"
#include "render/families/renderer_choice.h"
#include "render/families/renderer_set.h"
#include "render/kit/recording_canvas.h"
#include "render/page/page_content.h"
#include "render/page/page_export.h"
#include "render/page/page_plan.h"
#include "render/strip/strip_decorations.h"

namespace kanata {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = KANATA_EXAMPLES_DIR;
const fs::path kGoldens = KANATA_GOLDEN_DIR;

bool updating() {
  const char* update = std::getenv("KANATA_UPDATE_GOLDENS");
  return update != nullptr && *update != '\0' && std::string(update) != "0";
}

std::vector<std::string> exampleNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kExamples)) {
    if (entry.path().extension() == ".knt") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The strip as the notation pane draws it: the whole drawing extent, default settings.
std::string stripListing(const Score& score, int track) {
  const RendererSet renderers(true);
  const NotationRenderer* renderer = renderers.forTrack(score, track);
  RecordingCanvas canvas;
  if (renderer != nullptr) {
    const StripSize size{clampPx(stripX(drawExtent(score))), kStripHeight};
    renderer->drawStrip(canvas, score, track, size, AppSettings{});
  }
  return canvas.listing();
}

// Every page as the page export draws it, each after a line naming it; empty for a track that
// is not printed.
std::string pagesListing(const Score& score, int track) {
  const RendererSet renderers(false);
  const NotationRenderer* renderer = renderers.forTrack(score, track);
  const PageContent* content = renderer == nullptr ? nullptr : renderer->pageContent(score, track);
  if (content == nullptr) return {};
  const AppSettings settings;
  const PagePlan plan = planPages(content->frame(score, track, settings), score, track, settings);
  std::string text;
  for (int page = 0; page < plan.pageCount(); ++page) {
    RecordingCanvas canvas;
    drawPage(canvas, plan, page, *content, score, track, settings);
    text += "page " + std::to_string(page + 1) + " of " + std::to_string(plan.pageCount()) + "\n";
    text += canvas.listing();
  }
  return text;
}

struct Listing {
  fs::path file;  // under tests/golden
  std::string text;
};

std::vector<Listing> listingsOf(const std::string& example) {
  const auto loaded = loadKntFile(kExamples / (example + ".knt"), programFileVersion());
  if (!loaded) return {};
  const Score& score = loaded->score;
  std::vector<Listing> listings;
  for (int track = 0; track < static_cast<int>(score.tracks.size()); ++track) {
    const std::string stem = "track" + std::to_string(track);
    listings.push_back({fs::path(example) / (stem + "_strip.txt"), stripListing(score, track)});
    std::string pages = pagesListing(score, track);
    if (!pages.empty()) listings.push_back({fs::path(example) / (stem + "_pages.txt"), pages});
  }
  return listings;
}

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class GoldenListing : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenListing, StripAndPagesDrawAsTheListingsSay) {
  const std::vector<Listing> listings = listingsOf(GetParam());
  ASSERT_FALSE(listings.empty()) << GetParam() << ".knt does not load or has no tracks";
  for (const Listing& listing : listings) {
    const fs::path golden = kGoldens / listing.file;
    if (updating()) {
      write(golden, listing.text);
      continue;
    }
    const std::string expected = testing::fileContents(golden);
    ASSERT_FALSE(expected.empty()) << golden << " is missing: run scripts/update-goldens";
    // The lines that differ, not two whole listings.
    if (listing.text != expected) {
      ADD_FAILURE() << listing.file.string() << " differs from the drawing\n"
                    << testing::lineDiff(expected, listing.text);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, GoldenListing, ::testing::ValuesIn(exampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& example) {
                           return example.param;
                         });

// A listing left behind by a removed example or track would stand for nothing.
TEST(GoldenListings, EveryListingBelongsToAnExampleTrack) {
  std::set<fs::path> expected;
  for (const std::string& example : exampleNames()) {
    for (const Listing& listing : listingsOf(example))
      expected.insert(kGoldens / listing.file);
  }
  for (const auto& entry : fs::recursive_directory_iterator(kGoldens)) {
    if (!entry.is_regular_file() || expected.contains(entry.path())) continue;
    if (updating()) {
      fs::remove(entry.path());
      continue;
    }
    ADD_FAILURE() << entry.path() << " belongs to no example track: run scripts/update-goldens";
  }
}

// Every family's strip and pages are in some listing: a family added without an example fails.
TEST(GoldenListings, EveryFamilyIsDrawnByAnExample) {
  std::set<NotationFamily> drawn;
  for (const std::string& example : exampleNames()) {
    const auto loaded = loadKntFile(kExamples / (example + ".knt"), programFileVersion());
    ASSERT_TRUE(loaded) << example;
    for (const Track& track : loaded->score.tracks) {
      if (const auto family = stripFamily(track, true)) drawn.insert(*family);
    }
  }
  for (std::size_t f = 0; f < kNotationFamilyCount; ++f) {
    EXPECT_TRUE(drawn.contains(static_cast<NotationFamily>(f)))
        << "no example has a track of family " << f;
  }
}

}  // namespace
}  // namespace kanata
