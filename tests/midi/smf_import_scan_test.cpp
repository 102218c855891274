#include "midi/smf_import_scan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/string_table.h"
#include "smf_import_test_util.h"

namespace kanata {
namespace {

using testing::smfBytes;

MidiImportScan scan(const char* text) {
  auto result = scanMidiFile(smfBytes(text));
  EXPECT_TRUE(result.ok()) << result.failure().detail;
  return result.ok() ? result.value() : MidiImportScan{};
}

std::vector<std::string> lines(const MidiImportScan& s) {
  std::vector<std::string> out;
  for (const MidiTrackChoice& c : midiTrackChoices(s))
    out.push_back(c.line);
  return out;
}

// A conductor chunk, a named part, an unnamed part and a part whose only note-on has velocity 0.
constexpr const char* kFormat1 = R"(
  MThd 00000006 0001 0004 01E0
  MTrk { 00 FF 03 v5 'Tempo'  00 FF 51 03 07A120  00 FF 2F 00 }
  MTrk { 00 FF 03 v4 8EDA94AA       # 尺八 in code page 932
         00 90 3E 40  v480 80 3E 00  00 90 51 40  v480 51 00
         00 FF 2F 00 }
  MTrk { 00 C1 49  00 91 24 40  v480 24 00  00 91 7F 40  v480 7F 00 }
  MTrk { 00 FF 03 v4 'Rest'  00 92 3C 00 })";

TEST(MidiImportScan, Format1ListsTheChunksWithNotes) {
  const MidiImportScan s = scan(kFormat1);
  EXPECT_EQ(s.format, 1);
  EXPECT_EQ(s.entryCount, 4);
  EXPECT_EQ(s.division, 480);
  EXPECT_EQ(s.entries[0], (MidiImportEntry{false, 128, 0, "Tempo"}));
  EXPECT_EQ(s.entries[1], (MidiImportEntry{true, 62, 81, "尺八"}));
  EXPECT_EQ(s.entries[2], (MidiImportEntry{true, 36, 127, ""}));
  EXPECT_EQ(s.entries[3], (MidiImportEntry{false, 128, 0, "Rest"}));
  EXPECT_EQ(lines(s),
            (std::vector<std::string>{"尺八 （音域：D4 ～ A5）", "トラック3 （音域：C2 ～ G9）"}));
  const auto second = midiTrackChoice(s, 1);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->entry, 2);
  EXPECT_EQ(second->name, "トラック3");
  EXPECT_FALSE(midiTrackChoice(s, 2).has_value());
}

// A track name comes in by the rule of typed text: a comma as "，", a byte code page 932 cannot
// decode as "〓", counted for the import's message.
TEST(MidiImportScan, TrackNamesKeepToWhatAScoreFileHolds) {
  const MidiImportScan s = scan(R"(
    MThd 00000006 0001 0001 01E0
    MTrk { 00 FF 03 v4 'a,b' 80  00 90 3C 40  v480 3C 00  00 FF 2F 00 })");
  EXPECT_EQ(s.entries[0].name, "a，b〓");
  EXPECT_EQ(s.entries[0].nameReplaced, 1);
  const auto choice = midiTrackChoice(s, 0);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->name, "a，b〓");
  EXPECT_EQ(choice->replaced, 1);
}

TEST(MidiImportScan, Format0ListsChannels) {
  // All notes on the first channel; a track name does not name a channel.
  const MidiImportScan s = scan(R"(
    MThd 00000006 0000 0001 0060
    MTrk { 00 FF 03 v4 'Solo'  00 90 00 40  v96 45 40  v96 00 00  00 45 00  00 FF 2F 00 })");
  EXPECT_EQ(s.entryCount, 16);
  EXPECT_EQ(s.entries[0], (MidiImportEntry{true, 0, 69, ""}));
  EXPECT_EQ(lines(s), (std::vector<std::string>{"チャンネル1 （音域：C-1 ～ A4）"}));

  const MidiImportScan other = scan(R"(
    MThd 00000006 0000 0001 0060
    MTrk { 00 9F 3C 40  00 95 30 40 })");
  EXPECT_EQ(lines(other), (std::vector<std::string>{"チャンネル6 （音域：C3 ～ C3）",
                                                    "チャンネル16 （音域：C4 ～ C4）"}));
}

TEST(MidiImportScan, AFileWithoutNotesListsNothingAndImportsTheFirstEntry) {
  const MidiImportScan s = scan("MThd 00000006 0001 0001 01E0 MTrk { 00 FF 2F 00 }");
  EXPECT_TRUE(midiTrackChoices(s).empty());
  const auto choice = midiTrackChoice(s, 0);
  ASSERT_TRUE(choice.has_value());
  EXPECT_EQ(choice->entry, 0);
  EXPECT_EQ(choice->name, "トラック1");
  EXPECT_FALSE(midiTrackChoice(s, 1).has_value());
  EXPECT_EQ(defaultMidiWindow(s, 0), kMidiWindowCount - 1);
}

TEST(MidiImportScan, BrokenChunksFailTheScan) {
  // The second chunk's last note-on is cut short; the third chunk starts right after it.
  const auto result = scanMidiFile(smfBytes(R"(
    MThd 00000006 0001 0003 01E0
    MTrk { 00 90 3C 40 }
    MTrk { 00 90 3C 40  00 90 3E }
    MTrk { 40 })"));
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.failure().stringId, kStrUnreadableMidi);
  EXPECT_NE(result.failure().detail.find("chunk 2, byte 4"), std::string::npos)
      << result.failure().detail;
}

TEST(MidiImportScan, OctaveWindows) {
  const std::vector<std::string> windows = midiWindowLines();
  ASSERT_EQ(windows.size(), 8u);
  EXPECT_EQ(windows.front(), "C-1 ～ B1");
  EXPECT_EQ(windows[4], "C3 ～ B5");
  EXPECT_EQ(windows.back(), "C6 ～ B8");

  // The preselected line is the entry's lowest note / 12, kept inside the list.
  MidiImportScan s;
  const std::pair<int32_t, int32_t> cases[] = {{0, 0},  {47, 3}, {48, 4},
                                               {95, 7}, {96, 7}, {127, 7}};
  for (const auto& [lowest, window] : cases) {
    s.entries[5].lowest = lowest;
    EXPECT_EQ(defaultMidiWindow(s, 5), window) << lowest;
  }
}

// The fuzz seeds in tests/fixtures/midi are compiled from the text beside them; a file edited on
// one side only would seed the fuzzer with something other than what its source says.
TEST(MidiImportScan, SeedFilesMatchTheirSourcesAndScan) {
  namespace fs = std::filesystem;
  int seeds = 0;
  for (const auto& entry : fs::directory_iterator(KANATA_FIXTURES_DIR "/midi")) {
    if (entry.path().extension() != ".mid") continue;
    ++seeds;
    fs::path source = entry.path();
    source.replace_extension(".txt");
    std::ifstream text(source);
    std::stringstream body;
    body << text.rdbuf();
    std::ifstream file(entry.path(), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(bytes, smfBytes(body.str())) << entry.path();
    EXPECT_TRUE(scanMidiFile(bytes).ok()) << entry.path();
  }
  EXPECT_GT(seeds, 0);
}

}  // namespace
}  // namespace kanata
