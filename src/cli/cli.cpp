/*
 * Runs the kanata-cli command line. It first removes every --lang option and puts the chosen
 * language in scope for the rest of the run. It then answers help, or finds the command named by
 * the first remaining argument in a fixed table and calls its handler with the arguments after the
 * name. Handlers return the exit status that run passes back. printFailure and loadScoreWithTrack
 * are shared helpers for handlers that report a failure or load a score whose --track must be
 * checked first.
 */
#include "cli/cli.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "core/knt_file.h"
#include "core/language.h"
#include "core/string_table.h"

namespace kanata::cli {

namespace {

using CommandHandler = int (*)(std::span<const std::string_view>, std::ostream&, std::ostream&);

// One table entry: the name matched against the first argument, the usage lines, a one-line
// purpose in both languages, and the handler.
struct Command {
  std::string_view name;
  std::string_view syntax;  // after "kanata-cli "; a second line when long
  Bilingual purpose;
  CommandHandler handler;
};

// The order here is the order of the usage listing and of the name search. The rendering commands
// exist only when KANATA_HAVE_RENDER is defined, and otherwise they are unknown commands.
constexpr Command kCommands[] = {
    {"info",
     "info SCORE.knt",
     {"譜面の概要をJSONで書く", "JSON summary of the score"},
     commandInfo},
    {"save",
     "save IN.knt OUT.knt",
     {"譜面を読み（古い形式も）、今の形式で書く",
      "read a score (any older layout too), write the current layout"},
     commandSave},
    {"rows",
     "rows --kind K [--sub S] [--style S] [--preset P] [--base B]",
     {"グリッドの行とそのMIDIノート番号", "grid rows and their MIDI notes"},
     commandRows},
    {"convert",
     "convert IN.knt OUT.knt --track N --to KIND [--name NAME] [--preset P] [--base B]\n"
     "                                  [--octave keep-number|keep-sound|-2..2]",
     {"トラック N を楽器 KIND の譜面に書き直して新しいトラックにする。音高の番号を保つ（既定）、"
      "実際の音の高さを保つ、またはオクターブ単位で動かす",
      "write track N again for instrument KIND as a new track, keeping each pitch number (the "
      "default), the sounding pitch or moving it by octaves"},
     commandConvert},
    {"transpose",
     "transpose IN.knt OUT.knt --track N --steps S",
     {"トラック N の全ての音符を S 半音（-5..-1, +1..+5）移調する",
      "move every note of track N by S semitones (-5..-1, +1..+5)"},
     commandTranspose},
    {"import-midi",
     "import-midi IN.knt FILE.mid OUT.knt [--entry K] [--window R]",
     {"MIDIファイルの項目 K（1から）を五線譜のトラックとして加える。R は音域（0..7）",
      "add entry K (from 1) of a MIDI file as a staff track, octave window R (0..7)"},
     commandImportMidi},
    {"export-midi",
     "export-midi IN.knt OUT.mid [--no-pitch-bend]",
     {"スタンダードMIDIファイルを書く。ピッチベンドなしでは、スリなどを音符として打つ",
      "write a Standard MIDI File; without pitch bends, slides are struck as notes"},
     commandExportMidi},
    {"import-musicxml",
     "import-musicxml IN.knt FILE.(musicxml|xml|mxl) OUT.knt --part N [--voice V] [--window R] "
     "[--lyrics]",
     {"MusicXMLの楽譜のパート N の声部 V（既定は1、どちらも1から）を実音で五線譜のトラックとして"
      "加える（--lyrics で歌詞を歌詞のトラックとして）",
      "add voice V (default 1) of part N (both from 1) of a MusicXML score at sounding pitch as a "
      "staff track (with its lyrics as a lyrics track)"},
     commandImportMusicXml},
    {"export-musicxml",
     "export-musicxml IN.knt OUT.(musicxml|mxl)",
     {"全てのトラックをMusicXMLの楽譜のパートとして書く",
      "write every track as a part of a MusicXML score"},
     commandExportMusicXml},
    {"layout",
     "layout IN.knt OUT.knt [--paper A4|B4|A3|B5|Letter] [--landscape|--portrait] [--margin MM]\n"
     "                                  [--scale 60..200] [--measures N] [--break-column M ...] "
     "[--break-page M ...]",
     {"ページのレイアウトを楽譜と一緒に保存する（LAYOUT OPTIONS）",
      "store a page layout with the score (LAYOUT OPTIONS)"},
     commandLayout},
#ifdef KANATA_HAVE_RENDER
    {"export-pages",
     "export-pages IN.knt OUT.(png|jpg|pdf|svg) --track N [--set FLAG=0|1 ...] [--dpi N]\n"
     "                                  [LAYOUT OPTIONS]",
     {"トラック N をページの画像に書く（.pdf は1つのPDF、.svg は1ページに1つのSVG）。FLAG は "
      "PrintTitle などの設定の名前。レイアウトの指定は、この実行に限り楽譜のレイアウトに優先する",
      "write track N as page images (one PDF for .pdf, an SVG a page for .svg); FLAG is a settings "
      "value name such as PrintTitle; the layout options override the score's own for this run"},
     commandExportPages},
    {"strip",
     "strip IN.knt OUT.(png|txt)|- --track N [--from TICK] [--to TICK] [--set FLAG=0|1 ...]",
     {"トラック N の画面の譜面（Tick from..to）を画像か描画命令の一覧として書く",
      "track N's screen strip, Ticks from..to, as a picture or its drawing calls"},
     commandStrip},
    {"check-layout",
     "check-layout IN.knt [--track N] [--pages] [--strip]",
     {"譜面（トラック N）の画面と印刷ページで、記号が別の記号に重なる所を全て挙げる。"
      "1か所でもあれば終了コード 1",
      "list every place where one mark runs into another on the strips or pages (of track N); "
      "exits 1 when there is one"},
     commandCheckLayout},
#endif
    {"render-audio",
     "render-audio IN.knt OUT.wav [--soundfont FILE.sf2] [--track N] [--from TICK] [--to TICK]\n"
     "                                  [--loop N] [--speed 50..150]",
     {"再生（--track ではトラック N だけ）をWAVファイルに書き出す",
      "render the playback (of track N alone) into a WAV file"},
     commandRenderAudio},
    {"play",
     "play IN.knt [--output synth|null|PORT] [--list-outputs] [--from TICK] [--to TICK]\n"
     "                                  [--loop N] [--speed 50..150]",
     {"終わりまで、または Ctrl+C まで実時間で再生する。--loop 0 は Ctrl+C まで繰り返す",
      "play in real time until the end or Ctrl+C; --loop 0 loops until Ctrl+C"},
     commandPlay},
    {"practice-check",
     "practice-check IN.knt PERFORMANCE.wav --track N [--from TICK] [--to TICK]\n"
     "                                  [--tolerance CENTS] [--json]",
     {"トラック N を演奏した録音を、音符ごとに判定する",
      "judge a recorded performance of track N note by note"},
     commandPracticeCheck},
};

void printUsage(std::ostream& err) {
  // Usage always goes to err, including for --help.
  err << text::kUsageHead << '\n';
  for (const Command& c : kCommands)
    err << "  kanata-cli " << c.syntax << "\n      " << c.purpose << '\n';
  // --lang is listed apart because it belongs to no command and is removed before dispatch.
  err << "  --lang en|ja\n      " << text::kLangOption << '\n';
}

// Takes every "--lang X" out of args wherever it stands; the last one counts. False (said on err,
// in the language named before it if any) for an unknown language.
bool takeLanguageOption(std::vector<std::string_view>& args, std::optional<Language>& chosen,
                        std::ostream& err) {
  // Keeps only the first unknown value, so the message names the earliest bad one.
  std::optional<std::string_view> unknown;
  // The search restarts from the front after each erase, because erasing invalidates the iterator.
  for (auto at = std::ranges::find(args, "--lang"); at != args.end();
       at = std::ranges::find(args, "--lang")) {
    // A --lang at the very end has no value, so an empty view is passed to parseLanguage and only
    // the flag itself is erased.
    const bool hasValue = at + 1 != args.end();
    const std::string_view value = hasValue ? *(at + 1) : std::string_view();
    // A valid value overrides any earlier one, and an unknown one leaves chosen as it is.
    if (const std::optional<Language> named = parseLanguage(value))
      chosen = named;
    else if (!unknown)
      unknown = value;
    args.erase(at, hasValue ? at + 2 : at + 1);
  }
  if (!unknown) return true;
  // The message uses the last valid language found in the whole list. For example, "--lang xx info
  // --lang ja" leaves args {"info"}, remembers "xx" and prints the complaint in Japanese.
  const LanguageScope language(chosen.value_or(currentLanguage()));
  err << say(text::kUnknownLanguage, *unknown) << '\n';
  return false;
}

}  // namespace

void printFailure(std::ostream& err, const Failure& failure) {
  // An empty message prints nothing, not an empty line.
  if (const std::string message = failureMessage(failure); !message.empty()) {
    err << message << '\n';
  }
  // The detail is added in parentheses only when it exists and the message does not already
  // include it.
  if (!failure.detail.empty() && !failureMessageNamesDetail(failure))
    err << "(" << failure.detail << ")\n";
}

// Returns either the loaded score or the exit status the handler should return at once.
std::variant<Score, int> loadScoreWithTrack(std::string_view command, std::string_view path,
                                            int32_t track, std::string_view usage,
                                            std::ostream& err) {
  auto loaded = loadKntFile(std::string(path), programFileVersion());
  // A load failure is a failure (1), not a usage error.
  if (!succeeded(loaded, err)) return kExitFailure;
  if (!checkTrackOption(command, loaded->score, track, err)) {
    // A bad --track is the user's mistake, so the command's usage is appended and the status is 2.
    err << usage;
    return kExitUsage;
  }
  // Moves the score out of the loaded result instead of copying it.
  return std::move(loaded->score);
}

int run(std::span<const std::string_view> given, std::ostream& out, std::ostream& err) {
  // A copy, because takeLanguageOption erases from it and the caller's span is read-only.
  std::vector<std::string_view> args(given.begin(), given.end());
  std::optional<Language> chosen;
  if (!takeLanguageOption(args, chosen, err)) return kExitUsage;
  // Stays in scope through the handler call, so every message of the command uses the chosen
  // language.
  const LanguageScope language(chosen.value_or(currentLanguage()));
  // Only the first argument is checked, so "info --help" reaches the info handler. No arguments is
  // a usage error (2), and an explicit --help or -h succeeds (0).
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    printUsage(err);
    return args.empty() ? kExitUsage : kExitOk;
  }
  for (const Command& c : kCommands) {
    // subspan(1) drops the command name. For example, "save a.knt b.knt" gives commandSave
    // {"a.knt", "b.knt"}.
    if (args[0] == c.name) return c.handler(std::span(args).subspan(1), out, err);
  }
  // Only a word that matched no command reaches this point, after --lang was removed.
  err << say(text::kUnknownCommand, args[0]) << '\n';
  printUsage(err);
  return kExitUsage;
}

}  // namespace kanata::cli
