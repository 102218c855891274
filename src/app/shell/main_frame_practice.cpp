// The main frame's listening practice: the toggle starts one on the active window's current
// track (over the selected time range, or from where playback would start), the player's
// place moves the cursors, the next note shows in the instrument diagram, each judged note is
// tinted on the notation strip, and the end brings the summary.

#include <QListWidget>
#include <algorithm>

#include "app/practice/microphone_input.h"
#include "app/practice/practice_listener.h"
#include "app/practice/practice_summary.h"
#include "app/practice/sound_file_input.h"
#include "app/practice/verdict_marks.h"
#include "app/shell/child_frame.h"
#include "app/shell/main_frame.h"
#include "app/strips/view_score.h"
#include "core/measure_map.h"
#include "core/timeline.h"
#include "listen/expected_notes.h"
#include "render/kit/qt_text.h"

namespace kanata {

// Null once practiceFinished has run. The listener is owned by this frame as its Qt parent and
// removed with deleteLater.
PracticeListener* CMainFrame::practice() const {
  return practice_;
}

// The summary window opened by practiceFinished, which deletes itself when closed.
PracticeSummary* CMainFrame::practiceSummary() const {
  return practiceSummary_;
}

// The command toggles. While a practice runs, it only stops it, and the finished signal then
// brings the summary.
void CMainFrame::onPracticeListen(CommandId) {
  if (practice_ != nullptr) {
    practice_->stop();  // the summary follows
    return;
  }
  if (CChildFrame* frame = activeChild()) startPractice(*frame);
}

// Builds the expected notes, their fingerings and an input, and starts the listener. Only after a
// successful start are this frame's practice fields set and the signals connected.
void CMainFrame::startPractice(CChildFrame& frame) {
  CkanataDoc& doc = frame.document();
  const int32_t track = doc.currentTrack();
  listen::ExpectedRange range;
  range.from = frame.playStartTick();
  const EditSelection& selection = frame.selection();
  // A selected range of nonzero length replaces both ends and is ordered with min and max. For
  // example, rangeStart 960 and rangeEnd 480 give from 480 to 960; otherwise only from is set.
  if (selection.hasRange() && selection.rangeStart != selection.rangeEnd) {
    range.from = std::min(selection.rangeStart, selection.rangeEnd);
    range.to = std::max(selection.rangeStart, selection.rangeEnd);
  }
  auto expected = listen::expectedNotes(doc.score(), track, range);
  if (!expected) {
    message(QMessageBox::Warning, stdText(failureText(expected.failure())));
    return;
  }
  // Indexed like the expected notes, which is how showNextNote finds a note's diagram marks.
  practiceFingerings_ = noteFingerings(doc.score(), track, range, expected.value());
  std::unique_ptr<PracticeInput> input;
  // An empty practiceInput_ listens to the microphone; otherwise SoundFileInput is built from it.
  if (practiceInput_.empty()) {
    input = std::make_unique<MicrophoneInput>();
  } else {
    input = std::make_unique<SoundFileInput>(practiceInput_);
  }
  auto listener = std::make_unique<PracticeListener>(std::move(expected).value(),
                                                     listen::JudgeSettings{}, std::move(input));
  if (const Result<Done> started = listener->start(); !started) {
    // Playback and looping are untouched: the learner can still practise with them.
    message(QMessageBox::Warning, stdText(failureText(started.failure())));
    return;
  }
  // The listener is released from the unique_ptr only after start succeeded, so a failed start
  // destroys it on return.
  listener->setParent(this);
  practice_ = listener.release();
  // Held weakly: each handler locks it and stops or skips when the score has been closed.
  practiceDoc_ = frame.sharedDocument();
  practiceTrack_ = track;
  // -1 means no note is marked, so the first showNextNote call marks the new note.
  shownNote_ = -1;
  delete practiceSummary_;
  connect(practice_, &PracticeListener::placeChanged, this, &CMainFrame::practiceMoved);
  connect(practice_, &PracticeListener::judgedChanged, this, &CMainFrame::practiceJudged);
  connect(practice_, &PracticeListener::finished, this, &CMainFrame::practiceFinished);
  playback_->showPracticeBegin(&doc);
  practiceJudged();  // no marks yet: the last practice's go
  // Draws the starting place and the first next note right away, before any placeChanged signal.
  practiceMoved(practice_->place());
  updateCommandStates();
}

void CMainFrame::practiceMoved(int tick) {
  PracticeListener* listener = practice_;
  if (listener == nullptr) return;
  const auto doc = practiceDoc_.lock();
  if (doc == nullptr) {
    listener->stop();  // its score was closed
    return;
  }
  // Moves the playback cursors to the listener's tick, then updates the diagram.
  playback_->showPracticePlace(doc.get(), tick);
  showNextNote(listener->nextNote());
}

// Unmarks the marks of the note shown so far, then marks those of the new note. A repeated index
// returns early. An index outside practiceFingerings_, such as -1, has no marks, so
// showNextNote(-1) only clears.
void CMainFrame::showNextNote(int32_t note) {
  const auto doc = practiceDoc_.lock();
  if (doc == nullptr || note == shownNote_) return;
  const auto marksOf = [this](int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(practiceFingerings_.size())
               ? practiceFingerings_[static_cast<std::size_t>(index)]
               : std::vector<DiagramMark>{};
  };
  for (const DiagramMark& mark : marksOf(shownNote_))
    playback_->showPracticeNote(doc.get(), practiceTrack_, mark.a, mark.b, mark.fingering, false);
  shownNote_ = note;
  for (const DiagramMark& mark : marksOf(shownNote_))
    playback_->showPracticeNote(doc.get(), practiceTrack_, mark.a, mark.b, mark.fingering, true);
}

void CMainFrame::practiceJudged() {
  PracticeListener* listener = practice_;
  if (listener == nullptr) return;
  const auto doc = practiceDoc_.lock();
  if (doc == nullptr) {
    listener->stop();
    return;
  }
  const std::vector<VerdictMark> marks =
      verdictMarks(listener->expected(), listener->report(), listener->judged());
  // Every score strip of every child frame showing the practised document gets the same marks.
  for (CChildFrame* frame : childFrames()) {
    if (&frame->document() != doc.get()) continue;
    for (CkanataViewScore* strip : frame->findChildren<CkanataViewScore*>())
      strip->setVerdictMarks(marks);
  }
  // The next note is updated only while the listener still runs.
  if (listener->running()) showNextNote(listener->nextNote());
}

void CMainFrame::practiceFinished() {
  PracticeListener* ended = practice_;
  if (ended == nullptr) return;
  showNextNote(-1);
  playback_->showPracticeEnd();
  // The summary opens only if the practised score is still open.
  if (practiceDoc_.lock() != nullptr) {
    practiceSummary_ = new PracticeSummary(ended->expected(), ended->report(), this);
    practiceSummary_->setAttribute(Qt::WA_DeleteOnClose);
    connect(practiceSummary_, &PracticeSummary::measureChosen, this, &CMainFrame::loopMeasure);
    practiceSummary_->show();
  }
  // It may be telling this from inside its own input.
  practice_ = nullptr;
  // deleteLater rather than delete, because the listener may still be on the call stack.
  ended->deleteLater();
  scheduleCommandUpdate();
}

// Selects one measure as the time range in the first window of the practised document, scrolls
// there and turns looping on.
void CMainFrame::loopMeasure(int measure) {
  const auto doc = practiceDoc_.lock();
  if (doc == nullptr) return;
  const MeasureMap measures(doc->score().beats, drawExtent(doc->score()));
  const auto info = measures.measure(measure);
  // A measure number that MeasureMap does not know changes nothing.
  if (!info) return;
  for (CChildFrame* frame : childFrames()) {
    if (&frame->document() != doc.get()) continue;
    activateChild(*frame);
    EditSelection& selection = frame->selection();
    selection.clearAll();
    selection.rangeStart = info->start;
    // The range covers the whole measure; for example, start 1920 and length 1920 give 1920 to
    // 3840.
    selection.rangeEnd = info->start + info->length;
    frame->showSelection();
    frame->scrollToTick(info->start);  // the practice may have left the view far from it
    break;
  }
  playLoop_ = true;
  updateCommandStates();
}

}  // namespace kanata
