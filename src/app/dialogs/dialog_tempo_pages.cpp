/*
 * Builds the two tempo pages from horizontal scroll bars, each paired with a value label that
 * follow() keeps current, formatting the bar's value through formatted(). The folk-song page
 * computes its measure length once, in the initializer list, before any bar exists. That length
 * sets the offset bar's range and is the second number in the offset label. The pages keep only
 * the bars. tempo(), tempo1(), tempo2() and changeOffset() read the bars' current values, so they
 * report wherever the user left them.
 */
#include "app/dialogs/dialog_tempo_pages.h"

#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/dialogs/dialog_common.h"
#include "core/bilingual.h"

namespace kanata {
namespace {

constexpr int32_t kNormalResource = 338;
constexpr int32_t kFolksongResource = 339;
constexpr int32_t kIdTempo1 = 1006;
constexpr int32_t kIdTempo1Label = 1007;
constexpr int32_t kIdNormalLabel = 1008;
constexpr int32_t kIdTempo2Label = 1009;
constexpr int32_t kIdTempo2 = 1010;
constexpr int32_t kIdOffset = 1011;
constexpr int32_t kIdOffsetLabel = 1012;
constexpr int kLabelPixels = 20;
constexpr int32_t kTicksPerWhole = 32;
constexpr int kPageStep = 10;

// Replaces each "%d" in turn by the next value.
QString formatted(std::string_view format, std::initializer_list<int> values) {
  std::string text;
  auto value = values.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    // Values are checked before a match is taken, so a "%d" with no value left is copied as text,
    // and extra values are ignored. That is why the normal page's unused second value of 0 never
    // appears. Example: "%d / %d" with {5, 24} becomes "5 / 24".
    if (format.compare(i, 2, "%d") == 0 && value != values.end()) {
      text += std::to_string(*value++);
      ++i;
    } else {
      text += format[i];
    }
  }
  return qtText(text);
}

QLabel* makeValueLabel(int32_t id, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(controlName(id));
  label->setFont(uiGothicFont(kLabelPixels));
  return label;
}

// Arrows move by 1, the page area by 10, Home and End to the ends; QScrollBar keeps every
// result inside its range.
QScrollBar* makeBar(int32_t id, int32_t minimum, int32_t maximum, int32_t value, QWidget* parent) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  bar->setObjectName(controlName(id));
  bar->setRange(minimum, maximum);
  bar->setSingleStep(1);
  bar->setPageStep(kPageStep);
  // The range is set first so that setValue clamps the given value into it; a changeOffset of 8 on
  // a bar whose range is 0 … 0 becomes 0.
  bar->setValue(value);
  // StrongFocus lets the bar take keyboard focus by tab or click, so the arrow, page, Home and End
  // keys reach it.
  bar->setFocusPolicy(Qt::StrongFocus);
  // QScrollBar turns its keys around by default (Left adds, for scrolling content); here Left
  // and Down lower the value, as the bar's own arrows do.
  bar->setInvertedControls(false);
  return bar;
}

// The label shows the bar's value now and after every move.
void follow(QScrollBar* bar, QLabel* label, std::string_view format, int32_t second = 0) {
  const auto update = [label, format, second](int value) {
    label->setText(formatted(format, {value, second}));
  };
  // Setting the text once here covers the starting value, which emits no valueChanged. The
  // connection uses the label as its context, so it ends when the label is destroyed.
  update(bar->value());
  QObject::connect(bar, &QScrollBar::valueChanged, label, update);
}

}  // namespace

int32_t tempoMeasureLength(int32_t numerator, int32_t denominator) {
  // Keeps a signature without positive parts from giving a negative length or dividing by zero.
  if (numerator < 1 || denominator < 1) return 0;
  // Widening to 64 bits keeps numerator × 32 from overflowing before the division. The division
  // truncates, so 6/8 gives 24 and 5/3 gives 53.
  return static_cast<int32_t>(int64_t{numerator} * kTicksPerWhole / denominator);
}

CkanataDialogTempoNormal::CkanataDialogTempoNormal(int32_t tempo, QWidget* parent)
    : QWidget(parent) {
  setObjectName(controlName(kNormalResource));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(makeStatic(Bilingual{"テンポを設定してください。", "Set the tempo."}, this));
  tempo_ = makeBar(kIdTempo1, kTempoMin, kTempoMax, tempo, this);
  layout->addWidget(tempo_);
  label_ = makeValueLabel(kIdNormalLabel, this);
  layout->addWidget(label_);
  layout->addStretch();
  follow(tempo_, label_, Bilingual{"%d 拍／分", "%d beats/min"});
}

// Read at the time of the call, so after OK it gives the value the user left on the bar.
int32_t CkanataDialogTempoNormal::tempo() const {
  return tempo_->value();
}

// measureLength_ is filled in the initializer list so it is ready before the offset bar's range
// and label are built below.
CkanataDialogTempoFolksong::CkanataDialogTempoFolksong(int32_t tempo1, int32_t tempo2,
                                                       int32_t numerator, int32_t denominator,
                                                       int32_t changeOffset, QWidget* parent)
    : QWidget(parent), measureLength_(tempoMeasureLength(numerator, denominator)) {
  setObjectName(controlName(kFolksongResource));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      makeStatic(Bilingual{"2つのテンポを設定してください。", "Set the two tempos."}, this));
  tempo1_ = makeBar(kIdTempo1, kTempoMin, kTempoMax, tempo1, this);
  layout->addWidget(tempo1_);
  auto* tempo1Label = makeValueLabel(kIdTempo1Label, this);
  layout->addWidget(tempo1Label);
  tempo2_ = makeBar(kIdTempo2, kTempoMin, kTempoMax, tempo2, this);
  layout->addWidget(tempo2_);
  auto* tempo2Label = makeValueLabel(kIdTempo2Label, this);
  layout->addWidget(tempo2Label);
  layout->addWidget(makeStatic(Bilingual{"小節内でテンポを変える位置を設定してください。",
                                         "Set where in the measure the tempo changes."},
                               this));
  // A measure without length (a broken signature) leaves only offset 0.
  offset_ = makeBar(kIdOffset, 0, std::max(0, measureLength_ - 1), changeOffset, this);
  layout->addWidget(offset_);
  auto* offsetLabel = makeValueLabel(kIdOffsetLabel, this);
  layout->addWidget(offsetLabel);
  layout->addStretch();

  follow(tempo1_, tempo1Label, Bilingual{"前半 %d 拍／分", "first part %d beats/min"});
  follow(tempo2_, tempo2Label, Bilingual{"後半 %d 拍／分", "second part %d beats/min"});
  // Shows the position against the measure length, e.g. "0 / 24" for 3/4 (3 × 32 ÷ 4); with a
  // broken signature it reads "0 / 0".
  follow(offset_, offsetLabel, "%d / %d", measureLength_);
}

int32_t CkanataDialogTempoFolksong::tempo1() const {
  return tempo1_->value();
}
int32_t CkanataDialogTempoFolksong::tempo2() const {
  return tempo2_->value();
}
int32_t CkanataDialogTempoFolksong::changeOffset() const {
  return offset_->value();
}

}  // namespace kanata
