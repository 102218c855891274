// Exported files read by programs that share no code with us: midicsv's listing must match the
// listing our test helper makes of the same bytes line for line, and python3-mido must read
// every track with the same number of events.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "midi/smf_export.h"
#include "midi_test_scores.h"
#include "smf_listing.h"

namespace kanata {
namespace {

namespace fs = std::filesystem;
using testing::add;
using testing::noteGroup;
using testing::trackOf;

// Runs the command through the shell with all output discarded and reports whether it exited with
// status 0. It serves both to look a program up with "command -v" and to check that a Python
// module imports.
bool haveCommand(const std::string& command) {
  return std::system((command + " > /dev/null 2>&1").c_str()) == 0;
}

// The command's standard output as lines, and whether it exited with 0.
struct Output {
  std::vector<std::string> lines;
  bool ok = false;
};
// Reads the command's standard output one character at a time and splits it on '\n'. Carriage
// returns are dropped, so output with CRLF line ends still compares equal to our listing. Only
// text that ends in a newline becomes a line.
Output run(const std::string& command) {
  Output output;
  FILE* pipe = popen(command.c_str(), "r");
  // If the pipe cannot be opened, the result has no lines and ok stays false, so the caller's
  // ASSERT on ok fails.
  if (!pipe) return output;
  std::string line;
  for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
    if (c == '\n') {
      output.lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line.push_back(static_cast<char>(c));
    }
  }
  // pclose gives back the command's wait status, so ok holds only when the command exited with 0.
  // The callers add 2>&1 to their commands, so a reader's error text ends up in lines.
  output.ok = pclose(pipe) == 0;
  return output;
}

// A track of every kind, each with notes that take its technique rules, under signature and
// tempo changes (the folk-song form too) and a repeat.
Score scoreOfEveryKind() {
  // Score tracks 0 to 14 line up with the notes(...) calls below: one track for each kind from 0
  // through 13, then the lyrics-pitch track.
  std::vector<Track> tracks;
  for (InstrumentKind kind = 0; kind <= 13; ++kind)
    tracks.push_back(trackOf(kind));
  tracks.push_back(trackOf(kKindLyricsPitch, 3, 0));
  Score score = testing::soundScore(tracks);
  score.beats = {{0, 4, 4}, {2, 6, 8}};
  TempoEntry folk;
  folk.pos = 64;
  folk.form = TempoForm::FolkSong;
  folk.tempo1 = 96;
  folk.tempo2 = 72;
  folk.changeOffset = 10;
  folk.numerator = 6;
  folk.denominator = 8;
  score.tempos = {TempoEntry{}, folk};
  score.repeats = {{32, 32, 2, RepeatMarkStyle::Circle}};
  // Each item becomes a one-item group 8 Ticks long, and the groups follow one another from Tick
  // 0. For example, a track's third item starts at Tick 16.
  const auto notes = [&](int32_t track, std::vector<NoteItem> items) {
    Tick pos = 0;
    for (NoteItem& item : items) {
      add(score, noteGroup(track, pos, 8, {std::move(item)}));
      pos += 8;
    }
  };
  notes(0, {ShakuhachiItem{2, 0, 11111}, ShakuhachiItem{4, 0, 0}});
  notes(1, {ShinobueItem{0, 0, 0}, ShinobueItem{3, 1, 1111111}});
  notes(2, {ShamisenItem{0, 1, 0, 0, 0, 0}, ShamisenItem{2, 1, 3, 0, 0, 0},
            ShamisenItem{5, 2, 0, 0, 0, 1}});
  notes(3, {KotoItem{1, 0, 5, 0, {}}, KotoItem{52, 0, 0, 0, {}}, KotoItem{54, 0, 0, 0, {}},
            KotoItem{56, 0, 0, 0, {}}, KotoItem{13, 0, 0, 45, {}}, KotoItem{57, 0, 0, 0, {}}});
  notes(4, {KotoItem{17, 1, 0, 81, {}}, KotoItem{3, 0, 6, 0, {}}, KotoItem{55, 0, 0, 0, {}}});
  notes(5, {TaishogotoItem{0, 1, 0}, TaishogotoItem{12, 2, 1}});
  notes(6, {SanshinItem{5, 0, 1, 5, 0, 0}, SanshinItem{2, 0, 3, 0, 0, 1}});
  notes(7, {WadaikoItem{1, 1}, WadaikoItem{0, 0}, WadaikoItem{1, 0}});
  notes(8, {NarimonoItem{1, 0, 0}, NarimonoItem{2, 0, 1}, NarimonoItem{4, 0, 0},
            NarimonoItem{6, 0, 0}});
  notes(9, {BiwaItem{0, 0, 4, 0, 12, 1}, BiwaItem{1, 1, 2, 0, 0, 0}, BiwaItem{3, 0, 2, 0, 11, 0},
            BiwaItem{2, 0, 2, 0, 8, 0}});
  notes(10, {GagakuWindItem{1, 4, 1, 1}, GagakuWindItem{2, 3, 0, 0}});
  notes(11, {GagakuWindItem{1, 12, 0, 0}, GagakuWindItem{1, 5, 1, 0}});
  notes(12, {ShoItem{2, 7, 0}, ShoItem{1, 14, 0}, ShoItem{2, 2, 0}});
  notes(13, {StaffItem{12}, StaffItem{-1}, StaffItem{30}});
  notes(14, {KotoItem{5, 2, 0, 0, {}}, KotoItem{2, 0, 0, 63, {}}});
  // This chord is added after the other notes, so its Tick 40 comes after later positions in the
  // event list until the sort below reorders it.
  add(score, noteGroup(13, 40, 6, {StaffItem{0}, StaffItem{4}, StaffItem{7}}));
  // Puts the events in Tick order. The sort is stable, so groups that share a Tick keep the order
  // in which they were added.
  std::stable_sort(score.events.begin(), score.events.end(),
                   [](const ScoreEvent& a, const ScoreEvent& b) { return a.pos < b.pos; });
  return score;
}

class IndependentReaders : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at the same time from sharing one
    // file.
    path_ = fs::temp_directory_path() / ("kanata-readers-" + std::to_string(::getpid()) + ".mid");
    const auto bytes = writeSmfBytes(scoreOfEveryKind(), true);
    // A fatal failure in SetUp keeps the test body from running, so neither reader is started on a
    // missing file.
    ASSERT_TRUE(bytes.ok()) << bytes.failure().detail;
    bytes_ = bytes.value();
    // The temporary stream is flushed and closed at the end of this statement, before the test
    // body hands the path to a reader.
    std::ofstream(path_, std::ios::binary) << bytes_;
  }
  void TearDown() override { fs::remove(path_); }
  fs::path path_;
  std::string bytes_;
};

TEST_F(IndependentReaders, MidicsvListsWhatWeWrote) {
  if (!haveCommand("command -v midicsv")) GTEST_SKIP() << "midicsv is not installed";
  const Output midicsv = run("midicsv '" + path_.string() + "' 2>&1");
  ASSERT_TRUE(midicsv.ok);
  const testing::SmfListing ours = testing::listSmf(bytes_);
  ASSERT_EQ(ours.error, "");
  // The lines must match one for one, in order, as midicsv's text and the helper's text.
  EXPECT_EQ(midicsv.lines, ours.lines);
  // Guards against both listings agreeing because there was little to list.
  EXPECT_GT(ours.lines.size(), 300u);  // the rules did sound
}

TEST_F(IndependentReaders, MidoReadsEveryTrack) {
  const std::string python = "/usr/bin/python3";
  if (!haveCommand(python + " -c 'import mido'")) GTEST_SKIP() << "python3-mido is not installed";
  const Output mido = run(python +
                          " -c 'import sys, mido\n"
                          "f = mido.MidiFile(sys.argv[1])\n"
                          "print(f.type, f.ticks_per_beat)\n"
                          "for t in f.tracks: print(len(t))' '" +
                          path_.string() + "' 2>&1");
  ASSERT_TRUE(mido.ok) << (mido.lines.empty() ? "" : mido.lines.back());
  // Format 1 at 96 ticks a quarter.
  std::vector<std::string> expected = {"1 96"};
  std::map<int, int> events;
  const testing::SmfListing ours = testing::listSmf(bytes_);
  for (const std::string& line : ours.lines) {
    // Leaves out Start_track lines and every line for track 0, that is the header and the file's
    // end, so only track events are counted.
    if (line.ends_with("Start_track") || line.starts_with("0, ")) continue;
    // std::stoi reads the track number at the front of the line.
    ++events[std::stoi(line)];
  }
  // std::map walks the tracks in ascending order, which matches the order in which mido prints
  // them.
  for (const auto& [track, count] : events)
    expected.push_back(std::to_string(count));
  EXPECT_EQ(mido.lines, expected);
}

}  // namespace
}  // namespace kanata
