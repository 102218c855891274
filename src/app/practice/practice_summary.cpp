/*
 * Counts a report's verdicts and builds the summary dialog from them: a label with the five counts
 * and a list of the worst measures, whose clicks are passed on as measureChosen.
 */
#include "app/practice/practice_summary.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/string_table.h"
#include "render/kit/qt_text.h"

namespace kanata {

PracticeCounts practiceCounts(const listen::PracticeReport& report) {
  PracticeCounts counts;
  for (const listen::NoteVerdict& note : report.notes) {
    switch (note.verdict) {
      case listen::Verdict::Right:
        ++counts.right;
        break;
      case listen::Verdict::Pitch:
        ++counts.pitch;
        break;
      case listen::Verdict::Early:
      // Early and late both count as timing, so Right, Late, Early, Missed with two extra sounds
      // gives 1, 0, 2, 1, 2.
      case listen::Verdict::Late:
        ++counts.timing;
        break;
      case listen::Verdict::Missed:
        ++counts.missed;
        break;
    }
  }
  // Extra sounds have no expected note, so they come from the report's separate list, not from the
  // verdicts.
  counts.extra = static_cast<int>(report.extra.size());
  return counts;
}

PracticeSummary::PracticeSummary(std::span<const listen::ExpectedNote> expected,
                                 const listen::PracticeReport& report, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("PracticeSummary"));
  setWindowTitle(qtText(appString(kStrListenToggle)));
  auto* layout = new QVBoxLayout(this);
  const PracticeCounts counts = practiceCounts(report);
  summary_ = new QLabel(
      qtText(formatAppString(kStrListenSummary, {counts.right, counts.pitch, counts.timing,
                                                 counts.missed, counts.extra})),
      this);
  layout->addWidget(summary_);

  // At most kWorstShown measures are asked for.
  const auto worst = listen::worstMeasures(expected, report, kWorstShown);
  measures_ = new QListWidget(this);
  for (const listen::MeasureScore& measure : worst) {
    auto* item = new QListWidgetItem(qtText(
        formatAppString(kStrListenMeasureLine, {measure.measure, measure.notes, measure.wrong})));
    // The measure index rides on the item, so a click emits it without parsing the line's text.
    item->setData(Qt::UserRole, measure.measure);
    measures_->addItem(item);
  }
  // With nothing to list, the list is still made but hidden and left out of the layout, so
  // measureList never returns null.
  if (!worst.empty()) {
    layout->addWidget(new QLabel(qtText(appString(kStrListenWorstMeasures)), this));
    layout->addWidget(measures_);
  } else {
    measures_->hide();
  }
  connect(measures_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit measureChosen(item->data(Qt::UserRole).toInt()); });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  layout->addWidget(buttons);
}

QString PracticeSummary::summaryText() const {
  return summary_->text();
}

}  // namespace kanata
