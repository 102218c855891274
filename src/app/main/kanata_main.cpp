// The editor. `kanata [--lang en|ja] [FILE.knt ...]` opens the files (or a new score) in the main
// window; `kanata --screenshot OUT.png [FILE.knt]` draws the window off-screen at 1600 × 1000,
// writes it to OUT.png and exits, without touching the user's settings. For the manual's pictures,
// `--track N` shows track N, `--note K` selects the track's K-th note (the note panel shows it),
// `--full-score` switches to the full-score view and `--pane NAME` writes only the pane of that
// name (CkanataViewEdit, CkanataViewScoreEdit, ...). KANATA_TIMING=1 prints the
// time from the process start to the end of the main window's first paint on stderr, with the
// steps of start-up before it.
//
// Autosave writes into the user's data folder ("recovery"). For tests that run the editor
// unattended, KANATA_AUTOSAVE_MS sets the interval in milliseconds and KANATA_RECOVERY=open or
// =discard answers the recovery offer at start without asking.
//
// KANATA_PRACTICE_INPUT=FILE.wav makes the listening practice hear that recording, played in as
// time passes, instead of the microphone: to try the mode without an instrument.

#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/child_frame.h"
#include "app/shell/kanata_app.h"
#include "app/shell/main_frame.h"
#include "app/shell/settings_store.h"
#include "core/bilingual.h"
#include "core/language.h"
#include "document/grid_selection.h"
#include "document/kanata_doc.h"
#include "render/kit/image_file.h"

namespace {

using kanata::CkanataApp;
using kanata::CMainFrame;

constexpr kanata::Bilingual kUsage{
    "使い方: kanata [--lang en|ja] [FILE.knt ...]\n"
    "        kanata --screenshot OUT.png [--track N] [--note K] [--full-score] [--pane NAME] "
    "[FILE.knt]\n",
    "usage: kanata [--lang en|ja] [FILE.knt ...]\n"
    "       kanata --screenshot OUT.png [--track N] [--note K] [--full-score] [--pane NAME] "
    "[FILE.knt]\n"};

constexpr int kScreenshotWidth = 1600;
constexpr int kScreenshotHeight = 1000;

struct Arguments {
  std::optional<QString> screenshot;
  QStringList files;
  // What the screenshot shows.
  std::optional<int> track;
  std::optional<int> note;
  bool fullScore = false;
  QString pane;
  // --lang en|ja: this run's language, over KANATA_LANG and the setting.
  std::optional<kanata::Language> language;
};

std::optional<int> numberArgument(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok && value >= 0 ? std::optional<int>(value) : std::nullopt;
}

std::optional<Arguments> parseArguments(const QStringList& args) {
  Arguments parsed;
  for (qsizetype i = 1; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == QStringLiteral("--screenshot")) {
      if (!hasValue) return std::nullopt;
      parsed.screenshot = args[++i];
    } else if (args[i] == QStringLiteral("--track") || args[i] == QStringLiteral("--note")) {
      const std::optional<int> value = hasValue ? numberArgument(args[i + 1]) : std::nullopt;
      if (!value) return std::nullopt;
      (args[i] == QStringLiteral("--track") ? parsed.track : parsed.note) = value;
      ++i;
    } else if (args[i] == QStringLiteral("--pane")) {
      if (!hasValue) return std::nullopt;
      parsed.pane = args[++i];
    } else if (args[i] == QStringLiteral("--lang")) {
      parsed.language = hasValue ? kanata::parseLanguage(args[++i].toStdString()) : std::nullopt;
      if (!parsed.language) return std::nullopt;
    } else if (args[i] == QStringLiteral("--full-score")) {
      parsed.fullScore = true;
    } else if (args[i].startsWith(QStringLiteral("--"))) {
      return std::nullopt;
    } else {
      parsed.files << args[i];
    }
  }
  if (parsed.screenshot && parsed.files.size() > 1) return std::nullopt;
  const bool shown = parsed.track || parsed.note || parsed.fullScore || !parsed.pane.isEmpty();
  if (shown && !parsed.screenshot) return std::nullopt;
  return parsed;
}

// Milliseconds since the process started, from /proc; none where it is not available.
std::optional<double> msSinceProcessStart() {
  QFile statFile(QStringLiteral("/proc/self/stat"));
  if (!statFile.open(QIODevice::ReadOnly)) return std::nullopt;
  const std::string stat = statFile.readAll().toStdString();
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return std::nullopt;
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + now.tv_nsec / 1.0e6;
  return nowMs - static_cast<double>(startTicks) * 1000.0 / sysconf(_SC_CLK_TCK);
}

// Reports the first paint of the main window once, when it is over, with the steps of start-up
// before it: every widget shown has drawn itself, the notation strips and the grid among them.
class FirstPaintTimer : public QObject {
 public:
  FirstPaintTimer(QWidget& window, const QElapsedTimer& sinceMain)
      : window_(window), sinceMain_(sinceMain) {
    QApplication::instance()->installEventFilter(this);
  }
  // A step of start-up just ended.
  void mark(const char* step) { steps_.emplace_back(step, sinceMain_.elapsed()); }
  // The first paint is over: a screenshot run has grabbed the window. Otherwise the event loop
  // tells, once the paint that began has drawn every widget it had to.
  void paintDone() {
    if (reported_ || !painting_) return;
    reported_ = true;
    mark("painted");
    std::cerr << "kanata: start-up to first paint: ";
    if (const auto total = msSinceProcessStart()) {
      std::cerr << static_cast<long long>(*total) << " ms since the process started, ";
    }
    std::cerr << sinceMain_.elapsed() << " ms since main (";
    for (std::size_t i = 0; i < steps_.size(); ++i)
      std::cerr << (i > 0 ? ", " : "") << steps_[i].first << " " << steps_[i].second << " ms";
    std::cerr << ")\n";
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!painting_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
      painting_ = true;
      mark("painting began");
      QApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] { paintDone(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  const QElapsedTimer& sinceMain_;
  std::vector<std::pair<const char*, qint64>> steps_;
  bool painting_ = false;
  bool reported_ = false;
};

// No one answers questions in a screenshot run: messages go to stderr.
kanata::ShellPrompts unattendedPrompts() {
  kanata::ShellPrompts prompts;
  prompts.message = [](QWidget*, const kanata::MessageRequest& request) {
    std::cerr << "kanata: " << request.text.toStdString() << '\n';
    return request.defaultButton != QMessageBox::NoButton ? request.defaultButton : QMessageBox::Ok;
  };
  prompts.openFileName = [](QWidget*, const kanata::FileRequest&) { return QString(); };
  prompts.saveFileName = [](QWidget*, const kanata::FileRequest&) { return QString(); };
  prompts.runDialog = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
  prompts.openUrl = [](const QUrl&) { return false; };
  return prompts;
}

kanata::MainFrameOptions editorOptions() {
  kanata::MainFrameOptions options;
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (!data.isEmpty())
    options.recoveryFolder = QFile::encodeName(data + QStringLiteral("/recovery")).toStdString();
  bool ok = false;
  const int intervalMs = qEnvironmentVariableIntValue("KANATA_AUTOSAVE_MS", &ok);
  if (ok && intervalMs >= 0) options.autosaveIntervalMs = intervalMs;
  const QString answer = qEnvironmentVariable("KANATA_RECOVERY");
  if (answer == QStringLiteral("open")) options.recoveryAnswer = QMessageBox::Open;
  if (answer == QStringLiteral("discard")) options.recoveryAnswer = QMessageBox::Discard;
  return options;
}

// Whether a window holds a file rather than the template shown for one that failed.
bool openedFile(const CMainFrame& frame) {
  const std::vector<kanata::CChildFrame*> children = frame.childFrames();
  return std::any_of(children.begin(), children.end(), [](const kanata::CChildFrame* child) {
    return !child->document().path().empty();
  });
}

// The track, note and view the screenshot asks for; false (and why, on stderr) when the score
// does not have them.
bool showAsked(CMainFrame& frame, const Arguments& args) {
  kanata::CChildFrame* child = frame.activeChild();
  if (child == nullptr) return false;
  kanata::CkanataDoc& doc = child->document();
  if (args.track) {
    if (!doc.score().hasTrack(*args.track)) {
      std::cerr << "kanata: the score has no track " << *args.track << '\n';
      return false;
    }
    doc.selectTrack(*args.track);
  }
  if (args.note) {
    const kanata::NoteObjectList& notes = doc.noteObjects();
    if (static_cast<std::size_t>(*args.note) >= notes.size()) {
      std::cerr << "kanata: the track has no note " << *args.note << '\n';
      return false;
    }
    kanata::EditSelection& selection = child->selection();
    selection.selectedNotes = {notes[static_cast<std::size_t>(*args.note)].ref};
    kanata::refreshPanel(doc, selection);
    child->showSelection();
  }
  if (args.fullScore) frame.runCommand(kanata::cmd::kFullScoreMode);
  return true;
}

// The file that the command line names is opened once, in its window; the window of a file that
// cannot be read shows the template, so it is read again for the reason, and nothing is written.
int screenshot(const Arguments& args, const QElapsedTimer& sinceMain, bool timing) {
  const QTemporaryDir settingsDir;
  if (!settingsDir.isValid()) {
    std::cerr << "kanata: no temporary folder for the settings\n";
    return 1;
  }
  CkanataApp shell(kanata::SettingsStore::openFile(settingsDir.filePath("kanata.ini")));
  kanata::MainFrameOptions options;
  options.openSynth = false;
  options.prompts = unattendedPrompts();
  CMainFrame& frame = shell.createMainFrame(std::move(options));
  std::optional<FirstPaintTimer> paint;
  if (timing) {
    paint.emplace(frame, sinceMain);
    paint->mark("window made");
  }
  shell.processCommandLine(args.files);
  if (!args.files.isEmpty() && !openedFile(frame)) {
    const std::string path = QFile::encodeName(args.files.front()).toStdString();
    kanata::CkanataDoc probe;
    const auto opened = probe.open(path);
    std::cerr << "kanata: " << args.files.front().toStdString() << ": "
              << (opened ? std::string("cannot be opened")
                         : kanata::failureText(opened.failure()).toStdString() + " (" +
                               opened.failure().detail + ")")
              << '\n';
    return 1;
  }
  if (paint) paint->mark("file opened");
  frame.resize(kScreenshotWidth, kScreenshotHeight);
  frame.show();
  QApplication::processEvents();
  if (!showAsked(frame, args)) return 1;
  QApplication::processEvents();
  QWidget* pane = args.pane.isEmpty() ? &frame : frame.findChild<QWidget*>(args.pane);
  if (pane == nullptr) {
    std::cerr << "kanata: the window has no pane " << args.pane.toStdString() << '\n';
    return 1;
  }
  const QPixmap picture = pane->grab();
  if (paint) paint->paintDone();
  if (picture.isNull()) {
    std::cerr << "kanata: cannot write " << args.screenshot->toStdString() << '\n';
    return 1;
  }
  const kanata::Result<kanata::Done> written = kanata::saveImageFile(
      picture.toImage(), std::filesystem::path(args.screenshot->toStdU16String()), "PNG");
  if (!written) {
    std::cerr << "kanata: " << written.failure().detail << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer sinceMain;
  sinceMain.start();
  bool screenshotRun = false;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--screenshot") screenshotRun = true;
  if (screenshotRun) qputenv("QT_QPA_PLATFORM", "offscreen");
  const bool timing = qEnvironmentVariable("KANATA_TIMING") == QStringLiteral("1");

  QApplication app(argc, argv);
  // Ties the windows to the installed menu entry and icon (task bars, window switchers).
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kanata.Kanata"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("kanata")));
  const std::optional<Arguments> args = parseArguments(QApplication::arguments());
  if (!args) {
    kanata::setCurrentLanguage(kanata::languageFromEnvironment());
    std::cerr << kUsage.text();
    return 2;
  }
  std::unique_ptr<QSettings> settings =
      args->screenshot ? nullptr : kanata::SettingsStore::openUserSettings();
  // Chosen before the first window is made: every text is read in it from then on.
  kanata::setCurrentLanguage(kanata::startLanguage(
      args->language, settings ? kanata::SettingsStore::languageChoice(*settings)
                               : kanata::LanguageChoice::System));
  // Qt's own buttons and file dialogs speak the program's language too (はい / いいえ). Without
  // the translation package they stay in English, which is all that is lost.
  QTranslator qtTexts;
  if (kanata::currentLanguage() == kanata::Language::Japanese &&
      qtTexts.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);
  if (args->screenshot) return screenshot(*args, sinceMain, timing);

  CkanataApp shell(std::move(settings));
  CMainFrame& frame = shell.createMainFrame(editorOptions());
  if (const QString wav = qEnvironmentVariable("KANATA_PRACTICE_INPUT"); !wav.isEmpty())
    frame.setPracticeInputFile(std::filesystem::path(wav.toStdU16String()));
  std::optional<FirstPaintTimer> paint;
  if (timing) {
    paint.emplace(frame, sinceMain);
    paint->mark("window made");
  }
  shell.processCommandLine(args->files);
  if (paint) paint->mark("files opened");
  frame.show();
  frame.offerRecovery();
  return QApplication::exec();
}
