// The whole window in each language, as a user meets it: every menu entry, toolbar tip and
// status text, every command's dialog and the note panel's sections for the notes of every
// example. Nothing of the other language may show, outside the terms kept on purpose.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/commands/command_table.h"
#include "core/knt_file.h"
#include "core/language.h"
#include "core/string_table.h"
#include "document/note_panel_sections.h"
#include "language_check.h"
#include "shell_test_support.h"

namespace kanata {
namespace {

using testing::otherLanguageIn;

// Where each text was seen, and the text.
struct Seen {
  std::string where;
  std::string text;
};

// Empty texts are dropped, so unset tips and titles do not count toward the totals.
void see(std::vector<Seen>& seen, const std::string& where, const QString& text) {
  if (!text.isEmpty()) seen.push_back({where, text.toStdString()});
}

// Submenus are walked recursively, and the place grows by " > " and the submenu's text so a
// failure names its menu path.
void seeActions(std::vector<Seen>& seen, const std::string& where, const QList<QAction*>& actions) {
  for (const QAction* action : actions) {
    see(seen, where, action->text());
    see(seen, where + " tip", action->toolTip());
    see(seen, where + " status", action->statusTip());
    if (action->menu() != nullptr)
      seeActions(seen, where + " > " + action->text().toStdString(), action->menu()->actions());
  }
}

// Lists that hold the score's own names (its tracks, a MIDI file's tracks) or the names of
// tunings and pitches, which the pages print as part of the score, are not looked into.
bool listsOwnNames(const QWidget& dialog) {
  // Dialogs with one of these object names, or with no object name, have their drop-down items
  // skipped. The list is built once.
  static const QStringList kDialogs = {QStringLiteral("370"), QStringLiteral("371"),
                                       QStringLiteral("367")};
  return kDialogs.contains(dialog.objectName()) || dialog.objectName().isEmpty();
}

// Reads the title, labels, button texts, group titles, tab texts and spin box suffixes and special
// texts of root and all its descendants. Drop-down items are read only when lists is true.
void seeWidgets(std::vector<Seen>& seen, const std::string& where, const QWidget& root,
                bool lists = true) {
  see(seen, where, root.windowTitle());
  for (const QLabel* label : root.findChildren<QLabel*>())
    see(seen, where, label->text());
  for (const QAbstractButton* button : root.findChildren<QAbstractButton*>())
    see(seen, where, button->text());
  for (const QGroupBox* box : root.findChildren<QGroupBox*>())
    see(seen, where, box->title());
  for (const QTabWidget* tabs : root.findChildren<QTabWidget*>())
    for (int i = 0; i < tabs->count(); ++i)
      see(seen, where, tabs->tabText(i));
  for (const QSpinBox* spin : root.findChildren<QSpinBox*>()) {
    see(seen, where, spin->suffix());
    see(seen, where, spin->specialValueText());
  }
  // When lists is false an empty list is walked, so no drop-down is read.
  for (const QComboBox* list : lists ? root.findChildren<QComboBox*>() : QList<QComboBox*>()) {
    // The track drop-down lists the score's own names.
    if (list->objectName().contains(QStringLiteral("Track"))) continue;
    for (int i = 0; i < list->count(); ++i)
      see(seen, where, list->itemText(i));
  }
}

// Everything the window shows in the current language.
std::vector<Seen> walkTheWindow() {
  std::vector<Seen> seen;
  test::ShellFixture shell("kanata-language-walk");
  shell.frame().newDocument();
  shell.child().selection().insertColumn = 32;  // the time-signature, tempo and tuning commands
  seeActions(seen, "menu", shell.frame().menuBar()->actions());
  for (const QToolBar* bar : shell.frame().findChildren<QToolBar*>()) {
    see(seen, "toolbar", bar->windowTitle());
    seeActions(seen, "toolbar", bar->actions());
  }
  // Each dialog a command opens schedules a zero-delay timer on itself. The timer fires once
  // exec's event loop runs, so the widgets are read after the dialog is built. reject then ends
  // exec. Using the dialog as the timer's context drops the call if the dialog is destroyed first.
  shell.answers().dialog = [&seen](QDialog& dialog) {
    QTimer::singleShot(0, &dialog, [&dialog, &seen] {
      seeWidgets(seen, "dialog " + dialog.windowTitle().toStdString(), dialog,
                 !listsOwnNames(dialog));
      dialog.reject();
    });
    return dialog.exec();
  };
  for (const CommandId command :
       {cmd::kTrackAdd, cmd::kTrackSettings, cmd::kSongInfo, cmd::kSettings, cmd::kConvert,
        cmd::kTranspose, cmd::kMidiImport, cmd::kAbout, CommandId{32798}, CommandId{32801},
        CommandId{32805}, cmd::kCustomize, cmd::kWindowList, cmd::kToolbarReset,
        cmd::kTimeDelete}) {
    // MIDI import asks for a file, so a fixture file name is answered before that command runs.
    if (command == cmd::kMidiImport)
      shell.answers().fileNames = {QStringLiteral(KANATA_FIXTURES_DIR "/midi/format1_parts.mid")};
    shell.frame().runCommand(command);
  }
  // Messages the commands raised are collected by the fixture and read after all commands have
  // run.
  for (const MessageRequest& message : shell.answers().messages)
    see(seen, "message", message.text);
  // The main window is read last, with drop-downs left out.
  seeWidgets(seen, "window", shell.frame(), false);
  return seen;
}

// The note panel's captions and controls for every sub-note of every example.
std::vector<Seen> walkTheNotePanel() {
  std::vector<Seen> seen;
  // Every file in the examples directory is tried, and files that fail to load are skipped.
  for (const auto& entry : std::filesystem::directory_iterator(KANATA_EXAMPLES_DIR)) {
    const auto loaded = loadKntFile(entry.path(), programFileVersion());
    if (!loaded) continue;
    const Score& score = loaded->score;
    const std::string where = "panel " + entry.path().filename().string();
    for (std::size_t e = 0; e < score.events.size(); ++e) {
      // An event with no items still counts as one sub-note, so its sections are read too.
      const int32_t subNotes =
          std::max<int32_t>(1, static_cast<int32_t>(score.events[e].items.size()));
      for (int32_t sub = 0; sub < subNotes; ++sub) {
        for (const PanelSection& section : panelSections(score, NoteRef{e, sub})) {
          // A caption id of 0 means the section has no caption.
          if (section.captionId != 0)
            seen.push_back({where, std::string(appString(section.captionId))});
          for (const PanelControl& control : section.controls) {
            if (!control.text.empty()) seen.push_back({where, control.text});
            for (const std::string& choice : control.choices)
              seen.push_back({where, choice});
          }
        }
      }
    }
  }
  return seen;
}

TEST(LanguageWalk, EachLanguageShowsNothingOfTheOther) {
  for (const Language language : kLanguages) {
    // The scope holds the language for this pass of the loop, covering both walks.
    const LanguageScope scope(language);
    std::vector<Seen> seen = walkTheWindow();
    const std::vector<Seen> panel = walkTheNotePanel();
    seen.insert(seen.end(), panel.begin(), panel.end());
    // Each text once, with the first place it was seen.
    std::map<std::string, std::string> texts;
    for (const Seen& s : seen)
      texts.emplace(s.text, s.where);
    // A floor on distinct texts catches a walk that quietly found almost nothing.
    EXPECT_GT(texts.size(), 300u);
    for (const auto& [text, where] : texts)
      EXPECT_EQ(otherLanguageIn(text, language), "") << where;
  }
}

TEST(LanguageWalk, TheMenusChangeWithTheLanguage) {
  // One title list per language, indexed by languageIndex.
  std::vector<std::string> titles[kLanguageCount];
  for (const Language language : kLanguages) {
    const LanguageScope scope(language);
    test::ShellFixture shell("kanata-language-menus");
    for (const QAction* menu : shell.frame().menuBar()->actions())
      titles[languageIndex(language)].push_back(menu->text().toStdString());
  }
  // Index 0 holds the Japanese titles and index 1 the English ones, as the expected first titles
  // show.
  EXPECT_EQ(titles[0].front(), "ファイル(&F)");
  EXPECT_EQ(titles[1].front(), "&File");
  EXPECT_EQ(titles[0].size(), titles[1].size());
}

TEST(LanguageWalk, EnglishMenusGiveEachEntryItsOwnKey) {
  const LanguageScope english(Language::English);
  // Returns the lowercased character after the first '&', so "&File" gives 'f'. Text without '&',
  // or ending in '&', gives '\0'.
  const auto mnemonic = [](std::string_view text) {
    const std::size_t at = text.find('&');
    return at == std::string_view::npos || at + 1 >= text.size()
               ? '\0'
               : static_cast<char>(std::tolower(static_cast<unsigned char>(text[at + 1])));
  };
  std::set<char> bar;
  for (const MenuSpec& menu : mainMenus()) {
    // Keys must be unique across the menu bar, and a title without a key yields '\0', which may
    // appear only once.
    EXPECT_TRUE(bar.insert(mnemonic(menu.title)).second) << menu.title.text();
    std::set<char> keys;
    for (const CommandId id : menu.items) {
      const CommandSpec* entry = findCommand(id);
      // Menu items with no command entry are skipped.
      if (entry == nullptr) continue;
      const char key = mnemonic(entry->menuText);
      // Entries without a key are exempt, so several may share a menu; keyed entries must differ
      // within their own menu.
      if (key != '\0') {
        EXPECT_TRUE(keys.insert(key).second) << entry->menuText.text();
      }
    }
  }
}

}  // namespace
}  // namespace kanata
