// The edit commands as the menu bar and the accelerators run them: the dialog or question first,
// then the document layer, on the active window's selection.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QStatusBar>

#include "core/string_table.h"
#include "shell_test_support.h"

namespace kanata {
namespace {

using test::ShellFixture;

class EditFromMenus : public ::testing::Test {
 protected:
  // Every test starts from a new document, so doc() and selection() refer to that window's
  // document and its active child's selection.
  EditFromMenus() { shell_.frame().newDocument(); }

  CkanataDoc& doc() { return shell_.doc(); }
  EditSelection& selection() { return shell_.child().selection(); }
  // A quarter note on the first row of the current track at `tick`; its event index.
  std::size_t placeAt(Tick tick) {
    // Committing after the placement makes the note its own step, so a later undo in a test takes
    // back what the test did and not this setup.
    EXPECT_TRUE(placeNote(doc(), tick, 0, 8, 1));
    doc().commit();
    // The search matches on track and position, not on the last event, so the returned index is
    // right wherever the new event sits in events; the first match wins.
    for (std::size_t i = 0; i < doc().score().events.size(); ++i) {
      const ScoreEvent& e = doc().score().events[i];
      if (e.track == doc().currentTrack() && e.pos == tick) return i;
    }
    // With no match the failure is recorded and 0 is returned, so the calling test goes on and
    // fails on its own checks.
    ADD_FAILURE() << "no note at " << tick;
    return 0;
  }

  ShellFixture shell_;
};

TEST_F(EditFromMenus, TimeSignatureInsertTakesTheDialogsAnswerAndUndoes) {
  selection().insertColumn = 40;  // measure 1
  // The hook plays the user's part: it picks entry 2 in the combo named 1003, accepts, and returns
  // Accepted as the dialog's result.
  shell_.answers().dialog = [](QDialog& dialog) {
    dialog.findChild<QComboBox*>(QStringLiteral("1003"))->setCurrentIndex(2);  // 3
    dialog.accept();
    return int{QDialog::Accepted};
  };
  shell_.frame().runCommand(32798);
  ASSERT_EQ(doc().score().beats.size(), 2u);
  EXPECT_EQ(doc().score().beats[1], (BeatEntry{1, 3, 4}));

  shell_.frame().runCommand(cmd::kUndo);
  EXPECT_EQ(doc().score().beats.size(), 1u);
  // One undo removes the inserted signature, and canUndo being false shows the insert was the only
  // step on the stack.
  EXPECT_FALSE(doc().canUndo());

  selection().insertColumn = 8;  // the first measure already starts a signature
  int dialogs = 0;
  // This hook only counts calls, so the check below shows whether any dialog was opened at all.
  shell_.answers().dialog = [&dialogs](QDialog&) {
    ++dialogs;
    return int{QDialog::Rejected};
  };
  shell_.frame().runCommand(32798);
  // Where a signature already starts, the command stops before opening its dialog.
  EXPECT_EQ(dialogs, 0);
}

TEST_F(EditFromMenus, TimeDeleteAsksAndNoKeepsTheScore) {
  placeAt(40);
  const Score before = doc().score();
  selection().rangeStart = 32;
  selection().rangeEnd = 64;

  // Answering No to the confirmation must leave the score equal to the copy taken before, and
  // exactly one message, the confirm text, is asked.
  shell_.answers().messageAnswer = QMessageBox::No;
  shell_.frame().runCommand(cmd::kTimeDelete);
  ASSERT_EQ(shell_.answers().messageTexts(),
            std::vector<std::string>{std::string(appString(kStrConfirmTimeDelete))});
  EXPECT_EQ(doc().score(), before);

  // With Yes, the range 32 to 64 that covers the note at 40 is deleted, which removes one event
  // and clears the selection's range.
  shell_.answers().messageAnswer = QMessageBox::Yes;
  shell_.frame().runCommand(cmd::kTimeDelete);
  EXPECT_EQ(doc().score().events.size(), before.events.size() - 1);
  EXPECT_FALSE(selection().hasRange());
}

TEST_F(EditFromMenus, CopyAndPasteGoThroughTheApplicationsClipboard) {
  const std::size_t note = placeAt(40);
  selection().selectedNotes = {NoteRef{note, 0}};
  shell_.frame().runCommand(cmd::kCopy);
  EXPECT_TRUE(shell_.app().clipboard().hasData);
  EXPECT_EQ(shell_.frame().statusBar()->currentMessage().toStdString(), appString(kStrCopied));

  // Into a second score: the clipboard belongs to the application, not to the document.
  shell_.frame().newDocument();
  // After newDocument the second window is the active child, so its selection is set here and not
  // through the fixture's first one.
  shell_.child().selection().insertColumn = 100;
  shell_.frame().runCommand(cmd::kPaste);
  const auto& events = shell_.doc().score().events;
  ASSERT_EQ(events.size(), 1u);
  // The pasted note lands at the new insertion column 100, on track 0 of the second score.
  EXPECT_EQ(events[0].pos, 100);
  EXPECT_EQ(events[0].track, 0);
}

TEST_F(EditFromMenus, UndoAndRedoNameTheirStepInTheMenuAndTheStatusBar) {
  CMainFrame& frame = shell_.frame();
  QAction* undo = frame.action(cmd::kUndo);
  QAction* redo = frame.action(cmd::kRedo);
  EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
  EXPECT_TRUE(redo->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));

  selection().rangeStart = 32;
  selection().rangeEnd = 64;
  frame.runCommand(cmd::kTimeInsert);
  // The actions are refreshed after each command before their texts and enabled states are read.
  frame.updateCommandStates();
  // With a step to undo, the label puts the step's name after the base text and keeps the shortcut
  // after the tab.
  EXPECT_EQ(undo->text(), QStringLiteral("元に戻す(&U): 時間挿入\tCtrl+Z"));
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());

  frame.runCommand(cmd::kUndo);
  EXPECT_EQ(frame.statusBar()->currentMessage(), QStringLiteral("元に戻しました: 時間挿入"));
  frame.updateCommandStates();
  EXPECT_EQ(redo->text(), QStringLiteral("やり直し(&R): 時間挿入\tCtrl+Y"));
  // With nothing left to undo, the undo label falls back to its bare text and shortcut while redo
  // takes the step's name.
  EXPECT_EQ(undo->text(), QStringLiteral("元に戻す(&U)\tCtrl+Z"));
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(redo->isEnabled());

  frame.runCommand(cmd::kRedo);
  EXPECT_EQ(frame.statusBar()->currentMessage(), QStringLiteral("やり直しました: 時間挿入"));
  frame.updateCommandStates();
  EXPECT_FALSE(redo->isEnabled());
  // After redo the same step is on the undo side again.
  EXPECT_EQ(doc().undoName(), "時間挿入");
}

}  // namespace
}  // namespace kanata
