// What the window tells at a glance: the modified mark, the conversion report with its places,
// and the recovery offer at start (open, discard, damaged files set aside).

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/dialogs/conversion_report_dialog.h"
#include "app/dialogs/dialog_ch_add.h"
#include "app/dialogs/dialog_convert_octave.h"
#include "app/panels/view_inst.h"
#include "app/shell/autosave.h"
#include "core/knt_file.h"
#include "core/string_table.h"
#include "core/timeline.h"
#include "document/grid_edits.h"
#include "instruments/pitch.h"
#include "shell_test_support.h"

namespace kanata {
namespace {

using test::ShellFixture;

bool tabMarked(CChildFrame& frame) {
  return frame.parentWidget()->isWindowModified();
}

TEST(DesktopStatus, AModifiedScoreIsMarkedInItsTabAndTitleUntilSaved) {
  ShellFixture shell;
  shell.frame().newDocument();
  shell.frame().updateCommandStates();
  EXPECT_FALSE(tabMarked(shell.child()));
  EXPECT_FALSE(shell.frame().isWindowModified());
  EXPECT_TRUE(shell.child().parentWidget()->windowTitle().endsWith(QStringLiteral("[*]")));

  EditSelection selection;
  ASSERT_TRUE(placeNoteByClick(shell.doc(), selection, 0, 0));
  shell.frame().updateCommandStates();
  EXPECT_TRUE(tabMarked(shell.child()));
  EXPECT_TRUE(shell.frame().isWindowModified());

  shell.answers().fileNames = {shell.path("saved.knt")};
  shell.frame().runCommand(cmd::kFileSave);
  EXPECT_FALSE(tabMarked(shell.child()));
  EXPECT_FALSE(shell.frame().isWindowModified());

  // Undoing back to the saved step takes the mark off again; the close question follows it.
  ASSERT_TRUE(placeNoteByClick(shell.doc(), selection, 64, 0));
  shell.frame().updateCommandStates();
  EXPECT_TRUE(tabMarked(shell.child()));
  shell.frame().runCommand(cmd::kUndo);
  shell.frame().updateCommandStates();
  EXPECT_FALSE(tabMarked(shell.child()));
  EXPECT_FALSE(shell.frame().isWindowModified());
  shell.frame().runCommand(cmd::kFileClose);
  test::flushDeletes();
  EXPECT_TRUE(shell.answers().messages.empty()) << "nothing to save, nothing asked";
  EXPECT_TRUE(shell.frame().childFrames().empty());
}

TEST(DesktopStatus, TheConversionReportListsTheLeftOutNotesAndShowsEachPlace) {
  ShellFixture shell;
  shell.frame().newDocument();
  CkanataDoc& doc = shell.doc();
  // Track 0 as a Western melody: the high A at Tick 800 (measure 25 on the ruler) is above any
  // shakuhachi.
  doc.scoreForEdit().tracks[0] = Track{.kind = kKindWesternStaff, .sound = 1};
  doc.scoreForEdit().events = {
      {.track = 0, .pos = 0, .len = 8, .items = {StaffItem{14}}},
      {.track = 0, .pos = 800, .len = 8, .items = {StaffItem{33}}},
  };
  doc.scoreEdited(true, false);

  QStringList lines;
  QString choices;
  int horizontal = -1;
  shell.answers().dialog = [&](QDialog& dialog) {
    if (auto* report = dynamic_cast<ConversionReportDialog*>(&dialog)) {
      for (int i = 0; i < report->list()->count(); ++i)
        lines << report->list()->item(i)->text();
      if (const auto* label = report->findChild<QLabel*>(QStringLiteral("OctaveChoices")))
        choices = label->text();
      report->list()->setCurrentRow(0);
      if (const EditLayout* layout = shell.child().editLayout())
        horizontal = layout->horizontalBar->value();
      return int{QDialog::Rejected};
    }
    if (auto* octave = dynamic_cast<CkanataDialogConvertOctave*>(&dialog)) {
      octave->findChild<QComboBox*>()->setCurrentIndex(0);  // the pitch number, as before
    }
    dialog.accept();  // source track 0, a shakuhachi, its default tuning
    return int{QDialog::Accepted};
  };
  shell.frame().runCommand(cmd::kConvert);
  ASSERT_EQ(lines, QStringList{QStringLiteral("25小節 1拍目　高音 A　音域外")});
  // Below the list, what each octave choice leaves out: the chosen number leaves the high A.
  EXPECT_TRUE(
      choices.contains(QStringLiteral("音高の番号を保つ（従来の変換）（表記できない音符：1個）")))
      << choices.toStdString();
  EXPECT_EQ(doc.currentTrack(), 8);  // the new track, shown at the note's place
  const EditLayout* layout = shell.child().editLayout();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(horizontal, std::min<int>(screenX(800 - 8, 0), layout->horizontalBar->maximum()));
}

TEST(DesktopStatus, TheOctaveChoiceOffersTheOneThatPlacesMostAndCountsTheOthers) {
  ShellFixture shell;
  shell.frame().newDocument();
  CkanataDoc& doc = shell.doc();
  // B4 and C5 on the staff: the hichiriki plays them, an octave below its numbers' start.
  doc.scoreForEdit().tracks[0] = Track{.kind = kKindWesternStaff, .sound = 1};
  doc.scoreForEdit().events = {
      {.track = 0, .pos = 0, .len = 8, .items = {StaffItem{23}}},
      {.track = 0, .pos = 8, .len = 8, .items = {StaffItem{24}}},
  };
  doc.scoreEdited(true, false);

  QStringList lines;
  int preselected = -1;
  bool reported = false;
  shell.answers().dialog = [&](QDialog& dialog) {
    if (auto* add = dynamic_cast<CkanataDialogChAdd*>(&dialog)) {
      auto* kinds = add->findChild<QComboBox*>();
      kinds->setCurrentIndex(kinds->findText(QStringLiteral("篳篥")));
    }
    if (auto* octave = dynamic_cast<CkanataDialogConvertOctave*>(&dialog)) {
      auto* list = octave->findChild<QComboBox*>();
      for (int i = 0; i < list->count(); ++i)
        lines << list->itemText(i);
      preselected = list->currentIndex();
    }
    reported = reported || dynamic_cast<ConversionReportDialog*>(&dialog) != nullptr;
    dialog.accept();
    return int{QDialog::Accepted};
  };
  shell.frame().runCommand(cmd::kConvert);
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], QStringLiteral("音高の番号を保つ（従来の変換）（表記できない音符：2個）"));
  EXPECT_EQ(lines[1], QStringLiteral("実際の音の高さを保つ（表記できない音符：0個）"));
  EXPECT_EQ(preselected, 1);
  // Confirmed as offered: every note placed, at its sounding pitch, and no report.
  EXPECT_FALSE(reported);
  ASSERT_EQ(doc.trackCount(), 9u);
  const TuningEntry& tuning = doc.score().tunings.back();
  std::vector<int> sounding;
  for (const ScoreEvent& e : doc.score().events) {
    if (e.track != 8) continue;
    const auto& item = std::get<GagakuWindItem>(e.items[0]);
    sounding.push_back(
        midiNote(doc.score().tracks[8], tuning, item.note, item.role, item.sign).value_or(-1));
  }
  EXPECT_EQ(sounding, (std::vector<int>{71, 72}));
}

// A command greyed out for a reason the user can change says so over its button and in the
// status bar, and the empty instrument diagram says what it would show.
TEST(DesktopStatus, DisabledCommandsSayWhy) {
  ShellFixture shell;
  shell.frame().newDocument();
  ASSERT_TRUE(shell.doc().addTrack(kKindWesternStaff, 0, 0, "五線譜"));
  shell.doc().selectTrack(static_cast<int32_t>(shell.doc().trackCount()) - 1);
  shell.frame().updateCommandStates();
  const QString why = QString::fromUtf8(appString(kStrNoPages));
  for (CommandId id : {cmd::kPrint, cmd::kPrintPreview, cmd::kPrintSetup, cmd::kImageExport}) {
    const QAction* action = shell.frame().action(id);
    EXPECT_FALSE(action->isEnabled()) << id;
    EXPECT_TRUE(action->toolTip().endsWith(QStringLiteral("\n") + why)) << id;
    EXPECT_EQ(action->statusTip(), why) << id;
  }
  // Pointed at, the greyed-out button says why in the status bar.
  shell.frame().resize(1400, 900);
  shell.frame().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell.frame()));
  QWidget* printButton = nullptr;
  for (QToolBar* bar : shell.frame().toolbarList())
    if (QWidget* button = bar->widgetForAction(shell.frame().action(cmd::kPrint)))
      printButton = button;
  ASSERT_NE(printButton, nullptr);
  QTest::mouseMove(printButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return shell.frame().statusBar()->currentMessage() == why; }))
      << shell.frame().statusBar()->currentMessage().toStdString();
  const EditLayout* layout = shell.child().editLayout();
  ASSERT_NE(layout, nullptr);
  EXPECT_FALSE(layout->inst->emptyText().isEmpty());

  // Back on a track with pages, the command's own texts return.
  shell.doc().selectTrack(0);
  shell.frame().updateCommandStates();
  EXPECT_TRUE(shell.frame().action(cmd::kPrint)->isEnabled());
  EXPECT_EQ(shell.frame().action(cmd::kPrint)->toolTip(), QStringLiteral("印刷"));
  EXPECT_EQ(shell.frame().action(cmd::kPrint)->statusTip(), QStringLiteral("作業中の譜面を印刷"));
  EXPECT_TRUE(layout->inst->emptyText().isEmpty());
}

class RecoveryOffer : public ::testing::Test {
 protected:
  // A score left by a program that is gone, with the file it came from.
  std::filesystem::path leaveScore(const std::string& name, const std::string& origin,
                                   const std::string& title) {
    std::filesystem::create_directories(shell_.recoveryFolder());
    Score score = readKntTemplate(programFileVersion()).score;
    score.info.title = title;
    const auto path = shell_.recoveryFolder() / (name + ".knt");
    EXPECT_TRUE(saveKntFile(path, score, 0, programFileVersion()));
    std::ofstream(shell_.recoveryFolder() / (name + ".origin")) << origin;
    return path;
  }

  ShellFixture shell_;
};

TEST_F(RecoveryOffer, OpenBringsTheScoresBackAsUnsavedUnderTheirOwnNames) {
  leaveScore("100-1-1", "/scores/sakura.knt", "さくら");
  shell_.restartWithRecovery();
  shell_.answers().messageAnswer = QMessageBox::Open;
  shell_.frame().offerRecovery();
  ASSERT_EQ(shell_.answers().messages.size(), 1u);
  const QString offer = shell_.answers().messages[0].text;
  EXPECT_TRUE(offer.contains(QStringLiteral("さくら — /scores/sakura.knt"))) << offer.toStdString();

  ASSERT_EQ(shell_.frame().childFrames().size(), 1u);
  const CkanataDoc& doc = shell_.doc();
  EXPECT_EQ(doc.title(), "さくら");
  EXPECT_EQ(doc.path(), std::filesystem::path("/scores/sakura.knt"));
  EXPECT_TRUE(doc.isModified());
  EXPECT_FALSE(std::filesystem::exists(shell_.recoveryFolder() / "100-1-1.knt"));
  // Now kept under this program's name; a clean close removes it.
  const auto own = std::filesystem::directory_iterator(shell_.recoveryFolder());
  EXPECT_NE(own, std::filesystem::directory_iterator());
  shell_.answers().messageAnswer = QMessageBox::No;
  shell_.frame().runCommand(cmd::kFileClose);
  test::flushDeletes();
  for (const auto& entry : std::filesystem::directory_iterator(shell_.recoveryFolder()))
    EXPECT_EQ(entry.path().extension(), ".lock") << entry.path();
}

TEST_F(RecoveryOffer, DiscardRemovesThemAndDamagedOnesAreReportedAndSetAside) {
  leaveScore("100-1-1", "", "");
  std::ofstream(shell_.recoveryFolder() / "100-1-2.knt") << "broken\n";
  shell_.restartWithRecovery();
  shell_.answers().messageAnswers = {QMessageBox::Ok, QMessageBox::Discard};
  shell_.frame().offerRecovery();
  ASSERT_EQ(shell_.answers().messages.size(), 2u);
  EXPECT_TRUE(shell_.answers().messages[0].text.contains(QStringLiteral("100-1-2.knt")));
  EXPECT_TRUE(shell_.answers().messages[1].text.contains(QStringLiteral("無題")));
  EXPECT_TRUE(shell_.frame().childFrames().empty());
  EXPECT_FALSE(std::filesystem::exists(shell_.recoveryFolder() / "100-1-1.knt"));
  EXPECT_TRUE(std::filesystem::exists(shell_.recoveryFolder() / "damaged" / "100-1-2.knt"));
}

TEST_F(RecoveryOffer, AutosaveFollowsTheSettingAndSavingRemovesTheFile) {
  EXPECT_EQ(shell_.app().store().autosaveMinutes(), kDefaultAutosaveMinutes);
  shell_.app().store().writeAutosaveMinutes(0);
  shell_.restartWithRecovery();
  ASSERT_NE(shell_.frame().autosave(), nullptr);
  EXPECT_EQ(shell_.frame().autosave()->interval(), 0);
  shell_.frame().applyAutosaveMinutes(5);
  EXPECT_EQ(shell_.frame().autosave()->interval(), 5 * 60 * 1000);

  shell_.frame().newDocument();
  EditSelection selection;
  ASSERT_TRUE(placeNoteByClick(shell_.doc(), selection, 0, 0));
  shell_.frame().autosave()->saveModified();
  const auto recoveryScores = [this] {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(shell_.recoveryFolder()))
      if (entry.path().extension() == ".knt") found.push_back(entry.path());
    return found;
  };
  const auto scores = [&] { return recoveryScores().size(); };
  ASSERT_EQ(scores(), 1u);

  // Nothing new since that write: the next interval writes nothing (the file taken away here
  // shows it), an edit is written again.
  std::filesystem::remove(recoveryScores()[0]);
  shell_.frame().autosave()->saveModified();
  EXPECT_EQ(scores(), 0u);
  ASSERT_TRUE(placeNoteByClick(shell_.doc(), selection, 64, 0));
  shell_.frame().autosave()->saveModified();
  EXPECT_EQ(scores(), 1u);
  shell_.answers().fileNames = {shell_.path("saved.knt")};
  shell_.frame().runCommand(cmd::kFileSave);
  EXPECT_EQ(scores(), 0u);

  // An edit written, then undone back to the saved score: the next interval removes the file.
  ASSERT_TRUE(placeNoteByClick(shell_.doc(), selection, 128, 0));
  shell_.frame().autosave()->saveModified();
  EXPECT_EQ(scores(), 1u);
  shell_.doc().undo();
  ASSERT_FALSE(shell_.doc().isModified());
  shell_.frame().autosave()->saveModified();
  EXPECT_EQ(scores(), 0u);
}

TEST_F(RecoveryOffer, UnfinishedWritesOfProgramsThatAreGoneAreRemovedAtStart) {
  const std::filesystem::path folder = shell_.recoveryFolder();
  std::filesystem::create_directories(folder);
  // Another program that still runs, in the middle of a write, and one killed mid-write.
  auto running = RecoveryStore::open(folder);
  ASSERT_TRUE(running);
  const auto held = folder / (running->instance() + "-1.knt.0000abcd.tmp");
  const auto killedScore = folder / "100-1-1.knt.0badf00d.tmp";
  const auto killedOrigin = folder / "100-1-1.origin.0badf00e.tmp";
  for (const auto& path : {held, killedScore, killedOrigin})
    std::ofstream(path) << "partial";

  shell_.restartWithRecovery();
  shell_.frame().offerRecovery();
  EXPECT_TRUE(shell_.answers().messages.empty()) << "an unfinished write is not a score to offer";
  EXPECT_TRUE(std::filesystem::exists(held));
  EXPECT_FALSE(std::filesystem::exists(killedScore));
  EXPECT_FALSE(std::filesystem::exists(killedOrigin));
}

}  // namespace
}  // namespace kanata
