// The expected notes of a track: the playback's notes with repeats unrolled, grouped as heard,
// placed where they are written.

#include "listen/expected_notes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/knt_file.h"
#include "core/string_table.h"

namespace kanata::listen {
namespace {

// A failed load is recorded as a test failure and gives an empty Score, so the caller's own
// assertions fail instead of crashing.
Score example(const char* name) {
  auto loaded =
      loadKntFile(std::filesystem::path(KANATA_EXAMPLES_DIR) / name, programFileVersion());
  EXPECT_TRUE(loaded);
  return loaded ? loaded.value().score : Score{};
}

TEST(ExpectedNotes, RepeatsAreUnrolledInTheOrderPlayed) {
  const Score score = example("tinsagu_sanshin.knt");
  std::size_t written = 0;
  for (const ScoreEvent& event : score.events)
    if (event.track == 0 && isNoteGroup(event.type)) ++written;
  const auto notes = expectedNotes(score, 0, {});
  ASSERT_TRUE(notes);
  EXPECT_GT(notes.value().size(), written);
  bool wentBack = false;
  for (std::size_t i = 1; i < notes.value().size(); ++i) {
    EXPECT_GT(notes.value()[i].ms, notes.value()[i - 1].ms);
    // Playing time always grows while the written tick falls somewhere, which only a jump back to
    // a repeat produces.
    wentBack = wentBack || notes.value()[i].tick < notes.value()[i - 1].tick;
  }
  EXPECT_TRUE(wentBack);
}

TEST(ExpectedNotes, ARangeStartsAtItsOwnTimeAndAMutedTrackIsStillPlayed) {
  Score score = example("sakura_shakuhachi.knt");
  // Muted, the track still yields expected notes.
  score.tracks[0].sound = 0;
  const auto whole = expectedNotes(score, 0, {});
  const auto measure = expectedNotes(score, 0, {.from = 64, .to = 96});
  ASSERT_TRUE(whole);
  ASSERT_TRUE(measure);
  ASSERT_FALSE(measure.value().empty());
  // Times in a range start at 0 at the range's first note, while measure and beat stay the written
  // ones.
  EXPECT_EQ(measure.value().front().ms, 0);
  EXPECT_EQ(measure.value().front().measure, 2);
  EXPECT_EQ(measure.value().front().beat, 1);
  for (const ExpectedNote& note : measure.value()) {
    EXPECT_GE(note.tick, 64);
    // The range includes tick 64 and excludes tick 96.
    EXPECT_LT(note.tick, 96);
  }
  EXPECT_LT(measure.value().size(), whole.value().size());
  // The cursor of the player's place stays on a note until the next one is due.
  const ExpectedNote& second = measure.value()[1];
  // A time before the first note still places the cursor on that note.
  EXPECT_EQ(tickAtWrittenMs(measure.value(), -5), measure.value().front().tick);
  EXPECT_EQ(tickAtWrittenMs(measure.value(), second.ms - 1), measure.value().front().tick);
  // The cursor moves exactly when the next note's time is reached.
  EXPECT_EQ(tickAtWrittenMs(measure.value(), second.ms), second.tick);
  // Meri notes are right at the pitch the bend reaches.
  EXPECT_EQ(whole.value()[2].written, "甲音 ツ メリ");
  EXPECT_EQ(whole.value()[2].midi, 76);
}

TEST(ExpectedNotes, AStrokeAcrossStringsIsOneNoteWithEveryPitchItSounds) {
  const auto notes = expectedNotes(example("sakura_koto_presses.knt"), 0, {});
  ASSERT_TRUE(notes);
  const ExpectedNote& stroke = notes.value().front();
  EXPECT_EQ(stroke.written, "巾");
  // Five or more target pitches in one note show the stroke was not split into separate notes.
  EXPECT_GE(stroke.targetCents.size(), 5u);
  EXPECT_GT(notes.value()[1].tick, stroke.tick);
}

TEST(ExpectedNotes, TracksWithoutPitchesAreRefused) {
  const auto drums = expectedNotes(example("matsuri_bayashi_narimono.knt"), 0, {});
  ASSERT_FALSE(drums);
  EXPECT_EQ(drums.failure().stringId, kStrListenNothingToHear);
  // Track 2 of this example has notes without pitches, so it is refused like drums.
  const auto lyrics = expectedNotes(example("sakura.knt"), 2, {});
  ASSERT_FALSE(lyrics);
  EXPECT_EQ(lyrics.failure().stringId, kStrListenNothingToHear);
  const auto missing = expectedNotes(example("sakura.knt"), 7, {});
  ASSERT_FALSE(missing);
  // A track index past the end gives a different message than a track with nothing to hear.
  EXPECT_EQ(missing.failure().stringId, kStrListenNoTrack);
  const auto empty = expectedNotes(example("sakura.knt"), 0, {.from = 5000, .to = 6000});
  // A range holding no notes also fails; its message is not checked.
  EXPECT_FALSE(empty);
}

}  // namespace
}  // namespace kanata::listen
