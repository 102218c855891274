// The editing grid on a real window: clicks, Ctrl-clicks, drags, resizes, bands, double clicks
// and the context menu, each checked on the document afterwards (and after undo).

#include "app/grid/view_edit.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "app/commands/command_table.h"
#include "app/grid/view_edit_head.h"
#include "app/strips/view_scale.h"
#include "document/grid_selection.h"
#include "shell_test_support.h"

namespace kanata {
namespace {

using test::ShellFixture;

// Pane points: an empty cell's top left corner, and of a note at Tick t on row r (8 Ticks long
// unless said) its body and a point on its right handle.
QPoint cell(Tick t, int32_t r) {
  // In an unscrolled pane each Tick is 6 pixels wide and each row 14 pixels high; for example
  // cell(40, 5) is (242, 75), 2 and 5 pixels inside the cell.
  return {6 * t + 2, 14 * r + 5};
}
QPoint body(Tick t, int32_t r) {
  // 24 pixels is 4 Ticks past the note's start, the middle of a default 8-Tick note, 7 pixels down
  // its row.
  return {6 * t + 24, 14 * r + 7};
}
QPoint rightHandle(Tick t, int32_t r, Tick len = 8) {
  // 3 pixels left of the note's right end at 6 * (t + len); for an 8-Tick note at Tick 0 that is x
  // 45.
  return {6 * (t + len) - 3, 14 * r + 7};
}

class GridPane : public ::testing::Test {
 protected:
  // The window is shown and waited for before the grid is looked up, so QTest mouse events reach a
  // visible, laid-out pane; every test starts from a new, empty document.
  void SetUp() override {
    shell.frame().newDocument();
    shell.frame().resize(1600, 1000);
    shell.frame().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell.frame()));
    const EditLayout* layout = shell.child().editLayout();
    ASSERT_NE(layout, nullptr);
    grid = layout->edit;
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(doc().score().events.empty());
  }
  void TearDown() override { shell.frame().hide(); }

  CkanataDoc& doc() { return shell.doc(); }
  EditSelection& selection() { return shell.child().selection(); }
  const EventList& events() { return doc().score().events; }
  // Finds the row of the note object built from the given event, or -2 when no object refers to
  // it.
  int32_t rowOf(std::size_t event) {
    for (const NoteObject& object : doc().noteObjects())
      if (object.ref.event == event) return object.row;
    return -2;
  }

  void click(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(grid, Qt::LeftButton, modifiers, at);
  }
  void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}) {
    // The move passes through the midpoint before the target, so the grid sees motion with the
    // button held rather than a jump straight to the release point.
    QTest::mousePress(grid, Qt::LeftButton, modifiers, from);
    QTest::mouseMove(grid, (from + to) / 2);
    QTest::mouseMove(grid, to);
    QTest::mouseRelease(grid, Qt::LeftButton, modifiers, to);
  }
  QMenu* contextMenuAt(QPoint at) {
    QTest::mousePress(grid, Qt::RightButton, {}, at);
    QTest::mouseRelease(grid, Qt::RightButton, {}, at);
    // The context menu is found by an object name equal to kContextMenuGrid written as a decimal
    // number, and actionOf finds its actions by their command id the same way.
    return shell.child().findChild<QMenu*>(QString::number(kContextMenuGrid));
  }
  static QAction* actionOf(QMenu& menu, CommandId id) {
    return menu.findChild<QAction*>(QString::number(id));
  }

  ShellFixture shell;
  CkanataViewEdit* grid = nullptr;
};

TEST_F(GridPane, AClickPlacesANoteAndClicksSelectIt) {
  QSignalSpy auditions(grid, &CkanataViewEdit::auditionRequested);
  // {65, 30} is Tick 10 (65 / 6 rounded down) on row 2 (30 / 14), so the new note has pos 10, the
  // default length 8, and the audition reports row 2.
  click({65, 30});
  ASSERT_EQ(auditions.count(), 1) << "the placed note sounds";
  EXPECT_EQ(auditions.at(0).at(0).toInt(), 2);
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].pos, 10);
  EXPECT_EQ(events()[0].len, 8);
  EXPECT_EQ(rowOf(0), 2);
  click(cell(40, 5));
  ASSERT_EQ(events().size(), 2u);

  // Ctrl-clicks add each note to the selection; a NoteRef's first value is the event index and its
  // second the sub-note.
  click(body(10, 2), Qt::ControlModifier);
  click(body(40, 5), Qt::ControlModifier);
  EXPECT_EQ(selection().selectedNotes, (std::vector<NoteRef>{{0, 0}, {1, 0}}));
  click(body(40, 5));
  EXPECT_TRUE(selection().selectedNotes.empty()) << "a plain click on a selected note clears";
  // A plain click on an unselected note selects only that note and makes it the edited note.
  click(body(10, 2));
  EXPECT_EQ(selection().selectedNotes, (std::vector<NoteRef>{{0, 0}}));
  EXPECT_EQ(doc().editedNote(), (NoteRef{0, 0}));
  EXPECT_EQ(events().size(), 2u) << "clicks on notes place nothing";
  EXPECT_EQ(auditions.count(), 2) << "selecting sounds nothing";
}

TEST_F(GridPane, DraggingMovesByWholeRowsAndTicksAndUndoPutsItBack) {
  click({65, 30});
  const Score placed = doc().score();
  QSignalSpy auditions(grid, &CkanataViewEdit::auditionRequested);
  // The offset of 32 by 45 pixels is 5 Ticks and 3 rows with a few pixels to spare, so the note
  // lands at Tick 15 on row 5.
  drag(body(10, 2), body(10, 2) + QPoint(6 * 5 + 2, 14 * 3 + 3));
  ASSERT_EQ(auditions.count(), 1);
  EXPECT_EQ(auditions.at(0).at(0).toInt(), 5) << "the moved note sounds on its new row";
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].pos, 15);
  EXPECT_EQ(rowOf(0), 5);
  EXPECT_TRUE(selection().selectedNotes.empty());
  doc().undo();
  EXPECT_EQ(doc().score(), placed);
}

TEST_F(GridPane, ResizingSnapsToStandardLengthsAndSetsTheNextNotesLength) {
  click({2, 30});  // Tick 0, row 2: the rectangle runs from x 1 to 48
  // The right edge dragged from 48 to 75 snaps to 72: a dotted quarter.
  drag(rightHandle(0, 2), rightHandle(0, 2) + QPoint(75 - 48, 0));
  ASSERT_EQ(events().size(), 1u);
  // 72 pixels at 6 per Tick gives a length of 12, which also becomes the length of the next note
  // placed.
  EXPECT_EQ(events()[0].len, 12);
  EXPECT_EQ(selection().currentLength, 12);
  click(cell(40, 6));
  ASSERT_EQ(events().size(), 2u);
  EXPECT_EQ(events()[1].len, 12);
}

TEST_F(GridPane, EscapeAndTheRightButtonCancelADrag) {
  click({65, 30});
  const Score placed = doc().score();
  const std::size_t steps = doc().undoDepth();

  // A 60 by 28 pixel move with the button down is enough to start a drag, so drag() is non-null
  // before Escape.
  QTest::mousePress(grid, Qt::LeftButton, {}, body(10, 2));
  QTest::mouseMove(grid, body(10, 2) + QPoint(60, 28));
  ASSERT_NE(grid->drag(), nullptr);
  QTest::keyClick(grid, Qt::Key_Escape);
  EXPECT_EQ(grid->drag(), nullptr);
  QTest::mouseRelease(grid, Qt::LeftButton, {}, body(10, 2) + QPoint(60, 28));

  QTest::mousePress(grid, Qt::LeftButton, {}, body(10, 2));
  QTest::mouseMove(grid, body(10, 2) + QPoint(60, 28));
  // Pressing the right button while the left is still held cancels the drag, so the later left
  // release must change nothing.
  QTest::mousePress(grid, Qt::RightButton, {}, body(10, 2) + QPoint(60, 28));
  QTest::mouseRelease(grid, Qt::RightButton, {}, body(10, 2) + QPoint(60, 28));
  EXPECT_EQ(shell.child().findChild<QMenu*>(), nullptr)
      << "a cancelling right button opens no menu";
  QTest::mouseRelease(grid, Qt::LeftButton, {}, body(10, 2) + QPoint(60, 28));

  EXPECT_EQ(doc().score(), placed);
  // An unchanged undo depth shows that neither cancelled gesture recorded an undo step.
  EXPECT_EQ(doc().undoDepth(), steps);
}

TEST_F(GridPane, ContextMenuInsertsATripletAndABandSelectsItByItsFirstSubNote) {
  // (98, 47) is Tick 16 on row 3, which the menu records as the insertion column and the context
  // row.
  QMenu* menu = contextMenuAt({6 * 16 + 2, 14 * 3 + 5});
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(selection().insertColumn, 16);
  EXPECT_EQ(selection().contextRow, 3);
  // The menu is never executed, so the test emits aboutToShow itself before reading the actions'
  // enabled states.
  emit menu->aboutToShow();
  QAction* triplet = actionOf(*menu, cmd::kTriplet);
  ASSERT_NE(triplet, nullptr);
  ASSERT_TRUE(triplet->isEnabled());
  triplet->trigger();
  menu->close();
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].count, 3);
  EXPECT_EQ(events()[0].len, 8);
  // Sub-notes at x 97..112, 113..128, 129..144 on row 3 (y 43..56).
  drag({118, 36}, {140, 60});
  EXPECT_TRUE(selection().selectedNotes.empty()) << "later sub-notes alone select nothing";
  // Touching the first sub-note, at x 97..112, selects the whole triplet as three NoteRefs of
  // event 0.
  drag({90, 36}, {100, 60});
  EXPECT_EQ(selection().selectedNotes, (std::vector<NoteRef>{{0, 0}, {0, 1}, {0, 2}}));
}

TEST_F(GridPane, ContextMenuDeleteActsOnTheNoteUnderTheButton) {
  click({65, 30});
  click(cell(40, 5));
  // The right click on the second note selects it alone, so the menu acts on that note.
  QMenu* menu = contextMenuAt(body(40, 5));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(selection().selectedNotes, (std::vector<NoteRef>{{1, 0}}));
  emit menu->aboutToShow();
  QAction* remove = actionOf(*menu, cmd::kDelete);
  ASSERT_NE(remove, nullptr);
  ASSERT_TRUE(remove->isEnabled());
  EXPECT_FALSE(actionOf(*menu, cmd::kPaste)->isEnabled()) << "nothing copied";
  remove->trigger();
  menu->close();
  ASSERT_EQ(events().size(), 1u);
  // The note that remains is the first one, at Tick 10.
  EXPECT_EQ(events()[0].pos, 10);
  doc().undo();
  EXPECT_EQ(events().size(), 2u);
}

TEST_F(GridPane, ADoubleClickDeletesAndOnEmptySpaceLeavesTheScore) {
  click({65, 30});
  const Score one = doc().score();
  // The double click's first click places a note on the empty cell and its second click deletes it
  // again.
  QTest::mouseDClick(grid, Qt::LeftButton, {}, cell(60, 4));
  EXPECT_EQ(doc().score(), one) << "the first click's note is deleted again";
  QTest::mouseDClick(grid, Qt::LeftButton, {}, body(10, 2));
  EXPECT_TRUE(events().empty());
}

TEST_F(GridPane, MouseInputIsIgnoredWhilePlaying) {
  click({65, 30});
  test::lengthenSong(doc());
  const Score placed = doc().score();
  // lengthenSong keeps the playback started at Tick 0 running until after the gestures.
  shell.frame().playback().play(shell.child().sharedDocument(), 0);
  click({300, 30});
  drag(body(10, 2), body(10, 2) + QPoint(60, 28));
  QTest::mouseDClick(grid, Qt::LeftButton, {}, body(10, 2));
  ASSERT_TRUE(doc().isPlaying()) << "still playing after the gestures";
  shell.frame().playback().stop();
  EXPECT_EQ(doc().score(), placed);
}

TEST_F(GridPane, TheBarsMoveTheGridWithTheRulerAndTheRowHeader) {
  const EditLayout* layout = shell.child().editLayout();
  ASSERT_NE(layout, nullptr);
  shell.frame().resize(900, 500);  // narrower and lower than the template's grid
  QApplication::processEvents();
  // Bar values of 40 and 30 need maximums above them, which the smaller window gives.
  ASSERT_GT(layout->verticalBar->maximum(), 40);
  layout->verticalBar->setValue(40);
  EXPECT_EQ(grid->offset().y(), 40);
  EXPECT_EQ(layout->editHead->verticalOffset(), 40);
  ASSERT_GT(layout->horizontalBar->maximum(), 30);
  layout->horizontalBar->setValue(30);
  EXPECT_EQ(grid->offset().x(), 30);
  EXPECT_EQ(layout->scale->horizontalOffset(), 30);

  // The wheel over the row header scrolls the grid and the header together.
  QWheelEvent wheel(QPointF(10, 10), layout->editHead->mapToGlobal(QPointF(10, 10)), QPoint(),
                    QPoint(0, -QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(layout->editHead, &wheel);
  EXPECT_GT(grid->offset().y(), 40);
  EXPECT_EQ(layout->editHead->verticalOffset(), grid->offset().y());
  EXPECT_EQ(layout->verticalBar->value(), grid->offset().y());
  // The offset goes back to 40 so the click below is mapped with known offsets.
  layout->verticalBar->setValue(40);

  // Clicks land on document positions: Tick (x + 30) / 6, row (y + 40) / 14.
  click({60, 10});
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].pos, 15);
  EXPECT_EQ(rowOf(0), 3);

  // Another track starts its rows from the top.
  doc().selectTrack(1);
  // Switching to track 1 resets the vertical offset and its bar to 0; the horizontal offset is not
  // checked.
  EXPECT_EQ(grid->offset().y(), 0);
  EXPECT_EQ(layout->verticalBar->value(), 0);
}

}  // namespace
}  // namespace kanata
