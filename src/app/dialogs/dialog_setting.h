#pragma once
// The software-settings dialog (345, "ソフトウェア設定"): the fifteen application flags as check
// boxes on six tabbed pages, then the autosave interval and the language when asked for.

#include <QDialog>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/bilingual.h"
#include "core/language.h"
#include "document/app_settings.h"
#include "document/autosave_interval.h"

class QComboBox;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace kanata {

struct SettingCheckBox {
  int32_t id;
  Bilingual text;  // the Japanese begins with an ideographic space
  bool AppSettings::*flag;
};

struct SettingPage {
  int32_t resource;
  Bilingual tab;
  Bilingual title;
  std::span<const SettingCheckBox> boxes;
};

class CkanataDialogSetting : public QDialog {
 public:
  // With autosaveMinutes, a seventh page sets the autosave interval; with languageChoice, a
  // further page chooses the language of the next start.
  explicit CkanataDialogSetting(const AppSettings& values = {}, QWidget* parent = nullptr,
                                std::optional<int> autosaveMinutes = std::nullopt,
                                std::optional<LanguageChoice> languageChoice = std::nullopt);

  // The flags as the boxes were left after OK; the values given otherwise.
  const AppSettings& values() const { return values_; }
  // The interval after OK (none when the page was not shown).
  std::optional<int> autosaveMinutes() const { return autosaveMinutes_; }
  // The page in front when OK was pressed (0 before).
  int32_t selectedPage() const { return selectedPage_; }
  // The language choice after OK (none when the page was not shown).
  std::optional<LanguageChoice> languageChoice() const { return languageChoice_; }
  void accept() override;

 private:
  void addAutosavePage();
  void addLanguagePage();
  AppSettings values_;
  AppSettings edited_;  // every click lands here at once
  int32_t selectedPage_ = 0;
  QTabWidget* tabs_ = nullptr;
  std::optional<int> autosaveMinutes_;
  QSpinBox* autosave_ = nullptr;
  std::optional<LanguageChoice> languageChoice_;
  QComboBox* language_ = nullptr;
};

}  // namespace kanata
