/*
 * Builds the software-settings dialog from constant tables. Each page in kPages gets a tab with a
 * centred title and one check box per entry, and each box writes its AppSettings member through a
 * member pointer. Clicks change edited_ at once, while values_ keeps the given settings until
 * accept() copies edited_ over them, so cancelling leaves values() as given. The autosave and
 * language pages follow the table pages only when the caller passed their optional values. Their
 * widgets stay null otherwise, and accept() checks for that before reading them.
 */
#include "app/dialogs/dialog_setting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/dialogs/dialog_common.h"
#include "core/bilingual.h"

namespace kanata {
namespace {

constexpr int32_t kResource = 345;
constexpr int32_t kIdTabs = 1005;

// Eight image-export flags. The ids are not in display order (1024 and 1025 come before 1022); the
// array order sets the order of the boxes on the tab.
constexpr std::array<SettingCheckBox, 8> kImageBoxes{{
    {1020, {"　題名を表記する", "Print the title"}, &AppSettings::printTitle},
    {1021, {"　著者を表記する", "Print the author"}, &AppSettings::printAuthor},
    {1024, {"　調律を表記する", "Print the tuning"}, &AppSettings::printTuning},
    {1025,
     {"　調律に音高を表記する", "Print the pitches of the tuning"},
     &AppSettings::printTuningPitch},
    {1022, {"　テンポを表記する", "Print the tempo"}, &AppSettings::printTempo},
    {1023, {"　拍子を表記する", "Print the time signature"}, &AppSettings::printBeat},
    {1026, {"　繰り返し回数を表記する", "Print the repeat counts"}, &AppSettings::printRepeat},
    {1027, {"　歌詞全文を表記する", "Print the full lyrics"}, &AppSettings::printSong},
}};
constexpr std::array<SettingCheckBox, 1> kMidiBoxes{{
    {1033, {"　ピッチベンドを出力する", "Write pitch bends"}, &AppSettings::midiPitchBend},
}};
constexpr std::array<SettingCheckBox, 2> kShakuhachiBoxes{{
    {1028,
     {"　同じ音を「ゝ」と表記する", "Write a repeated note as ゝ"},
     &AppSettings::shakuhachiRepeat},
    {1029,
     {"　全部の音を運指で表記する", "Write every note as its fingering"},
     &AppSettings::shakuhachiFingering},
}};
constexpr std::array<SettingCheckBox, 2> kShinobueBoxes{{
    {1030,
     {"　呂音を漢字で表記する", "Write the low (ryo) notes in kanji"},
     &AppSettings::shinobueKanji},
    {1031,
     {"　全部の音を運指で表記する", "Write every note as its fingering"},
     &AppSettings::shinobueFingering},
}};
constexpr std::array<SettingCheckBox, 1> kShamisenBoxes{{
    {1034,
     {"　スリの音符にカッコを表記する", "Put suri (スリ) notes in brackets"},
     &AppSettings::shamisenSuri},
}};
constexpr std::array<SettingCheckBox, 1> kKotoBoxes{{
    {1032, {"　同じ音を「ゝ」と表記する", "Write a repeated note as ゝ"}, &AppSettings::kotoRepeat},
}};

// The pages in tab order, each with its check boxes in order.
constexpr std::array<SettingPage, 6> kPages{{
    {346,
     {"画像保存設定", "Page Images"},
     {"譜面を画像に保存する際の設定", "When the score is saved as page images"},
     kImageBoxes},
    {375,
     {"midi保存設定", "MIDI Export"},
     {"midiファイル保存の設定", "When a MIDI file is saved"},
     kMidiBoxes},
    {372,
     {"尺八譜設定", "Shakuhachi"},
     {"尺八譜の設定", "Shakuhachi (尺八) notation"},
     kShakuhachiBoxes},
    {373, {"篠笛譜設定", "Shinobue"}, {"篠笛譜の設定", "Shinobue (篠笛) notation"}, kShinobueBoxes},
    {314,
     {"三味線譜設定", "Shamisen"},
     {"三味線文化譜の設定", "Shamisen (三味線) bunka-fu notation"},
     kShamisenBoxes},
    {374, {"箏譜設定", "Koto"}, {"箏譜の設定", "Koto (箏) notation"}, kKotoBoxes},
}};

// The autosave page, shown when the caller passes the interval.
constexpr Bilingual kAutosaveTab{"自動保存", "Autosave"};
constexpr Bilingual kAutosaveTitle{"保存していない譜面を一定の間隔で自動保存します",
                                   "Scores with unsaved changes are saved aside at this interval"};
constexpr Bilingual kAutosaveLabel{"自動保存の間隔", "Autosave every"};
constexpr Bilingual kAutosaveUnit{" 分", " min"};
constexpr Bilingual kAutosaveOff{"自動保存しない", "Off"};

// The language page, shown when the caller passes the choice. Each language is also named in
// itself, for a user who cannot read the other.
constexpr Bilingual kLanguageTab{"言語", "Language"};
constexpr Bilingual kLanguageTitle{"メニューや画面の言語（譜面の表記は変わりません）",
                                   "The language of menus and windows (the notation stays as "
                                   "written)"};
constexpr Bilingual kLanguageLabel{"言語", "Language"};
constexpr Bilingual kLanguageSystem{"システムに合わせる", "As the system"};
constexpr Bilingual kLanguageJapanese{"日本語", "Japanese (日本語)"};
constexpr Bilingual kLanguageEnglish{"英語 (English)", "English"};
constexpr Bilingual kLanguageNextStart{"次回の起動から切り替わります。",
                                       "Takes effect the next time Kanata starts."};
constexpr Bilingual kDialogTitle{"ソフトウェア設定", "Settings"};

}  // namespace

CkanataDialogSetting::CkanataDialogSetting(const AppSettings& values, QWidget* parent,
                                           std::optional<int> autosaveMinutes,
                                           std::optional<LanguageChoice> languageChoice)
    : QDialog(parent),
      values_(values),
      edited_(values),
      autosaveMinutes_(autosaveMinutes),
      languageChoice_(languageChoice) {
  setUpDialog(this, kResource, kDialogTitle);
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(controlName(kIdTabs));
  // All six tabs in view: the dialog widens rather than scrolling them.
  tabs_->setUsesScrollButtons(false);
  // Pages are added in kPages order, so a table page's tab index equals its position in kPages;
  // any extra pages follow from index 6.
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
      // The boxes start from edited_, which still equals values_ at this point.
      check->setChecked(edited_.*box.flag);
      connect(check, &QCheckBox::toggled, this,
              [this, flag = box.flag](bool checked) { edited_.*flag = checked; });
      pageLayout->addWidget(check);
    }
    // The stretch keeps the boxes at the top of a page taller than its contents.
    pageLayout->addStretch();
    tabs_->addTab(widget, qtText(page.tab));
  }
  // Autosave is added before language, so with both pages the autosave tab is index 6 and the
  // language tab index 7.
  if (autosaveMinutes_) addAutosavePage();
  if (languageChoice_) addLanguagePage();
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
  // 0, the bottom of the range, shows the Off text in place of a number.
  autosave_->setRange(0, kMaxAutosaveMinutes);
  autosave_->setSuffix(qtText(kAutosaveUnit));
  autosave_->setSpecialValueText(qtText(kAutosaveOff));
  // QSpinBox clamps a given interval outside 0 to kMaxAutosaveMinutes, so accept() reports the
  // clamped value.
  autosave_->setValue(*autosaveMinutes_);
  row->addWidget(autosave_);
  row->addStretch();
  pageLayout->addLayout(row);
  pageLayout->addStretch();
  tabs_->addTab(widget, qtText(kAutosaveTab));
}

void CkanataDialogSetting::addLanguagePage() {
  auto* widget = new QWidget(tabs_);
  widget->setObjectName(QStringLiteral("Language"));
  auto* pageLayout = new QVBoxLayout(widget);
  QLabel* title = makeStatic(kLanguageTitle, widget);
  title->setAlignment(Qt::AlignHCenter);
  pageLayout->addWidget(title);
  auto* row = new QHBoxLayout;
  row->addWidget(makeStatic(kLanguageLabel, widget));
  language_ = new QComboBox(widget);
  language_->setObjectName(QStringLiteral("LanguageChoice"));
  // In LanguageChoice order.
  language_->addItem(qtText(kLanguageSystem));
  language_->addItem(qtText(kLanguageJapanese));
  language_->addItem(qtText(kLanguageEnglish));
  // The enum's integer value is used as the item index, so the three items must stay in
  // LanguageChoice order.
  language_->setCurrentIndex(static_cast<int>(*languageChoice_));
  row->addWidget(language_);
  row->addStretch();
  pageLayout->addLayout(row);
  pageLayout->addWidget(makeStatic(kLanguageNextStart, widget));
  pageLayout->addStretch();
  tabs_->addTab(widget, qtText(kLanguageTab));
}

void CkanataDialogSetting::accept() {
  values_ = edited_;
  // The pointers are null when their page was not built, so those optionals keep their given
  // value, which is std::nullopt for a page that was not shown.
  if (autosave_ != nullptr) autosaveMinutes_ = autosave_->value();
  if (language_ != nullptr)
    languageChoice_ = static_cast<LanguageChoice>(language_->currentIndex());
  // Recorded only on OK; cancelling keeps 0.
  selectedPage_ = tabs_->currentIndex();
  QDialog::accept();
}

}  // namespace kanata
