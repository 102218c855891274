/*
 * Tests the filter that attachTextInputFilter puts on a QLineEdit or QPlainTextEdit, used alone
 * and inside two dialogs. Typed and pasted text has ASCII commas turned into full-width commas and
 * the wave dash into a full-width tilde, while characters it refuses are dropped and named in a
 * message passed to the handler. Inserted text is cut at the length limit, but text already in the
 * edit when the filter is attached stays as it is, even past the limit. The dialogs raise the same
 * message through their inputRefused signal and show it in a label named inputNotice.
 */
#include "app/dialogs/text_input_filter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "app/dialogs/dialog_ch_add.h"
#include "app/dialogs/dialog_file_info.h"
#include "dialog_test_support.h"

namespace kanata {
namespace {

using test::control;
using test::q;

// --- Attached to edit widgets ------------------------------------------------------------------

struct Refusals {
  std::vector<QString> messages;
  // The lambda captures this, so the Refusals object must stay at its address for as long as the
  // filter may call the handler; each refusal appends one message.
  InputRefusedHandler handler() {
    return [this](const QString& message) { messages.push_back(message); };
  }
};

TEST(LineEditFilter, TypedTextIsFilteredAndTheRefusalExplained) {
  QLineEdit edit;
  Refusals refusals;
  attachTextInputFilter(&edit, 16, refusals.handler());
  test::typeText(&edit, "a,b〜");
  EXPECT_EQ(edit.text(), q("a，b～"));
  EXPECT_TRUE(refusals.messages.empty());

  test::typeText(&edit, "é");
  EXPECT_EQ(edit.text(), q("a，b～"));
  ASSERT_EQ(refusals.messages.size(), 1u);
  EXPECT_TRUE(refusals.messages[0].contains(q("é")));

  // Typing goes on where the cursor is.
  test::typeText(&edit, "c");
  EXPECT_EQ(edit.text(), q("a，b～c"));
}

TEST(LineEditFilter, PastedTextIsFilteredInTheMiddleOfTheText) {
  QLineEdit edit(q("[]"));
  Refusals refusals;
  attachTextInputFilter(&edit, 16, refusals.handler());
  QApplication::clipboard()->setText(q("x,é,y"));
  edit.setCursorPosition(1);
  edit.paste();
  // Pasting x,é,y at position 1 of [] drops é and converts both commas, giving [x，，y]. The cursor
  // ends after the five characters [x，，y, at 5, and the one refused character gives one message.
  EXPECT_EQ(edit.text(), q("[x，，y]"));
  EXPECT_EQ(edit.cursorPosition(), 5);
  EXPECT_EQ(refusals.messages.size(), 1u);
}

TEST(LineEditFilter, FilledTextIsLeftAsItIsAndKeepsItsLength) {
  // A name from a file may hold what the filter would change, and be longer than the limit.
  const QString filled =
      q("a,b\xF4\x8F\xBA\x85"
        "0123456789ABCDEF");
  QLineEdit edit(filled);
  attachTextInputFilter(&edit, 16, {});
  QTest::keyClick(&edit, Qt::Key_End);
  test::typeText(&edit, "z");
  EXPECT_EQ(edit.text(), filled) << "no room to grow past the filled length";
  QTest::keyClick(&edit, Qt::Key_Backspace);
  test::typeText(&edit, ",,");
  // The filled text's length acts as the limit: after Backspace frees one place, only the first
  // typed comma fits, converted, and the second is cut.
  EXPECT_EQ(edit.text(), filled.left(filled.size() - 1) + q("，"));
}

TEST(LineEditFilter, TypingNextToAFilledCommaFiltersWhatWasTyped) {
  QLineEdit edit(q("a,"));
  attachTextInputFilter(&edit, 16, {});
  edit.setCursorPosition(1);
  test::typeText(&edit, ",");
  // Only the typed comma at position 1 is converted; the filled comma after it stays ASCII, and
  // the cursor moves past the inserted character to 2.
  EXPECT_EQ(edit.text(), q("a，,"));
  EXPECT_EQ(edit.cursorPosition(), 2);
}

TEST(LineEditFilter, NewTextStopsAtTheLimit) {
  QLineEdit edit;
  attachTextInputFilter(&edit, 16, {});
  test::typeText(&edit, "一二三四五六七八九十一二三四五六七八");
  // Eighteen characters are typed against a limit of 16, so the last two are cut.
  EXPECT_EQ(edit.text(), q("一二三四五六七八九十一二三四五六"));
}

TEST(PlainTextFilter, TypedAndPastedTextIsFiltered) {
  QPlainTextEdit edit;
  Refusals refusals;
  attachTextInputFilter(&edit, 1024, refusals.handler());
  test::typeText(&edit, "a,b〜");
  EXPECT_EQ(edit.toPlainText(), q("a，b～"));

  QApplication::clipboard()->setText(q("\n한x,\ny"));
  edit.paste();
  // The newlines survive in the multi-line edit; 한 is dropped, the comma is converted, and the
  // paste lands after the existing text.
  EXPECT_EQ(edit.toPlainText(), q("a，b～\nx，\ny"));
  ASSERT_EQ(refusals.messages.size(), 1u);
  EXPECT_TRUE(refusals.messages[0].contains(q("한")));

  // Typing continues after the filtered paste.
  test::typeText(&edit, "z");
  EXPECT_EQ(edit.toPlainText(), q("a，b～\nx，\nyz"));
}

TEST(PlainTextFilter, UndoTakesBackTheWholeEditNotJustTheFiltering) {
  QPlainTextEdit edit;
  attachTextInputFilter(&edit, 1024, {});
  QApplication::clipboard()->setText(q("a,b"));
  edit.paste();
  ASSERT_EQ(edit.toPlainText(), q("a，b"));
  edit.undo();
  // A single undo removes the paste together with its conversion, so the filtered insertion is one
  // undo step.
  EXPECT_EQ(edit.toPlainText(), QString());
}

TEST(PlainTextFilter, InsertionsStopAtTheLimitAndFilledTextIsKept) {
  QPlainTextEdit edit;
  attachTextInputFilter(&edit, 10, {});
  QApplication::clipboard()->setText(q("0123456789ABC"));
  edit.paste();
  // Thirteen characters pasted against a limit of 10 keep the first 10.
  EXPECT_EQ(edit.toPlainText(), q("0123456789"));

  const QString filled =
      q("a,b\r\n\xF4\x8F\xBA\x85"
        "0123456789");
  QPlainTextEdit long_(filled);
  // The expectation is read from the edit before the filter is attached, so the comparison does
  // not depend on how the edit holds the \r\n line break.
  const QString shown = long_.toPlainText();
  attachTextInputFilter(&long_, 10, {});
  test::typeText(&long_, "z");
  EXPECT_EQ(long_.toPlainText(), shown);
}

// --- Dialogs expose the explanation ------------------------------------------------------------

TEST(TextDialogs, ShowTheExplanationUnderTheFieldsAndSignalIt) {
  CkanataDialogFileInfo dialog;
  QSignalSpy spy(&dialog, &TextEntryDialog::inputRefused);
  auto* title = control<QLineEdit>(dialog, 1013);
  ASSERT_NE(title, nullptr);
  auto* notice = dialog.findChild<QLabel*>(QStringLiteral("inputNotice"));
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isHidden());
  // Before any refusal the label is hidden and the dialog's notice text is empty.
  EXPECT_TRUE(dialog.inputNotice().isEmpty());

  test::typeText(title, "曲é");
  ASSERT_EQ(spy.count(), 1);
  const QString message = spy.at(0).at(0).toString();
  EXPECT_TRUE(message.contains(q("é")));
  EXPECT_EQ(dialog.inputNotice(), message);
  EXPECT_EQ(notice->text(), message);
  EXPECT_FALSE(notice->isHidden());

  // The multi-line fields report through the same signal.
  test::typeText(control<QPlainTextEdit>(dialog, 1016), "한");
  // The QPlainTextEdit in the same dialog refuses 한 through the same signal, raising the count
  // from one to two.
  EXPECT_EQ(spy.count(), 2);
}

TEST(TextDialogs, TrackNameFieldIsGuarded) {
  CkanataDialogChAdd dialog;
  QSignalSpy spy(&dialog, &TextEntryDialog::inputRefused);
  auto* name = control<QLineEdit>(dialog, 1013);
  ASSERT_NE(name, nullptr);
  test::typeText(name, "尺八,é");
  test::pressOk(dialog);
  // After OK the stored name holds the converted comma without the refused é, and exactly one
  // refusal was signalled.
  EXPECT_EQ(dialog.values().name, "尺八，");
  EXPECT_EQ(spy.count(), 1);
}

}  // namespace
}  // namespace kanata
