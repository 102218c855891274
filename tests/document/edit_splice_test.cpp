// Commits, field writes, undo and redo follow only what an edit changed: the note objects they
// keep up to date must equal objects built afresh, and every undo and redo must bring back the
// exact score of its step, checked against deep copies that share nothing with the document.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "document/kanata_doc.h"
#include "score_generator.h"

namespace kanata {
namespace {

// A copy whose events are in blocks of its own, so no write into the document can reach it.
Score deepCopy(const Score& score) {
  Score copy = score;
  copy.events = score.events.toVector();
  return copy;
}

void expectFreshNoteObjects(const CkanataDoc& doc, const char* after) {
  const std::vector<NoteObject> fresh =
      buildNoteObjects(doc.score(), doc.currentTrack(), doc.rows());
  const NoteObjectList& kept = doc.noteObjects();
  ASSERT_EQ(kept.size(), fresh.size()) << after;
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    ASSERT_EQ(kept[i].ref, fresh[i].ref) << after << " object " << i;
    ASSERT_EQ(kept[i].row, fresh[i].row) << after << " object " << i;
  }
}

struct Case {
  const char* name;
  bool ordered;  // a list in place order, or one a file left out of order
};

TEST(EditSplice, RandomEditsUndoAndRedoMatchFullRebuilds) {
  for (const Case c : {Case{"ordered", true}, Case{"unordered", false}}) {
    SCOPED_TRACE(c.name);
    std::mt19937 rng(11);
    CkanataDoc doc;
    Score start =
        kanata::testing::generateScore(3, {kanata::testing::tracksOfEveryKind(), 120, false, true});
    if (!c.ordered) std::swap(start.events[40], start.events[900]);
    doc.scoreForEdit() = start;
    doc.scoreEdited(true, false);
    doc.selectTrack(2);
    std::vector<Score> history{deepCopy(doc.score())};  // the state after each edit
    std::size_t at = 0;                                 // the state shown now
    for (int step = 0; step < 120; ++step) {
      const std::size_t n = doc.score().events.size();
      const unsigned op = rng() % 6;
      SCOPED_TRACE(::testing::Message() << "step " << step << " op " << op);
      const auto pick = [&] { return static_cast<std::size_t>(rng() % n); };
      switch (op) {
        case 0:
          if (at > 0) {
            doc.undo();
            --at;
            ASSERT_EQ(doc.score(), history[at]) << "undo at step " << step;
          }
          break;
        case 1:
          if (at + 1 < history.size()) {
            doc.redo();
            ++at;
            ASSERT_EQ(doc.score(), history[at]) << "redo at step " << step;
          }
          break;
        case 2: {
          // A field write on any track, sometimes folded into the open step.
          const std::size_t i = pick();
          ScoreEvent e = doc.score().events[i];
          e.textValue += 1;
          const bool fold = at > 0 && rng() % 2 == 0;
          doc.updateEvent(i, e, "値", !fold);
          history.resize(fold ? at : at + 1);
          history.push_back(deepCopy(doc.score()));
          at = history.size() - 1;
          break;
        }
        default: {
          // Moves, removals and insertions of a few events, near each other or far apart.
          const int moved = 1 + static_cast<int>(rng() % 4);
          for (int k = 0; k < moved; ++k) {
            const std::size_t i = pick();
            ScoreEvent e = doc.score().events[i];
            if (rng() % 3 != 0) doc.queueRemoval(i);
            if (rng() % 3 != 0) {
              e.pos = std::max<Tick>(0, e.pos + static_cast<Tick>(rng() % 64) - 32);
              doc.queueInsertion(e);
            }
          }
          doc.commit("移動");
          history.resize(at + 1);
          history.push_back(deepCopy(doc.score()));
          at = history.size() - 1;
          break;
        }
      }
      // The history keeps ten steps; older states can no longer be reached.
      if (at > 10) {
        history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(at - 10));
        at = 10;
      }
      expectFreshNoteObjects(doc, "edit");
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace kanata
