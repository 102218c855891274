// Every example's main track played back and judged: rendered by our own render-audio, and by
// the fluidsynth program on another SoundFont at 75 % and 125 % of the tempo with noise mixed
// in. Played as written, every note is right; with ten notes a semitone off and three left out,
// exactly those are flagged; and the follower places each note within 150 ms of where the
// performance plays it.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "cli_runner.h"
#include "core/knt_file.h"
#include "listen/practice_session.h"
#include "midi/audio_render.h"
#include "performance.h"

namespace kanata::listen {
namespace {

namespace fs = std::filesystem;
using kanata::testing::runCli;

constexpr const char* kOurSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kOtherSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr int64_t kFollowMs = 150;

struct Example {
  const char* file;
  int32_t track;
  // Named by its file, so the test names stay the same from run to run.
  friend void PrintTo(const Example& example, std::ostream* out) { *out << example.file; }
};

// The examples whose main track is followed note for note on both synthesizers. The festival
// drums have no pitch to listen for, and the sho's chords are more than a pitch tracker of one
// voice can judge.
constexpr Example kExamples[] = {
    {"sakura.knt", 0},
    {"sakura_shakuhachi.knt", 0},
    {"sakura_koto17_presses.knt", 0},
    {"sakura_shamisen_styles.knt", 0},
    {"gion_biwa.knt", 0},
};

fs::path workDir() {
  const fs::path dir = KANATA_LISTEN_WORK_DIR;
  fs::create_directories(dir);
  return dir;
}

Score loadExample(const Example& example) {
  auto loaded = loadKntFile(fs::path(KANATA_EXAMPLES_DIR) / example.file, programFileVersion());
  EXPECT_TRUE(loaded) << example.file;
  return loaded ? loaded->score : Score{};
}

std::string stem(const Example& example) {
  return fs::path(example.file).stem().string();
}

// The performance rendered by the fluidsynth program with the other SoundFont, noise mixed in.
fs::path renderWithFluidsynth(const testing::Performance& performance, const std::string& name) {
  const fs::path mid = workDir() / (name + ".mid");
  const fs::path clean = workDir() / (name + ".clean.wav");
  const fs::path noisy = workDir() / (name + ".wav");
  testing::writeMidiFile(performance.schedule, mid);
  EXPECT_EQ(testing::shell("fluidsynth -ni -q -g 0.6 -r 44100 -F '" + clean.string() + "' " +
                           kOtherSoundFont + " '" + mid.string() + "' >/dev/null 2>&1"),
            0);
  // White noise 30 dB below full scale over the whole performance, the same on every run.
  const fs::path noise = workDir() / (name + ".noise.wav");
  EXPECT_EQ(testing::shell("sox -q -R '" + clean.string() + "' '" + noise.string() +
                           "' synth whitenoise vol 0.03"),
            0);
  EXPECT_EQ(testing::shell("sox -q -m -v 1 '" + clean.string() + "' -v 1 '" + noise.string() +
                           "' '" + noisy.string() + "'"),
            0);
  // Only the performance stays in the build folder, for a listen after a failure.
  fs::remove(clean);
  fs::remove(noise);
  return noisy;
}

struct Outcome {
  PerformanceCheck check;
  std::set<std::size_t> right, pitch, missed, other;
};

Outcome judge(const Score& score, int32_t track, const fs::path& wav) {
  Outcome outcome;
  auto check = checkPerformance(score, track, {}, wav, {});
  EXPECT_TRUE(check) << wav;
  if (!check) return outcome;
  outcome.check = std::move(check).value();
  for (std::size_t i = 0; i < outcome.check.report.notes.size(); ++i) {
    switch (outcome.check.report.notes[i].verdict) {
      case Verdict::Right:
        outcome.right.insert(i);
        break;
      case Verdict::Pitch:
        outcome.pitch.insert(i);
        break;
      case Verdict::Missed:
        outcome.missed.insert(i);
        break;
      default:
        outcome.other.insert(i);
    }
  }
  return outcome;
}

// Each note the follower placed is heard within kFollowMs of where the performance plays it.
void expectFollowed(const Outcome& outcome, const testing::Performance& performance) {
  for (std::size_t i = 0; i < outcome.check.report.notes.size(); ++i) {
    const auto heard = outcome.check.report.notes[i].heardMs;
    if (!heard || performance.startMs[i] < 0) continue;
    EXPECT_NEAR(double(*heard), double(performance.startMs[i]), double(kFollowMs)) << "note " << i;
  }
}

class ExampleRenders : public ::testing::TestWithParam<Example> {};

TEST_P(ExampleRenders, OurRenderIsRightNoteForNote) {
  const Example example = GetParam();
  const Score score = loadExample(example);
  const fs::path wav = workDir() / (stem(example) + ".ours.wav");
  const fs::path in = fs::path(KANATA_EXAMPLES_DIR) / example.file;
  ASSERT_EQ(runCli({"render-audio", in.string(), wav.string(), "--track",
                    std::to_string(example.track), "--soundfont", kOurSoundFont})
                .status,
            0);
  const Outcome outcome = judge(score, example.track, wav);
  EXPECT_EQ(outcome.right.size(), outcome.check.expected.size())
      << "pitch " << outcome.pitch.size() << " missed " << outcome.missed.size() << " timing "
      << outcome.other.size();
  EXPECT_TRUE(outcome.check.report.extra.empty());
  const auto expected = expectedNotes(score, example.track, {});
  ASSERT_TRUE(expected);
  expectFollowed(outcome, testing::perform(score, example.track, expected.value(), {}));

  // The same with ten notes a semitone off and three left out, through the same synthesizer.
  const testing::Alterations wrong = testing::tenWrongThreeLeftOut(expected.value());
  if (wrong.semitone.empty()) return;  // too short a piece for thirteen changes
  const auto mistaken = testing::perform(score, example.track, expected.value(), wrong);
  const fs::path wrongWav = workDir() / (stem(example) + ".ours.wrong.wav");
  ASSERT_TRUE(renderAudio(mistaken.schedule, wrongWav, {.soundFont = kOurSoundFont}));
  const Outcome flagged = judge(score, example.track, wrongWav);
  EXPECT_EQ(flagged.pitch, wrong.semitone);
  EXPECT_EQ(flagged.missed, wrong.left);
  EXPECT_EQ(flagged.right.size(), expected.value().size() - 13);
  expectFollowed(flagged, mistaken);
}

TEST_P(ExampleRenders, OtherSynthesizerSlowerAndFasterWithNoise) {
  const Example example = GetParam();
  const Score score = loadExample(example);
  const auto expected = expectedNotes(score, example.track, {});
  ASSERT_TRUE(expected);
  const testing::Alterations wrong = testing::tenWrongThreeLeftOut(expected.value());
  for (const int32_t speed : {75, 125}) {
    SCOPED_TRACE(speed);
    testing::Alterations asWritten;
    asWritten.speedPercent = speed;
    const auto played = testing::perform(score, example.track, expected.value(), asWritten);
    const std::string name = stem(example) + ".fluid" + std::to_string(speed);
    const Outcome outcome = judge(score, example.track, renderWithFluidsynth(played, name));
    EXPECT_EQ(outcome.right.size(), expected.value().size())
        << "pitch " << outcome.pitch.size() << " missed " << outcome.missed.size() << " timing "
        << outcome.other.size();
    EXPECT_NEAR(outcome.check.report.tempoPercent, speed, 3);
    expectFollowed(outcome, played);

    if (wrong.semitone.empty()) continue;  // too short a piece for thirteen changes
    testing::Alterations altered = wrong;
    altered.speedPercent = speed;
    const auto mistaken = testing::perform(score, example.track, expected.value(), altered);
    const Outcome flagged =
        judge(score, example.track, renderWithFluidsynth(mistaken, name + ".wrong"));
    EXPECT_EQ(flagged.pitch, wrong.semitone);
    EXPECT_EQ(flagged.missed, wrong.left);
    EXPECT_EQ(flagged.right.size(), expected.value().size() - 13);
    expectFollowed(flagged, mistaken);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleRenders, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& test) {
                           std::string name = fs::path(test.param.file).stem().string();
                           std::erase(name, '_');
                           return name;
                         });

}  // namespace
}  // namespace kanata::listen
