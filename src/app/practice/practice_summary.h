#pragma once
// The end of a listening practice: how many notes were right, off in pitch, early or late, or
// missed, and the measures with most notes wrong, worst first. A click on a measure asks for
// that measure to loop. A window beside the score, not modal: the learner goes on at once.

#include <QDialog>
#include <cstdint>
#include <span>

#include "listen/expected_notes.h"
#include "listen/verdicts.h"

class QLabel;
class QListWidget;

namespace kanata {

// The counts a summary shows, in the string table's order: right, pitch, timing, missed, extra.
struct PracticeCounts {
  int right = 0;
  int pitch = 0;
  int timing = 0;
  int missed = 0;
  int extra = 0;
  bool operator==(const PracticeCounts&) const = default;
};
PracticeCounts practiceCounts(const listen::PracticeReport& report);

class PracticeSummary : public QDialog {
  Q_OBJECT

 public:
  PracticeSummary(std::span<const listen::ExpectedNote> expected,
                  const listen::PracticeReport& report, QWidget* parent = nullptr);

  QString summaryText() const;
  QListWidget* measureList() const { return measures_; }

  // The worst measures listed.
  static constexpr std::size_t kWorstShown = 5;

 signals:
  // A listed measure was clicked (its index, from 0).
  void measureChosen(int measure);

 private:
  QLabel* summary_ = nullptr;
  QListWidget* measures_ = nullptr;
};

}  // namespace kanata
