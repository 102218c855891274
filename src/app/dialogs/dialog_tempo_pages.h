#pragma once
// The two pages of the tempo dialog: the normal page (338) with one tempo, the folk-song page
// (339) with two tempos and the place in the measure where the second takes over. Each value is
// a horizontal scroll bar with a label that follows it at once.

#include <QWidget>
#include <cstdint>

class QLabel;
class QScrollBar;

namespace kanata {

inline constexpr int32_t kTempoMin = 30;
inline constexpr int32_t kTempoMax = 240;

// The measure length in Ticks, numerator × 32 ÷ denominator; 0 for a signature that has no
// positive length (a denominator of 0 or less, or a numerator below 1).
int32_t tempoMeasureLength(int32_t numerator, int32_t denominator);

class CkanataDialogTempoNormal : public QWidget {
 public:
  explicit CkanataDialogTempoNormal(int32_t tempo, QWidget* parent = nullptr);
  int32_t tempo() const;

 private:
  QScrollBar* tempo_ = nullptr;
  QLabel* label_ = nullptr;
};

class CkanataDialogTempoFolksong : public QWidget {
 public:
  // The offset bar runs over the measure of the given signature, from 0 to its length − 1.
  CkanataDialogTempoFolksong(int32_t tempo1, int32_t tempo2, int32_t numerator, int32_t denominator,
                             int32_t changeOffset, QWidget* parent = nullptr);
  int32_t tempo1() const;
  int32_t tempo2() const;
  int32_t changeOffset() const;

 private:
  int32_t measureLength_ = 0;
  QScrollBar* tempo1_ = nullptr;
  QScrollBar* tempo2_ = nullptr;
  QScrollBar* offset_ = nullptr;
};

}  // namespace kanata
