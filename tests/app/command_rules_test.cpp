/*
 * Tests when commands are enabled, checked or given a disabled reason, and what the command table
 * holds. The fixture owns a document, a selection and a clipboard, and builds a CommandContext
 * from them for each check. The helpers find a command's spec in the table and evaluate its rule
 * against that context. The last tests read the table itself: unique ids, menu membership, menu
 * labels with their first shortcut, parsed accelerators, and prompts split into status text and
 * tooltip.
 */
#include "app/commands/command_rules.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <map>
#include <set>

#include "app/commands/command_table.h"
#include "core/score.h"
#include "core/string_table.h"
#include "fake_playback.h"
#include "render/kit/qt_text.h"

namespace kanata {
namespace {

// A missing spec is reported as a failure and counts as disabled, so a test that looks up a wrong
// id fails instead of passing on false.
bool enabled(CommandId id, const CommandContext& context) {
  const CommandSpec* entry = findCommand(id);
  EXPECT_NE(entry, nullptr) << id;
  return entry != nullptr && commandState(id, entry->rule, context).enabled;
}

// Unlike enabled, a missing spec here yields false without reporting a failure.
bool checked(CommandId id, const CommandContext& context) {
  const CommandSpec* entry = findCommand(id);
  return entry != nullptr && commandState(id, entry->rule, context).checked;
}

// The template score (8 tracks) in an edit-mode window, with nothing selected.
class CommandRules : public ::testing::Test {
 protected:
  // Tests build a new context after each change to the document, selection or clipboard instead of
  // keeping one from before.
  CommandContext context(bool editMode = true) {
    return commandContext(&doc_, editMode, &selection_, &clipboard_);
  }
  // The count moves one track at a time until it matches; an ASSERT here returns only from this
  // helper, and the test continues.
  void setTrackCount(std::size_t count) {
    while (doc_.trackCount() > count)
      ASSERT_TRUE(doc_.deleteTrack());
    while (doc_.trackCount() < count)
      ASSERT_TRUE(doc_.addTrack(0, 0, 0, "尺八"));
  }

  CkanataDoc doc_;
  EditSelection selection_;
  ClipboardBuffer clipboard_;
};

// The bounds traced: at 1 track delete is off; at 2 it is on; import is on at 14 and off at 15,
// where delete stays on.
TEST_F(CommandRules, TrackLimitsDisableDeleteAndImport) {
  setTrackCount(1);
  EXPECT_FALSE(enabled(cmd::kTrackDelete, context()));
  EXPECT_TRUE(enabled(cmd::kMidiImport, context()));
  setTrackCount(2);
  EXPECT_TRUE(enabled(cmd::kTrackDelete, context()));
  setTrackCount(14);
  EXPECT_TRUE(enabled(cmd::kMidiImport, context()));
  setTrackCount(15);
  EXPECT_FALSE(enabled(cmd::kMidiImport, context()));
  EXPECT_TRUE(enabled(cmd::kTrackDelete, context()));
}

TEST_F(CommandRules, PlayingDisablesEveryScoreChangeButMuteAndTrackChoice) {
  // Undo and redo would otherwise be disabled for want of a step.
  doc_.pushUndo();
  doc_.pushUndo();
  doc_.undo();
  ASSERT_TRUE(enabled(cmd::kRedo, context()));
  selection_.insertColumn = 32;
  selection_.rangeStart = 32;
  selection_.rangeEnd = 64;
  ASSERT_TRUE(enabled(cmd::kUndo, context()));
  ASSERT_TRUE(enabled(cmd::kTimeInsert, context()));

  // The context is taken after playing is set, so it reports playback.
  test::FakePlayback playback(doc_);
  playback.playing = true;
  const CommandContext playing = context();
  for (CommandId id :
       {cmd::kEditMode, cmd::kFullScoreMode, cmd::kSongInfo, cmd::kMidiExport, cmd::kMidiImport,
        cmd::kMusicXmlExport, cmd::kMusicXmlImport, cmd::kTrackAdd, cmd::kTrackDelete,
        cmd::kTrackSettings, cmd::kConvert, cmd::kTranspose, cmd::kUndo, cmd::kRedo,
        cmd::kTimeInsert, cmd::kTimeSignatureInsert, cmd::kRepeatInsert})
    EXPECT_FALSE(enabled(id, playing)) << id;
  // These stay enabled while playing, and PlayStop is checked.
  for (CommandId id : {cmd::kMute, cmd::kNextTrack, cmd::kPreviousTrack, cmd::kTrackSelector,
                       cmd::kPlayStop, cmd::kFileSave, cmd::kSettings})
    EXPECT_TRUE(enabled(id, playing)) << id;
  EXPECT_TRUE(checked(cmd::kPlayStop, playing));

  // Once stopped, a new context unchecks PlayStop and enables the mode switch again.
  playback.playing = false;
  EXPECT_FALSE(checked(cmd::kPlayStop, context()));
  EXPECT_TRUE(enabled(cmd::kFullScoreMode, context()));
}

TEST_F(CommandRules, ImageExportNeedsEditModeAndATrackWithPages) {
  struct Case {
    InstrumentKind kind;
    bool editMode;
    bool enabled;
  };
  // Kinds 0, 2 and 8 export in edit mode; 13, 14 and 15 do not; kind 0 outside edit mode does not
  // either.
  const Case cases[] = {
      {0, true, true},   {2, true, true},   {8, true, true},   {13, true, false},
      {14, true, false}, {15, true, false}, {0, false, false},
  };
  for (const Case& c : cases) {
    CommandContext ctx = context(c.editMode);
    Track track;
    track.kind = c.kind;
    track.subKind = c.kind == kKindLyricsPitch ? 2 : 0;
    // The track is set on the context directly, so the rule is tested without changing the
    // document.
    ctx.currentTrack = track;
    EXPECT_EQ(enabled(cmd::kImageExport, ctx), c.enabled) << "kind " << c.kind;
  }
}

TEST_F(CommandRules, ModesAreCheckedAndEditCommandsNeedEditMode) {
  selection_.rangeStart = 0;
  selection_.rangeEnd = 32;
  EXPECT_TRUE(checked(cmd::kEditMode, context(true)));
  EXPECT_FALSE(checked(cmd::kFullScoreMode, context(true)));
  EXPECT_TRUE(checked(cmd::kFullScoreMode, context(false)));
  EXPECT_TRUE(enabled(cmd::kTimeInsert, context(true)));
  for (CommandId id : {cmd::kTimeInsert, cmd::kTrackAdd, cmd::kMute, cmd::kCut, cmd::kPaste})
    EXPECT_FALSE(enabled(id, context(false))) << id;
}

// Printing prints the pages of the image export: offered for the tracks that have pages, in
// either display mode, and never without a window.
TEST_F(CommandRules, PrintFollowsThePagesAndNoWindowLeavesOnlyTheFrameCommands) {
  // No document and no selection, only the clipboard: the context of a frame with no window.
  const CommandContext none = commandContext(nullptr, false, nullptr, &clipboard_);
  ASSERT_TRUE(doc_.addTrack(kKindLyrics, 0, 0, "歌詞"));
  // The lyrics track was just added, so it is the last index.
  const int32_t lyrics = static_cast<int32_t>(doc_.trackCount()) - 1;
  for (CommandId id : {cmd::kPrint, cmd::kPrintPreview, cmd::kPrintSetup}) {
    doc_.selectTrack(0);
    EXPECT_TRUE(enabled(id, context(true))) << id;
    EXPECT_TRUE(enabled(id, context(false))) << id;
    doc_.selectTrack(lyrics);
    EXPECT_FALSE(enabled(id, context())) << id;
    EXPECT_FALSE(enabled(id, none)) << id;
  }
  for (CommandId id : {cmd::kFileNew, cmd::kFileOpen, cmd::kAppExit, cmd::kAbout,
                       cmd::kToolbarReset, cmd::kCustomize, cmd::kWindowList})
    EXPECT_TRUE(enabled(id, none)) << id;
  for (CommandId id :
       {cmd::kFileSave, cmd::kFileClose, cmd::kPlayStop, cmd::kNextTrack, cmd::kTrackSelector,
        cmd::kMidiExport, cmd::kSettings, cmd::kEditMode, cmd::kUndo, cmd::kCopy, cmd::kNewWindow})
    EXPECT_FALSE(enabled(id, none)) << id;
}

// A disabled command says why when the user can do something about it; plain cases say nothing.
TEST_F(CommandRules, DisabledCommandsNameTheirReason) {
  // A reason is a string id, and 0 means none is given.
  const auto reason = [this](CommandId id, const CommandContext& c) {
    return disabledReason(id, findCommand(id)->rule, c);
  };
  ASSERT_TRUE(doc_.addTrack(kKindWesternStaff, 0, 0, "五線譜"));
  doc_.selectTrack(static_cast<int32_t>(doc_.trackCount()) - 1);
  for (CommandId id : {cmd::kPrint, cmd::kPrintPreview, cmd::kPrintSetup, cmd::kImageExport})
    EXPECT_EQ(reason(id, context()), kStrNoPages) << id;
  doc_.selectTrack(0);
  // Track 0 has pages, so print gives no reason there.
  EXPECT_EQ(reason(cmd::kPrint, context()), 0);
  EXPECT_EQ(reason(cmd::kImageExport, context(false)), kStrEditModeOnly);
  EXPECT_EQ(reason(cmd::kTrackAdd, context(false)), kStrEditModeOnly);

  CommandContext playing = context();
  playing.playing = true;
  for (CommandId id : {cmd::kTrackAdd, cmd::kMidiExport, cmd::kFullScoreMode, cmd::kPlayLoop})
    EXPECT_EQ(reason(id, playing), kStrNotWhilePlaying) << id;
  EXPECT_EQ(reason(cmd::kPlayStop, playing), 0);

  setTrackCount(1);
  EXPECT_EQ(reason(cmd::kTrackDelete, context()), kStrLastTrack);
  setTrackCount(15);
  EXPECT_EQ(reason(cmd::kMidiImport, context()), kStrTrackLimit);

  // Nothing to undo, nothing selected, no window: no reason given.
  EXPECT_EQ(reason(cmd::kUndo, context()), 0);
  EXPECT_EQ(reason(cmd::kCopy, context()), 0);
  // With no document, even a disabled save gives no reason.
  EXPECT_EQ(reason(cmd::kFileSave, commandContext(nullptr, false, nullptr, &clipboard_)), 0);
}

// The loop toggle shows its state and, like the speed, is set between playbacks.
TEST_F(CommandRules, PracticeControlsWaitForTheStop) {
  // The context is a copy, so its fields are set directly here without touching the fixture.
  CommandContext c = context();
  EXPECT_TRUE(enabled(cmd::kPlayLoop, c));
  EXPECT_TRUE(enabled(cmd::kPlaySpeed, c));
  EXPECT_FALSE(checked(cmd::kPlayLoop, c));
  c.playLoop = true;
  EXPECT_TRUE(checked(cmd::kPlayLoop, c));
  c.playing = true;
  EXPECT_FALSE(enabled(cmd::kPlayLoop, c));
  EXPECT_FALSE(enabled(cmd::kPlaySpeed, c));
  EXPECT_TRUE(checked(cmd::kPlayLoop, c));
}

// The listening toggle needs the edit mode's strip; it is set between playbacks and shows
// whether a practice listens.
TEST_F(CommandRules, ListeningPracticeTakesTheEditModeBetweenPlaybacks) {
  CommandContext c = context();
  EXPECT_TRUE(enabled(cmd::kPracticeListen, c));
  EXPECT_FALSE(checked(cmd::kPracticeListen, c));
  c.listening = true;
  EXPECT_TRUE(checked(cmd::kPracticeListen, c));
  c.editMode = false;
  EXPECT_FALSE(enabled(cmd::kPracticeListen, c));
  // The rule is passed directly here instead of being looked up in the table.
  EXPECT_EQ(disabledReason(cmd::kPracticeListen, CommandRule::PracticeListen, c), kStrEditModeOnly);
  c.editMode = true;
  c.playing = true;
  EXPECT_FALSE(enabled(cmd::kPracticeListen, c));
  EXPECT_EQ(disabledReason(cmd::kPracticeListen, CommandRule::PracticeListen, c),
            kStrNotWhilePlaying);
}

TEST_F(CommandRules, EditCommandsFollowTheDocumentLayer) {
  // Nothing selected: nothing to copy; a clipboard with data still needs the insertion column.
  EXPECT_FALSE(enabled(cmd::kCopy, context()));
  clipboard_.hasData = true;
  // Clipboard data alone is not enough for paste; it also needs the insertion column set.
  EXPECT_FALSE(enabled(cmd::kPaste, context()));
  selection_.insertColumn = 40;
  EXPECT_TRUE(enabled(cmd::kPaste, context()));
  // The ○ repeat mark is a sanshin form.
  selection_.rangeStart = 0;
  selection_.rangeEnd = 32;
  EXPECT_FALSE(enabled(cmd::kRepeatInsertCircle, context()));
  doc_.selectTrack(5);  // 沖縄三線譜
  EXPECT_TRUE(enabled(cmd::kRepeatInsertCircle, context()));
}

// --- The table the menus, toolbars and shortcuts are built from ---

TEST(CommandTable, EveryListedCommandExistsOnce) {
  // The set's insert reports false on a second copy of an id, which marks a duplicate.
  std::set<CommandId> ids;
  for (const CommandSpec& entry : commandTable())
    EXPECT_TRUE(ids.insert(entry.id).second) << "twice: " << entry.id;
  std::vector<std::span<const CommandId>> lists;
  for (const MenuSpec& menu : mainMenus())
    lists.push_back(menu.items);
  for (const ToolbarSpec& bar : toolbars())
    lists.push_back(bar.buttons);
  for (int32_t menu : {kContextMenuEdit, kContextMenuGrid, kContextMenuGridSanshin})
    lists.push_back(contextMenu(menu));
  for (const auto& list : lists)
    for (CommandId id : list)
      if (id != kSeparator) {
        EXPECT_TRUE(ids.count(id)) << "not in the table: " << id;
      }
  // Every command with a menu text has a menu to be found in, except the context-only ones.
  std::set<CommandId> inMenus;
  for (const MenuSpec& menu : mainMenus())
    inMenus.insert(menu.items.begin(), menu.items.end());
  for (const CommandSpec& entry : commandTable()) {
    // These listed ids and kCustomize are exempt from the menu check.
    const bool contextOnly = entry.id == 32836 || (entry.id >= 32823 && entry.id <= 32825) ||
                             entry.id == cmd::kCustomize;
    if (!entry.menuText.empty() && !contextOnly) {
      EXPECT_TRUE(inMenus.count(entry.id)) << "in no menu: " << entry.id;
    }
  }
}

// Each shortcut is written once, in the table's shortcuts; the menus show the first.
TEST(CommandTable, MenusShowTheFirstShortcut) {
  // A label is the menu text plus a tab and the first shortcut; a command without a shortcut has
  // no tab.
  EXPECT_EQ(menuLabel(*findCommand(cmd::kCut)), "切り取り(&T)\tCtrl+X");
  EXPECT_EQ(menuLabel(*findCommand(cmd::kDelete)), "削除(&D)\tDel");
  EXPECT_EQ(menuLabel(*findCommand(cmd::kTimeInsert)), "時間挿入(&N)");
  EXPECT_EQ(contextMenuText(kContextMenuEdit, cmd::kCopy), "コピー(&C)\tCtrl+C");
  // No menu text in the table holds a tab, so the shortcut shown can come only from the shortcuts
  // list.
  for (const CommandSpec& entry : commandTable())
    EXPECT_EQ(entry.menuText.text().find('\t'), std::string_view::npos) << entry.id;
}

TEST(CommandTable, AcceleratorsReachTheirCommands) {
  const std::pair<const char*, CommandId> accelerators[] = {
      {"Ctrl+C", 57634},      {"Ctrl+Ins", 57634}, {"Ctrl+X", 57635},
      {"Shift+Del", 57635},   {"Del", 32780},      {"Ctrl+V", 57637},
      {"Shift+Ins", 57637},   {"Ctrl+Z", 57643},   {"Alt+Backspace", 57643},
      {"Ctrl+N", 57600},      {"Ctrl+O", 57601},   {"Ctrl+P", 57607},
      {"Ctrl+S", 57603},      {"F6", 57680},       {"Shift+F6", 57681},
      {"Space", 32830},       {"Ctrl+Y", 57644},   {"Ctrl+Shift+Z", 57644},
      {"F1", cmd::kPaneHelp},
  };
  std::map<QKeySequence, CommandId> bound;
  for (const CommandSpec& entry : commandTable()) {
    for (std::string_view key : entry.shortcuts) {
      // Empty shortcut entries are skipped, not parsed.
      if (key.empty()) continue;
      // Parsed as portable text; an empty sequence means the string did not parse.
      const QKeySequence sequence(qtText(key), QKeySequence::PortableText);
      EXPECT_FALSE(sequence.isEmpty()) << key;
      // emplace fails on a key already bound, which catches one sequence bound to two commands.
      EXPECT_TRUE(bound.emplace(sequence, entry.id).second) << "bound twice: " << key;
    }
  }
  for (const auto& [key, id] : accelerators) {
    const auto it = bound.find(QKeySequence(QString::fromLatin1(key), QKeySequence::PortableText));
    ASSERT_NE(it, bound.end()) << key;
    EXPECT_EQ(it->second, id) << key;
  }
  // Equal sizes mean the table binds no key beyond those listed.
  EXPECT_EQ(bound.size(), std::size(accelerators));
}

TEST(CommandTable, PromptsSplitIntoStatusTextAndTooltip) {
  const CommandSpec* timeInsert = findCommand(32785);
  ASSERT_NE(timeInsert, nullptr);
  // The table's prompt splits into different status and tooltip texts, while a plain string comes
  // back whole from both.
  EXPECT_EQ(statusPrompt(timeInsert->prompt), "選択範囲に空白を追加");
  EXPECT_EQ(tooltipText(timeInsert->prompt), "時間挿入");
  EXPECT_EQ(statusPrompt("編集中のトラックの音量を0にする"), "編集中のトラックの音量を0にする");
  EXPECT_EQ(tooltipText("編集中のトラックの音量を0にする"), "編集中のトラックの音量を0にする");
  // The same id can take a different text in each context menu.
  EXPECT_EQ(contextMenuText(kContextMenuGridSanshin, 32818), "繰り返し記号（△表記）挿入");
  EXPECT_EQ(contextMenuText(kContextMenuGrid, 32818), "繰り返し記号挿入");
}

}  // namespace
}  // namespace kanata
