#include "cli/cli.h"

#include <string>

#include "cli/commands.h"
#include "cli/options.h"
#include "core/knt_file.h"
#include "core/string_table.h"

namespace kanata::cli {

namespace {

using CommandHandler = int (*)(std::span<const std::string_view>, std::ostream&, std::ostream&);

struct Command {
  std::string_view name;
  std::string_view usage;
  CommandHandler handler;
};

constexpr Command kCommands[] = {
    {"info", "info SCORE.knt                  JSON summary of the score", commandInfo},
    {"save",
     "save IN.knt OUT.knt             read a score (any older layout too), write the current "
     "layout",
     commandSave},
    {"rows",
     "rows --kind K [--sub S] [--style S] [--preset P] [--base B]  grid rows and their MIDI "
     "notes",
     commandRows},
    {"convert",
     "convert IN.knt OUT.knt --track N --to KIND [--name NAME] [--preset P] [--base B]\n"
     "                                  [--octave keep-number|keep-sound|-2..2]  write track N "
     "again for instrument KIND as a new track, keeping each pitch number (the default), the "
     "sounding pitch or moving it by octaves",
     commandConvert},
    {"transpose",
     "transpose IN.knt OUT.knt --track N --steps S  move every note of track N by S semitones "
     "(-5..-1, +1..+5)",
     commandTranspose},
    {"import-midi",
     "import-midi IN.knt FILE.mid OUT.knt [--entry K] [--window R]\n"
     "                                  add entry K (from 1) of a MIDI file as a staff track, "
     "octave window R (0..7)",
     commandImportMidi},
    {"export-midi",
     "export-midi IN.knt OUT.mid [--no-pitch-bend]  write a Standard MIDI File; without pitch "
     "bends, slides are struck as notes",
     commandExportMidi},
    {"import-musicxml",
     "import-musicxml IN.knt FILE.(musicxml|xml|mxl) OUT.knt --part N [--voice V] [--window R] "
     "[--lyrics]\n"
     "                                  add voice V (default 1) of part N (both from 1) of a "
     "MusicXML score at sounding pitch as a staff track (with its lyrics as a lyrics track)",
     commandImportMusicXml},
    {"export-musicxml",
     "export-musicxml IN.knt OUT.(musicxml|mxl)  write every track as a part of a MusicXML score",
     commandExportMusicXml},
    {"layout",
     "layout IN.knt OUT.knt [--paper A4|B4|A3|B5|Letter] [--landscape|--portrait] [--margin MM]\n"
     "                                  [--scale 60..200] [--measures N] [--break-column M ...] "
     "[--break-page M ...]  store a page layout with the score (LAYOUT OPTIONS)",
     commandLayout},
#ifdef KANATA_HAVE_RENDER
    {"export-pages",
     "export-pages IN.knt OUT.(png|jpg|pdf|svg) --track N [--set FLAG=0|1 ...] [--dpi N]\n"
     "                                  [LAYOUT OPTIONS]  write track N as page images (one PDF "
     "for .pdf, an SVG a page for .svg); FLAG is a settings value name such as PrintTitle; the "
     "layout options override the score's own for this run",
     commandExportPages},
    {"strip",
     "strip IN.knt OUT.(png|txt)|- --track N [--from TICK] [--to TICK] [--set FLAG=0|1 ...]\n"
     "                                  track N's screen strip, Ticks from..to, as a picture or "
     "its drawing calls",
     commandStrip},
    {"check-layout",
     "check-layout IN.knt [--track N] [--pages] [--strip]  list every place where one mark "
     "runs into another on the strips or pages (of track N); exits 1 when there is one",
     commandCheckLayout},
#endif
    {"render-audio",
     "render-audio IN.knt OUT.wav [--soundfont FILE.sf2] [--track N] [--from TICK] [--to TICK]\n"
     "                                  [--loop N] [--speed 50..150]  render the playback (of "
     "track N alone) into a WAV file",
     commandRenderAudio},
    {"play",
     "play IN.knt [--output synth|null|PORT] [--list-outputs] [--from TICK] [--to TICK]\n"
     "                                  [--loop N] [--speed 50..150]  play in real time until the "
     "end or Ctrl+C; --loop 0 loops until Ctrl+C",
     commandPlay},
    {"practice-check",
     "practice-check IN.knt PERFORMANCE.wav --track N [--from TICK] [--to TICK]\n"
     "                                  [--tolerance CENTS] [--json]  judge a recorded "
     "performance of track N note by note",
     commandPracticeCheck},
};

void printUsage(std::ostream& err) {
  err << "usage: kanata-cli COMMAND ...\n";
  for (const Command& c : kCommands)
    err << "  kanata-cli " << c.usage << '\n';
}

}  // namespace

void printFailure(std::ostream& err, const Failure& failure) {
  if (const std::string message = failureMessage(failure); !message.empty()) {
    err << message << '\n';
  }
  if (!failure.detail.empty() && !failureMessageNamesDetail(failure))
    err << "(" << failure.detail << ")\n";
}

std::variant<Score, int> loadScoreWithTrack(std::string_view command, std::string_view path,
                                            int32_t track, std::string_view usage,
                                            std::ostream& err) {
  auto loaded = loadKntFile(std::string(path), programFileVersion());
  if (!succeeded(loaded, err)) return kExitFailure;
  if (!checkTrackOption(command, loaded->score, track, err)) {
    err << usage;
    return kExitUsage;
  }
  return std::move(loaded->score);
}

int run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    printUsage(err);
    return args.empty() ? kExitUsage : kExitOk;
  }
  for (const Command& c : kCommands) {
    if (args[0] == c.name) return c.handler(args.subspan(1), out, err);
  }
  err << "kanata-cli: unknown command \"" << args[0] << "\"\n";
  printUsage(err);
  return kExitUsage;
}

}  // namespace kanata::cli
