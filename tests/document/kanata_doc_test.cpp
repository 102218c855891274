#include "document/kanata_doc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/knt_file.h"
#include "core/knt_layout_section.h"
#include "core/string_table.h"
#include "score_builders.h"
#include "temp_dir.h"

namespace kanata {
namespace {

namespace fs = std::filesystem;

constexpr FileVersion kVersion{2, 4, 4, 3, 1};

using testing::note;

// The template with one event on every track, so renumbering shows.
CkanataDoc docWithNotes() {
  CkanataDoc doc(kVersion);
  for (int32_t t = 0; t < 8; ++t) {
    const ItemLayout layout = itemLayoutOf(doc.score().tracks[static_cast<std::size_t>(t)]);
    if (layout == ItemLayout::None) {
      ScoreEvent lyric;
      lyric.track = t;
      lyric.pos = 8 * t;
      lyric.type = EventType::Text;
      lyric.len = 0;
      lyric.lyric = "さ";
      doc.queueInsertion(lyric);
    } else {
      doc.queueInsertion(note(t, 8 * t, defaultItem(layout)));
    }
  }
  doc.commit();
  return doc;
}

std::vector<int32_t> eventTracks(const Score& score) {
  std::vector<int32_t> tracks;
  for (const auto& e : score.events)
    tracks.push_back(e.track);
  return tracks;
}

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(CkanataDocLifecycle, NewDocumentIsTheTemplate) {
  CkanataDoc doc(kVersion);
  EXPECT_EQ(doc.trackCount(), 8u);
  EXPECT_EQ(doc.currentTrack(), 0);
  EXPECT_EQ(doc.title(), "無題");
  EXPECT_FALSE(doc.isModified());
  EXPECT_FALSE(doc.canUndo());
  EXPECT_EQ(doc.rows().rows.size(), 46u);  // 都山流 shakuhachi
  EXPECT_TRUE(doc.path().empty());
}

TEST(CkanataDocLifecycle, OpenSaveAndFailedOpen) {
  const testing::TempDir dir("kanata-doc");

  CkanataDoc doc = docWithNotes();
  SongInfo info = doc.score().info;
  info.title = "春の海";
  doc.setSongInfo(info);
  doc.selectTrack(3);
  const fs::path saved = dir / "haru.knt";
  ASSERT_TRUE(doc.saveAs(saved).ok());
  EXPECT_FALSE(doc.isModified());

  CkanataDoc reopened(kVersion);
  ASSERT_TRUE(reopened.open(saved).ok());
  EXPECT_EQ(reopened.score(), doc.score());
  EXPECT_EQ(reopened.currentTrack(), 3);
  EXPECT_EQ(reopened.title(), "春の海");
  EXPECT_EQ(reopened.path(), saved);
  EXPECT_EQ(reopened.rows().rows.size(), 61u);  // koto

  const fs::path broken = dir / "broken.knt";
  { std::ofstream(broken) << "#kanata utamichi\n#chdata\n0,0\n"; }
  const auto failed = reopened.open(broken);
  ASSERT_FALSE(failed.ok());
  EXPECT_EQ(failed.failure().stringId, kStrUnreadableScore);
  EXPECT_EQ(reopened.trackCount(), 8u);  // the template, untitled
  EXPECT_TRUE(reopened.score().events.empty());
  EXPECT_TRUE(reopened.path().empty());
  EXPECT_EQ(contents(broken), "#kanata utamichi\n#chdata\n0,0\n");
}

TEST(CkanataDocLifecycle, ThePageLayoutAFileKeepsSurvivesAnEditorSave) {
  const testing::TempDir dir("kanata-doc");
  const fs::path plain = dir / "plain.knt";
  ASSERT_TRUE(docWithNotes().saveAs(plain).ok());
  const std::string score = contents(plain);
  PrintLayout layout;
  layout.scalePercent = 120;
  const fs::path laidOut = dir / "laid_out.knt";
  { std::ofstream(laidOut, std::ios::binary) << score << writeLayoutSection(layout); }

  CkanataDoc doc(kVersion);
  ASSERT_TRUE(doc.open(laidOut).ok());
  const fs::path saved = dir / "saved.knt";
  ASSERT_TRUE(doc.saveAs(saved).ok());
  EXPECT_EQ(contents(saved), contents(laidOut));
  ASSERT_TRUE(doc.saveAs(saved).ok());  // and again in place
  EXPECT_EQ(contents(saved), contents(laidOut));

  // A damaged section is left behind; the score still opens and saves as it was.
  const fs::path damaged = dir / "damaged.knt";
  { std::ofstream(damaged, std::ios::binary) << score << "#pagelayout\nscale,5\n#/pagelayout\n"; }
  ASSERT_TRUE(doc.open(damaged).ok());
  const fs::path fromDamaged = dir / "from_damaged.knt";
  ASSERT_TRUE(doc.saveAs(fromDamaged).ok());
  EXPECT_EQ(contents(fromDamaged), score);

  // Saved again where it now is, and as a new score: nothing to carry.
  ASSERT_TRUE(doc.saveAs(fromDamaged).ok());
  EXPECT_EQ(contents(fromDamaged), score);
  doc.newDocument();
  const fs::path fresh = dir / "fresh.knt";
  ASSERT_TRUE(doc.saveAs(fresh).ok());
  EXPECT_EQ(contents(fresh).find("#pagelayout"), std::string::npos);
}

TEST(CkanataDocTracks, AddInsertsAfterTheCurrentTrackAndRenumbers) {
  CkanataDoc doc = docWithNotes();
  doc.selectTrack(2);
  ASSERT_TRUE(doc.addTrack(9, 0, 0, "琵琶").ok());
  EXPECT_EQ(doc.trackCount(), 9u);
  EXPECT_EQ(doc.currentTrack(), 3);
  EXPECT_EQ(doc.score().tracks[3].kind, 9);
  EXPECT_EQ(doc.score().trackNames[3], "琵琶");
  EXPECT_EQ(eventTracks(doc.score()), (std::vector<int32_t>{0, 1, 2, 4, 5, 6, 7, 8}));
  // The new track's tuning sits among the position-0 entries in track order.
  std::vector<int32_t> tuningTracks;
  for (const auto& t : doc.score().tunings)
    tuningTracks.push_back(t.track);
  EXPECT_EQ(tuningTracks, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(doc.score().tunings[3].base, 4);  // a new biwa starts at base 4
  EXPECT_EQ(doc.rows().rows.size(), 91u);
}

TEST(CkanataDocTracks, NewTrackDefaults) {
  CkanataDoc doc(kVersion);
  ASSERT_TRUE(doc.addTrack(0, 0, 0, "").ok());
  EXPECT_EQ(doc.currentTrackRecord().style, 1);
  EXPECT_EQ(doc.firstTuning(doc.currentTrack())->preset, 7);
  ASSERT_TRUE(doc.addTrack(8, 0, 0, "").ok());
  EXPECT_EQ(doc.currentTrackRecord().style, 7);
  ASSERT_TRUE(doc.addTrack(14, 0, 0, "").ok());
  EXPECT_EQ(doc.currentTrackRecord().sound, 0);
  ASSERT_TRUE(doc.addTrack(15, 3, 2, "").ok());
  EXPECT_EQ(doc.currentTrackRecord(), (Track{15, 3, 2, 0, 1}));
  EXPECT_EQ(doc.firstTuning(doc.currentTrack())->base, 5);
}

TEST(CkanataDocTracks, TheSixteenthTrackIsRefused) {
  CkanataDoc doc(kVersion);
  for (int i = 0; i < 7; ++i)
    ASSERT_TRUE(doc.addTrack(1, 0, 0, "").ok());
  const Score before = doc.score();
  const auto refused = doc.addTrack(1, 0, 0, "");
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.failure().stringId, kStrTrackLimit);
  EXPECT_EQ(doc.score(), before);
}

TEST(CkanataDocTracks, DeleteKeepsAValidCurrentTrack) {
  CkanataDoc doc = docWithNotes();
  doc.selectTrack(7);
  ASSERT_TRUE(doc.deleteTrack());
  EXPECT_EQ(doc.currentTrack(), 6);
  EXPECT_EQ(doc.trackCount(), 7u);

  doc.selectTrack(0);
  ASSERT_TRUE(doc.deleteTrack());
  EXPECT_EQ(doc.currentTrack(), 0);
  EXPECT_EQ(doc.currentTrackRecord().kind, 1);  // the former track 1
  EXPECT_EQ(eventTracks(doc.score()), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  for (const auto& t : doc.score().tunings)
    EXPECT_LT(t.track, 6);

  while (doc.trackCount() > 1)
    ASSERT_TRUE(doc.deleteTrack());
  const Score last = doc.score();
  EXPECT_FALSE(doc.deleteTrack());
  EXPECT_EQ(doc.score(), last);
}

TEST(CkanataDocTracks, MuteSettingsAndSongInformationAreNotUndone) {
  CkanataDoc doc(kVersion);
  doc.toggleMute();
  EXPECT_EQ(doc.currentTrackRecord().sound, 0);
  doc.toggleMute();
  EXPECT_EQ(doc.currentTrackRecord().sound, 1);

  doc.applyTrackSettings({"尺八 一", 0, false, 0});
  EXPECT_EQ(doc.score().trackNames[0], "尺八 一");
  EXPECT_EQ(doc.currentTrackRecord().style, 0);
  EXPECT_EQ(doc.rows().rows.size(), 47u);  // 琴古流 now

  ASSERT_TRUE(doc.addTrack(8, 0, 0, "").ok());
  doc.applyTrackSettings({"", 0, false, 3});
  EXPECT_EQ(doc.currentTrackRecord().style, 3);  // bits 0 and 1 kept, flute line off
  doc.applyTrackSettings({"", 0, true, 3});
  EXPECT_EQ(doc.currentTrackRecord().style, 7);
  EXPECT_EQ(doc.undoDepth(), 1u);  // only the add
}

TEST(CkanataDocEditing, CommitPlacesQueuedEventsAndUndoRestores) {
  CkanataDoc doc(kVersion);
  doc.queueInsertion(note(0, 16, ShakuhachiItem{5, 0, 0}));
  doc.commit();
  const Score before = doc.score();
  doc.queueInsertion(note(0, 16, ShakuhachiItem{1, 0, 0}));
  doc.queueInsertion(note(0, 16, ShakuhachiItem{2, 0, 0}));
  doc.queueInsertion(note(1, 8, ShinobueItem{3, 0, 0}));
  doc.queueRemoval(0);
  doc.queueRemoval(0);
  doc.commit();
  const auto& events = doc.score().events;
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(std::get<ShinobueItem>(events[0].items[0]).note, 3);
  // Queued events go ahead of others at the same place, in the order they were queued.
  EXPECT_EQ(std::get<ShakuhachiItem>(events[1].items[0]).note, 1);
  EXPECT_EQ(std::get<ShakuhachiItem>(events[2].items[0]).note, 2);
  EXPECT_TRUE(doc.isModified());
  doc.undo();
  EXPECT_EQ(doc.score(), before);
}

TEST(CkanataDocEditing, UndoKeepsTenSteps) {
  CkanataDoc doc(kVersion);
  std::vector<Score> states{doc.score()};
  for (int i = 0; i < 11; ++i) {
    doc.queueInsertion(note(0, 8 * i, ShakuhachiItem{i, 0, 0}));
    doc.commit();
    states.push_back(doc.score());
  }
  EXPECT_EQ(doc.undoDepth(), 10u);
  for (int i = 10; i >= 1; --i) {
    ASSERT_TRUE(doc.canUndo());
    doc.undo();
    EXPECT_EQ(doc.score(), states[static_cast<std::size_t>(i)]);
  }
  EXPECT_FALSE(doc.canUndo());
}

// Redo walks forward through what undo took back, under the same names, and a new edit ends it.
TEST(CkanataDocEditing, RedoReturnsUndoneStepsUntilTheNextEdit) {
  CkanataDoc doc(kVersion);
  std::vector<Score> states{doc.score()};
  for (int i = 0; i < 3; ++i) {
    doc.queueInsertion(note(0, 8 * i, ShakuhachiItem{i, 0, 0}));
    doc.commit(i == 2 ? "音符の移動" : "音符の入力");
    states.push_back(doc.score());
  }
  EXPECT_FALSE(doc.canRedo());
  EXPECT_EQ(doc.undoName(), "音符の移動");
  doc.undo();
  doc.undo();
  EXPECT_EQ(doc.score(), states[1]);
  EXPECT_EQ(doc.redoName(), "音符の入力");
  doc.redo();
  EXPECT_EQ(doc.score(), states[2]);
  EXPECT_EQ(doc.redoName(), "音符の移動");
  doc.redo();
  EXPECT_EQ(doc.score(), states[3]);
  EXPECT_FALSE(doc.canRedo());
  doc.undo();
  doc.queueInsertion(note(0, 40, ShakuhachiItem{9, 0, 0}));
  doc.commit();
  EXPECT_FALSE(doc.canRedo());
  EXPECT_EQ(doc.undoDepth(), 3u);
}

// A field write keeps the selection and the order, and folds into the open step when asked.
TEST(CkanataDocEditing, UpdateEventIsOneStepPerOpenedWrite) {
  CkanataDoc doc(kVersion);
  doc.queueInsertion(note(0, 16, ShakuhachiItem{5, 0, 0}));
  doc.commit();
  const Score placed = doc.score();
  doc.setEditedNote(NoteRef{0, 0});
  ScoreEvent e = doc.score().events[0];
  std::get<ShakuhachiItem>(e.items[0]).fingering = 11111;
  doc.updateEvent(0, e, "運指");
  std::get<ShakuhachiItem>(e.items[0]).fingering = 21111;
  doc.updateEvent(0, e, "運指", false);
  EXPECT_EQ(std::get<ShakuhachiItem>(doc.score().events[0].items[0]).fingering, 21111);
  EXPECT_TRUE(doc.editedNote().has_value());
  EXPECT_EQ(doc.undoName(), "運指");
  doc.undo();
  EXPECT_EQ(doc.score(), placed);
  e.pos = 24;  // a move is not a field write
  doc.updateEvent(0, e, "運指");
  EXPECT_EQ(doc.score(), placed);
}

// The modified mark follows the undo history: it is off exactly while the score is the version
// the file holds, whichever way the user got back there.
TEST(CkanataDocEditing, TheModifiedMarkIsOffBackAtTheSavedStep) {
  const testing::TempDir dir("kanata-doc");
  CkanataDoc doc(kVersion);
  doc.queueInsertion(note(0, 0, ShakuhachiItem{5, 0, 0}));
  doc.commit();
  ASSERT_TRUE(doc.saveAs(dir / "saved.knt").ok());
  doc.queueInsertion(note(0, 16, ShakuhachiItem{6, 0, 0}));
  doc.commit();
  EXPECT_TRUE(doc.isModified());
  doc.undo();
  EXPECT_FALSE(doc.isModified()) << "back at the saved step";
  doc.undo();
  EXPECT_TRUE(doc.isModified()) << "before the saved step";
  doc.redo();
  EXPECT_FALSE(doc.isModified());
  doc.redo();
  EXPECT_TRUE(doc.isModified());

  // A field write folded into its step is a version of its own.
  doc.undo();
  ScoreEvent e = doc.score().events[0];
  std::get<ShakuhachiItem>(e.items[0]).fingering = 11111;
  doc.updateEvent(0, e, "運指");
  std::get<ShakuhachiItem>(e.items[0]).fingering = 21111;
  doc.updateEvent(0, e, "運指", false);
  EXPECT_TRUE(doc.isModified());
  doc.undo();
  EXPECT_FALSE(doc.isModified());
  doc.redo();
  EXPECT_TRUE(doc.isModified());

  // The saved step taken back and replaced by a new edit: no way back to it stays.
  doc.undo();
  doc.undo();
  doc.queueInsertion(note(0, 32, ShakuhachiItem{7, 0, 0}));
  doc.commit();
  doc.undo();
  EXPECT_TRUE(doc.isModified()) << "the score before the saved one";

  // A recovered score is unsaved however far it is undone.
  CkanataDoc recovered(kVersion);
  recovered.recover(readKntTemplate(kVersion), dir / "saved.knt");
  recovered.queueInsertion(note(0, 0, ShakuhachiItem{5, 0, 0}));
  recovered.commit();
  recovered.undo();
  EXPECT_TRUE(recovered.isModified());
}

TEST(CkanataDocEditing, UndoOfATrackDeletionBringsTheTrackBack) {
  CkanataDoc doc = docWithNotes();
  const Score before = doc.score();
  doc.selectTrack(7);
  ASSERT_TRUE(doc.deleteTrack());
  doc.undo();
  EXPECT_EQ(doc.score(), before);
  EXPECT_EQ(doc.currentTrack(), 6);  // the current track stays a valid one
}

TEST(CkanataDocViews, NoteObjectsSitOnTheRowsOfTheirValues) {
  CkanataDoc doc(kVersion);
  doc.selectTrack(2);  // shamisen, 本調子
  ScoreEvent triplet = note(2, 0, ShamisenItem{0, 1, 0, 0, 0, 0});
  triplet.count = 3;
  triplet.items = {ShamisenItem{0, 1, 0, 0, 0, 0}, ShamisenItem{24, 3, 0, 0, 0, 0},
                   ShamisenItem{-1, 1, 0, 0, 0, 0}};
  ScoreEvent breath;
  breath.track = 2;
  breath.pos = 4;
  breath.type = EventType::Tie;
  doc.queueInsertion(triplet);
  doc.queueInsertion(breath);
  doc.commit();
  const auto& objects = doc.noteObjects();
  ASSERT_EQ(objects.size(), 4u);
  const auto& rows = doc.rows().rows;
  EXPECT_EQ(rows[static_cast<std::size_t>(objects[0].row)].label, "一の糸 0");
  EXPECT_EQ(objects[1].row, 0);  // 三の糸 at its top position heads the table
  EXPECT_EQ(rows[static_cast<std::size_t>(objects[2].row)].label, "休符");
  EXPECT_EQ(rows[static_cast<std::size_t>(objects[3].row)].symbolKind, 4);
  EXPECT_EQ(objects[2].ref, (NoteRef{0, 2}));
}

TEST(CkanataDocViews, ListenersHearWhatChanged) {
  CkanataDoc doc(kVersion);
  std::vector<DocumentChange> heard;
  const int id = doc.subscribe([&](const DocumentChange& c) { heard.push_back(c); });
  doc.selectTrack(1);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(heard[0].trackChanged);
  EXPECT_TRUE(heard[0].selectionReset);
  EXPECT_TRUE(heard[0].rowsRebuilt);
  doc.setSongInfo({"t", "", "", ""});
  EXPECT_TRUE(heard.back().titleChanged);
  doc.unsubscribe(id);
  doc.selectTrack(0);
  EXPECT_EQ(heard.size(), 2u);
}

// A commit, and the undo and redo of one, name the track and the Ticks its removed and inserted
// events lay over; any other change names everything, and the song information nothing a strip
// shows.
TEST(CkanataDocViews, ACommitSaysWhereItChangedTheScore) {
  CkanataDoc doc(kVersion);
  std::vector<DocumentChange> heard;
  doc.subscribe([&](const DocumentChange& c) { heard.push_back(c); });
  const auto last = [&] { return std::pair(heard.back().touchedTrack, heard.back().touchedTicks); };
  using Touched = std::pair<int32_t, TickRange>;

  doc.queueInsertion(note(1, 16, ShakuhachiItem{5, 0, 0}));
  doc.commit();
  EXPECT_TRUE(heard.back().scoreChanged);
  EXPECT_EQ(last(), (Touched{1, {16, 24}}));

  // A move touches where the note was and where it went.
  ScoreEvent moved = doc.score().events[0];
  moved.pos = 40;
  moved.len = 4;
  doc.queueRemoval(0);
  doc.queueInsertion(moved);
  doc.commit();
  EXPECT_EQ(last(), (Touched{1, {16, 44}}));

  // An event without length still lies over its own Tick; two tracks make all tracks.
  ScoreEvent breath;
  breath.track = 2;
  breath.pos = 50;
  breath.type = EventType::Breath;
  doc.queueInsertion(breath);
  doc.commit();
  EXPECT_EQ(last(), (Touched{2, {50, 51}}));
  doc.queueInsertion(breath);
  doc.queueRemoval(0);
  doc.commit();
  EXPECT_EQ(last(), (Touched{kAllTracks, {40, 51}}));

  // Undo and redo name what the step's edit touched.
  doc.undo();
  EXPECT_EQ(last(), (Touched{kAllTracks, {40, 51}}));
  doc.undo();
  EXPECT_EQ(last(), (Touched{2, {50, 51}}));
  EXPECT_FALSE(heard.back().trackChanged);
  doc.redo();
  EXPECT_EQ(last(), (Touched{2, {50, 51}}));
  // A step that changed a track brings everything back.
  ASSERT_TRUE(doc.addTrack(kKindKoto, 0, 0, "箏").ok());
  doc.undo();
  EXPECT_EQ(last(), (Touched{kAllTracks, TickRange::everything()}));
  EXPECT_TRUE(heard.back().trackChanged);
  doc.scoreEdited(false, true);
  EXPECT_EQ(last(), (Touched{kAllTracks, TickRange::everything()}));
  doc.setSongInfo({"t", "", "", ""});
  EXPECT_TRUE(last().second.empty());
}

}  // namespace
}  // namespace kanata
