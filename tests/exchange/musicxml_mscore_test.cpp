// The staff notation program in Debian (MuseScore 3, headless) opens what we write, and its MIDI
// export of the file sounds the same pitches in the same order as ours for the same score: a
// score of every kind, every example score and a repeat off the bar lines. Runs only where
// mscore3 is installed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/knt_file.h"
#include "exchange/musicxml_writer.h"
#include "instruments/row_table.h"
#include "midi/smf_export.h"
#include "midi/smf_reader.h"
#include "score_generator.h"
#include "temp_dir.h"

namespace kanata {
namespace {

bool haveMscore() {
  return std::system("command -v mscore3 > /dev/null 2>&1") == 0;
}

// Every kind (0 to 13 and a lyrics-pitch track) with a few notes each, one on every sounding
// row from the first, plus a staff chord, a tie over a bar line and a triplet.
Score scoreOfEveryKind() {
  Score score;
  score.info.title = "Every kind";
  score.tracks = testing::tracksOfEveryKind();
  for (std::size_t t = 0; t < score.tracks.size(); ++t) {
    score.trackNames.push_back("T" + std::to_string(t));
    score.tunings.push_back(TuningEntry{.track = static_cast<int32_t>(t)});
  }
  std::vector<ScoreEvent> events;
  for (std::size_t t = 0; t < score.tracks.size(); ++t) {
    const Track& track = score.tracks[t];
    const RowTable rows = buildRowTable(track.kind, track.subKind, track.style, 0);
    Tick pos = 0;
    for (const Row& row : rows.rows) {
      if (row.type != RowType::BandStart || !rowSound(row, rows.kind).sounds) continue;
      ScoreEvent e{.track = static_cast<int32_t>(t), .pos = pos, .len = 8};
      e.type = track.kind == kKindNarimono ? EventType::NarimonoNote : EventType::Note;
      NoteItem item = defaultItem(itemLayoutOf(track));
      applyRowToItem(row, rows.kind, item);
      e.items.push_back(item);
      events.push_back(std::move(e));
      pos += 8;
      if (pos == 64) break;
    }
  }
  const auto staff = static_cast<int32_t>(kKindWesternStaff);
  const auto staffNote = [&](Tick pos, Tick len, std::vector<int32_t> pitches) {
    ScoreEvent e{
        .track = staff, .pos = pos, .len = len, .count = static_cast<int32_t>(pitches.size())};
    for (int32_t p : pitches)
      e.items.emplace_back(StaffItem{p});
    events.push_back(std::move(e));
  };
  staffNote(64, 8, {12});
  staffNote(64, 8, {16});
  staffNote(72, 40, {19});
  staffNote(112, 8, {12, 14, 16});
  std::stable_sort(events.begin(), events.end(), [](const ScoreEvent& a, const ScoreEvent& b) {
    return std::tie(a.pos, a.track) < std::tie(b.pos, b.track);
  });
  score.events = std::move(events);
  score.tempos.push_back(TempoEntry{.pos = 0, .tempo1 = 90});
  return score;
}

// Per track chunk with notes: its note-on pitches by time, equal times by pitch.
std::vector<std::vector<int32_t>> noteOns(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  const auto file = readSmfFile(bytes);
  EXPECT_TRUE(file.ok()) << path;
  std::vector<std::vector<int32_t>> tracks;
  if (!file.ok()) return tracks;
  for (const auto chunk : file->tracks) {
    std::vector<std::pair<int64_t, int32_t>> ons;
    SmfEventReader reader(chunk);
    SmfEvent event;
    while (reader.next(event) == SmfStep::Event) {
      if (event.kind == SmfEventKind::NoteOn) {
        ons.emplace_back(event.time * 96 / file->division, event.note);
      }
    }
    std::sort(ons.begin(), ons.end());
    if (ons.empty()) continue;
    std::vector<int32_t> pitches;
    for (const auto& [time, note] : ons)
      pitches.push_back(note);
    tracks.push_back(std::move(pitches));
  }
  return tracks;
}

// A repeat that starts and ends inside measures, over a tie and a triplet.
Score offBarRepeat() {
  Score score;
  score.tracks.push_back(Track{.kind = kKindWesternStaff});
  score.trackNames.push_back("Off-bar repeat");
  const auto note = [&](Tick pos, Tick len, std::vector<int32_t> pitches) {
    ScoreEvent e{.pos = pos, .len = len, .count = static_cast<int32_t>(pitches.size())};
    for (int32_t p : pitches)
      e.items.emplace_back(StaffItem{p});
    score.events.push_back(std::move(e));
  };
  note(0, 12, {12});
  note(12, 8, {14});
  note(20, 24, {16});
  note(44, 8, {17, 19, 21});
  note(52, 12, {23});
  note(64, 8, {24});
  score.repeats.push_back(RepeatEntry{12, 40, 2});
  return score;
}

// Each score is written by us as MusicXML and as MIDI; MuseScore turns the MusicXML into MIDI
// in one run over all of them, and the note-ons must agree track by track.
TEST(MusicXmlMscore, OpensOurFilesAndSoundsTheSamePitchesInOrder) {
  if (!haveMscore()) GTEST_SKIP() << "mscore3 is not installed";
  const testing::TempDir dir("kanata-mscore");
  std::vector<std::pair<std::string, Score>> scores;
  scores.emplace_back("every", scoreOfEveryKind());
  scores.emplace_back("offbar", offBarRepeat());
  const std::filesystem::path examples = KANATA_FIXTURES_DIR "/../../examples";
  for (const auto& entry : std::filesystem::directory_iterator(examples)) {
    if (entry.path().extension() != ".knt") continue;
    auto loaded = loadKntFile(entry.path(), programFileVersion());
    ASSERT_TRUE(loaded.ok()) << entry.path();
    scores.emplace_back(entry.path().stem().string(), std::move(loaded->score));
  }
  std::string job = "[";
  for (const auto& [name, score] : scores) {
    const auto xml = writeMusicXml(score);
    ASSERT_TRUE(xml.ok()) << name << ": " << xml.failure().detail;
    std::ofstream(dir.path() / (name + ".musicxml"), std::ios::binary) << xml.value();
    // The MusicXML export writes muted tracks as they would sound; so does our MIDI here.
    Score sounding = score;
    for (Track& track : sounding.tracks) {
      if (track.kind != kKindLyrics) track.sound = 1;
    }
    const auto ours = writeSmfBytes(sounding, false);
    ASSERT_TRUE(ours.ok()) << name;
    std::ofstream(dir.path() / (name + ".ours.mid"), std::ios::binary) << ours.value();
    if (job.size() > 1) job += ",";
    job += "{\"in\": \"" + name + ".musicxml\", \"out\": \"" + name + ".theirs.mid\"}";
  }
  std::ofstream(dir.path() / "job.json") << job << "]";

  const std::string command =
      "cd '" + dir.path().string() + "' && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR='" +
      dir.path().string() + "' timeout 600 mscore3 -j job.json > log.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream log(dir.path() / "log.txt");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_EQ(text.str().find("Error"), std::string::npos) << text.str();

  for (const auto& [name, score] : scores) {
    const auto theirs = noteOns(dir.path() / (name + ".theirs.mid"));
    const auto mine = noteOns(dir.path() / (name + ".ours.mid"));
    EXPECT_FALSE(mine.empty()) << name;
    EXPECT_EQ(theirs, mine) << name;
  }
}

}  // namespace
}  // namespace kanata
