// Keys in the window: the speed box hands the keys back to the score once a speed is chosen, and
// Space plays and stops wherever the focus is, except in a field that takes typed text.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include "app/grid/view_edit.h"
#include "app/panels/view_score_edit.h"
#include "document/grid_edits.h"
#include "document/grid_selection.h"
#include "shell_test_support.h"

namespace kanata {
namespace {

using test::ShellFixture;

class ShellKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    shell.frame().newDocument();
    test::lengthenSong(shell.doc());
    shell.frame().resize(1400, 900);
    shell.frame().show();
    shell.frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.frame()));
    layout = shell.child().editLayout();
    ASSERT_NE(layout, nullptr);
  }
  void TearDown() override {
    if (shell.doc().isPlaying()) shell.frame().runCommand(cmd::kPlayStop);
    shell.frame().hide();
  }

  // Space as typed into whatever has the focus, once the focus is there.
  void pressSpace(QWidget* focus) {
    ASSERT_TRUE(QTest::qWaitFor([focus] { return focus->hasFocus(); }));
    QTest::keyClick(focus, Qt::Key_Space);
  }
  bool playingSoon(bool playing) {
    return QTest::qWaitFor([&] { return shell.doc().isPlaying() == playing; });
  }

  ShellFixture shell;
  const EditLayout* layout = nullptr;
};

TEST_F(ShellKeys, TheSpeedBoxGivesTheKeysBackAfterEnterOrAStep) {
  QSpinBox* speed = shell.frame().speedControl();
  speed->setFocus();
  speed->selectAll();
  QTest::keyClicks(speed, "80");
  QTest::keyClick(speed, Qt::Key_Return);
  EXPECT_EQ(speed->value(), 80);
  EXPECT_TRUE(layout->edit->hasFocus());
  pressSpace(layout->edit);
  EXPECT_TRUE(playingSoon(true));
  pressSpace(layout->edit);
  EXPECT_TRUE(playingSoon(false));
  EXPECT_EQ(speed->value(), 80);

  // The box is set between playbacks: enabled again once the window has seen the stop.
  ASSERT_TRUE(QTest::qWaitFor([speed] { return speed->isEnabled(); }));
  speed->setFocus();
  QTest::keyClick(speed, Qt::Key_Up);  // a step
  EXPECT_EQ(speed->value(), 85);
  EXPECT_TRUE(layout->edit->hasFocus());

  // Space in the box itself plays too: it holds digits only.
  speed->setFocus();
  pressSpace(speed);
  EXPECT_TRUE(playingSoon(true));
  EXPECT_EQ(speed->value(), 85);
}

TEST_F(ShellKeys, SpacePlaysFromButtonsAndListsButIsTypedIntoTextFields) {
  EditSelection& selection = shell.child().selection();
  ASSERT_TRUE(placeNoteByClick(shell.doc(), selection, 0, 0));
  const auto select = [&](std::size_t event) {
    selection.selectedNotes = {{event, 0}};
    refreshPanel(shell.doc(), selection);
    layout->scoreEdit->refresh();
  };
  select(0);
  auto* fingering = qobject_cast<QCheckBox*>(layout->scoreEdit->control(20002));
  ASSERT_NE(fingering, nullptr);
  fingering->setFocus();
  pressSpace(fingering);
  EXPECT_TRUE(playingSoon(true));
  EXPECT_FALSE(fingering->isChecked());  // the box was not ticked by the key
  pressSpace(fingering);
  EXPECT_TRUE(playingSoon(false));

  select(1);  // the comment lengthenSong left far out
  auto* comment = qobject_cast<QLineEdit*>(layout->scoreEdit->control(20001));
  ASSERT_NE(comment, nullptr);
  comment->setFocus();
  pressSpace(comment);
  EXPECT_FALSE(shell.doc().isPlaying());
  EXPECT_TRUE(comment->text().endsWith(QStringLiteral(" ")) ||
              comment->text().endsWith(QStringLiteral("　")))
      << comment->text().toStdString();
}

}  // namespace
}  // namespace kanata
