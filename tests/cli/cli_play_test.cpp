/*
 * Exercises kanata-cli play and render-audio on short scores built from the new-score template.
 * writeScore adds shakuhachi notes and saves the file, and the CliPlay fixture creates a directory
 * per process and per test in SetUp and removes it in TearDown. Rendered WAV lengths are measured
 * with the sox command, and the tests that need it skip when it is missing. Real-time playback
 * uses the null output and is timed with steady_clock. Ctrl+C is checked by raising SIGINT from
 * the test thread while play runs on another thread.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli_runner.h"
#include "core/file_version.h"
#include "core/knt_file.h"

namespace kanata::cli {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using Outcome = testing::CliOutcome;
using testing::runCli;

// The new-score template with shakuhachi notes of 8 Ticks at the given Ticks, at its tempo 120:
// a Tick lasts 62.5 ms and a note sounds 8 × 7000 / 120 = 466 ms.
void writeScore(const fs::path& path, std::initializer_list<Tick> notesAt) {
  LoadedScore loaded = readKntTemplate(programFileVersion());
  for (const Tick pos : notesAt) {
    ScoreEvent note;
    note.track = 0;
    note.pos = pos;
    note.len = 8;
    note.items = {ShakuhachiItem{12, 0, 0}};
    loaded.score.events.push_back(note);
  }
  // A failed ASSERT here returns only from writeScore; the calling test carries on.
  ASSERT_TRUE(saveKntFile(path, loaded.score, 0, programFileVersion()));
}

class CliPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pid and the test name keep concurrent runs and separate tests from sharing a directory,
    // and remove_all clears what an earlier run left behind.
    dir_ = fs::temp_directory_path() /
           ("kanata-cli-play-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    few_ = dir_ / "few.knt";
    // Notes at Ticks 0, 8 and 16: the song ends at Tick 16, the last note-off comes
    // 16 × 62.5 + 466 = 1466 ms after the start.
    writeScore(few_, {0, 8, 16});
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  fs::path few_;  // in dir_, which only SetUp knows
};

// What `sox --i -D` says a file lasts, in seconds; nullopt when sox is not installed.
std::optional<double> soxDuration(const fs::path& wav) {
  // sox's own stderr is discarded, so only the duration it prints reaches fscanf.
  const std::string command = "sox --i -D '" + wav.string() + "' 2>/dev/null";
  struct Closer {
    void operator()(FILE* f) const { pclose(f); }
  };
  const std::unique_ptr<FILE, Closer> pipe(popen(command.c_str(), "r"));
  if (!pipe) return std::nullopt;
  double seconds = 0;
  // When nothing parsable comes back, for example because sox is not installed, the result is
  // nullopt.
  if (std::fscanf(pipe.get(), "%lf", &seconds) != 1) return std::nullopt;
  return seconds;
}

TEST_F(CliPlay, RenderAudioLastsAsLongAsTheScoreSounds) {
  if (std::system("command -v sox > /dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
  const fs::path wav = dir_ / "few.wav";
  const Outcome r = runCli({"render-audio", few_.string(), wav.string()});
  ASSERT_EQ(r.status, kExitOk) << r.err;
  const std::optional<double> seconds = soxDuration(wav);
  ASSERT_TRUE(seconds) << "sox could not read " << wav;
  // 16 Ticks × 62.5 ms + 466 ms gives 1.466 s, with a 2 ms tolerance.
  EXPECT_NEAR(*seconds, 1.466, 0.002);
}

// Ticks 8..15 are 500 ms; three passes last 1.5 s, and at half speed the whole piece lasts
// twice as long.
TEST_F(CliPlay, RenderAudioPlaysARangeLoopedAndSlowed) {
  if (std::system("command -v sox > /dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
  // The worked lengths: Ticks 8 to 16 are 500 ms, so three loops give 1.5 s; at speed 50 the whole
  // 1.466 s doubles to 2.932 s; from Tick 8 at speed 150, (500 + 466) ms / 1.5 gives 0.644 s.
  const struct {
    std::vector<std::string> practice;
    double seconds;
  } cases[] = {
      {{"--from", "8", "--to", "16", "--loop", "3"}, 1.5},
      {{"--speed", "50"}, 2.932},
      {{"--from", "8", "--speed", "150"}, 0.644},  // (8 × 62.5 + 466) ms / 1.5
  };
  for (const auto& c : cases) {
    // The same path is rendered again for each case, so each measurement reads the file that case
    // just wrote.
    const fs::path wav = dir_ / "practice.wav";
    std::vector<std::string> args = {"render-audio", few_.string(), wav.string()};
    args.insert(args.end(), c.practice.begin(), c.practice.end());
    const Outcome r = runCli(args);
    ASSERT_EQ(r.status, kExitOk) << r.err;
    const std::optional<double> seconds = soxDuration(wav);
    ASSERT_TRUE(seconds) << "sox could not read " << wav;
    EXPECT_NEAR(*seconds, c.seconds, 0.002) << c.practice.front();
  }
}

TEST_F(CliPlay, PlaysALoopedRangeInRealTime) {
  const auto start = std::chrono::steady_clock::now();
  const Outcome r = runCli({"play", few_.string(), "--output", "null", "--from", "8", "--to", "16",
                            "--loop", "2", "--speed", "100"});
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(r.status, kExitOk) << r.err;
  // Two passes over the 500 ms range take at least 1000 ms only if play waits in real time; the 20
  // s bound catches a hang.
  EXPECT_GE(took, 1000ms);
  EXPECT_LT(took, 20s);
}

TEST_F(CliPlay, PlaysToTheEndInRealTimeWithTheNullOutput) {
  const auto start = std::chrono::steady_clock::now();
  const Outcome r = runCli({"play", few_.string(), "--output", "null"});
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(r.err, "");
  // Playing to the end must wait at least the 1466 ms until the last note-off.
  EXPECT_GE(took, 1466ms);
  EXPECT_LT(took, 20s);
}

TEST_F(CliPlay, DefaultOutputSaysAtMostOneThingWhenThereIsNoSound) {
  // Everything the sound libraries might print goes to the process's stderr, so that is what is
  // captured; a machine with sound says nothing, one without says it plays silently.
  ::testing::internal::CaptureStderr();
  // Calls run directly with the real std::cout and std::cerr instead of runCli, so CaptureStderr
  // sees everything written to the process's stderr.
  const int status = run(std::vector<std::string_view>{"play", few_.string(), "--lang", "en"},
                         std::cout, std::cerr);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, kExitOk) << said;
  if (!said.empty()) {
    // On a machine without sound the only allowed output is this one English line, chosen by
    // --lang en.
    EXPECT_EQ(said, "kanata-cli play: no audio device: playing without sound\n");
  }
}

// Does nothing, so a SIGINT that arrives while play's own handler is not installed leaves the test
// process running.
void ignoreSignal(int) {}

TEST_F(CliPlay, CtrlCStopsPlaybackCleanly) {
  const fs::path long_ = dir_ / "long.knt";
  // 32000 Ticks × 62.5 ms is 2000 s, far longer than the 20 s the loop below waits.
  writeScore(long_, {0, 32'000});  // half an hour
  // Until play installs its own handler, and after it restores this one, a signal is harmless.
  const auto previous = std::signal(SIGINT, ignoreSignal);
  auto playing = std::async(std::launch::async, [&] {
    return runCli({"play", long_.string(), "--output", "null"});
  });
  const auto start = std::chrono::steady_clock::now();
  // Raises SIGINT every 100 ms until play returns, because a single early signal could arrive
  // before play installs its handler.
  while (playing.wait_for(100ms) != std::future_status::ready &&
         std::chrono::steady_clock::now() - start < 20s) {
    std::raise(SIGINT);
  }
  // If play is still running after 20 s, the test stops here rather than blocking in get.
  ASSERT_EQ(playing.wait_for(0s), std::future_status::ready) << "Ctrl+C did not stop play";
  const Outcome r = playing.get();
  // The earlier SIGINT handler is restored only after play has returned.
  std::signal(SIGINT, previous);
  EXPECT_EQ(r.status, kExitOk);
  // An interrupted play exits with kExitOk and prints only that it stopped.
  EXPECT_EQ(r.err, "kanata-cli play: 停止しました\n");
}

TEST_F(CliPlay, ListsOutputsAndRefusesBadInput) {
  Outcome r = runCli({"play", "--list-outputs"});
  EXPECT_EQ(r.status, kExitOk) << r.err;
  // The list starts with the synth and null outputs; any further lines depend on the machine.
  EXPECT_EQ(r.out.substr(0, 11), "synth\nnull\n");

  const std::string few = few_.string();
  const std::string wav = (dir_ / "out.wav").string();
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* stderrHas;
  };
  // play takes one score and accepts --loop 0, while render-audio needs an output path and starts
  // --loop at 1; an unknown output port or soundfont is named in the failure message.
  const Case cases[] = {
      {{"play"}, kExitUsage, "使い方: kanata-cli play"},
      {{"play", few, few}, kExitUsage, "使い方"},
      {{"play", few, "--output"}, kExitUsage, "使い方"},
      {{"play", few, "--loud"}, kExitUsage, "使い方"},
      {{"play", "/nonexistent/score.knt", "--output", "null"}, kExitFailure, "読み込めません"},
      {{"play", few, "--output", "No Such Port"}, kExitFailure, "「No Such Port」"},
      {{"play", few, "--speed", "40"},
       kExitUsage,
       "--speed には 50 から 150 を指定してください（40 ではありません）"},
      {{"play", few, "--loop", "-1"}, kExitUsage, "--loop には 0 から"},
      {{"play", few, "--from", "16", "--to", "8"},
       kExitUsage,
       "--to 8 は --from 16 より後にしてください"},
      {{"play", few, "--from", "x"}, kExitUsage, "--from には整数を指定してください"},
      {{"play", few, "--to"}, kExitUsage, "--to には値を指定してください"},
      {{"render-audio", few, wav, "--loop", "0"}, kExitUsage, "--loop には 1 から"},
      {{"render-audio", few, wav, "--from", "-8"}, kExitUsage, "--from には 0 から"},
      {{"render-audio", few}, kExitUsage, "使い方: kanata-cli render-audio"},
      {{"render-audio", few, wav, "--soundfont"}, kExitUsage, "使い方"},
      {{"render-audio", few, wav, "--gain", "2"}, kExitUsage, "使い方"},
      {{"render-audio", "/nonexistent/score.knt", wav}, kExitFailure, "読み込めません"},
      {{"render-audio", few, wav, "--soundfont", "/nonexistent/gm.sf2"},
       kExitFailure,
       "/nonexistent/gm.sf2"},
      {{"render-audio", few, "/nonexistent/dir/out.wav"}, kExitFailure, "out.wav"},
  };
  for (const Case& c : cases) {
    r = runCli(c.args);
    EXPECT_EQ(r.status, c.status) << c.args.back();
    EXPECT_NE(r.err.find(c.stderrHas), std::string::npos) << c.args.back() << ": " << r.err;
  }
  // No render-audio case may leave out.wav behind.
  EXPECT_FALSE(fs::exists(wav));
}

}  // namespace
}  // namespace kanata::cli
