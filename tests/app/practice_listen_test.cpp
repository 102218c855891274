// The listening practice in the window, fed a recording played in as time passes: the cursors
// follow the player, each judged note is tinted on the strip, the diagram shows the next note,
// the summary lists the worst measure and a click on it loops that measure. Without a
// microphone (or with a track that has no pitch) the mode says why and playback still works.

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QListWidget>
#include <QMediaDevices>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/panels/view_inst.h"
#include "app/practice/practice_listener.h"
#include "app/practice/practice_summary.h"
#include "app/strips/view_score.h"
#include "core/measure_map.h"
#include "core/string_table.h"
#include "core/timeline.h"
#include "document/grid_edits.h"
#include "listen/expected_notes.h"
#include "midi/audio_render.h"
#include "midi/audition.h"
#include "midi/midi_message.h"
#include "render/kit/qt_text.h"
#include "shell_test_support.h"

namespace kanata {
namespace {

using test::ShellFixture;

constexpr const char* kOurSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int32_t kTrack = 0;
// A few measures are enough, and the recording plays in real time.
constexpr int64_t kPracticeMs = 6000;

// The first measures of score lasting at least kPracticeMs, as [0, the returned Tick).
Tick practiceEnd(const Score& score) {
  const MeasureMap measures(score.beats, drawExtent(score));
  for (int32_t m = 1; m < measures.measureCount(); ++m) {
    const Tick end = *measures.measureStart(m);
    const auto notes = listen::expectedNotes(score, kTrack, {0, end});
    if (notes && notes->back().ms >= kPracticeMs) return end;
  }
  return drawExtent(score);
}

// A note in the middle played a semitone sharp: one alone, long enough, between neighbours of
// other pitches.
std::size_t noteToMiss(const std::vector<listen::ExpectedNote>& notes) {
  for (std::size_t e = notes.size() / 2; e + 1 < notes.size(); ++e) {
    const listen::ExpectedNote& n = notes[e];
    if (n.targetCents.size() == 1 && n.lengthMs >= 200 &&
        std::abs(notes[e - 1].midi - n.midi) > 1 && std::abs(notes[e + 1].midi - n.midi) > 1)
      return e;
  }
  ADD_FAILURE() << "no note to play wrong";
  return 0;
}

// The track alone over [0, end) as our synthesizer plays it, with note `wrong` a semitone up.
void renderPerformance(const Score& source, Tick end, const listen::ExpectedNote& wrong,
                       const std::filesystem::path& wav) {
  Score score = source;
  for (std::size_t t = 0; t < score.tracks.size(); ++t)
    score.tracks[t].sound = static_cast<int32_t>(t) == kTrack ? 1 : 0;
  PlaybackOptions options;
  options.to = end;
  PlaybackSchedule schedule = buildPlaybackSchedule(score, options);
  const int64_t startMs = schedule.actions.front().timeMs;
  int shifted = -1;  // the note number sounding a semitone up, until its note-off
  for (ScheduleAction& action : schedule.actions) {
    if (action.kind != ScheduleActionKind::Midi || action.slot != kTrack) continue;
    MidiShortMessage& m = action.midi;
    if (isNoteOn(m) && action.timeMs - startMs == wrong.ms && shifted < 0) {
      shifted = m.data1;
      ++m.data1;
    } else if ((m.status & 0xF0) == 0x80 && m.data1 == shifted) {
      ++m.data1;
      shifted = -2;
    }
  }
  ASSERT_TRUE(renderAudio(schedule, wav, {.soundFont = kOurSoundFont}));
}

TEST(PracticeListen, FollowsARecordingJudgesEachNoteAndLoopsTheWorstMeasure) {
  ShellFixture shell;
  ASSERT_NE(
      shell.frame().openDocument(QStringLiteral(KANATA_EXAMPLES_DIR "/sakura_shakuhachi.knt")),
      nullptr);
  CkanataDoc& doc = shell.doc();
  doc.selectTrack(kTrack);
  const Tick end = practiceEnd(doc.score());
  const auto expected = listen::expectedNotes(doc.score(), kTrack, {0, end});
  ASSERT_TRUE(expected);
  const std::vector<listen::ExpectedNote>& notes = expected.value();
  const std::size_t wrong = noteToMiss(notes);
  const std::filesystem::path wav = shell.dir() / "performance.wav";
  renderPerformance(doc.score(), end, notes[wrong], wav);
  shell.frame().setPracticeInputFile(wav);
  EditSelection& selection = shell.child().selection();
  selection.rangeStart = end;  // dragged leftwards
  selection.rangeEnd = 0;

  std::vector<int> places;
  QObject::connect(&shell.frame().playback(), &PlaybackController::playPosition,
                   [&places](const CkanataDoc*, int tick) { places.push_back(tick); });
  const auto* strip = shell.child().findChild<CkanataViewScore*>();
  const auto* diagram = shell.child().findChild<CkanataViewInst*>();
  ASSERT_NE(strip, nullptr);
  ASSERT_NE(diagram, nullptr);

  shell.frame().runCommand(cmd::kPracticeListen);
  PracticeListener* listener = shell.frame().practice();
  ASSERT_NE(listener, nullptr);
  EXPECT_TRUE(shell.frame().commandState(cmd::kPracticeListen).checked);
  EXPECT_FALSE(doc.isPlaying());
  // The first note to play shows in the diagram before a sound is heard.
  EXPECT_FALSE(diagram->sounding().empty());

  // Halfway, the notes played so far are tinted right and the cursor is among them.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return strip->verdictMarks().size() >= notes.size() / 2; }, 20000));
  for (const VerdictMark& mark : strip->verdictMarks().first(notes.size() / 2)) {
    if (mark.from != notes[wrong].tick) {
      EXPECT_EQ(mark.tone, VerdictTone::Right) << mark.from;
    }
  }
  ASSERT_FALSE(places.empty());
  EXPECT_GE(places.back(), notes[notes.size() / 2 - 1].tick);
  const std::vector<int64_t> heardAt(listener->verdictHeardMs().begin(),
                                     listener->verdictHeardMs().end());

  // It ends by itself once the last note is judged.
  ASSERT_TRUE(QTest::qWaitFor([&] { return shell.frame().practiceSummary() != nullptr; }, 30000));
  EXPECT_EQ(shell.frame().practice(), nullptr);
  EXPECT_TRUE(diagram->sounding().empty());
  shell.frame().updateCommandStates();
  EXPECT_FALSE(shell.frame().commandState(cmd::kPracticeListen).checked);
  // The cursor went with the player, note by note, to the last one.
  EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
  EXPECT_EQ(places.back(), notes.back().tick);
  EXPECT_GE(places.size(), notes.size() / 2);

  ASSERT_EQ(strip->verdictMarks().size(), notes.size());
  for (std::size_t i = 0; i < notes.size(); ++i)
    EXPECT_EQ(strip->verdictMarks()[i].tone, i == wrong ? VerdictTone::Pitch : VerdictTone::Right)
        << "note " << i;
  EXPECT_EQ(doc.undoName(), std::string_view{}) << "the verdicts are no edit";

  // Each verdict came soon after its note ended (the next one began or it fell silent); the
  // last one may wait for the recording's end.
  int64_t latest = 0;
  for (std::size_t i = 0; i + 1 < heardAt.size() && i + 1 < notes.size() / 2; ++i) {
    const int64_t endMs = std::min(notes[i].ms + notes[i].lengthMs, notes[i + 1].ms);
    latest = std::max(latest, heardAt[i] - endMs);
  }
  EXPECT_LE(latest, 200);
  std::printf("latest verdict %lld ms after its note's end\n", static_cast<long long>(latest));

  PracticeSummary* summary = shell.frame().practiceSummary();
  EXPECT_EQ(
      summary->summaryText(),
      qtText(formatAppString(kStrListenSummary, {static_cast<int>(notes.size()) - 1, 1, 0, 0, 0})));
  QListWidget* worst = summary->measureList();
  ASSERT_EQ(worst->count(), 1);
  QListWidgetItem* item = worst->item(0);
  QTest::mouseClick(worst->viewport(), Qt::LeftButton, {}, worst->visualItemRect(item).center());
  const MeasureMap measures(doc.score().beats, drawExtent(doc.score()));
  const auto measure = measures.measure(notes[wrong].measure);
  ASSERT_TRUE(measure);
  EXPECT_EQ(selection.rangeStart, measure->start);
  EXPECT_EQ(selection.rangeEnd, measure->start + measure->length);
  EXPECT_TRUE(shell.frame().playLoop());
  EXPECT_LE(strip->horizontalOffset(), measure->start * kScreenPixelsPerTick)
      << "the measure is in view";
}

// Places a whole note at Tick 0 on the first row of the current track that sounds.
void placeSoundingNote(CkanataDoc& doc, EditSelection& selection) {
  for (int32_t row = 0; row < static_cast<int32_t>(doc.rows().rows.size()); ++row) {
    if (!planAudition(doc.score(), doc.currentTrack(), doc.rows(), row)) continue;
    ASSERT_TRUE(placeNoteByClick(doc, selection, 0, row));
    return;
  }
  FAIL() << "no row sounds";
}

TEST(PracticeListen, WhatCannotBeHeardIsSaidAndPlaybackStillWorks) {
  struct Case {
    const char* name;
    const char* file;  // empty: a new score
    int message;
  };
  const Case cases[] = {
      {"no microphone", "", kStrListenNoMicrophone},
      {"a track without pitch", "/matsuri_bayashi_narimono.knt", kStrListenNothingToHear},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.message == kStrListenNoMicrophone && !QMediaDevices::audioInputs().isEmpty()) continue;
    ShellFixture shell;
    if (*c.file == '\0') {
      shell.frame().newDocument();
      // A note to listen for, so only the microphone is missing.
      placeSoundingNote(shell.doc(), shell.child().selection());
    } else {
      ASSERT_NE(shell.frame().openDocument(QStringLiteral(KANATA_EXAMPLES_DIR) + c.file), nullptr);
    }
    test::lengthenSong(shell.doc());
    shell.frame().runCommand(cmd::kPracticeListen);
    EXPECT_EQ(shell.frame().practice(), nullptr);
    ASSERT_EQ(shell.answers().messages.size(), 1u);
    EXPECT_EQ(shell.answers().messages.front().text, qtText(appString(c.message)));
    shell.frame().updateCommandStates();
    EXPECT_FALSE(shell.frame().commandState(cmd::kPracticeListen).checked);
    shell.frame().runCommand(cmd::kPlayStop);
    EXPECT_TRUE(shell.doc().isPlaying());
    shell.frame().runCommand(cmd::kPlayStop);
  }
}

}  // namespace
}  // namespace kanata
