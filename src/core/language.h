// The language the program speaks to its user: chosen once at start (an application setting),
// read by every text lookup. The notation and the score's own texts never depend on it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kanata {

enum class Language { Japanese, English };
inline constexpr std::size_t kLanguageCount = 2;
// The language's place in tables that hold one entry per language.
constexpr std::size_t languageIndex(Language language) {
  return static_cast<std::size_t>(language);
}
inline constexpr Language kLanguages[kLanguageCount] = {Language::Japanese, Language::English};

// The language setting the user keeps: the system's (the default), or one of the two. The values
// are stored as numbers, in this order.
enum class LanguageChoice { System, Japanese, English };

// The language a run of the editor starts in: the command line's --lang, else KANATA_LANG, else
// the stored choice, else the locale's.
Language startLanguage(std::optional<Language> commandLine, LanguageChoice stored);

// The language texts are shown in now; Japanese until a front end chooses.
Language currentLanguage();
void setCurrentLanguage(Language language);

// "ja" or "en" (as --lang and KANATA_LANG spell them); nullopt for anything else.
std::optional<Language> parseLanguage(std::string_view name);
// The language of a POSIX locale name: Japanese for "ja" and "ja_JP.UTF-8", English otherwise
// (including "C" and an unset locale).
Language languageOfLocale(std::string_view locale);
// The language a run starts in: KANATA_LANG when it names one, else the locale's messages
// category (LC_ALL, LC_MESSAGES, LANG, the first one set).
Language languageFromEnvironment();

// Sets a language for the life of the guard and restores the previous one after.
class LanguageScope {
 public:
  explicit LanguageScope(Language language) : previous_(currentLanguage()) {
    setCurrentLanguage(language);
  }
  ~LanguageScope() { setCurrentLanguage(previous_); }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  Language previous_;
};

}  // namespace kanata
