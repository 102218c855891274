/*
 * Tests how the shell keeps its settings across starts. Covered: version stamp parsing,
 * first-start defaults, when a saved window layout is thrown away, the toolbar reset prompt, flag
 * persistence and tolerance of bad values, the settings dialog, and the stored and start-time
 * language. Each ShellFixture owns its own INI file, and restart() builds a new application over
 * that same file. So a value written straight into the file before a restart is what the next
 * start reads. Tests that edit the file do so in a nested scope, so the QSettings object is
 * destroyed, and its changes written out, before restart() runs.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QSettings>
#include <QToolBar>

#include "app/dialogs/dialog_setting.h"
#include "app/shell/settings_store.h"
#include "app/shell/version_stamp.h"
#include "shell_test_support.h"

namespace kanata {
namespace {

using test::ShellFixture;

TEST(VersionStamp, ParsesFiveParts) {
  struct Case {
    const char* text;
    VersionStamp stamp;
  };
  // The fourth part maps letters to numbers: a is 1, b is 2, r is 3, and any other letter is 0
  // without stopping the parse. Parts left missing stay 0, as "2.4" gives {2, 4, 0, 0, 0}.
  const Case cases[] = {
      {"2.4.4.r.1", {2, 4, 4, 3, 1}},
      {"1.0.12.a.7", {1, 0, 12, 1, 7}},
      {"3.1.0.b.0", {3, 1, 0, 2, 0}},
      {"3.1..b.4", {3, 1, 0, 0, 0}},  // parsing stops at the empty part
      {"2.4.4.x.1", {2, 4, 4, 0, 1}},
      {"2.4", {2, 4, 0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parseVersionStamp(c.text), c.stamp) << c.text;
  // The running build's own stamp, which first start writes into the file.
  EXPECT_EQ(runningVersionStamp(), (VersionStamp{2, 4, 4, 3, 1}));
}

TEST(ShellSettings, FirstStartReadsDefaultsAndWritesTheStamp) {
  ShellFixture shell;
  EXPECT_TRUE(shell.app().workspaceWasReset());
  EXPECT_EQ(shell.app().settings(), AppSettings{});
  EXPECT_FALSE(shell.app().clipboard().hasData);

  const QSettings stored(shell.settingsPath(), QSettings::IniFormat);
  const VersionStamp running = runningVersionStamp();
  // The stamp is stored as five keys, Version0 to Version4, one per part, in the order of the
  // VersionStamp indices.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(stored.value(QStringLiteral("Version/Version%1").arg(i)).toInt(),
              running[static_cast<std::size_t>(i)]);
  }
  // The reset flag is written as 0 on first start, so no reset is pending.
  EXPECT_EQ(stored.value(QStringLiteral("Reset/Reset")).toInt(), 0);
  // The flags are stored only by the settings dialog.
  EXPECT_FALSE(stored.contains(QStringLiteral("settings/PrintTitle")));
}

// A saved layout, then a restart with the stamp and reset flag the case names.
TEST(ShellSettings, SavedLayoutIsDiscardedOnlyAfterAnUpdateOrAReset) {
  struct Case {
    const char* name;
    // A build number of -1 leaves the value written at first start, so the stored stamp matches
    // the running one.
    int version2;  // -1: the running build number
    int reset;
    bool discarded;
  };
  const Case cases[] = {
      {"same version", -1, 0, false},
      {"other build number", 3, 0, true},
      {"pending toolbar reset", -1, 1, true},
  };
  for (const Case& c : cases) {
    ShellFixture shell;
    // Hiding the last toolbar puts a visible trace in the saved layout, so a kept layout can be
    // told apart from a discarded one.
    shell.frame().toolbarList().back()->hide();
    shell.frame().saveWorkspace();
    {
      QSettings stored(shell.settingsPath(), QSettings::IniFormat);
      if (c.version2 >= 0) stored.setValue(QStringLiteral("Version/Version2"), c.version2);
      stored.setValue(QStringLiteral("Reset/Reset"), c.reset);
    }
    shell.restart();
    EXPECT_EQ(shell.app().workspaceWasReset(), c.discarded) << c.name;
    EXPECT_EQ(shell.app().store().readWorkspace().state.isEmpty(), c.discarded) << c.name;
    // The second toolbar shows again exactly when the layout was discarded.
    EXPECT_EQ(shell.frame().toolbarList().back()->isHidden(), !c.discarded) << c.name;
    const QSettings stored(shell.settingsPath(), QSettings::IniFormat);
    // Whatever the case, the restart writes the running stamp back and clears the reset flag, so a
    // discard happens only once.
    EXPECT_EQ(stored.value(QStringLiteral("Version/Version2")).toInt(), runningVersionStamp()[2]);
    EXPECT_EQ(stored.value(QStringLiteral("Reset/Reset")).toInt(), 0) << c.name;
  }
}

TEST(ShellSettings, ToolbarResetAsksThenTakesEffectAtTheNextStart) {
  ShellFixture shell;
  shell.frame().saveWorkspace();
  shell.restart();
  ASSERT_FALSE(shell.app().workspaceWasReset());

  // Answering No must leave the stored reset flag untouched; only Yes sets it to 1.
  shell.answers().messageAnswer = QMessageBox::No;
  shell.frame().runCommand(cmd::kToolbarReset);
  ASSERT_EQ(shell.answers().messages.size(), 1u);
  EXPECT_EQ(shell.answers().messages[0].text.toStdString(),
            "次回ソフトを起動する時に、ツールバーを初期状態に戻します。よろしいですか？");
  EXPECT_EQ(shell.app().store().storedReset(), 0);

  shell.answers().messageAnswer = QMessageBox::Yes;
  shell.frame().runCommand(cmd::kToolbarReset);
  EXPECT_EQ(shell.app().store().storedReset(), 1);
  // The stored flag takes effect only at the next start, which then clears it to 0.
  shell.restart();
  EXPECT_TRUE(shell.app().workspaceWasReset());
  EXPECT_EQ(shell.app().store().storedReset(), 0);
}

TEST(ShellSettings, FlagsRoundTripAndUnreadableValuesKeepTheirDefault) {
  ShellFixture shell;
  // Every other flag flipped from its default, so a value stored under the wrong name shows.
  AppSettings flipped;
  // Flips the first, third, fifth and so on. If two fields shared a key, or read another field's
  // key, the mixed pattern would not survive the restart.
  bool flip = true;
  for (const AppSettingField& field : kAppSettingFields) {
    if (flip) flipped.*(field.flag) = !(flipped.*(field.flag));
    flip = !flip;
  }
  shell.app().setSettings(flipped);
  shell.restart();
  EXPECT_EQ(shell.app().settings(), flipped);

  {
    QSettings stored(shell.settingsPath(), QSettings::IniFormat);
    // Each stored value is read as a number: 2 counts as on, 0 as off, and a value that is not a
    // number leaves the flag at its default (true for PrintTitle).
    stored.setValue(QStringLiteral("settings/PrintTempo"), 2);          // non-zero: on
    stored.setValue(QStringLiteral("settings/PrintTitle"), "garbage");  // not a number
    stored.setValue(QStringLiteral("settings/KotoRepeat"), 0);
  }
  shell.restart();
  EXPECT_TRUE(shell.app().settings().printTempo);
  EXPECT_TRUE(shell.app().settings().printTitle);  // its default
  EXPECT_FALSE(shell.app().settings().kotoRepeat);
}

TEST(ShellSettings, SettingsDialogStoresOnOkOnly) {
  ShellFixture shell;
  shell.frame().newDocument();
  const auto tickTempo = [](QDialog& dialog, bool ok) {
    // The check box is looked up by its object name. A missing box fails the test but does not
    // stop it.
    auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("1022"));  // PrintTempo
    EXPECT_NE(box, nullptr);
    if (box != nullptr) box->click();
    if (ok) dialog.accept();
    // Only the ok run calls accept(). The cancelled run returns Rejected, so the click must be
    // discarded.
    return ok ? int{QDialog::Accepted} : int{QDialog::Rejected};
  };
  shell.answers().dialog = [&](QDialog& dialog) { return tickTempo(dialog, false); };
  shell.frame().runCommand(cmd::kSettings);
  EXPECT_FALSE(shell.app().settings().printTempo);

  shell.answers().dialog = [&](QDialog& dialog) { return tickTempo(dialog, true); };
  shell.frame().runCommand(cmd::kSettings);
  EXPECT_TRUE(shell.app().settings().printTempo);
  const QSettings stored(shell.settingsPath(), QSettings::IniFormat);
  EXPECT_EQ(stored.value(QStringLiteral("settings/PrintTempo")).toInt(), 1);
  // Saving on OK writes every flag, not only the changed one, so PrintTitle appears with its
  // default 1.
  EXPECT_EQ(stored.value(QStringLiteral("settings/PrintTitle")).toInt(), 1);
}

TEST(ShellSettings, TheLanguageChosenInTheDialogIsStoredForTheNextStart) {
  ShellFixture shell;
  shell.frame().newDocument();
  EXPECT_EQ(shell.app().store().languageChoice(), LanguageChoice::System);
  // The page shows the stored choice; English is picked and kept.
  std::vector<int> shown;
  shell.answers().dialog = [&shown](QDialog& dialog) {
    auto* list = dialog.findChild<QComboBox*>(QStringLiteral("LanguageChoice"));
    EXPECT_NE(list, nullptr);
    if (list == nullptr) return int{QDialog::Rejected};
    shown.push_back(list->currentIndex());
    // The combo index equals the enum value. English is 2, as the expected {0, 2} at the end
    // shows.
    list->setCurrentIndex(static_cast<int>(LanguageChoice::English));
    dialog.accept();
    return int{QDialog::Accepted};
  };
  shell.frame().runCommand(cmd::kSettings);
  shell.restart();
  EXPECT_EQ(shell.app().store().languageChoice(), LanguageChoice::English);
  shell.frame().newDocument();
  shell.frame().runCommand(cmd::kSettings);
  // First showing is 0 (System, the default). After the restart the page shows 2, the stored
  // English.
  EXPECT_EQ(shown, (std::vector<int>{0, 2}));
  // The texts already built keep their language until the next start.
  EXPECT_EQ(currentLanguage(), Language::Japanese);

  // 1 is read as Japanese. The out-of-range 3 and the non-numeric "en" both fall back to System.
  for (const auto& [stored, read] : {std::pair{QVariant(1), LanguageChoice::Japanese},
                                     std::pair{QVariant(3), LanguageChoice::System},
                                     std::pair{QVariant("en"), LanguageChoice::System}}) {
    {
      QSettings file(shell.settingsPath(), QSettings::IniFormat);
      file.setValue(QStringLiteral("settings/Language"), stored);
    }
    shell.restart();
    EXPECT_EQ(shell.app().store().languageChoice(), read) << stored.toString().toStdString();
  }
}

TEST(ShellSettings, TheStartLanguageTakesTheCommandLineThenTheEnvironmentThenTheSetting) {
  // The environment variable is saved here and put back at the end, so other tests see it as it
  // was.
  const QByteArray kept = qgetenv("KANATA_LANG");
  qputenv("KANATA_LANG", "ja");
  // An explicit language argument wins over both the environment and the stored choice.
  EXPECT_EQ(startLanguage(Language::English, LanguageChoice::Japanese), Language::English);
  // With no argument, KANATA_LANG ("ja") overrides the stored English.
  EXPECT_EQ(startLanguage(std::nullopt, LanguageChoice::English), Language::Japanese);
  qunsetenv("KANATA_LANG");
  // With neither argument nor variable, the stored choice decides.
  EXPECT_EQ(startLanguage(std::nullopt, LanguageChoice::English), Language::English);
  EXPECT_EQ(startLanguage(std::nullopt, LanguageChoice::Japanese), Language::Japanese);
  qputenv("KANATA_LANG", kept);
}

}  // namespace
}  // namespace kanata
