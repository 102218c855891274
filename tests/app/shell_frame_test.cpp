/*
 * Drives the main window through ShellFixture and checks what a user would see: the panes and
 * their sizes, the shared scroll bar, mode switches, tabs, the track selector, messages and
 * written files. The fixture's answers play the user: fileNames answers file dialogs, dialog runs
 * any dialog, messageAnswer and messageAnswers reply to message boxes, and messages records each
 * box that was shown. Geometry tests show the frame and wait until it is exposed before measuring.
 * Tests that close windows or switch modes call flushDeletes before counting widgets, so deleted
 * widgets are really gone.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "app/grid/grid_geometry.h"
#include "app/grid/view_edit.h"
#include "app/grid/view_edit_head.h"
#include "app/panels/left_column.h"
#include "app/panels/view_ch_info.h"
#include "app/panels/view_inst.h"
#include "app/strips/head_column.h"
#include "app/strips/ruler_layout.h"
#include "app/strips/view_full_score.h"
#include "app/strips/view_scale.h"
#include "app/strips/view_scale_head.h"
#include "app/strips/view_score.h"
#include "app/strips/view_score_head.h"
#include "core/string_table.h"
#include "shell_test_support.h"

namespace kanata {
namespace {

using test::flushDeletes;
using test::ShellFixture;

// Object names of the nine edit-mode panes; edit mode holds each one once and full-score mode
// holds none.
constexpr const char* kPaneNames[] = {
    "CkanataViewChInfo",    "CkanataViewInst",     "CkanataViewScoreEdit",
    "CkanataViewScoreHead", "CkanataViewScore",    "CkanataViewScaleHead",
    "CkanataViewScale",     "CkanataViewEditHead", "CkanataViewEdit",
};

// Counts descendants at any depth that have this object name, since findChildren searches
// recursively by default.
int paneCount(const QWidget& frame, const char* name) {
  return static_cast<int>(frame.findChildren<QWidget*>(QString::fromLatin1(name)).size());
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// In a 1600×1000 frame the fixed panes keep their constant sizes and the grid takes the rest, over
// 1000 by 400 px. Only the outer splitter's bar is enabled; every inner handle is disabled, so the
// fixed sizes cannot be dragged away.
TEST(ShellFrame, EditLayoutHasTheNinePanesAtTheirSizes) {
  ShellFixture shell;
  shell.frame().newDocument();
  shell.frame().resize(1600, 1000);
  shell.frame().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell.frame()));
  const EditLayout* layout = shell.child().editLayout();
  ASSERT_NE(layout, nullptr);
  for (const char* name : kPaneNames)
    EXPECT_EQ(paneCount(shell.child(), name), 1) << name;

  EXPECT_EQ(layout->left->width(), kLeftColumnWidth);
  EXPECT_EQ(layout->chInfo->height(), kChInfoHeight);
  EXPECT_EQ(layout->inst->height(), kInstHeight);
  EXPECT_EQ(layout->scoreHead->size(), QSize(kHeadColumnWidth, kStripHeight));
  EXPECT_EQ(layout->scaleHead->size(), QSize(kHeadColumnWidth, kRulerHeight));
  EXPECT_EQ(layout->editHead->width(), kHeadColumnWidth);
  EXPECT_EQ(layout->score->height(), kStripHeight);
  EXPECT_EQ(layout->scale->height(), kRulerHeight);
  EXPECT_GT(layout->edit->width(), 1000);
  EXPECT_GT(layout->edit->height(), 400);
  // Only the outer bar moves.
  EXPECT_TRUE(layout->outer->handle(1)->isEnabled());
  for (const QSplitter* inner : shell.child().findChildren<QSplitter*>()) {
    if (inner == layout->outer) continue;
    for (int i = 1; i < inner->count(); ++i)
      EXPECT_FALSE(inner->handle(i)->isEnabled()) << inner->objectName().toStdString();
  }
  shell.frame().hide();
}

// The bar's maximum is content width minus pane width, so at the maximum the last column meets the
// right edge of all three panes. A value set on the bar reaches the preview, the ruler and the
// grid, and scrolling the preview feeds back into the bar and the ruler.
TEST(ShellFrame, OneHorizontalBarMovesThePreviewTheRulerAndTheGridTogether) {
  ShellFixture shell;
  shell.frame().newDocument();
  shell.frame().resize(900, 700);  // narrower than the new score's strip
  shell.frame().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell.frame()));
  const EditLayout* layout = shell.child().editLayout();
  ASSERT_NE(layout, nullptr);
  QScrollBar* bar = layout->horizontalBar;
  ASSERT_NE(bar, nullptr);
  // The three panes are equally wide, so one offset shows the same Ticks in each.
  EXPECT_EQ(layout->edit->width(), layout->score->width());
  EXPECT_EQ(layout->scale->width(), layout->score->width());
  EXPECT_EQ(bar->maximum(), layout->score->contentWidth() - layout->score->width());
  ASSERT_GT(bar->maximum(), 60);

  bar->setValue(60);
  EXPECT_EQ(layout->score->horizontalOffset(), 60);
  EXPECT_EQ(layout->scale->horizontalOffset(), 60);
  EXPECT_EQ(layout->edit->offset().x(), 60);
  // The preview moving itself (as auto-scroll does) takes the bar and the ruler along.
  layout->score->scrollTo(QPoint(12, 0));
  EXPECT_EQ(bar->value(), 12);
  EXPECT_EQ(layout->scale->horizontalOffset(), 12);
  // At the right end all three stop at the same offset.
  bar->setValue(bar->maximum());
  EXPECT_EQ(layout->score->horizontalOffset(), bar->maximum());
  EXPECT_EQ(layout->scale->horizontalOffset(), bar->maximum());
  EXPECT_EQ(layout->edit->offset().x(), bar->maximum());
  shell.frame().hide();
}

// Running the mode already shown keeps the same layout and the same grid. Full-score mode replaces
// the nine panes with one CkanataView, and flushDeletes lets the QPointer to the old grid go null.
// Back in edit mode the panes are rebuilt, and track 3 stays current in both the document and the
// selector.
TEST(ShellFrame, SwitchingModesRebuildsThePanesAndKeepsTheTrack) {
  ShellFixture shell;
  shell.frame().newDocument();
  CChildFrame& child = shell.child();
  child.document().selectTrack(3);
  const EditLayout* layout = child.editLayout();
  ASSERT_NE(layout, nullptr);
  const QPointer<QWidget> oldGrid = layout->edit;

  shell.frame().runCommand(cmd::kEditMode);  // the mode shown: nothing happens
  ASSERT_EQ(child.editLayout(), layout);
  EXPECT_EQ(static_cast<QWidget*>(layout->edit), oldGrid.data());

  shell.frame().runCommand(cmd::kFullScoreMode);
  flushDeletes();
  EXPECT_EQ(child.displayMode(), DisplayMode::FullScore);
  EXPECT_EQ(child.editLayout(), nullptr);
  EXPECT_NE(child.fullScoreView(), nullptr);
  EXPECT_TRUE(oldGrid.isNull());
  for (const char* name : kPaneNames)
    EXPECT_EQ(paneCount(child, name), 0) << name;
  EXPECT_EQ(paneCount(child, "CkanataView"), 1);
  EXPECT_TRUE(shell.frame().action(cmd::kFullScoreMode)->isChecked());

  shell.frame().runCommand(cmd::kEditMode);
  flushDeletes();
  EXPECT_EQ(child.displayMode(), DisplayMode::Edit);
  EXPECT_EQ(child.fullScoreView(), nullptr);
  EXPECT_EQ(paneCount(child, "CkanataView"), 0);
  for (const char* name : kPaneNames)
    EXPECT_EQ(paneCount(child, name), 1) << name;
  EXPECT_EQ(child.document().currentTrack(), 3);
  EXPECT_EQ(shell.frame().trackSelector()->currentIndex(), 3);
}

// An unreadable file gives nullptr and the kStrUnreadableScore message, and adds no child and no
// recent file. A folder instead gets its own message that quotes the path.
TEST(ShellFrame, AFailedOpenSaysWhyAndLeavesTheWindowsAsTheyWere) {
  ShellFixture shell;
  shell.frame().newDocument();
  const auto broken = shell.dir() / "broken.knt";
  writeFile(broken, "not a score\n");
  EXPECT_EQ(shell.frame().openDocument(QString::fromStdString(broken.string())), nullptr);
  EXPECT_EQ(shell.answers().messageTexts(),
            std::vector<std::string>{std::string(appString(kStrUnreadableScore))});
  EXPECT_EQ(shell.frame().childFrames().size(), 1u) << "no new empty tab";
  EXPECT_TRUE(shell.frame().recentFiles().isEmpty());

  // A folder is named, not called a damaged score.
  const QString folder = QString::fromStdString(shell.dir().path().string());
  EXPECT_EQ(shell.frame().openDocument(folder), nullptr);
  ASSERT_EQ(shell.answers().messageTexts().size(), 2u);
  EXPECT_EQ(shell.answers().messageTexts()[1],
            "「" + folder.toStdString() + "」はフォルダーです。開くのは楽譜ファイル（.knt）です。");
  EXPECT_EQ(shell.frame().childFrames().size(), 1u);
}

// The second open returns the first child and activates it rather than adding a third; the recent
// list keeps a single entry.
TEST(ShellFrame, OpeningAFileTwiceShowsItsWindow) {
  ShellFixture shell;
  const QString example = QStringLiteral(KANATA_FIXTURES_DIR "/knt/sakura.knt");
  CChildFrame* first = shell.frame().openDocument(example);
  shell.frame().newDocument();
  CChildFrame* again = shell.frame().openDocument(example);
  EXPECT_EQ(first, again);
  EXPECT_EQ(shell.frame().childFrames().size(), 2u);
  EXPECT_EQ(shell.frame().activeChild(), first);
  EXPECT_EQ(shell.frame().recentFiles().size(), 1);
  EXPECT_TRUE(shell.answers().messages.empty());
}

// An empty command line makes one untitled document; after restart, a file argument opens only
// that file. The title's [*] is Qt's modified marker, shown only when the window is modified. The
// drop is preceded by a drag-enter event, as in a real drag, and opens a second child.
TEST(ShellFrame, CommandLineAndDroppedFilesOpen) {
  ShellFixture shell;
  shell.app().processCommandLine({});
  ASSERT_EQ(shell.frame().childFrames().size(), 1u);
  EXPECT_TRUE(shell.doc().path().empty());

  shell.restart();
  const QString example = QStringLiteral(KANATA_FIXTURES_DIR "/knt/sakura.knt");
  shell.app().processCommandLine({example});
  ASSERT_EQ(shell.frame().childFrames().size(), 1u);
  EXPECT_EQ(shell.doc().title(), "さくらさくら");
  EXPECT_EQ(shell.frame().windowTitle().toStdString(), "sakura.knt[*] - 彼方歌道");
  EXPECT_FALSE(shell.frame().isWindowModified());

  shell.frame().show();
  QMimeData dropped;
  dropped.setUrls({QUrl::fromLocalFile(QStringLiteral(KANATA_FIXTURES_DIR "/knt/canonical.knt"))});
  QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&shell.frame(), &enter);
  QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&shell.frame(), &drop);
  EXPECT_EQ(shell.frame().childFrames().size(), 2u);
  EXPECT_FALSE(shell.doc().path().empty());
  EXPECT_TRUE(shell.answers().messages.empty());
  shell.frame().hide();
}

// Untitled documents are numbered 無題1 and 無題2, and a second window of 無題2 makes its tabs 無題2:1 and
// 無題2:2. Saving as "third" from the active second window adds .knt and renames both of its
// windows: tab 4 becomes third.knt:1 and the frame title shows third.knt:2.
TEST(ShellFrame, TabsNameTheFilesAndNumberTheUnsavedScores) {
  ShellFixture shell;
  // Three files of one song: their tabs differ, the song title is each one's tooltip.
  for (const char* name : {"first.knt", "second.knt"})
    std::filesystem::copy_file(KANATA_FIXTURES_DIR "/knt/sakura.knt", shell.dir() / name);
  shell.frame().openDocument(QStringLiteral(KANATA_FIXTURES_DIR "/knt/sakura.knt"));
  shell.frame().openDocument(shell.path("first.knt"));
  shell.frame().openDocument(shell.path("second.knt"));
  shell.frame().newDocument();
  shell.frame().newDocument();
  shell.frame().runCommand(cmd::kNewWindow);
  const auto* tabs = shell.frame().findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  QStringList texts;
  QStringList tips;
  for (int i = 0; i < tabs->count(); ++i) {
    texts << tabs->tabText(i);
    tips << tabs->tabToolTip(i);
  }
  EXPECT_EQ(texts,
            (QStringList{"sakura.knt", "first.knt", "second.knt", "無題1", "無題2:1", "無題2:2"}));
  EXPECT_EQ(tips,
            (QStringList{"さくらさくら", "さくらさくら", "さくらさくら", "無題", "無題", "無題"}));

  // Saved, a score is named by its new file; the window list names the windows as the tabs do.
  shell.answers().fileNames = {shell.path("third")};
  shell.frame().runCommand(cmd::kFileSaveAs);
  EXPECT_EQ(tabs->tabText(4), QStringLiteral("third.knt:1"));
  EXPECT_EQ(shell.frame().windowTitle(), QStringLiteral("third.knt:2[*] - 彼方歌道"));
}

// The shamisen example's notes lie far down its grid: it opens there, and so does a track
// chosen later whose notes lie elsewhere.
TEST(ShellFrame, AScoreOpensScrolledToTheFirstNotesOfItsTrack) {
  ShellFixture shell;
  shell.frame().resize(1400, 900);
  shell.frame().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell.frame()));
  ASSERT_NE(
      shell.frame().openDocument(QStringLiteral(KANATA_EXAMPLES_DIR "/sakura_shamisen_styles.knt")),
      nullptr);
  // Runs pending events before the offsets are read.
  QApplication::processEvents();
  // True when the track's first note-group object that has a row lies fully inside the grid's
  // visible band, from offset.y to offset.y + height, with its top at row × kGridRowHeight. A
  // track without such an object passes.
  const auto firstRowShown = [&shell] {
    const CkanataDoc& doc = shell.doc();
    const auto first =
        std::find_if(doc.noteObjects().begin(), doc.noteObjects().end(), [&doc](NoteObject o) {
          return o.row >= 0 && isNoteGroup(doc.score().events[o.ref.event].type);
        });
    if (first == doc.noteObjects().end()) return true;  // a track of comments or lyrics only
    const NoteObject note = *first;
    const EditLayout* layout = shell.child().editLayout();
    if (layout == nullptr) return false;
    const CkanataViewEdit* grid = layout->edit;
    const int top = static_cast<int>(kGridRowHeight) * note.row;
    return top >= grid->offset().y() && top + kGridRowHeight <= grid->offset().y() + grid->height();
  };
  const EditLayout* layout = shell.child().editLayout();
  ASSERT_NE(layout, nullptr);
  // The example opens scrolled down, with the vertical bar matching the grid's offset.
  EXPECT_GT(layout->edit->offset().y(), 0);
  EXPECT_TRUE(firstRowShown());
  EXPECT_EQ(layout->verticalBar->value(), layout->edit->offset().y());
  // Tracks with no note objects are skipped.
  for (int32_t track = 1; track < static_cast<int32_t>(shell.doc().trackCount()); ++track) {
    shell.doc().selectTrack(track);
    if (!shell.doc().noteObjects().empty()) {
      EXPECT_TRUE(firstRowShown()) << track;
    }
  }
  shell.frame().hide();
}

// A path in a missing folder fails: the document stays modified and unnamed, and one message is
// shown. A name typed without .knt is then saved as score.knt, which clears the modified flag and
// adds no message.
TEST(ShellFrame, FailedSaveSaysWhyAndKeepsTheDocumentModified) {
  ShellFixture shell;
  shell.frame().newDocument();
  ASSERT_TRUE(shell.doc().addTrack(0, 0, 0, "尺八"));
  ASSERT_TRUE(shell.doc().isModified());

  shell.answers().fileNames = {shell.path("no such folder/score.knt")};
  shell.frame().runCommand(cmd::kFileSave);
  EXPECT_TRUE(shell.doc().isModified());
  EXPECT_TRUE(shell.doc().path().empty());
  ASSERT_EQ(shell.answers().messages.size(), 1u);
  EXPECT_TRUE(shell.answers().messages[0].text.startsWith(
      QStringLiteral("ファイルを保存できませんでした。\n")));

  // Typed without the extension, as the dialog's default suffix would complete it.
  shell.answers().fileNames = {shell.path("score")};
  shell.frame().runCommand(cmd::kFileSave);
  EXPECT_FALSE(shell.doc().isModified());
  EXPECT_TRUE(std::filesystem::exists(shell.dir() / "score.knt"));
  EXPECT_EQ(shell.answers().messages.size(), 1u);
}

// Cancel on the question keeps the window, and the box offers Yes, No and Cancel. Closing the
// second window of a score asks nothing while another window still shows that score. No on the
// last window closes it without saving, after which the selector is empty and Save is disabled.
TEST(ShellFrame, ClosingAModifiedScoreAsksFirst) {
  ShellFixture shell;
  shell.frame().newDocument();
  ASSERT_TRUE(shell.doc().addTrack(0, 0, 0, "尺八"));

  shell.answers().messageAnswer = QMessageBox::Cancel;
  shell.frame().runCommand(cmd::kFileClose);
  flushDeletes();
  ASSERT_EQ(shell.frame().childFrames().size(), 1u);
  EXPECT_EQ(shell.answers().messages.back().buttons,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

  // A second window of the same score closes without a question.
  shell.frame().runCommand(cmd::kNewWindow);
  ASSERT_EQ(shell.frame().childFrames().size(), 2u);
  EXPECT_TRUE(shell.frame().activeChild()->caption().endsWith(QStringLiteral(":2")));
  const std::size_t asked = shell.answers().messages.size();
  shell.frame().runCommand(cmd::kFileClose);
  flushDeletes();
  EXPECT_EQ(shell.frame().childFrames().size(), 1u);
  EXPECT_EQ(shell.answers().messages.size(), asked);
  EXPECT_EQ(shell.frame().activeChild()->caption(), QStringLiteral("無題1"));

  shell.answers().messageAnswer = QMessageBox::No;
  shell.frame().runCommand(cmd::kFileClose);
  flushDeletes();
  EXPECT_TRUE(shell.frame().childFrames().empty());
  EXPECT_EQ(shell.frame().trackSelector()->count(), 0);
  EXPECT_FALSE(shell.frame().action(cmd::kFileSave)->isEnabled());
}

// Every question comes before any window closes: No for the first score and Cancel for the second
// abort the quit and keep both windows, including the one answered No. Two Nos then close both,
// for four questions in all.
TEST(ShellFrame, QuittingAsksAboutEveryScoreBeforeClosingAny) {
  ShellFixture shell;
  for (int i = 0; i < 2; ++i) {
    shell.frame().newDocument();
    ASSERT_TRUE(shell.doc().addTrack(0, 0, 0, "尺八"));
  }
  shell.answers().messageAnswers = {QMessageBox::No, QMessageBox::Cancel};
  EXPECT_FALSE(shell.frame().close());
  flushDeletes();
  EXPECT_EQ(shell.answers().messages.size(), 2u);
  EXPECT_EQ(shell.frame().childFrames().size(), 2u);

  shell.answers().messageAnswers = {QMessageBox::No, QMessageBox::No};
  EXPECT_TRUE(shell.frame().close());
  flushDeletes();
  EXPECT_EQ(shell.answers().messages.size(), 4u);
  EXPECT_TRUE(shell.frame().childFrames().empty());
}

// updateCommandStates refreshes the checks and enabled states after the flag changes. While
// playing, song info is disabled but mute and the selector are not, and running song info anyway
// opens no dialog. Stopping, processing events and playing again checks that the first playback's
// late end does not clear the new playback's flag.
TEST(ShellFrame, PlayStopDrivesTheFlagTheCheckAndTheRules) {
  ShellFixture shell;
  shell.frame().newDocument();
  QAction* play = shell.frame().action(cmd::kPlayStop);
  EXPECT_EQ(play->shortcut(), QKeySequence(Qt::Key_Space));

  shell.frame().runCommand(cmd::kPlayStop);
  EXPECT_TRUE(shell.doc().isPlaying());
  shell.frame().updateCommandStates();
  EXPECT_TRUE(play->isChecked());
  EXPECT_FALSE(shell.frame().action(cmd::kSongInfo)->isEnabled());
  EXPECT_TRUE(shell.frame().action(cmd::kMute)->isEnabled());
  EXPECT_TRUE(shell.frame().trackSelector()->isEnabled());
  int dialogs = 0;
  shell.answers().dialog = [&dialogs](QDialog&) {
    ++dialogs;
    return int{QDialog::Rejected};
  };
  shell.frame().runCommand(cmd::kSongInfo);  // a stale shortcut opens nothing
  EXPECT_EQ(dialogs, 0);

  shell.frame().runCommand(cmd::kPlayStop);
  EXPECT_FALSE(shell.doc().isPlaying());
  QApplication::processEvents();  // the stopped playback's end arrives late and is ignored
  shell.frame().runCommand(cmd::kPlayStop);
  EXPECT_TRUE(shell.doc().isPlaying());
  // The template's few empty measures play to their end, which clears the flag.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !shell.doc().isPlaying(); }, 20000));
  shell.frame().updateCommandStates();
  EXPECT_FALSE(play->isChecked());
}

// A new score has 8 tracks. An accepted add dialog makes 9, with index 1 current. activated(4) is
// emitted directly, as a user pick would emit it; next track then moves to 5, and delete brings
// the count back to 8. At kMaxTracks, both add and convert refuse before any dialog opens, each
// with the track-limit message.
TEST(ShellFrame, TrackCommandsKeepTheSelectorInStep) {
  ShellFixture shell;
  shell.frame().newDocument();
  QComboBox* selector = shell.frame().trackSelector();
  EXPECT_EQ(selector->objectName(), QStringLiteral("500"));
  EXPECT_EQ(selector->width(), 200);
  ASSERT_EQ(selector->count(), 8);

  shell.answers().dialog = [](QDialog& dialog) {
    dialog.accept();
    return int{QDialog::Accepted};
  };
  shell.frame().runCommand(cmd::kTrackAdd);
  EXPECT_EQ(shell.doc().trackCount(), 9u);
  EXPECT_EQ(selector->count(), 9);
  EXPECT_EQ(selector->currentIndex(), 1);
  EXPECT_EQ(shell.frame().statusText(), QStringLiteral("準備完了"));

  selector->activated(4);
  EXPECT_EQ(shell.doc().currentTrack(), 4);
  shell.frame().runCommand(cmd::kNextTrack);
  EXPECT_EQ(selector->currentIndex(), 5);
  shell.frame().runCommand(cmd::kTrackDelete);
  EXPECT_EQ(selector->count(), 8);

  while (shell.doc().trackCount() < kMaxTracks)
    ASSERT_TRUE(shell.doc().addTrack(0, 0, 0, "尺八"));
  int dialogs = 0;
  shell.answers().dialog = [&dialogs](QDialog&) {
    ++dialogs;
    return int{QDialog::Rejected};
  };
  shell.frame().runCommand(cmd::kTrackAdd);
  shell.frame().runCommand(cmd::kConvert);
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(shell.answers().messageTexts(),
            std::vector<std::string>(2, std::string(appString(kStrTrackLimit))));
}

TEST(ShellFrame, RefusedConversionAndTranspositionSayWhy) {
  ShellFixture shell;
  shell.frame().newDocument();
  // Pick the template's track 7 (歌詞) to convert, and track 6 (和太鼓) to transpose.
  shell.answers().dialog = [](QDialog& dialog) {
    for (QComboBox* list : dialog.findChildren<QComboBox*>(QStringLiteral("1003")))
      list->setCurrentIndex(dialog.objectName() == QStringLiteral("370") ? 7 : 6);
    dialog.accept();
    return int{QDialog::Accepted};
  };
  shell.frame().runCommand(cmd::kConvert);
  shell.frame().runCommand(cmd::kTranspose);
  // Each refusal gives its own message and changes nothing: there are still 8 tracks and nothing
  // to undo.
  EXPECT_EQ(shell.answers().messageTexts(),
            (std::vector<std::string>{std::string(appString(kStrCannotConvert)),
                                      std::string(appString(kStrCannotTranspose))}));
  EXPECT_EQ(shell.doc().trackCount(), 8u);
  EXPECT_FALSE(shell.doc().canUndo());
}

// MIDI export adds .mid to the typed name, and the file starts with the MThd header chunk. Image
// export may write pages.png or numbered pages_1.png, and the status bar names what was written.
// Exporting into a missing folder gives one message listing the failed pages, and the status
// returns to 準備完了.
TEST(ShellFrame, ExportsWriteTheirFiles) {
  ShellFixture shell;
  shell.frame().openDocument(QStringLiteral(KANATA_FIXTURES_DIR "/knt/sakura.knt"));
  ASSERT_TRUE(shell.answers().messages.empty());

  shell.answers().fileNames = {shell.path("sakura")};
  shell.frame().runCommand(cmd::kMidiExport);
  QFile midi(shell.path("sakura.mid"));
  ASSERT_TRUE(midi.open(QIODevice::ReadOnly));
  EXPECT_EQ(midi.read(4), QByteArray("MThd"));

  shell.doc().selectTrack(0);
  shell.answers().fileNames = {shell.path("pages")};
  shell.frame().runCommand(cmd::kImageExport);
  EXPECT_TRUE(std::filesystem::exists(shell.dir() / "pages.png") ||
              std::filesystem::exists(shell.dir() / "pages_1.png"));
  EXPECT_TRUE(shell.answers().messages.empty());
  // The status bar says how many pages went out and under which names.
  const QString written = shell.frame().statusBar()->currentMessage();
  EXPECT_TRUE(written.contains(QStringLiteral("ページを保存しました: pages")) &&
              written.contains(QStringLiteral(".png")))
      << written.toStdString();

  // Pages that cannot be written are listed in one message.
  shell.answers().fileNames = {shell.path("missing/pages.png")};
  shell.frame().runCommand(cmd::kImageExport);
  ASSERT_EQ(shell.answers().messages.size(), 1u);
  EXPECT_TRUE(shell.answers().messages[0].text.startsWith(
      QStringLiteral("次のページを保存できませんでした。\n")));
  EXPECT_EQ(shell.frame().statusText(), QStringLiteral("準備完了"));
}

}  // namespace
}  // namespace kanata
