#include "app/dialogs/dialog_setting.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/dialogs/dialog_common.h"

namespace kanata {
namespace {

constexpr int32_t kResource = 345;
constexpr int32_t kIdTabs = 1005;

constexpr std::array<SettingCheckBox, 8> kImageBoxes{{
    {1020, "　題名を表記する", &AppSettings::printTitle},
    {1021, "　著者を表記する", &AppSettings::printAuthor},
    {1024, "　調律を表記する", &AppSettings::printTuning},
    {1025, "　調律に音高を表記する", &AppSettings::printTuningPitch},
    {1022, "　テンポを表記する", &AppSettings::printTempo},
    {1023, "　拍子を表記する", &AppSettings::printBeat},
    {1026, "　繰り返し回数を表記する", &AppSettings::printRepeat},
    {1027, "　歌詞全文を表記する", &AppSettings::printSong},
}};
constexpr std::array<SettingCheckBox, 1> kMidiBoxes{{
    {1033, "　ピッチベンドを出力する", &AppSettings::midiPitchBend},
}};
constexpr std::array<SettingCheckBox, 2> kShakuhachiBoxes{{
    {1028, "　同じ音を「ゝ」と表記する", &AppSettings::shakuhachiRepeat},
    {1029, "　全部の音を運指で表記する", &AppSettings::shakuhachiFingering},
}};
constexpr std::array<SettingCheckBox, 2> kShinobueBoxes{{
    {1030, "　呂音を漢字で表記する", &AppSettings::shinobueKanji},
    {1031, "　全部の音を運指で表記する", &AppSettings::shinobueFingering},
}};
constexpr std::array<SettingCheckBox, 1> kShamisenBoxes{{
    {1034, "　スリの音符にカッコを表記する", &AppSettings::shamisenSuri},
}};
constexpr std::array<SettingCheckBox, 1> kKotoBoxes{{
    {1032, "　同じ音を「ゝ」と表記する", &AppSettings::kotoRepeat},
}};

// The pages in tab order, each with its check boxes in order.
constexpr std::array<SettingPage, 6> kPages{{
    {346, "画像保存設定", "譜面を画像に保存する際の設定", kImageBoxes},
    {375, "midi保存設定", "midiファイル保存の設定", kMidiBoxes},
    {372, "尺八譜設定", "尺八譜の設定", kShakuhachiBoxes},
    {373, "篠笛譜設定", "篠笛譜の設定", kShinobueBoxes},
    {314, "三味線譜設定", "三味線文化譜の設定", kShamisenBoxes},
    {374, "箏譜設定", "箏譜の設定", kKotoBoxes},
}};

// The autosave page, shown when the caller passes the interval.
constexpr std::string_view kAutosaveTab = "自動保存";
constexpr std::string_view kAutosaveTitle = "保存していない譜面を一定の間隔で自動保存します";
constexpr std::string_view kAutosaveLabel = "自動保存の間隔";
constexpr std::string_view kAutosaveUnit = " 分";
constexpr std::string_view kAutosaveOff = "自動保存しない";

}  // namespace

CkanataDialogSetting::CkanataDialogSetting(const AppSettings& values, QWidget* parent,
                                           std::optional<int> autosaveMinutes)
    : QDialog(parent), values_(values), edited_(values), autosaveMinutes_(autosaveMinutes) {
  setUpDialog(this, kResource, "ソフトウェア設定");
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(controlName(kIdTabs));
  // All six tabs in view: the dialog widens rather than scrolling them.
  tabs_->setUsesScrollButtons(false);
  for (const SettingPage& page : kPages) {
    auto* widget = new QWidget(tabs_);
    widget->setObjectName(controlName(page.resource));
    auto* pageLayout = new QVBoxLayout(widget);
    QLabel* title = makeStatic(page.title, widget);
    title->setAlignment(Qt::AlignHCenter);
    pageLayout->addWidget(title);
    for (const SettingCheckBox& box : page.boxes) {
      auto* check = new QCheckBox(qtText(box.text), widget);
      check->setObjectName(controlName(box.id));
      check->setChecked(edited_.*box.flag);
      connect(check, &QCheckBox::toggled, this,
              [this, flag = box.flag](bool checked) { edited_.*flag = checked; });
      pageLayout->addWidget(check);
    }
    pageLayout->addStretch();
    tabs_->addTab(widget, qtText(page.tab));
  }
  if (autosaveMinutes_) addAutosavePage();
  tabs_->setCurrentIndex(0);
  layout->addWidget(tabs_);
  addOkCancel(this, layout);
}

void CkanataDialogSetting::addAutosavePage() {
  auto* widget = new QWidget(tabs_);
  widget->setObjectName(QStringLiteral("Autosave"));
  auto* pageLayout = new QVBoxLayout(widget);
  QLabel* title = makeStatic(kAutosaveTitle, widget);
  title->setAlignment(Qt::AlignHCenter);
  pageLayout->addWidget(title);
  auto* row = new QHBoxLayout;
  row->addWidget(makeStatic(kAutosaveLabel, widget));
  autosave_ = new QSpinBox(widget);
  autosave_->setObjectName(QStringLiteral("AutosaveMinutes"));
  autosave_->setRange(0, kMaxAutosaveMinutes);
  autosave_->setSuffix(qtText(kAutosaveUnit));
  autosave_->setSpecialValueText(qtText(kAutosaveOff));
  autosave_->setValue(*autosaveMinutes_);
  row->addWidget(autosave_);
  row->addStretch();
  pageLayout->addLayout(row);
  pageLayout->addStretch();
  tabs_->addTab(widget, qtText(kAutosaveTab));
}

void CkanataDialogSetting::accept() {
  values_ = edited_;
  if (autosave_ != nullptr) autosaveMinutes_ = autosave_->value();
  selectedPage_ = tabs_->currentIndex();
  QDialog::accept();
}

}  // namespace kanata
