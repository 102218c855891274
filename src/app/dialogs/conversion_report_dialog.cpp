/*
 * Shows the notes a conversion left out, one list row per entry in entries_ order, so a row number
 * is also the entry's index. Choosing a row calls showPlace_ with that entry's position while the
 * dialog stays open. When choiceLines are given they follow under their prompt, one per line and
 * each indented. The Close button ends the dialog through reject.
 */
#include "app/dialogs/conversion_report_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/bilingual.h"
#include "core/string_table.h"
#include "render/kit/qt_text.h"

namespace kanata {

namespace {

constexpr Bilingual kCaption{"変換できなかった音符", "Notes that could not be converted"};
constexpr Bilingual kListPrompt{"選択すると、変換先の譜面のその位置を表示します。",
                                "Choose one to show its place in the converted track."};
constexpr Bilingual kChoicesPrompt{"変換後の音の高さの選び方ごとの、表記できない音符の数：",
                                   "Notes that could not be written, for each way of pitching "
                                   "the converted notes:"};
constexpr int kListMinimumWidth = 420;

}  // namespace

ConversionReportDialog::ConversionReportDialog(std::vector<LeftOutEntry> entries,
                                               ShowPlace showPlace,
                                               const std::vector<std::string>& choiceLines,
                                               QWidget* parent)
    : QDialog(parent), entries_(std::move(entries)), showPlace_(std::move(showPlace)) {
  setObjectName(QStringLiteral("ConversionReport"));
  setWindowTitle(qtText(kCaption));
  auto* layout = new QVBoxLayout(this);
  auto* message = new QLabel(qtText(appString(kStrConvertLeftOut)), this);
  layout->addWidget(message);
  layout->addWidget(new QLabel(qtText(kListPrompt), this));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("LeftOutNotes"));
  list_->setMinimumWidth(kListMinimumWidth);
  for (const LeftOutEntry& entry : entries_)
    list_->addItem(qtText(leftOutLine(entry)));
  layout->addWidget(list_);
  if (!choiceLines.empty()) {
    QStringList lines{qtText(kChoicesPrompt)};
    for (const std::string& line : choiceLines)
      lines << qtText(Bilingual{"　", "   "}) + QString::fromStdString(line);
    auto* choices = new QLabel(lines.join(QLatin1Char('\n')), this);
    choices->setObjectName(QStringLiteral("OctaveChoices"));
    layout->addWidget(choices);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // currentRowChanged also reports -1 when no row is current; the check drops that and any row
  // past entries_, and does nothing when no callback was given.
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < entries_.size() && showPlace_)
      showPlace_(entries_[static_cast<std::size_t>(row)].pos);
  });
}

}  // namespace kanata
