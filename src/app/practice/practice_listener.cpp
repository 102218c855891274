/*
 * Feeds a practice input's samples through a frame analyser into the session. hear runs for each
 * delivered block while running. end is reached by stop, by the input's ended signal, or when the
 * last note is judged; it flushes the analyser and finalises the report. Verdict times come from
 * the count of samples heard.
 */
#include "app/practice/practice_listener.h"

#include <algorithm>

namespace kanata {

PracticeListener::PracticeListener(std::vector<listen::ExpectedNote> expected,
                                   listen::JudgeSettings settings,
                                   std::unique_ptr<PracticeInput> input, QObject* parent)
    : QObject(parent), session_(std::move(expected), settings), input_(std::move(input)) {
  // Every verdict time starts at −1, unknown, and is set only once.
  verdictHeardMs_.assign(session_.expected().size(), -1);
  report_.notes.resize(session_.expected().size());
  if (!session_.expected().empty()) place_ = session_.expected().front().tick;
  connect(input_.get(), &PracticeInput::ended, this, &PracticeListener::stop);
}

PracticeListener::~PracticeListener() {
  input_->stop();
}

Result<Done> PracticeListener::start() {
  // A second start, or one after the end, does nothing and reports success, so a practice cannot
  // be restarted.
  if (running_ || ended_) return Done{};
  auto rate = input_->start([this](std::span<const float> samples) { hear(samples); });
  if (!rate) return rate.failure();
  auto analyser = listen::FrameAnalyser::create(rate.value());
  // The input is already delivering to hear, so it is stopped before the failure is returned.
  if (!analyser) {
    input_->stop();
    return analyser.failure();
  }
  analyser_ = std::move(analyser).value();
  rate_ = rate.value();
  running_ = true;
  return Done{};
}

void PracticeListener::stop() {
  if (!running_) return;
  end();
}

std::size_t PracticeListener::judged() const {
  if (ended_) return session_.expected().size();
  return static_cast<std::size_t>(std::max(0, nextNote()));
}

int32_t PracticeListener::nextNote() const {
  return session_.follower().position();
}

int64_t PracticeListener::heardMs() const {
  // Samples over rate: 24000 samples at 48000 Hz give 500 ms.
  return rate_ > 0 ? samples_ * 1000 / rate_ : 0;
}

void PracticeListener::hear(std::span<const float> samples) {
  if (!running_) return;
  samples_ += static_cast<int64_t>(samples.size());
  analyser_->push(samples, frames_);
  if (frames_.empty()) return;
  const std::size_t notes = session_.hear(frames_);
  frames_.clear();
  if (notes > 0) {
    report_ = session_.report(false);
    const std::size_t done = judged();
    // Notes judged by this block take the current heard time; earlier ones keep theirs.
    for (std::size_t i = 0; i < done && i < verdictHeardMs_.size(); ++i)
      if (verdictHeardMs_[i] < 0) verdictHeardMs_[i] = heardMs();
    emit judgedChanged();
    if (done >= session_.expected().size()) {
      end();
      return;
    }
  }
  const Tick place =
      listen::tickAtWrittenMs(session_.expected(), session_.follower().writtenMsAt(heardMs()));
  if (place != place_) {
    place_ = place;
    emit placeChanged(place_);
  }
}

void PracticeListener::end() {
  running_ = false;
  ended_ = true;
  input_->stop();
  // The analyser's held-back frames go to the session before it finishes, so the last sounds still
  // count.
  if (analyser_) {
    analyser_->finish(frames_);
    session_.hear(frames_);
    frames_.clear();
  }
  session_.finish();
  report_ = session_.report(true);
  for (int64_t& ms : verdictHeardMs_)
    if (ms < 0) ms = heardMs();
  emit judgedChanged();
  emit finished();
}

}  // namespace kanata
