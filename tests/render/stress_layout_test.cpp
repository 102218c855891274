// The layout check over the strips of every example and every family's stress score. The
// stress fixtures are the generator's output, so they cannot drift from it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/file_version.h"
#include "core/knt_file.h"
#include "core/knt_writer.h"
#include "render/families/renderer_set.h"
#include "render/kit/layout_survey.h"
#include "stress_scores.h"

namespace kanata {
namespace {

namespace fs = std::filesystem;

const fs::path kStressDir = fs::path(KANATA_FIXTURES_DIR) / "knt" / "stress";

std::vector<std::string> stripFindings(const RendererSet& renderers, const Score& score) {
  std::vector<std::string> lines;
  for (int track = 0; track < static_cast<int>(score.tracks.size()); ++track) {
    for (const LayoutFinding& f : surveyStrip(renderers, score, track, AppSettings{}))
      lines.push_back(describe(f));
  }
  return lines;
}

TEST(StressLayout, FixturesAreTheGeneratorsScores) {
  for (const auto& family : testing::stressFamilies()) {
    const auto loaded = loadKntFile(kStressDir / (family.name + ".knt"), programFileVersion());
    ASSERT_TRUE(loaded.ok()) << family.name << ": run write_stress_scores " << kStressDir;
    EXPECT_EQ(writeKntText(loaded->score, 0, programFileVersion()),
              writeKntText(testing::stressScore(family.track), 0, programFileVersion()))
        << family.name << " differs from the generator: run write_stress_scores " << kStressDir;
  }
}

// The collisions the strips still have, each file's count at most: the fixed time scale puts a
// sixteenth 12 px from the next while a glyph is 30 px wide, and the syllables of a sixteenth
// run share one line. Known, not yet drawn smaller or stacked; a new collision fails here.
struct KnownCollisions {
  const char* file;
  std::size_t most;
  const char* why;
};
constexpr const char* kDense =
    "glyphs 30 px wide on sixteenths 12 px apart; a syllable on every sixteenth";
constexpr KnownCollisions kKnown[] = {
    {"matsuri_bayashi_narimono.knt", 2,
     "the first 天 reaches left of the strip; the repeat count's ink rises 1 px above it"},
    {"sakura_shakuhachi.knt", 5,
     "Kinko: the hole marks right of a kana reach the next eighth's kana, 24 px on"},
    {"tinsagu_sanshin.knt", 1, "two notes at one Tick drawn 15 px apart, their ink overlapping"},
    {"biwa.knt", 320, kDense},
    {"hichiriki.knt", 210, kDense},
    {"koto.knt", 229, kDense},
    {"koto17.knt", 226, kDense},
    {"narimono.knt", 248, kDense},
    {"ryuteki.knt", 190, kDense},
    {"sanshin.knt", 391, kDense},
    {"shakuhachi_kinko.knt", 360, kDense},
    {"shakuhachi_tozan.knt", 305, kDense},
    {"shamisen_aoyagi.knt", 309, kDense},
    {"shamisen_bunka.knt", 324, kDense},
    {"shamisen_kateishiki.knt", 287, kDense},
    {"shamisen_numerals.knt", 309, kDense},
    {"shinobue.knt", 280, kDense},
    {"sho.knt", 221, kDense},
    {"staff.knt", 398, kDense},
    {"taishogoto.knt", 289, kDense},
    {"wadaiko.knt", 186, kDense},
};

std::size_t knownFor(const fs::path& file) {
  for (const KnownCollisions& k : kKnown) {
    if (file.filename() == k.file) return k.most;
  }
  return 0;
}

TEST(StressLayout, StripsOfStressScoresAndExamplesGainNoCollision) {
  const RendererSet renderers(true);
  std::vector<fs::path> files;
  for (const auto& family : testing::stressFamilies())
    files.push_back(kStressDir / (family.name + ".knt"));
  for (const auto& entry : fs::directory_iterator(KANATA_EXAMPLES_DIR)) {
    if (entry.path().extension() == ".knt") files.push_back(entry.path());
  }
  for (const fs::path& file : files) {
    const auto loaded = loadKntFile(file, programFileVersion());
    ASSERT_TRUE(loaded.ok()) << file;
    const std::vector<std::string> found = stripFindings(renderers, loaded->score);
    std::string all;
    for (const std::string& line : found)
      all += line + '\n';
    EXPECT_LE(found.size(), knownFor(file)) << file.filename() << ":\n" << all;
  }
}

}  // namespace
}  // namespace kanata
