// The instrument diagram pane: the sounding list kept from the notices, emptied on a track
// change and at the end of its document's playback, and the picture with the marks on it.
#include "app/panels/view_inst.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "core/string_table.h"
#include "document/kanata_doc.h"
#include "instruments/catalogue.h"
#include "render/diagram/instrument_picture.h"

namespace kanata {
namespace {

using Entries = std::vector<SoundingEntry>;

// A document whose tracks are of the given kinds, the first current.
void loadTracks(CkanataDoc& doc, const std::vector<InstrumentKind>& kinds) {
  Score score = doc.score();
  score.tracks.clear();
  score.trackNames.clear();
  score.tunings.clear();
  score.events.clear();
  for (std::size_t t = 0; t < kinds.size(); ++t) {
    score.tracks.push_back(Track{.kind = kinds[t]});
    score.trackNames.push_back("part " + std::to_string(t));
    TuningEntry tuning = newTrackDefaults(kinds[t], 0, 0).tuning;
    tuning.track = static_cast<int32_t>(t);
    score.tunings.push_back(tuning);
  }
  doc.scoreForEdit() = std::move(score);
  doc.scoreEdited(/*rowsToo=*/true, /*markModified=*/false);
  doc.selectTrack(0);
}

Entries entries(const CkanataViewInst& pane) {
  return {pane.sounding().begin(), pane.sounding().end()};
}

QImage shown(CkanataViewInst& pane) {
  return pane.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ViewInst, NoticesAppendAndTakeBackTheFirstMatch) {
  CkanataDoc doc;
  loadTracks(doc, {kKindSho});
  CkanataViewInst pane(doc);
  // A chord tells once per pipe; each note-off takes one back.
  for (int pipe = 0; pipe < 5; ++pipe)
    pane.noteOn(0, 7, 2);
  pane.noteOnSet(0, 3, 11111);
  pane.noteOff(0, 7);
  EXPECT_EQ(entries(pane), (Entries{{7, 2, 0}, {7, 2, 0}, {7, 2, 0}, {7, 2, 0}, {3, 0, 11111}}));
  pane.noteOff(0, 3);
  pane.noteOff(0, 42);  // not in the list: nothing changes
  EXPECT_EQ(entries(pane), Entries(4, SoundingEntry{7, 2, 0}));
  // Lost note-offs cannot make the list grow without bound.
  for (int i = 0; i < 1000; ++i)
    pane.noteOn(0, i, 1);
  EXPECT_EQ(pane.sounding().size(), SoundingList::kLimit);
  EXPECT_EQ(pane.sounding().back(), (SoundingEntry{999, 1, 0}));
}

TEST(ViewInst, ATrackChangeOrAnotherTrackCountEmptiesTheList) {
  CkanataDoc doc;
  loadTracks(doc, {kKindShakuhachi, kKindKoto});
  CkanataViewInst pane(doc);
  pane.resize(220, 60);
  pane.noteOn(0, 0, 0);
  ASSERT_EQ(pane.sounding().size(), 1u);
  doc.selectTrack(1);
  EXPECT_TRUE(pane.sounding().empty());
  pane.noteOn(1, 5, 1);
  ASSERT_TRUE(doc.addTrack(kKindShinobue, 0, 0, "fue").ok());
  EXPECT_TRUE(pane.sounding().empty());
  pane.noteOn(doc.currentTrack(), 24, 0);
  // Painting again with the same track keeps what sounds.
  (void)shown(pane);
  EXPECT_EQ(pane.sounding().size(), 1u);
}

TEST(ViewInst, TheEndOfItsOwnPlaybackEmptiesTheList) {
  CkanataDoc doc;
  loadTracks(doc, {kKindKoto});
  CkanataViewInst pane(doc);
  pane.noteOn(0, 5, 0);
  pane.playEnd();  // another document's playback ended: an audition here goes on
  EXPECT_EQ(pane.sounding().size(), 1u);
  pane.playBegin();
  pane.noteOn(0, 6, 0);
  pane.playEnd();
  EXPECT_TRUE(pane.sounding().empty());
}

TEST(ViewInst, APlaybackKeepsEveryTracksNotesAndShowsTheCurrentOnes) {
  CkanataDoc doc;
  loadTracks(doc, {kKindKoto, kKindShamisen});
  CkanataViewInst pane(doc);
  pane.playBegin();
  pane.noteOn(0, 5, 0);
  pane.noteOn(1, 6, 0);
  EXPECT_EQ(entries(pane), (Entries{{5, 0, 0}}));
  // A switch while it plays shows the notes the other track sounds now.
  doc.selectTrack(1);
  EXPECT_EQ(entries(pane), (Entries{{6, 0, 0}}));
  pane.noteOff(1, 6);
  pane.noteOn(0, 7, 0);
  EXPECT_TRUE(pane.sounding().empty());
  doc.selectTrack(0);
  EXPECT_EQ(entries(pane), (Entries{{5, 0, 0}, {7, 0, 0}}));
  // A track added while it plays: its track numbers no longer name the score's.
  ASSERT_TRUE(doc.addTrack(kKindShinobue, 0, 0, "fue").ok());
  doc.selectTrack(0);
  EXPECT_TRUE(pane.sounding().empty());
  pane.noteOn(0, 8, 0);
  EXPECT_TRUE(pane.sounding().empty());
}

TEST(ViewInst, ShowsThePictureOfTheCurrentKindWithTheMarksOverIt) {
  CkanataDoc doc;
  loadTracks(doc, {kKindShakuhachi, kKindWesternStaff});
  CkanataViewInst pane(doc);
  pane.resize(220, 60);
  const QRgb red = qRgb(255, 0, 0);
  const QImage picture = instrumentPicture(326).convertToFormat(QImage::Format_RGB32);
  const QImage before = shown(pane);
  EXPECT_EQ(before.pixel(105, 30), picture.pixel(105, 30)) << "the second hole, open";
  pane.noteOn(0, 0, 0);  // all holes closed
  const QImage playing = shown(pane);
  EXPECT_EQ(playing.pixel(105, 30), red);
  EXPECT_EQ(playing.pixel(82, 35), red);
  pane.noteOff(0, 0);
  EXPECT_EQ(shown(pane).pixel(105, 30), picture.pixel(105, 30));
  EXPECT_TRUE(pane.emptyText().isEmpty());
  // The Western staff has no picture and no marks: the pane says what it shows for the others,
  // in grey on white, and nothing in red.
  doc.selectTrack(1);
  pane.noteOn(1, 60, 0);
  EXPECT_EQ(pane.emptyText().toStdString(), appString(kStrNoInstrumentPicture));
  const QImage told = shown(pane);
  int written = 0;
  for (int y = 0; y < told.height(); ++y) {
    for (int x = 0; x < told.width(); ++x) {
      ASSERT_NE(told.pixel(x, y), red) << x << "," << y;
      written += told.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    }
  }
  EXPECT_GT(written, 100);
}

}  // namespace
}  // namespace kanata
