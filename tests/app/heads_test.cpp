// The panes around the editing grid: the preview header's buttons and clefs, the row header's
// bands, pitch labels and scrolling, and the track information.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "app/grid/view_edit_head.h"
#include "app/panels/view_ch_info.h"
#include "app/strips/pane_icons.h"
#include "app/strips/view_score_head.h"
#include "document/kanata_doc.h"
#include "instruments/catalogue.h"

namespace kanata {
namespace {

// A document whose tracks are of the given kinds, the first current.
void loadTracks(CkanataDoc& doc, const std::vector<Track>& tracks) {
  // Copies the score and replaces its tracks, and clears names, tunings and events so nothing from
  // the previous tracks is left. Each track then gets the name "part N" and its kind's default
  // tuning.
  Score score = doc.score();
  score.tracks = tracks;
  score.trackNames.clear();
  score.tunings.clear();
  score.events.clear();
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    score.trackNames.push_back("part " + std::to_string(t));
    // The default tuning for the track's kind and sub-kind has its track field set to the index,
    // so the tuning list lines up with the track list.
    TuningEntry tuning = newTrackDefaults(tracks[t].kind, tracks[t].subKind, 0).tuning;
    tuning.track = static_cast<int32_t>(t);
    score.tunings.push_back(tuning);
  }
  // The whole score is written back at once. rowsToo rebuilds the row tables, and markModified
  // false leaves the document unmodified, which the mute test relies on when it checks isModified.
  doc.scoreForEdit() = std::move(score);
  doc.scoreEdited(/*rowsToo=*/true, /*markModified=*/false);
  // Selecting track 0 last makes the first track current.
  doc.selectTrack(0);
}

// Whether any pixel of the area (as far as it lies in the image) is darker than mid grey.
bool hasInk(const QImage& image, const QRect& box) {
  // Intersecting with the image keeps reads inside it. A box wholly outside gives an empty area,
  // the loops never run and the result is false.
  const QRect area = box & image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) return true;
    }
  }
  return false;
}

TEST(ScoreHeadTest, TheMuteButtonSwitchesTheSoundAndItsIcon) {
  CkanataDoc doc;
  // Track 0 starts with sound 0 and track 1 with sound 1. Track 0 is current, so the icon starts
  // muted.
  loadTracks(doc, {Track{.sound = 0}, Track{.sound = 1}});
  CkanataViewScoreHead head(doc);
  auto* mute = head.findChild<QPushButton*>(QStringLiteral("muteButton"));
  ASSERT_NE(mute, nullptr);
  EXPECT_EQ(head.muteIconId(), kIconSpeakerMuted);

  // The click sets the current track's sound to 1 without marking the document modified.
  QTest::mouseClick(mute, Qt::LeftButton);
  EXPECT_EQ(doc.currentTrackRecord().sound, 1);
  EXPECT_EQ(head.muteIconId(), kIconSpeaker);
  EXPECT_FALSE(doc.isModified()) << "mute is no edit";

  // The menu's mute toggles through the document too; the button follows.
  doc.toggleMute();
  EXPECT_EQ(head.muteIconId(), kIconSpeakerMuted);
  // Track 1 still has sound 1 from loadTracks, and track 0 is back at 0 after the toggle.
  doc.selectTrack(1);
  EXPECT_EQ(head.muteIconId(), kIconSpeaker) << "the icon is the current track's";
  EXPECT_EQ(doc.score().tracks[0].sound, 0);
  EXPECT_FALSE(paneIcon(kIconSpeakerMuted).isNull());
  EXPECT_FALSE(paneIcon(kIconSpeaker).isNull());
}

TEST(ScoreHeadTest, TheSettingsButtonAsksForTheTrackSettings) {
  CkanataDoc doc;
  CkanataViewScoreHead head(doc);
  // The spy counts each emission of the request, so one click must give exactly one.
  QSignalSpy asked(&head, &CkanataViewScoreHead::trackSettingsRequested);
  auto* button = head.findChild<QPushButton*>(QStringLiteral("trackSettingsButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("譜面設定"));
  EXPECT_EQ(button->geometry(), QRect(10, 10, 90, 30));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(asked.count(), 1);
}

TEST(ScoreHeadTest, ClefsOnlyBesideAWesternStaff) {
  CkanataDoc doc;
  // Of the three tracks, only the one at index 1 (kind 13) is expected to show clefs.
  loadTracks(doc, {Track{.kind = 0}, Track{.kind = 13}, Track{.kind = 15, .subKind = 2}});
  CkanataViewScoreHead head(doc);
  // Sizing to the hint keeps both clef boxes inside the grabbed image.
  head.resize(head.sizeHint());
  const QRect treble(145, 47, kClefSize, kClefSize);
  const QRect bass(145, 102, kClefSize, kClefSize);
  for (const int track : {0, 1, 2}) {
    doc.selectTrack(track);
    const bool staff = track == 1;
    EXPECT_EQ(head.showsClefs(), staff) << track;
    // The widget is rendered for each track, and ink in each clef box must agree with showsClefs.
    const QImage image = head.grab().toImage();
    EXPECT_EQ(hasInk(image, treble), staff) << track;
    EXPECT_EQ(hasInk(image, bass), staff) << track;
  }
}

TEST(EditHeadTest, BandsAlternateAndOtherRowsHaveTheirOwnShade) {
  RowTable table;
  for (const RowType type :
       {RowType::BandStart, RowType::BandContinue, RowType::BandStart, RowType::BandContinue,
        RowType::BandContinue, RowType::BandStart, RowType::Rest, RowType::BandStart,
        RowType::Symbol, RowType::BandContinue}) {
    Row row;
    row.type = type;
    table.rows.push_back(row);
  }
  using enum RowShade;
  // Traced from the list: the starts at 0, 2, 5 and 7 give Band, White, Band and Band, and
  // continues take their start's shade. Rest and Symbol rows get their own shades. The start after
  // Rest is Band, and the continue after Symbol is White.
  EXPECT_EQ(rowShades(table), (std::vector<RowShade>{Band, Band, White, White, White, Band, Rest,
                                                     Band, Symbol, White}));
}

TEST(EditHeadTest, PitchLabelsFollowTheTuningOnBandStartsOnly) {
  const Track shamisen{.kind = 2};
  const RowTable table = buildRowTable(2, 0, 0, 0);
  // The row of string 1 with value 0 must be a band start, because only band starts carry labels.
  const auto open = std::find_if(table.rows.begin(), table.rows.end(), [](const Row& row) {
    return row.stringNo == 1 && row.value == 0;
  });
  ASSERT_NE(open, table.rows.end());
  ASSERT_EQ(open->type, RowType::BandStart);
  const auto index = static_cast<std::size_t>(open - table.rows.begin());

  // 本調子 四本: the open 一の糸 is C; two semitones up (六本) it is D.
  const std::vector<std::string> c = rowPitchLabels(shamisen, {.preset = 0, .base = 3}, table);
  const std::vector<std::string> d = rowPitchLabels(shamisen, {.preset = 0, .base = 5}, table);
  EXPECT_EQ(c[index], "C1");
  EXPECT_EQ(d[index], "D1");

  bool sawContinue = false;
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const Row& row = table.rows[r];
    // A row has a label exactly when it is a band start whose value is not -1 and whose symbolKind
    // is below 2. Every other row must have an empty string.
    const bool labelled = row.type == RowType::BandStart && row.value != -1 && row.symbolKind < 2;
    sawContinue |= row.type == RowType::BandContinue;
    EXPECT_EQ(!c[r].empty(), labelled) << r << " " << row.label;
  }
  // Without a continue row, the loop would prove nothing about continues getting no label.
  EXPECT_TRUE(sawContinue);

  // A tuning outside the tables has no pitches, so nothing is written.
  const std::vector<std::string> none = rowPitchLabels(shamisen, {.preset = 0, .base = 40}, table);
  EXPECT_TRUE(
      std::all_of(none.begin(), none.end(), [](const std::string& s) { return s.empty(); }));
}

TEST(EditHeadTest, ScrollsWithTheGridAndReturnsToTheTopOnATrackChange) {
  CkanataDoc doc;
  loadTracks(doc, {Track{.kind = 0}, Track{.kind = 7}});
  CkanataViewEditHead head(doc);
  // The viewport is 100 pixels tall, which sets the largest offset below.
  head.resize(200, 100);
  QSignalSpy moved(&head, &CkanataViewEditHead::verticalOffsetChanged);
  // Each row takes 14 pixels, so the content height is 14 times the row count.
  const int height = 14 * static_cast<int>(doc.rows().rows.size());
  EXPECT_EQ(head.contentHeight(), height);

  head.setVerticalOffset(56);
  EXPECT_EQ(head.verticalOffset(), 56);
  head.setVerticalOffset(100000);
  // An offset past the end is clamped to the content height minus the 100-pixel viewport.
  EXPECT_EQ(head.verticalOffset(), height - 100) << "the last row stays at the bottom";
  EXPECT_EQ(moved.count(), 0) << "an offset set from outside is not announced back";

  // A track change rebuilds the rows, resets the offset to 0 and emits exactly one change carrying
  // 0.
  doc.selectTrack(1);
  EXPECT_EQ(head.contentHeight(), 14 * static_cast<int>(doc.rows().rows.size()));
  EXPECT_EQ(head.verticalOffset(), 0);
  ASSERT_EQ(moved.count(), 1);
  EXPECT_EQ(moved.at(0).at(0).toInt(), 0);
}

TEST(ChInfoTest, ShowsTheCurrentTracksInstrumentAndName) {
  CkanataDoc doc;
  loadTracks(doc, {Track{.kind = 0, .style = 1}, Track{.kind = 15, .subKind = 2, .style = 3}});
  EXPECT_EQ(trackInfoTexts(doc).instrument, "尺八(都山流)");
  EXPECT_EQ(trackInfoTexts(doc).name, "part 0");
  doc.selectTrack(1);
  // Track 1 has style 3, but its instrument text names no style.
  EXPECT_EQ(trackInfoTexts(doc).instrument, "歌詞の音程") << "only kinds 0 and 2 name a style";
  EXPECT_EQ(trackInfoTexts(doc).name, "part 1");
}

}  // namespace
}  // namespace kanata
