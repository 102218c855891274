#pragma once
// A listening practice as it happens: the input's samples through the analysis into the
// practice session, and from it the player's place (a Tick, for the cursors), the next note and
// the verdicts so far. It ends when the track's last note is judged, when the input ends, or
// when stopped; the notes left unplayed are then missed.

#include <QObject>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "app/practice/practice_input.h"
#include "listen/practice_session.h"

namespace kanata {

class PracticeListener : public QObject {
  Q_OBJECT

 public:
  PracticeListener(std::vector<listen::ExpectedNote> expected, listen::JudgeSettings settings,
                   std::unique_ptr<PracticeInput> input, QObject* parent = nullptr);
  ~PracticeListener() override;

  // Starts the input; its failure when it cannot (no microphone, refused, a bad recording or
  // rate), and nothing listens then.
  Result<Done> start();
  // Ends the practice now (finished follows), unless it ended already.
  void stop();
  bool running() const { return running_; }

  std::span<const listen::ExpectedNote> expected() const { return session_.expected(); }
  // The verdicts so far: of the notes up to the player's place while running, of every note
  // once ended.
  const listen::PracticeReport& report() const { return report_; }
  // How many expected notes are judged: those before the player's place, or all once ended.
  std::size_t judged() const;
  // The index of the next note to play (expected().size() after the last).
  int32_t nextNote() const;
  // The player's place in the score now.
  Tick place() const { return place_; }
  // Milliseconds of input heard so far.
  int64_t heardMs() const;
  // For each expected note, the input's ms at which its verdict was first known; −1 not yet.
  std::span<const int64_t> verdictHeardMs() const { return verdictHeardMs_; }

 signals:
  void placeChanged(int tick);
  // New verdicts are in report().
  void judgedChanged();
  void finished();

 private:
  void hear(std::span<const float> samples);
  void end();

  listen::PracticeSession session_;
  std::unique_ptr<PracticeInput> input_;
  std::unique_ptr<listen::FrameAnalyser> analyser_;
  std::vector<listen::PitchFrame> frames_;
  listen::PracticeReport report_;
  std::vector<int64_t> verdictHeardMs_;
  int64_t samples_ = 0;
  int32_t rate_ = 0;
  Tick place_ = 0;
  bool running_ = false;
  bool ended_ = false;
};

}  // namespace kanata
