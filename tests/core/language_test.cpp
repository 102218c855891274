/*
 * Checks how the interface language is chosen and used. Locale strings and explicit names map to
 * Japanese or English. The environment is consulted in the order KANATA_LANG, LC_ALL, LC_MESSAGES,
 * LANG. Texts and string-table entries follow a scoped current language, except the notation's own
 * texts. Placeholders are filled positionally, and every table entry must have a distinct English
 * text.
 */
#include "core/language.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "core/bilingual.h"
#include "core/string_table.h"
#include "core/system_error_text.h"

namespace kanata {
namespace {

TEST(Language, LocalesAndNames) {
  struct Case {
    const char* locale;
    Language language;
  };
  // Only a language part of exactly "ja" before any "_", "." or "@" gives Japanese, so "jam" is
  // English, as are an empty, "C" or "POSIX" locale.
  const Case cases[] = {
      {"ja_JP.UTF-8", Language::Japanese}, {"ja", Language::Japanese},
      {"ja_JP", Language::Japanese},       {"ja.eucJP", Language::Japanese},
      {"en_US.UTF-8", Language::English},  {"C", Language::English},
      {"POSIX", Language::English},        {"", Language::English},
      {"jam", Language::English},          {"de_DE@euro", Language::English},
  };
  for (const Case& c : cases)
    EXPECT_EQ(languageOfLocale(c.locale), c.language) << c.locale;
  EXPECT_EQ(parseLanguage("ja"), Language::Japanese);
  EXPECT_EQ(parseLanguage("en"), Language::English);
  // Names are matched exactly and case-sensitively; anything else yields no language.
  EXPECT_EQ(parseLanguage("EN"), std::nullopt);
  EXPECT_EQ(parseLanguage(""), std::nullopt);
}

// Sets the environment variables for the life of the guard, restoring them after.
class Environment {
 public:
  void set(const char* name, const char* value) {
    const char* old = getenv(name);
    // The old value is copied into a string before setenv, since a later environment change may
    // invalidate the pointer getenv returned.
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~Environment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        setenv(it->first, it->second->c_str(), 1);
      else
        unsetenv(it->first);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(Language, TheEnvironmentChoosesKanataLangFirstThenTheMessagesLocale) {
  struct Case {
    const char* kanataLang;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language language;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, Language::English},
      {nullptr, nullptr, nullptr, "ja_JP.UTF-8", Language::Japanese},
      {nullptr, nullptr, "en_GB.UTF-8", "ja_JP.UTF-8", Language::English},
      {nullptr, "ja_JP.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8", Language::Japanese},
      {"en", "ja_JP.UTF-8", nullptr, "ja_JP.UTF-8", Language::English},
      {"ja", nullptr, nullptr, "C", Language::Japanese},
      // An unknown KANATA_LANG is passed over.
      {"xx", nullptr, nullptr, "ja_JP.UTF-8", Language::Japanese},
  };
  for (const Case& c : cases) {
    // The guard lives inside the loop, so each case starts from the process's own environment.
    Environment env;
    env.set("KANATA_LANG", c.kanataLang);
    env.set("LC_ALL", c.lcAll);
    env.set("LC_MESSAGES", c.lcMessages);
    env.set("LANG", c.lang);
    EXPECT_EQ(languageFromEnvironment(), c.language) << (c.lang ? c.lang : "");
  }
}

TEST(Language, TextsFollowTheCurrentLanguage) {
  constexpr Bilingual kText{"準備完了", "Ready"};
  EXPECT_EQ(kText.text(), "準備完了");
  {
    // The scope switches the current language to English until it is destroyed, after which
    // Japanese texts return.
    const LanguageScope english(Language::English);
    EXPECT_EQ(kText.text(), "Ready");
    EXPECT_EQ(appString(kStrReady), "Ready");
    // The two arguments are placed in different orders by the Japanese and English texts of the
    // same entry.
    EXPECT_EQ(formatAppString(kStrTimeSignature, {4, 3}), "3/4");
    EXPECT_EQ(systemErrorText(ENOSPC), "The disk is full");
  }
  EXPECT_EQ(appString(kStrReady), "準備完了");
  EXPECT_EQ(formatAppString(kStrTimeSignature, {4, 3}), "4分の3拍子");
  // The notation's texts do not follow.
  EXPECT_EQ(formatAppString(kStrRepeatCount, {2}, kNotationLanguage), "2回繰り返し");
}

TEST(Language, FillingTexts) {
  EXPECT_EQ(fillText("{} of {}", {"3", "5"}), "3 of 5");
  // A placeholder left without an argument stays as written, an extra argument is ignored, and
  // inserted text is not rescanned for placeholders.
  EXPECT_EQ(fillText("{} of {}", {"3"}), "3 of {}");
  EXPECT_EQ(fillText("none", {"3"}), "none");
  EXPECT_EQ(fillText("{}{}", {"{}", "x"}), "{}x");
  // The English entry uses a numbered placeholder, and with only one argument given it is left
  // untouched.
  EXPECT_EQ(formatAppString(kStrTimeSignature, {4}, Language::English), "%2$d/4");
}

TEST(Language, NoStringTableEntryIsLeftAsItsJapanese) {
  // Compares each id's Japanese and English texts, so an entry copied across untranslated fails.
  for (const int id : appStringIds())
    EXPECT_NE(appString(id, Language::Japanese), appString(id, Language::English)) << id;
}

}  // namespace
}  // namespace kanata
