// The manual from the window: Help opens its contents, F1 the page of the pane that has the
// focus, in the browser; its first steps do what it says; every page it names is there, in both
// languages, and links only to pages and pictures that exist.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>

#include "app/grid/view_edit.h"
#include "app/panels/view_score_edit.h"
#include "app/shell/manual_pages.h"
#include "app/strips/view_full_score.h"
#include "app/strips/view_score.h"
#include "document/grid_selection.h"
#include "shell_test_support.h"

namespace kanata {
namespace {

using test::ShellFixture;

constexpr ManualPage kAllPages[] = {
    ManualPage::Index,   ManualPage::FirstSteps, ManualPage::Grid,      ManualPage::Ruler,
    ManualPage::Preview, ManualPage::NotePanel,  ManualPage::TrackInfo, ManualPage::FullScore,
};

QString fileOf(ManualPage page) {
  return QString::fromLatin1(manualPageFile(page).data(),
                             static_cast<qsizetype>(manualPageFile(page).size()));
}

TEST(ShellManual, HelpOpensTheContentsAndF1ThePageOfTheFocusedPane) {
  ShellFixture shell;
  shell.frame().newDocument();
  shell.frame().resize(1400, 900);
  shell.frame().show();
  shell.frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.frame()));
  std::vector<QUrl>& opened = shell.answers().openedUrls;

  shell.frame().runCommand(cmd::kManual);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened.back().isLocalFile());
  EXPECT_EQ(QFileInfo(opened.back().toLocalFile()).fileName(), QStringLiteral("index.html"));

  const EditLayout* layout = shell.child().editLayout();
  ASSERT_NE(layout, nullptr);
  const struct {
    QWidget* pane;
    const char* page;
  } cases[] = {
      {layout->edit, "grid.html"},
      {layout->scoreEdit, "note-panel.html"},
  };
  for (const auto& c : cases) {
    c.pane->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(QFileInfo(opened.back().toLocalFile()).fileName(), QString::fromLatin1(c.page));
  }
  EXPECT_EQ(opened.size(), 3u);
  EXPECT_TRUE(shell.answers().messages.empty());

  shell.frame().runCommand(cmd::kFullScoreMode);
  test::flushDeletes();
  asWidget(shell.child().fullScoreView())->setFocus();
  shell.frame().runCommand(cmd::kPaneHelp);
  EXPECT_EQ(QFileInfo(opened.back().toLocalFile()).fileName(), QStringLiteral("full-score.html"));
  shell.frame().hide();
}

// The manual's first steps, done as it tells them, on the real window.
TEST(ShellManual, TheFirstStepsDoWhatTheManualSays) {
  ShellFixture shell;
  shell.frame().resize(1400, 900);
  shell.frame().show();
  shell.frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&shell.frame()));
  const auto* tabs = shell.frame().findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);

  // 1. Open an example: its tab names the file, the song title is the tooltip.
  ASSERT_NE(
      shell.frame().openDocument(QStringLiteral(KANATA_EXAMPLES_DIR "/sakura_shamisen_styles.knt")),
      nullptr);
  QApplication::processEvents();
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("sakura_shamisen_styles.knt"));
  EXPECT_EQ(tabs->tabToolTip(0), QStringLiteral("さくらさくら"));
  CkanataDoc& example = shell.doc();
  const EditLayout* layout = shell.child().editLayout();
  ASSERT_NE(layout, nullptr);

  // 2. Space plays and stops.
  layout->edit->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return layout->edit->hasFocus(); }));
  QTest::keyClick(layout->edit, Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor([&] { return example.isPlaying(); }));
  QTest::keyClick(layout->edit, Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !example.isPlaying(); }));

  // 4. A selected shamisen note takes ウチ from the note panel, and the preview shows it.
  EditSelection& selection = shell.child().selection();
  selection.selectedNotes = {example.noteObjects()[4].ref};
  refreshPanel(example, selection);  // as a click on the note does
  shell.child().showSelection();
  auto* uchi = qobject_cast<QRadioButton*>(layout->scoreEdit->control(20038));
  ASSERT_NE(uchi, nullptr);
  EXPECT_EQ(uchi->text(), QStringLiteral("ウチ"));
  const QImage before = layout->score->grab().toImage();
  uchi->click();
  const NoteRef note = example.noteObjects()[4].ref;
  EXPECT_EQ(std::get<ShamisenItem>(example.score().events[note.event].items[0]).technique, 2);
  EXPECT_TRUE(QTest::qWaitFor([&] { return layout->score->grab().toImage() != before; }));

  // 5. The shamisen track has pages to print.
  shell.frame().updateCommandStates();
  EXPECT_TRUE(shell.frame().action(cmd::kPrint)->isEnabled());

  // 3. A new score is numbered; a click on an empty cell places a quarter note.
  shell.frame().runCommand(cmd::kFileNew);
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("無題1"));
  const EditLayout* fresh = shell.child().editLayout();
  ASSERT_NE(fresh, nullptr);
  QTest::mouseClick(fresh->edit, Qt::LeftButton, {}, QPoint(2, 5));
  ASSERT_EQ(shell.doc().score().events.size(), 1u);
  EXPECT_EQ(shell.doc().score().events[0].len, 8);
  shell.frame().hide();
}

TEST(ShellManual, EveryPageIsThereInBothLanguagesAndItsLinksLeadSomewhere) {
  for (const QString& language : {QStringLiteral("ja"), QStringLiteral("en")}) {
    for (const ManualPage page : kAllPages) {
      const QUrl url = manualUrl(page, language);
      ASSERT_TRUE(url.isLocalFile()) << fileOf(page).toStdString();
      const QFileInfo info(url.toLocalFile());
      EXPECT_EQ(info.dir().dirName(), language) << info.filePath().toStdString();
      EXPECT_EQ(info.fileName(), fileOf(page));
    }
  }
  // Every link and picture of every page is a file of the manual.
  const QDir ja = QFileInfo(manualUrl(ManualPage::Index, QStringLiteral("ja")).toLocalFile()).dir();
  const QRegularExpression reference(QStringLiteral(R"((?:href|src)="([^"#:]+))"));
  for (const QString& language : {QStringLiteral("ja"), QStringLiteral("en")}) {
    const QDir folder(ja.filePath(QStringLiteral("../") + language));
    const QStringList pages = folder.entryList({QStringLiteral("*.html")});
    EXPECT_GE(pages.size(), 8) << language.toStdString();
    for (const QString& name : pages) {
      QFile file(folder.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QString text = QString::fromUtf8(file.readAll());
      for (const auto& match : reference.globalMatch(text)) {
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(match.captured(1))))
            << (language + QLatin1Char('/') + name + QStringLiteral(": ") + match.captured(1))
                   .toStdString();
      }
    }
  }
}

}  // namespace
}  // namespace kanata
