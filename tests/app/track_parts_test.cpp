// The strips' parts of the score kept across edits: after every kind of change a held part is
// the part made afresh from the new score, and the shared ends two event lists report are events
// both lists hold.

#include "app/strips/track_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "document/kanata_doc.h"
#include "score_generator.h"

namespace kanata {
namespace {

// Random edits of every kind a document announces, a run of them between two reads of a part, on
// scores with lyrics tracks (their syllables are in every part).
TEST(TrackParts, EveryHeldPartIsThePartMadeAfresh) {
  for (const auto& tracks : {testing::tracksOfEveryKind(), testing::lyricsAndKotoTracks()}) {
    CkanataDoc doc;
    doc.scoreForEdit() = testing::generateScore(
        11, {.tracks = tracks, .eventsPerTrack = 600, .plausibleNotes = true});
    doc.scoreEdited(true, false);
    std::mt19937 rng(3);
    const auto pick = [&] {
      return std::uniform_int_distribution<std::size_t>(0, doc.score().events.size() - 1)(rng);
    };
    const int trackCount = static_cast<int>(tracks.size());
    struct Edit {
      const char* name;
      std::function<void()> run;
    };
    const Edit edits[] = {
        {"insert a copy elsewhere",
         [&] {
           ScoreEvent e = doc.score().events[pick()];
           e.pos += static_cast<Tick>(rng() % 40);
           doc.queueInsertion(std::move(e));
           doc.commit();
         }},
        {"remove",
         [&] {
           doc.queueRemoval(pick());
           doc.commit();
         }},
        {"move",
         [&] {
           const std::size_t i = pick();
           ScoreEvent e = doc.score().events[i];
           e.pos = static_cast<Tick>(rng() % 3000);
           doc.queueRemoval(i);
           doc.queueInsertion(std::move(e));
           doc.commit();
         }},
        {"write a field",
         [&] {
           const std::size_t i = pick();
           ScoreEvent e = doc.score().events[i];
           e.tieShape = 1 - e.tieShape;
           e.text = e.text.str() + "x";
           doc.updateEvent(i, std::move(e), "write", true);
         }},
        {"write a length in place",
         [&] {
           const Tick lengths[] = {4, 3000, -500};
           doc.scoreForEdit().events[pick()].len = lengths[rng() % std::size(lengths)];
           doc.scoreEdited(false, false);
         }},
        {"write a position in place (out of order)",
         [&] {
           doc.scoreForEdit().events[pick()].pos = static_cast<Tick>(rng() % 3000);
           doc.scoreEdited(false, false);
         }},
        {"append past the end",
         [&] {
           ScoreEvent e = doc.score().events[pick()];
           e.pos = doc.score().events.back().pos + 10;
           doc.queueInsertion(std::move(e));
           doc.commit();
         }},
        {"remove the last",
         [&] {
           doc.queueRemoval(doc.score().events.size() - 1);
           doc.commit();
         }},
        {"undo", [&] { doc.undo(); }},
        {"redo", [&] { doc.redo(); }},
        {"change a list",
         [&] {
           doc.scoreForEdit().tempos.push_back({.pos = static_cast<Tick>(rng() % 3000)});
           doc.scoreEdited(false, false);
         }},
    };
    TrackParts parts;
    for (int step = 0; step < 400; ++step) {
      const Edit& edit = edits[rng() % std::size(edits)];
      edit.run();
      parts.markStale();
      if (rng() % 2 != 0) continue;  // some changes come unseen, several at a time
      const int track = static_cast<int>(rng() % static_cast<unsigned>(trackCount));
      const TrackPart& part = parts.partOf(doc.score(), track);
      ASSERT_EQ(part.score, stripScoreOf(doc.score(), track))
          << "step " << step << " (" << edit.name << "), track " << track;
      // The spread kept along bounds the part's events as a fresh reading does.
      const EventSpread fresh = EventSpread::of(part.score.events);
      ASSERT_GE(part.spread.longest, fresh.longest) << "step " << step;
      ASSERT_GE(part.spread.backwards, fresh.backwards) << "step " << step;
      ASSERT_GE(part.spread.longestText, fresh.longestText) << "step " << step;
      ASSERT_TRUE(!part.spread.ordered || fresh.ordered) << "step " << step;
      if (step % 10 != 0) continue;
      for (int t = 0; t < trackCount; ++t) {
        if (const Score* held = parts.held(t)) {
          ASSERT_EQ(*held, stripScoreOf(doc.score(), t)) << "step " << step << ", track " << t;
        }
      }
    }
    EXPECT_GT(parts.size(), 1u);
  }
}

// The run told apart holds the edit and is no wider than the blocks the edit wrote.
TEST(TrackParts, SharedEndsNarrowAChangeToTheBlocksItWrote) {
  const Score score =
      testing::generateScore(4, {.tracks = testing::lyricsAndKotoTracks(), .eventsPerTrack = 300});
  const std::size_t n = score.events.size();
  constexpr std::size_t kBlock = EventList::kBlockSize;
  struct Case {
    const char* name;
    std::function<void(EventList&)> edit;
    std::size_t at;  // the index the edit changed
  };
  const Case cases[] = {
      {"one event written", [](EventList& e) { e[700].text = "x"; }, 700},
      {"one inserted", [](EventList& e) { e.insert(e.begin() + 300, std::as_const(e)[5]); }, 300},
      {"one removed", [](EventList& e) { e.erase(e.begin() + 40); }, 40},
      {"the last removed", [n](EventList& e) { e.pop_back(); }, n - 1},
      {"one appended", [](EventList& e) { e.push_back(std::as_const(e)[0]); }, n},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EventList after = score.events;
    c.edit(after);
    const EventsDiff diff = sharedEnds(score.events, after);
    EXPECT_LE(diff.first, c.at);
    EXPECT_GE(n - diff.tail, std::min(c.at + 1, n));
    EXPECT_LE(after.size() - diff.tail - diff.first, 2 * kBlock);
  }
  const EventsDiff same = sharedEnds(score.events, Score(score).events);
  EXPECT_EQ(same.first + same.tail, n);
}

}  // namespace
}  // namespace kanata
