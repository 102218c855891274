// Every way kanata-cli refuses, in each language: the message must be in that language alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli_runner.h"
#include "core/language.h"
#include "language_check.h"
#include "temp_dir.h"

namespace kanata::cli {
namespace {

namespace fs = std::filesystem;

using testing::runCli;

// Joins the fixtures root with a folder and file name, for example "knt" and "sakura.knt".
std::string fixture(const char* folder, const char* name) {
  return std::string(KANATA_FIXTURES_DIR) + "/" + folder + "/" + name;
}

using testing::englishIn;
using testing::japaneseIn;

// japaneseIn and englishIn return "" when the text holds nothing of the other language, and
// something otherwise.
TEST(CliLanguage, TheDetectorsFindTheOtherLanguage) {
  EXPECT_EQ(japaneseIn("kanata-cli convert: kind 2 has no tuning preset 9"), "");
  // A Japanese particle inside an English message counts as Japanese.
  EXPECT_NE(japaneseIn("track 1 (instrument kind 2) には"), "");
  // Japanese names in parentheses after English ones are allowed in English text.
  EXPECT_EQ(japaneseIn("Shakuhachi (尺八), Kinko school (琴古流)"), "");
  // Option names, numbers and the command syntax inside Japanese text do not count as English.
  EXPECT_EQ(englishIn("kanata-cli rows: --kind には 0..15 を指定してください（16 ではありません）\n"
                      "使い方: kanata-cli rows --kind K [--sub S]\n"),
            "");
  // A file path inside a Japanese message does not count as English either.
  EXPECT_EQ(englishIn("kanata-cli strip: /tmp/a b/out.jpg は .png の画像でも"), "");
  // An English sentence does count as English.
  EXPECT_NE(englishIn("kanata-cli rows: --kind is required\n"), "");
}

TEST(CliLanguage, EveryRefusalSpeaksOneLanguage) {
  // notSound is a text file given a .wav name, for the commands that expect a recording.
  const testing::TempDir dir("kanata-cli-language");
  const std::string sakura = fixture("knt", "sakura.knt");
  const std::string canonical = fixture("knt", "canonical.knt");
  const std::string midi = fixture("midi", "format1_parts.mid");
  const std::string xml = fixture("musicxml", "lyrics.musicxml");
  const std::string out = (dir / "out.knt").string();
  const std::string missing = (dir / "missing.knt").string();
  const std::string noFolder = (dir / "no-folder" / "out.knt").string();
  const std::string notSound = (dir / "text.wav").string();
  std::ofstream(notSound) << "not a recording\n";

  // Left out: what the file readers and the sound libraries say about a broken file (or the
  // machine's MIDI ports) follows the program's first line in their own words.
  const std::vector<std::vector<std::string>> refusals = {
      {},
      {"frobnicate"},
      {"--lang", "fr", "info", sakura},
      {"info"},
      {"info", missing},
      {"save", sakura},
      {"save", sakura, "/dev/full"},
      {"save", sakura, noFolder},
      {"rows"},
      {"rows", "--kind"},
      {"rows", "--kind", "16"},
      {"rows", "--kind", "seven"},
      {"rows", "--kind", "99999999999"},
      {"rows", "--kind", "2", "--tuning", "1"},
      {"convert", sakura, out},
      {"convert", sakura, out, "--track", "0", "--to", "7"},
      {"convert", sakura, out, "--track", "0", "--to", "2", "--octave", "up"},
      {"convert", sakura, out, "--track", "0", "--to", "0", "--preset", "20"},
      {"convert", sakura, out, "--track", "0", "--to", "9", "--base", "8"},
      {"convert", sakura, out, "--track", "9", "--to", "2"},
      {"transpose", sakura, out, "--track", "0"},
      {"transpose", sakura, out, "--track", "0", "--steps", "6"},
      {"import-midi", sakura, midi},
      {"import-midi", sakura, midi, out, "--window", "8"},
      {"import-midi", sakura, midi, out, "--entry", "9"},
      {"import-musicxml", sakura, xml, out},
      {"import-musicxml", sakura, xml, out, "--part", "9"},
      {"import-musicxml", sakura, xml, out, "--part", "1", "--voice", "9"},
      {"import-musicxml", sakura, xml, out, "--part", "1", "--window", "8"},
      {"export-midi", sakura},
      {"export-midi", sakura, "/dev/full"},
      {"export-musicxml", sakura},
      {"export-musicxml", sakura, "/dev/full"},
      {"export-pages", sakura, (dir / "p.png").string()},
      {"export-pages", sakura, (dir / "p.png").string(), "--track", "0", "--set", "Bad=1"},
      {"export-pages", sakura, (dir / "p.png").string(), "--track", "0", "--set", "PrintTitle=2"},
      {"export-pages", sakura, (dir / "p.png").string(), "--track", "0", "--set"},
      {"strip", sakura, (dir / "s.jpg").string(), "--track", "0"},
      {"strip", sakura, "-", "--track", "0", "--from", "-8"},
      {"strip", sakura, "-", "--track", "0", "--from", "16", "--to", "8"},
      {"strip", sakura, "-", "--track", "0", "--from", "100000"},
      {"strip", sakura, (dir / "s.png").string(), "--track", "0", "--to", "2147483647"},
      {"strip", sakura, (dir / "none" / "s.txt").string(), "--track", "0"},
      {"render-audio", sakura},
      {"render-audio", sakura, (dir / "a.wav").string(), "--loop", "0"},
      {"render-audio", sakura, (dir / "a.wav").string(), "--soundfont", "/nonexistent/gm.sf2"},
      {"play", sakura, "--speed", "40"},
      {"play", sakura, "--from", "16", "--to", "8"},
      {"practice-check", sakura, notSound},
      {"practice-check", sakura, notSound, "--track", "0", "--tolerance", "0"},
      {"practice-check", canonical, notSound, "--track", "0", "--from", "48", "--to", "24"},
  };
  for (const std::vector<std::string>& refusal : refusals) {
    // Japanese is chosen by --lang before the subcommand and English by --lang at the end, so both
    // positions are tested.
    std::vector<std::string> inJapanese = {"--lang", "ja"};
    inJapanese.insert(inJapanese.end(), refusal.begin(), refusal.end());
    std::vector<std::string> inEnglish = refusal;
    inEnglish.insert(inEnglish.end(), {"--lang", "en"});
    const testing::CliOutcome ja = runCli(inJapanese);
    const testing::CliOutcome en = runCli(inEnglish);
    // A case is named by its first and last arguments; the empty case is named "(nothing)".
    const std::string name = refusal.empty() ? "(nothing)" : refusal[0] + " " + refusal.back();
    EXPECT_NE(ja.status, kExitOk) << name;
    // Both languages must fail with the same status and with messages that differ.
    EXPECT_EQ(ja.status, en.status) << name;
    EXPECT_FALSE(ja.err.empty()) << name;
    EXPECT_NE(ja.err, en.err) << name << ": the same in both languages";
    // Each message must hold nothing of the other language.
    EXPECT_EQ(englishIn(ja.err), "") << name << "\n" << ja.err;
    EXPECT_EQ(japaneseIn(en.err), "") << name << "\n" << en.err;
  }
  // None of the refusals may write out.knt.
  EXPECT_FALSE(fs::exists(out));
}

TEST(CliLanguage, TheLanguageComesFromTheOptionOrTheEnvironment) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // When both values are valid, the later --lang wins. An invalid value is reported in the
  // language of the valid one, whether it comes first or last. A trailing --lang with no value is
  // reported in Japanese.
  const Case cases[] = {
      {{"rows", "--lang", "en"}, "--kind is required"},
      {{"--lang", "ja", "rows"}, "--kind を指定してください"},
      {{"--lang", "en", "--lang", "ja", "rows"}, "--kind を指定してください"},
      {{"--lang", "en", "rows", "--lang", "de"}, "--lang takes en or ja, not \"de\""},
      {{"--lang", "de", "rows", "--lang", "en"}, "--lang takes en or ja, not \"de\""},
      {{"rows", "--lang"}, "--lang は en か ja です"},
  };
  // Each case must end with kExitUsage, and its error text must contain the expected phrase.
  for (const Case& c : cases) {
    const testing::CliOutcome r = runCli(c.args);
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  // A run leaves the process's language as it found it.
  EXPECT_EQ(currentLanguage(), Language::Japanese);
}

}  // namespace
}  // namespace kanata::cli
