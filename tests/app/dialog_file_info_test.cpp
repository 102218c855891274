/*
 * Checks the song-info dialog, which edits title and author in line edits 1013 and 1014, and
 * lyrics and comment in plain-text edits 1015 and 1016. Stored texts use CRLF line breaks.
 * editorLineBreaks turns them into LF for display, and on OK storedLineBreaks turns edited text
 * back into CRLF, while text the user left alone comes back byte for byte. Cancel hands back the
 * SongInfo the dialog was built with.
 */
#include "app/dialogs/dialog_file_info.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "dialog_test_support.h"

namespace kanata {
namespace {

using test::control;
using test::q;

// Both multi-line texts use CRLF, and the lyrics hold an empty line, so the conversion is checked
// in both directions.
const SongInfo kSong{.title = "春の海",
                     .author = "宮城道雄",
                     .comment = "一行目\r\n二行目",
                     .lyrics = "歌詞\r\n\r\n終わり"};

TEST(SongInfoDialog, ShowsTheFourTexts) {
  CkanataDialogFileInfo dialog(kSong);
  EXPECT_EQ(dialog.objectName(), "344");
  EXPECT_EQ(dialog.windowTitle(), q("楽曲情報の設定"));
  EXPECT_EQ(test::staticTextsOf(dialog),
            (std::vector<std::string>{"楽曲の名称", "著者情報", "歌詞情報", "コメント"}));
  EXPECT_EQ(control<QLineEdit>(dialog, 1013)->text(), q("春の海"));
  EXPECT_EQ(control<QLineEdit>(dialog, 1014)->text(), q("宮城道雄"));
  EXPECT_EQ(control<QPlainTextEdit>(dialog, 1015)->toPlainText(), q("歌詞\n\n終わり"));
  EXPECT_EQ(control<QPlainTextEdit>(dialog, 1016)->toPlainText(), q("一行目\n二行目"));
}

// selectAll makes the typed title replace the old one. The Return typed at the end of the comment
// comes back as CRLF, and the untouched lyrics return unchanged.
TEST(SongInfoDialog, OkHandsBackTheEditsWithCrLfLineBreaks) {
  CkanataDialogFileInfo dialog(kSong);
  QLineEdit* title = control<QLineEdit>(dialog, 1013);
  title->selectAll();
  test::typeText(title, "六段");
  auto* comment = control<QPlainTextEdit>(dialog, 1016);
  comment->moveCursor(QTextCursor::End);
  QTest::keyClick(comment, Qt::Key_Return);
  test::typeText(comment, "三行目");
  test::pressOk(dialog);
  EXPECT_EQ(dialog.values(), (SongInfo{.title = "六段",
                                       .author = "宮城道雄",
                                       .comment = "一行目\r\n二行目\r\n三行目",
                                       .lyrics = kSong.lyrics}));
}

TEST(SongInfoDialog, UntouchedTextsComeBackExactly) {
  // Lone CRs show as line breaks but are not rewritten unless the user edits the text.
  const SongInfo odd{.title = "t", .author = "a", .comment = "x\ry\r\n", .lyrics = "\r"};
  CkanataDialogFileInfo dialog(odd);
  test::pressOk(dialog);
  EXPECT_EQ(dialog.values(), odd);
}

TEST(SongInfoDialog, CancelKeepsTheValuesGiven) {
  CkanataDialogFileInfo dialog(kSong);
  test::typeText(control<QLineEdit>(dialog, 1014), "x");
  test::typeText(control<QPlainTextEdit>(dialog, 1015), "y");
  test::pressCancel(dialog);
  EXPECT_EQ(dialog.values(), kSong);
}

// Pasting 1100 characters bypasses typing. The line edits stop at their maxLength of 64 and 128,
// and the two text boxes come back cut to 1024.
TEST(SongInfoDialog, EachFieldStopsAtItsLimit) {
  CkanataDialogFileInfo dialog;
  EXPECT_EQ(control<QLineEdit>(dialog, 1013)->maxLength(), 64);
  EXPECT_EQ(control<QLineEdit>(dialog, 1014)->maxLength(), 128);
  const QString tooLong(1100, u'あ');
  QApplication::clipboard()->setText(tooLong);
  for (int32_t id : {1013, 1014})
    control<QLineEdit>(dialog, id)->paste();
  for (int32_t id : {1015, 1016})
    control<QPlainTextEdit>(dialog, id)->paste();
  test::pressOk(dialog);
  EXPECT_EQ(q(dialog.values().title).size(), 64);
  EXPECT_EQ(q(dialog.values().author).size(), 128);
  EXPECT_EQ(q(dialog.values().lyrics).size(), 1024);
  EXPECT_EQ(q(dialog.values().comment).size(), 1024);
}

// The limits apply only to input: a 70-character title and a 1030-character comment given to the
// constructor survive OK unchanged.
TEST(SongInfoDialog, LongerTextsFromAFileAreKept) {
  const SongInfo big{
      .title = std::string(70, 't'), .author = "", .comment = std::string(1030, 'c'), .lyrics = ""};
  CkanataDialogFileInfo dialog(big);
  test::pressOk(dialog);
  EXPECT_EQ(dialog.values(), big);
}

// CRLF, lone CR and LF all become LF for the edit box, and each LF becomes CRLF for storage; the
// round trip keeps empty lines.
TEST(LineBreakForms, ConvertBetweenTheScoreAndTheEditBox) {
  EXPECT_EQ(editorLineBreaks("a\r\nb\rc\nd"), "a\nb\nc\nd");
  EXPECT_EQ(storedLineBreaks("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(storedLineBreaks(editorLineBreaks("a\r\n\r\nb")), "a\r\n\r\nb");
}

}  // namespace
}  // namespace kanata
