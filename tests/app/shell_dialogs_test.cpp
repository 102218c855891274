// Every command that opens a dialog opens it for real (a modal loop, a shown window) and the
// dialog closes again. Under Xvfb (QT_QPA_PLATFORM=xcb) this is the real-window check.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include "app/dialogs/about_dialog.h"
#include "shell_test_support.h"

namespace kanata {
namespace {

using test::ShellFixture;

struct Opened {
  QString name;
  QString caption;
  bool shown = false;
};

// Runs every dialog modally and closes it from inside its own loop once it is shown.
std::function<int(QDialog&)> openAndClose(std::vector<Opened>& opened) {
  return [&opened](QDialog& dialog) {
    QTimer::singleShot(0, &dialog, [&dialog, &opened] {
      opened.push_back({dialog.objectName(), dialog.windowTitle(), dialog.isVisible()});
      dialog.reject();
    });
    return dialog.exec();
  };
}

TEST(ShellDialogs, EveryDialogCommandOpensItsDialogAndCloses) {
  struct Case {
    CommandId command;
    const char* dialog;  // object name: the dialog's resource number
    const char* caption;
  };
  const Case cases[] = {
      {cmd::kTrackAdd, "363", "譜面の追加"},
      {cmd::kTrackSettings, "341", "譜面の設定"},
      {cmd::kSongInfo, "344", "楽曲情報の設定"},
      {cmd::kSettings, "345", "ソフトウェア設定"},
      {cmd::kConvert, "370", "譜面の変換"},
      {cmd::kTranspose, "371", "譜面の移調"},
      {cmd::kMidiImport, "367", "トラックの選択"},
      {cmd::kAbout, "100", "バージョン情報"},
      {32798, "5", "拍子の設定"},
      {32801, "337", "テンポの設定"},
      {32805, "", "調律の設定"},
      {cmd::kCustomize, "126", "カスタマイズ"},
      {cmd::kWindowList, "131", "ウィンドウ"},
  };
  ShellFixture shell;
  shell.frame().newDocument();
  shell.child().selection().insertColumn = 32;  // the time-signature, tempo and tuning commands
  std::vector<Opened> opened;
  shell.answers().dialog = openAndClose(opened);
  for (const Case& c : cases) {
    opened.clear();
    if (c.command == cmd::kMidiImport)
      shell.answers().fileNames = {QStringLiteral(KANATA_FIXTURES_DIR "/midi/format1_parts.mid")};
    shell.frame().runCommand(c.command);
    ASSERT_EQ(opened.size(), 1u) << c.command;
    if (*c.dialog != '\0') {
      EXPECT_EQ(opened[0].name.toStdString(), c.dialog) << c.command;
    }
    EXPECT_EQ(opened[0].caption.toStdString(), c.caption) << c.command;
    EXPECT_TRUE(opened[0].shown) << c.command;
    EXPECT_TRUE(QApplication::topLevelWidgets().contains(&shell.frame()));
  }
  EXPECT_TRUE(shell.answers().messages.empty());
  EXPECT_EQ(shell.doc().trackCount(), 8u);  // every dialog was cancelled
  EXPECT_FALSE(shell.doc().canUndo());
}

TEST(ShellDialogs, AboutBoxNamesVersionAndCopyright) {
  CkanataDialogAbout about;
  auto* version = about.findChild<QLabel*>(QStringLiteral("1001"));
  auto* copyright = about.findChild<QLabel*>(QStringLiteral("1002"));
  ASSERT_NE(version, nullptr);
  ASSERT_NE(copyright, nullptr);
  EXPECT_EQ(version->text().toStdString(), "彼方歌道 Ver 2.4.4");
  EXPECT_EQ(copyright->text().toStdString(), "Copyright (C) 2026 Kanata developers");
  const auto* link = about.findChild<QWidget*>(QStringLiteral("1033"));
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(link->isEnabled());
}

}  // namespace
}  // namespace kanata
