// How far a change of events reaches on a strip, as each family's renderer says: the ink of the
// events over the change, syllables on every strip, and the shakuhachi's running state.

#include <gtest/gtest.h>

#include "document/document_change.h"
#include "render/families/renderer_set.h"
#include "strip_test_util.h"

namespace kanata {
namespace {

using namespace testing;

TEST(RedrawRange, EachFamilyReachesWhatItsStripDrawsFromTheChange) {
  constexpr int kTaishogoto = 0;
  constexpr int kShakuhachi = 1;
  constexpr int kLyrics = 2;
  const Score score = scoreOf(
      {trackOfKind(5), trackOfKind(0), trackOfKind(14)},
      {note(kTaishogoto, 100, 8, 3), note(kTaishogoto, 200, 2, 3), note(kTaishogoto, 200, 80, 3),
       comment(kTaishogoto, 300, "長いコメント"), lyric(kLyrics, 400, "あいう"),
       note(kShakuhachi, 500, 8, 5), note(kShakuhachi, 596, 8, 5)});
  struct Case {
    const char* name;
    int track;
    int changedTrack;
    TickRange changed;
    TickRange reach;
  };
  const Case cases[] = {
      // x 600: the group reaches 64 px left and a quarter and 128 px right.
      {"note", kTaishogoto, kTaishogoto, {100, 108}, {89, 130}},
      // The long group is stacked on the short one: it moves when that one comes or goes.
      {"stacked", kTaishogoto, kTaishogoto, {200, 202}, {189, 302}},
      // 18 bytes of text at 15 px.
      {"comment", kTaishogoto, kTaishogoto, {300, 301}, {300, 346}},
      {"syllable on another strip", kTaishogoto, kLyrics, {400, 401}, {400, 423}},
      {"syllable on the shakuhachi", kShakuhachi, kLyrics, {400, 401}, {400, 423}},
      {"another track", kTaishogoto, kShakuhachi, {500, 508}, {}},
      {"taishogoto on the shakuhachi", kShakuhachi, kTaishogoto, {100, 108}, {}},
      // From the changed note's ink, or the group ending over the change, to the end.
      {"shakuhachi note", kShakuhachi, kShakuhachi, {500, 504}, TickRange::from(489)},
      {"group ending over it", kShakuhachi, kShakuhachi, {604, 605}, TickRange::from(585)},
      {"any track", kShakuhachi, kAllTracks, {500, 504}, TickRange::from(489)},
      {"nothing", kShakuhachi, kShakuhachi, {}, {}},
      {"everything", kTaishogoto, kTaishogoto, TickRange::everything(), TickRange::everything()},
  };
  const RendererSet renderers(false);
  for (const Case& c : cases) {
    const TickRange reach =
        renderers.forTrack(score, c.track)->redrawRange(score, c.track, c.changedTrack, c.changed);
    EXPECT_EQ(reach.start, c.reach.start) << c.name;
    EXPECT_EQ(reach.end, c.reach.end) << c.name;
  }
}

}  // namespace
}  // namespace kanata
