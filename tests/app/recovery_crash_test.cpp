// The work of an editor that is killed comes back: the real program, run off-screen, is killed
// while it holds an unsaved score, and the next start offers it and restores it exactly.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "core/knt_file.h"
#include "core/knt_writer.h"
#include "temp_dir.h"

namespace kanata {
namespace {

namespace fs = std::filesystem;

constexpr int kWaitMs = 60000;  // a loaded machine starts the editor slowly

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The recovery file the process with this id wrote, once there is one.
std::optional<fs::path> recoveryOf(const fs::path& folder, qint64 pid) {
  std::error_code ec;
  const std::string prefix = std::to_string(pid) + "-";
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with(prefix) && it->path().extension() == ".knt") return it->path();
  }
  return std::nullopt;
}

class Editor {
 public:
  explicit Editor(const fs::path& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString root = QString::fromStdString(home.string());
    env.insert(QStringLiteral("HOME"), root);
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KANATA_RECOVERY"), QStringLiteral("open"));
    env.insert(QStringLiteral("KANATA_AUTOSAVE_MS"), QStringLiteral("200"));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(KANATA_EDITOR), {});
  }
  ~Editor() { kill(); }
  qint64 pid() const { return process_.processId(); }
  bool started() { return process_.waitForStarted(kWaitMs); }
  void kill() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();  // SIGKILL: no chance to clean up
    process_.waitForFinished(kWaitMs);
  }

 private:
  QProcess process_;
};

TEST(RecoveryAfterCrash, AKilledEditorsUnsavedScoreIsOfferedAndRestoredExactly) {
  testing::TempDir home("recovery-crash");
  const fs::path folder = home / "data" / "kanata" / "recovery";
  fs::create_directories(folder);
  const fs::path original = home / "sakura.knt";

  // An unsaved score as a program that is gone left it: no one holds instance 100-1.
  auto loaded = loadKntFile(KANATA_FIXTURES_DIR "/knt/sakura.knt", programFileVersion());
  ASSERT_TRUE(loaded);
  Score score = loaded->score;
  score.events.push_back({.track = 0, .pos = 8000, .len = 8, .items = {ShakuhachiItem{.note = 7}}});
  const fs::path seed = folder / "100-1-1.knt";
  ASSERT_TRUE(saveKntFile(seed, score, 0, programFileVersion()));
  std::ofstream(folder / "100-1-1.origin") << original.string();
  const std::string expected = bytesOf(seed);

  // The first editor takes the offer, holds the score unsaved, autosaves it and is killed.
  std::optional<fs::path> first;
  {
    Editor editor(home.path());
    ASSERT_TRUE(editor.started());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (first = recoveryOf(folder, editor.pid())).has_value(); }, kWaitMs))
        << "no autosave of the opened score";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fs::exists(seed); }, kWaitMs));
    editor.kill();
  }
  EXPECT_EQ(bytesOf(*first), expected);

  // The next start finds the killed editor's file, opens it and autosaves it under its own name.
  Editor next(home.path());
  ASSERT_TRUE(next.started());
  std::optional<fs::path> again;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (again = recoveryOf(folder, next.pid())).has_value(); },
                              kWaitMs))
      << "the killed editor's score was not offered";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !fs::exists(*first); }, kWaitMs));
  EXPECT_EQ(bytesOf(*again), expected);
  fs::path origin = *again;
  origin.replace_extension(".origin");
  EXPECT_EQ(bytesOf(origin), original.string()) << "titled with the file it came from";
  next.kill();
}

}  // namespace
}  // namespace kanata
