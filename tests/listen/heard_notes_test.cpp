// Frames into heard notes: attacks, slurs, a flute's scoop, and breath noise that is no note.

#include "listen/heard_notes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kanata::listen {
namespace {

struct Span {
  int frames;
  float cents;  // NaN: no pitch
  float confidence;
  float levelDb;
};

std::vector<HeardNote> segment(const std::vector<Span>& spans) {
  NoteSegmenter segmenter;
  std::vector<HeardNote> notes;
  int64_t ms = 0;
  for (const Span& span : spans) {
    for (int i = 0; i < span.frames; ++i, ms += kFrameMs)
      segmenter.push({ms, span.cents, span.confidence, span.levelDb, false}, notes);
  }
  segmenter.finish(notes);
  return notes;
}

constexpr float kNone = NAN;

TEST(NoteSegmenter, SilenceAndBreathNoiseMakeNoNote) {
  EXPECT_TRUE(segment({{20, kNone, 0, -90}, {30, 6000, 0.3f, -30}, {20, 7300, 0.5f, -25}}).empty());
}

TEST(NoteSegmenter, AnAttackOrASlurStartsTheNextNoteAndAScoopBelongsToItsNote) {
  const auto notes = segment({
      {10, kNone, 0, -90},
      // A scoop from two semitones above into 6700.
      {4, 6900, 0.9f, -22},
      {20, 6700, 0.99f, -24},
      // A dip and a swell: the same pitch struck again.
      {2, 6700, 0.99f, -40},
      {15, 6700, 0.99f, -22},
      // Slurred up a whole tone without a new attack.
      {15, 6900, 0.99f, -22},
      {5, kNone, 0, -90},
  });
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].startMs, 200);
  EXPECT_NEAR(notes[0].cents, 6700, 1);
  EXPECT_EQ(notes[1].startMs, 720);
  EXPECT_NEAR(notes[1].cents, 6700, 1);
  EXPECT_EQ(notes[2].startMs, 1020);
  EXPECT_NEAR(notes[2].cents, 6900, 1);
  EXPECT_EQ(notes[2].endMs, 1320);
}

}  // namespace
}  // namespace kanata::listen
