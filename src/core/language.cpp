/*
 * Keeps the display language in one atomic and decides the language a run starts in. startLanguage
 * tries, in order, the command line, the KANATA_LANG variable, the stored setting and the locale
 * variables. currentLanguage and setCurrentLanguage are the only access to the global.
 */
#include "core/language.h"

#include <atomic>
#include <cstdlib>

namespace kanata {

namespace {
// The one global of the texts: which language they are read in. The player's thread may read a
// text while the window's thread sets the language at start, hence atomic.
std::atomic<Language> gLanguage{Language::Japanese};

std::string_view environmentValue(const char* name) {
  const char* value = std::getenv(name);
  // A null result becomes an empty view, so an unset variable and an empty one look alike.
  return value == nullptr ? std::string_view() : std::string_view(value);
}
}  // namespace

Language currentLanguage() {
  return gLanguage.load(std::memory_order_relaxed);
}

void setCurrentLanguage(Language language) {
  gLanguage.store(language, std::memory_order_relaxed);
}

std::optional<Language> parseLanguage(std::string_view name) {
  if (name == "ja") return Language::Japanese;
  if (name == "en") return Language::English;
  return std::nullopt;
}

Language languageOfLocale(std::string_view locale) {
  // "ja", "ja_JP.UTF-8" and "ja@x" give Japanese; "jav", "JA" and "" give English.
  const bool japanese = locale.starts_with("ja") && (locale.size() == 2 || locale[2] == '_' ||
                                                     locale[2] == '.' || locale[2] == '@');
  return japanese ? Language::Japanese : Language::English;
}

Language languageFromEnvironment() {
  if (const auto chosen = parseLanguage(environmentValue("KANATA_LANG"))) return *chosen;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first non-empty variable decides, even when it is not Japanese. LC_ALL=C with LANG=ja_JP
    // gives English.
    if (const std::string_view locale = environmentValue(name); !locale.empty())
      return languageOfLocale(locale);
  }
  return Language::English;
}

Language startLanguage(std::optional<Language> commandLine, LanguageChoice stored) {
  if (commandLine) return *commandLine;
  if (const auto chosen = parseLanguage(environmentValue("KANATA_LANG"))) return *chosen;
  if (stored == LanguageChoice::Japanese) return Language::Japanese;
  if (stored == LanguageChoice::English) return Language::English;
  // Reached for LanguageChoice::System.
  return languageFromEnvironment();
}

}  // namespace kanata
