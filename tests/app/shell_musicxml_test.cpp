// The file menu's MusicXML commands: the part dialog with a line per voice, the octave dialog
// only for a voice wider than the staff, the lyrics question only for a voice with lyrics, the
// messages of what changed, and the export's file.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>

#include "app/commands/command_ids.h"
#include "core/string_table.h"
#include "render/kit/qt_text.h"
#include "shell_test_support.h"

namespace kanata {
namespace {

using test::ShellFixture;

const QString kLyrics = QStringLiteral(KANATA_FIXTURES_DIR "/musicxml/lyrics.musicxml");
const QString kGrace = QStringLiteral(KANATA_FIXTURES_DIR "/musicxml/grace.musicxml");

// Accepts every dialog, choosing the given line of the part dialog and keeping the octave
// dialog's preselected one, and records the dialogs' names.
std::function<int(QDialog&)> choose(int line, std::vector<QString>& seen) {
  return [line, &seen](QDialog& dialog) {
    seen.push_back(dialog.objectName());
    if (dialog.objectName() == QStringLiteral("380")) {
      for (QComboBox* list : dialog.findChildren<QComboBox*>())
        list->setCurrentIndex(line);
    }
    dialog.accept();
    return int{QDialog::Accepted};
  };
}

TEST(ShellMusicXml, ImportAsksForThePartThenLyricsOnlyWhereThereAreAny) {
  ShellFixture shell;
  shell.frame().newDocument();
  std::vector<QString> seen;
  shell.answers().dialog = choose(0, seen);
  shell.answers().fileNames = {kLyrics};
  shell.answers().messageAnswers = {QMessageBox::Yes};
  shell.frame().runCommand(cmd::kMusicXmlImport);
  EXPECT_EQ(seen, std::vector<QString>{QStringLiteral("380")});  // the voice fits the staff
  ASSERT_EQ(shell.answers().messages.size(), 1u);                // the lyrics question
  ASSERT_EQ(shell.doc().trackCount(), 10u);
  EXPECT_EQ(shell.doc().score().tracks[9].kind, kKindLyrics);
  EXPECT_EQ(shell.doc().currentTrack(), 8);

  // The bass reaches below the staff: the octave dialog comes too, it has no lyrics, and the
  // window's move is said.
  seen.clear();
  shell.answers().messages.clear();
  shell.answers().dialog = choose(1, seen);
  shell.answers().fileNames = {kLyrics};
  shell.frame().runCommand(cmd::kMusicXmlImport);
  EXPECT_EQ(seen, (std::vector<QString>{QStringLiteral("380"), QStringLiteral("368")}));
  EXPECT_EQ(
      shell.answers().messageTexts(),
      std::vector<std::string>{"音域に合わせて、全ての音符を2オクターブ上げて読み込みました。"});
  EXPECT_EQ(shell.doc().trackCount(), 11u);
}

TEST(ShellMusicXml, PartDialogListsEachVoiceAndTheChosenOneComesIn) {
  ShellFixture shell;
  shell.frame().newDocument();
  std::vector<QString> seen;
  shell.answers().dialog = [&seen](QDialog& dialog) {
    seen.push_back(dialog.objectName());
    QComboBox* list = dialog.findChild<QComboBox*>();
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(stdText(list->itemText(1)), "Organ 第2声部 （1音、音域：C4 ～ C4）");
    list->setCurrentIndex(1);
    dialog.accept();
    return int{QDialog::Accepted};
  };
  shell.answers().fileNames = {QStringLiteral(KANATA_FIXTURES_DIR "/musicxml/voices.musicxml")};
  shell.frame().runCommand(cmd::kMusicXmlImport);
  EXPECT_EQ(seen, std::vector<QString>{QStringLiteral("380")});
  EXPECT_EQ(shell.answers().messageTexts(),
            std::vector<std::string>{"第2声部の音符のみを読み込みました。"});
  const Score& score = shell.doc().score();
  const auto staff = static_cast<int32_t>(score.tracks.size()) - 1;
  std::vector<Tick> positions;
  for (const ScoreEvent& e : score.events) {
    if (e.track == staff) positions.push_back(e.pos);
  }
  EXPECT_EQ(positions, std::vector<Tick>{0});
}

TEST(ShellMusicXml, LeftOutNotesAndBrokenFilesAreSaid) {
  ShellFixture shell;
  shell.frame().newDocument();
  std::vector<QString> seen;
  shell.answers().dialog = choose(0, seen);
  shell.answers().fileNames = {kGrace, QStringLiteral(KANATA_FIXTURES_DIR "/knt/sakura.knt")};
  shell.frame().runCommand(cmd::kMusicXmlImport);
  shell.frame().runCommand(cmd::kMusicXmlImport);
  ASSERT_EQ(shell.answers().messages.size(), 2u);
  EXPECT_EQ(shell.answers().messageTexts()[0], "装飾音符が1個あったため、読み込みませんでした。");
  EXPECT_EQ(shell.answers().messageTexts()[1], std::string(appString(kStrUnreadableMidi)));
  EXPECT_EQ(shell.doc().trackCount(), 9u);
}

TEST(ShellMusicXml, ExportWritesPlainOrCompressedFiles) {
  ShellFixture shell;
  shell.frame().openDocument(QStringLiteral(KANATA_FIXTURES_DIR "/knt/sakura.knt"));
  shell.answers().fileNames = {shell.path("sakura"), shell.path("sakura.mxl")};
  shell.frame().runCommand(cmd::kMusicXmlExport);
  shell.frame().runCommand(cmd::kMusicXmlExport);
  EXPECT_TRUE(shell.answers().messages.empty());
  QFile plain(shell.path("sakura.musicxml"));
  ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
  EXPECT_EQ(plain.read(5), QByteArray("<?xml"));
  QFile packed(shell.path("sakura.mxl"));
  ASSERT_TRUE(packed.open(QIODevice::ReadOnly));
  EXPECT_EQ(packed.read(2), QByteArray("PK"));
}

}  // namespace
}  // namespace kanata
